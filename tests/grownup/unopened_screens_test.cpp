// Screens that no way of the game leads to, opened directly.
#include "app/settings/session.h"
#include "engine/render/fade_group.h"
#include "grownup/tabbed_panel/tabbed_panel.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/stored_values.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kStorePage = "https://example.org/store";

class UnopenedScreensTest : public GrownUpTest {
 protected:
  void OpenFromHome(const std::string& screen) {
    Until("MainScreen");
    Open(screen);
    // Waits for the part after the slash: "UIPrefab/RateUsScreen" becomes "RateUsScreen". With no
    // slash, find gives npos, and npos + 1 wraps round to 0, so the whole name is used.
    Until(screen.substr(screen.find('/') + 1));
    Wait(0.5f);
  }
};

TEST_F(UnopenedScreensTest, RateUsOpensTheStorePageOnYesAndKeepsTheChoiceEvenWithoutOne) {
  for (const bool hasStore : {true, false}) {
    SCOPED_TRACE(hasStore);
    // Clearing the mark before each start keeps the Yes of the first pass from answering for the
    // second.
    options.beforeStart = [hasStore] {
      review::kRateUsDone.Set(0);
      if (hasStore) Settings().Read(std::string("address.store = ") + kStorePage, "maker.conf");
    };
    Start();
    OpenFromHome("UIPrefab/RateUsScreen");
    EXPECT_EQ(TextOf("txt_Question"), Localised("txt_rateInvitation"));
    TapWhenReady("btnNo");
    Until("MainScreen");
    EXPECT_EQ(review::kRateUsDone.Get(), 0);

    OpenFromHome("UIPrefab/RateUsScreen");
    Tap("btnYes");
    Until("MainScreen", 1);
    EXPECT_EQ(review::kRateUsDone.Get(), 1);
    // Without a store address Yes still closes the screen and is remembered, but no request may go
    // out.
    EXPECT_EQ(Requests(), hasStore ? Names{std::string("xdg-open ") + kStorePage} : Names{});
    Stop();
  }
}

TEST_F(UnopenedScreensTest, TheReviewTextIsTheStoresInEnglishAndTheGeneralOneElsewhere) {
  Start();
  OpenFromHome("UIPrefab/RateUsScreen");
  EXPECT_EQ(TextOf("txt_Review"), Localised("txt_rateInStore"));
  // The language changes while the screen is open, first away from English and then back, so the
  // label has to follow in both directions.
  LocaleManager::ChangeLocale("DE");
  Step(2);
  EXPECT_EQ(TextOf("txt_Review"), Localised("txt_rateButton"));
  EXPECT_EQ(TextOf("txt_Question"), Localised("txt_rateInvitation"));
  LocaleManager::ChangeLocale("EN");
  Step(2);
  EXPECT_EQ(TextOf("txt_Review"), Localised("txt_rateInStore"));
}

TEST_F(UnopenedScreensTest, TheContainerOpensTheAskedTabAndClosesToANewHomeScreen) {
  options.locale = "en_US";
  Start();
  // Has to be set before the container opens, as the container takes its first tab from it.
  Session::_ScreenToOpen = Session::ScreenToOpen::WhyItsFree;
  OpenFromHome("UIPrefab/SettingTabs");
  EXPECT_TRUE(IsVisible("WhyItsFree"));
  EXPECT_TRUE(IsVisible("Btn-Shop/Selectbtn"));
  EXPECT_EQ(TabbedPanel::kStoryOpened.Get(), 1);
  EXPECT_FALSE(IsVisible("Btn-KidsApps")) << "no other apps are set";
  // The container stands alone on the stack and not over the home screen, so closing it has to
  // bring up a new MainScreen.
  EXPECT_EQ(Stack(), Names{"SettingTabs"});

  TapWhenReady("Btn-Setting");
  EXPECT_TRUE(IsVisible("SettingScreen"));
  EXPECT_FALSE(IsVisible("WhyItsFree"));
  EXPECT_EQ(Get("MainContent/BackGround").Size(), (Vec2{944, 568}));
  TapWhenReady("MainContent/btnClose");
  Until("MainScreen");
}

TEST_F(UnopenedScreensTest, TheShopBadgeStaysAwayForThreeStartsAfterAVisit) {
  options.locale = "en_US";
  options.beforeStart = [] { review::kRateUsDone.Set(1); };  // Or the stars would come over it.
  Start();
  OpenFromHome("UIPrefab/SettingTabs");
  EXPECT_TRUE(IsVisible("Btn-Shop/Badge"));
  TapWhenReady("Btn-Shop");
  Wait(1);
  EXPECT_FALSE(IsVisible("Btn-Shop/Badge"));
  const int launch = ShopController::kLaunches.Get();
  // The visit stores the launch at which the badge is due again. A visit in launch 5 stores 8: the
  // badge is missing in 6 and 7 and is back in 8, the third start.
  EXPECT_EQ(TabbedPanel::kShopBadgeLaunch.Get(), launch + 3);
  for (int start = 1; start <= 3; ++start) {
    Restart();
    OpenFromHome("UIPrefab/SettingTabs");
    EXPECT_EQ(IsVisible("Btn-Shop/Badge"), start == 3) << start;
  }
}

TEST_F(UnopenedScreensTest, TheRateRowHidesWhereTheDeviceCannotRate) {
  for (const int aboveSix : {0, 1}) {
    SCOPED_TRACE(aboveSix);
    Start();
    Until("MainScreen");
    review::kDeviceCanRate.Set(aboveSix);
    review::kRateUsDone.Set(1);  // Or the stars would be offered over it.
    // Makes the container open on the tab that holds the rate row; on another tab the row would be
    // out of sight whatever the device can do.
    Session::_ScreenToOpen = Session::ScreenToOpen::SettingScreen;
    OpenFromHome("UIPrefab/SettingTabs");
    EXPECT_EQ(IsVisible("NewPanel/Rate_Us"), aboveSix == 1);
    if (aboveSix == 1) {
      TapWhenReady("btnRate");
      Until("RateUsScreen");
    }
    Stop();
  }
}

TEST_F(UnopenedScreensTest, WhyItIsFreeSharesTheGameAndCloses) {
  Start();
  OpenFromHome("UIPrefab/WhyItsFreeNew");
  TapWhenReady("btnShare");
  Wait(1);
  // An ASSERT and not an EXPECT, because the next line reads the first request, which must not be
  // done on an empty list.
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(Requests()[0].starts_with("xdg-open ")) << Requests()[0];
  TapWhenReady("btnClose");
  Until("MainScreen");
}

}  // namespace
}  // namespace tovin
