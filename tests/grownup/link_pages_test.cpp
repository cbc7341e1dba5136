#include "grownup/link_pages/link_pages.h"

#include <fmt/format.h>

#include "app/keyboard/screen_navigation.h"
#include "content/asset_bundle_manager.h"
#include "content/pack_server.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "parents/family/family_pager.h"
#include "parents/promotion_fixture.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// A desktop opens the app's web page, not the store's own scheme that only a phone's store takes.
constexpr const char* kBandInStore = "xdg-open https://example.com/band";
constexpr const char* kCountingInStore = "xdg-open https://example.com/count";

class LinkPagesTest : public PromotionTest {
 protected:
  void OpenLinkPages(bool fresh = true) {
    if (fresh) Start();
    OpenSettings();
    TapWhenReady("Btn_ParentApps");
    Wait(1);
  }
  // Taps, and expects the page to open at once: the panel has passed the gate already.
  void ExpectOpens(std::string_view button, const std::string& request) {
    SCOPED_TRACE(button);
    TapWhenReady(button);
    Wait(1);
    EXPECT_EQ(Top(), kPanel);
    EXPECT_EQ(Requests(), Names{request});
    Requests().clear();
  }
};

TEST_F(LinkPagesTest, EachPageOpensItsLinksWithoutAskingAgain) {
  OpenLinkPages();
  EXPECT_TRUE(IsVisible("Btn-KidsGames/Selectbtn"));
  EXPECT_TRUE(IsVisible("KidsApps/Section/BannerSide/BannerPanel/abc"));  // The first app is chosen.
  EXPECT_EQ(TextOf("KidsApps/Section/BannerSide/BannerPanel/btnPlay"), "Get it");
  TapWhenReady("Tiles/count");
  Wait(0.5f);
  EXPECT_FALSE(IsVisible("KidsApps/Section/BannerSide/BannerPanel/abc"));
  ExpectOpens("KidsApps/Section/BannerSide/BannerPanel/btnPlay", kCountingInStore);

  TapWhenReady("Btn-ParentGames");
  ExpectOpens("ParentsApps/Section/BannerSide/BannerPanel/btnPlay", "xdg-open https://example.net/calm");

  TapWhenReady("Btn-Shop");
  ExpectOpens("Shop/Buttons/btn_ShopTShirt", "xdg-open https://shop.example.com/shirts");
  ExpectOpens("Shop/Buttons/btn_ShopBook", "xdg-open https://shop.example.com/books");

  TapWhenReady("Btn-Videos");
  ExpectOpens("Videos/Board/ScrollView/Grid/boat", "xdg-open https://video.example.org/boat");
  ExpectOpens("Videos/btn_visit", "xdg-open https://video.example.org/channel");

  TapWhenReady("Btn-Family");
  ExpectOpens("Family/Strip/Content/Apps/Board/ScrollView/Grid/band", kBandInStore);
}

TEST_F(LinkPagesTest, TheFamilyPageStepsOnWhenLeftAloneAndComesBackQuietly) {
  OpenLinkPages();
  TapWhenReady("Btn-Family");
  const FamilyPager& pager = *FamilyPager::Instance;
  ASSERT_EQ(pager.Screens.size(), 3u);  // Apps, videos and, in the shop's country, the shop.
  EXPECT_EQ(pager.currentPageCount, 0);
  TakeHeard();
  for (const int page : {1, 2}) {
    Wait(9.5f);
    EXPECT_EQ(pager.currentPageCount, page - 1);
    Wait(1);
    EXPECT_EQ(pager.currentPageCount, page);
    EXPECT_TRUE(Heard("click"));  // As a press of the arrow.
    TakeHeard();
  }
  EXPECT_FALSE(Get("NextBtn").Get<Selectable>()->interactable);
  Wait(10.5f);
  EXPECT_EQ(pager.currentPageCount, 0);
  EXPECT_FALSE(Heard("click"));
  EXPECT_TRUE(InputAllowed());

  // A step back from the last page holds the stepping on the middle one.
  Wait(10);
  Wait(10);
  ASSERT_EQ(pager.currentPageCount, 2);
  TapWhenReady("PrevBtn");
  Wait(1.5f);
  EXPECT_EQ(pager.currentPageCount, 1);
  Wait(21);
  EXPECT_EQ(pager.currentPageCount, 1);
}

TEST_F(LinkPagesTest, OutsideTheShopsCountryTheFamilyHasTwoPages) {
  options.locale = "en_GB";
  OpenLinkPages();
  EXPECT_TRUE(IsVisible("Btn-Shop"));  // The books are sold everywhere.
  TapWhenReady("Btn-Shop");
  EXPECT_FALSE(IsVisible("Shop/Buttons/btn_ShopTShirt"));
  TapWhenReady("Btn-Family");
  const FamilyPager& pager = *FamilyPager::Instance;
  EXPECT_EQ(pager.Screens.size(), 2u);
  EXPECT_FALSE(IsVisible("Dots/3"));
  Wait(10.5f);  // A step lands as an arrow's press does, a little after it.
  EXPECT_EQ(pager.currentPageCount, 1);
  for (const int page : {0, 1}) {
    Wait(10);
    EXPECT_EQ(pager.currentPageCount, page);
  }
}

// From the keyboard, after each page change the arrows lead to the page shown, without wrapping round. Inside
// the panel the frame stays on the arrow; on a screen of their own it goes to the page's first control. (The
// shop is not offered to the keyboard.)
TEST_F(LinkPagesTest, AfterAPageChangeTheArrowsLeadToThePageShown) {
  options.keyboard = true;
  Start();
  Until([this] { return Top() == "KeyBoardIntialHelp"; });
  PressKey("Escape");
  OpenLinkPages(false);
  TapWhenReady("Btn-Family");
  Wait(1);
  const auto selected = [] { return Selection::Current() ? Selection::Current()->name : ""; };
  // As if the arrow keys had brought the frame there.
  const auto press = [&](std::string_view control, std::string_view key) {
    auto& navigator = *Get(Top()).Get<ScreenNavigation>();
    navigator.LastSelected = Get(control).Get<Selectable>();
    navigator.SelectFirstSelectable();
    PressKey(key);
    Wait(0.1f);
  };
  struct Move {
    const char* from;
    const char* key;
    const char* to;
  };
  const auto expectMoves = [&](std::initializer_list<Move> moves) {
    for (const auto& [from, key, to] : moves) {
      press(from, key);
      EXPECT_EQ(selected(), to) << from << " " << key;
    }
  };
  const auto turn = [&](std::string_view arrow) {
    press(arrow, "Return");
    Wait(1.5f);
  };
  turn("NextBtn");
  EXPECT_EQ(selected(), "NextBtn");
  expectMoves({{"NextBtn", "Up", "NextBtn"},
               {"NextBtn", "Down", "_btn_visit"},
               {"NextBtn", "Left", "_btn_visit"},
               {"NextBtn", "Right", "NextBtn"},
               {"PrevBtn", "Up", "picnic"},
               {"PrevBtn", "Left", "PrevBtn"},
               {"PrevBtn", "Right", "picnic"}});
  turn("PrevBtn");
  expectMoves({{"PrevBtn", "Left", "PrevBtn"},
               {"PrevBtn", "Down", "count"},
               {"NextBtn", "Left", "band"},
               {"NextBtn", "Up", "NextBtn"}});

  TapWhenReady("btnClosePanel");  // To the first tab, and then out.
  TapWhenReady("btnClosePanel");
  Until("MainScreen");
  Open("UIPrefab/NewTovinFriendsmainscreen");
  Until("NewTovinFriendsmainscreen");
  Wait(1);
  turn("NextBtn");
  EXPECT_EQ(selected(), "picnic");
  turn("PrevBtn");
  EXPECT_EQ(selected(), "count");
}

// The arrows' row and the dots move with the screen's shape, and stay whole on the page whatever it is.
TEST_F(LinkPagesTest, TheFamilyPagesArrowsAndDotsStayOnThePageAtEveryShape) {
  OpenLinkPages();
  TapWhenReady("Btn-Family");
  const struct {
    int width, height;
    float rowY;
  } shapes[] = {{1136, 640, -17}, {1024, 768, -35}, {2400, 1080, 0}, {1136, 640, -17}};
  for (const auto& [width, height, rowY] : shapes) {
    SCOPED_TRACE(width);
    Resize(width, height);
    Wait(0.5f);
    EXPECT_EQ(Get("Family/Strip/Parent_rect1").anchoredPosition.y, rowY);
    const Rect page = RectOf(Get("Family/Strip")).Grown({1, 1});
    const Rect window{{0, 0}, WindowSize()};
    for (const char* control : {"Parent_rect1/PrevBtn", "Parent_rect1/NextBtn", "Family/Dots/2"}) {
      const Rect seen = RectOf(Get(control));
      const Rect within = control[0] == 'F' ? window : page;
      EXPECT_TRUE(within.Contains(seen.min) && within.Contains(seen.min + seen.size)) << control;
    }
  }
}

TEST_F(LinkPagesTest, ATitleIsSizedForItsLanguageAndRefreshedOnceInArabic) {
  for (const bool isArabic : {false, true}) {
    SCOPED_TRACE(isArabic);
    StartIn(*this, isArabic ? "AR" : "EN");
    OpenLinkPages(false);
    const Object& title = Get("KidsApps/txt_Title");
    EXPECT_EQ(title.Get<Text>()->fontSize, isArabic ? 40 : 24);
    EXPECT_EQ(title.Get<Text>()->maxSize, isArabic ? 40 : 30);
    Wait(0.5f);
    EXPECT_TRUE(title.IsActive());
    EXPECT_FALSE(title.Get<LinkPageText>()->IsCallPending(&LinkPageText::Refresh));
    // The banner comes in by its own scale, and still reads forwards where the section is mirrored.
    for (const char* words : {"KidsApps/Section/BannerSide/BannerPanel/abc/Card/Title",
                              "KidsApps/Section/BannerSide/BannerPanel/btnPlay"})
      EXPECT_GT(Get(words).WorldScale().x, 0) << words;
  }
}

// A tall panel has its heading lower; on every shape the list and the banner begin below it.
TEST_F(LinkPagesTest, TheParentsAppsStandBelowTheirHeadingOnEveryShape) {
  const struct {
    int width, height;
    float headingDrop;  // From the top of the page, in canvas units.
  } shapes[] = {{1136, 640, 0}, {2340, 1080, 0}, {1024, 768, 50}, {800, 1280, 50}};
  for (const auto& [width, height, headingDrop] : shapes) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    options.width = width;
    options.height = height;
    OpenLinkPages();
    TapWhenReady("Btn-ParentGames");
    Wait(1);
    const Rect page = RectOf(Get("ParentsApps"));
    const float unit = page.size.x / Get("ParentsApps").Size().x;
    const Rect heading = RectOf(Get("ParentsApps/txt_Title"));
    EXPECT_NEAR((heading.min.y - page.min.y) / unit, headingDrop, 0.5f);
    for (const char* part : {"ParentsApps/Section/List", "ParentsApps/Section/BannerSide/BannerPanel/imgAds",
                             "ParentsApps/Section/BannerSide/BannerPanel/btnPlay"}) {
      SCOPED_TRACE(part);
      const Rect shown = RectOf(Get(part));
      EXPECT_GE(shown.min.y, heading.Max().y);
      EXPECT_LE(shown.Max().y, page.Max().y + 1);
    }
    EXPECT_TRUE(IsTappable("ParentsApps/Section/BannerSide/BannerPanel/btnPlay"));
  }
}

// Both sections wait for the banners, and both show them when they come.
TEST_F(LinkPagesTest, TheBannerPackReachesEverySectionThatIsOpen) {
  PackServer server;
  server.AddPack(
      AssetBundleManager::defaultsMoreAppsBannerName,
      {{"art/count.png", Bitmap(40, 20).EncodePng()}, {"art/calm.png", Bitmap(40, 20).EncodePng()}});
  server.manner = PackServer::Manner::Stalls;
  const auto readMakerData = options.beforeStart;
  options.beforeStart = [&] {
    readMakerData();
    Settings().packSource = server.Address();
  };
  Start();
  OnEachFrame([&] { server.Serve(); });
  OpenSettings();
  TapWhenReady("Btn_ParentApps");
  Wait(1);
  TapWhenReady("Tiles/count");
  TapWhenReady("Btn-ParentGames");
  Wait(1);
  EXPECT_TRUE(IsVisible("ParentsApps/Section/BannerSide/BannerPanel/NoInternet"));
  EXPECT_FALSE(IsVisible("ParentsApps/Section/BannerSide/BannerPanel/btnPlay"));

  server.manner = PackServer::Manner::Prompt;
  Wait(3);
  for (const char* section : {"KidsApps", "ParentsApps"}) {
    SCOPED_TRACE(section);
    const Object& banners = Get(std::string(section) + "/Section/BannerSide/BannerPanel");
    EXPECT_FALSE(banners.At("NoInternet").IsActiveSelf());
    EXPECT_TRUE(banners.At("btnPlay").IsActiveSelf());
  }
  EXPECT_EQ(Get("ParentsApps/Section/BannerSide/BannerPanel/calm/Picture").Get<Image>()->sprite.Size(),
            Vec2(40, 20));
  EXPECT_EQ(Get("KidsApps/Section/BannerSide/BannerPanel/count/Picture").Get<Image>()->sprite.Size(),
            Vec2(40, 20));
  OnEachFrame(nullptr);
}

// Nothing in the game opens the family's pages as a screen of their own: they are looked at directly.
TEST_F(LinkPagesTest, OnTheirOwnTheFamilyPagesAskTheGateFirst) {
  Start();
  Until("MainScreen");
  Open("UIPrefab/NewTovinFriendsmainscreen");
  Until("NewTovinFriendsmainscreen");
  const struct {
    const char* button;
    const char* opened;
  } cases[] = {{"band", kBandInStore},
               {"picnic", "xdg-open https://video.example.org/picnic"},
               {"_btn_visit", "xdg-open https://video.example.org/channel"}};
  for (const auto& [button, opened] : cases) {
    SCOPED_TRACE(button);
    while (!IsTappable(button)) Wait(1);  // The pages step on by themselves.
    Tap(button);
    PassGate();
    Until("NewTovinFriendsmainscreen");
    Wait(1);
    EXPECT_EQ(Requests(), Names{opened});
    Requests().clear();
  }
  TapWhenReady("NewTovinFriendsmainscreen/Safe/Family/btnClose");
  Until("MainScreen");
}

TEST_F(LinkPagesTest, WithoutTheMakersDataThereIsNoTab) {
  makerData = "";
  Start();
  OpenSettings();
  EXPECT_FALSE(IsVisible("Btn_ParentApps"));
}

}  // namespace
}  // namespace tovin
