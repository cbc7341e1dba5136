#include "parents/promotion/family_hub.h"

#include "engine/render/image.h"
#include "parents/promotion/strip_pager.h"
#include "parents/promotion_fixture.h"

namespace tovin {
namespace {

constexpr const char* kHub = "TovinFriendsMainScreen";
constexpr const char* kBandInStore =
    "xdg-open market://details?id=com.example.band&referrer=utm_source%3DSA%26utm_campaign%3Dtovinsletters";

// Nothing in the game opens the older hub: it is looked at directly.
class FamilyHubTest : public PromotionTest {
 protected:
  void OpenHub() {
    Start();
    Until("MainScreen");
    Open("UIPrefeb/TovinFriendsMainScreen");
    Until(kHub);
  }
  const ScrollHandlerTovinFriends& Pager() { return *Get(kHub).Get<ScrollHandlerTovinFriends>(); }
  bool IsLit(std::string_view dot) {
    return Get(dot).Get<Image>()->sprite.Name() == "disc";
  }  // The lit dot; "ring" is the unlit one.
  float AppsX() { return Get("LeftPanel/Strip/AppContent").anchoredPosition.x; }
  float ShopX() { return Get("RightPanel/Strip/ShopContent").anchoredPosition.x; }
};

TEST_F(FamilyHubTest, EachButtonAsksTheGateAndThenOpensItsLink) {
  OpenHub();
  const struct {
    const char* button;
    const char* opened;
  } cases[] = {{"band", kBandInStore},
               {"picnic", "xdg-open https://video.example.org/picnic"},
               {"_btn_visit", "xdg-open https://video.example.org/channel"},
               {"btn_ShopBook", "xdg-open https://shop.example.com/books"},
               {"btn_ShopTShirt", "xdg-open https://shop.example.com/shirts"}};
  for (const auto& [button, opened] : cases) {
    SCOPED_TRACE(button);
    while (!IsTappable(button)) Wait(1);  // The strips move on by themselves.
    Tap(button);
    Wait(0.5f);
    EXPECT_TRUE(Requests().empty());
    PassGate();
    Until(kHub);
    Wait(1);
    EXPECT_EQ(Requests(), Names{opened});
    Requests().clear();
  }
  TapWhenReady("Backbtn");
  Until("MainScreen");
}

TEST_F(FamilyHubTest, LeftAloneTheStripsCycleAndAHandPutsTheNextMoveOff) {
  OpenHub();
  EXPECT_TRUE(IsLit("LeftPanel/Dots/1"));
  EXPECT_TRUE(IsLit("RightPanel/BottomButton/1"));
  // The apps every 3 s through pages 1, 2, 3 and back; the other strip every 5 s to the shop and back.
  const struct {
    float at;
    int apps;
    float appsX;
  } apps[] = {{3.6f, 2, -520}, {6.6f, 3, -660}, {9.6f, 1, 0}};
  float now = 0;
  for (const auto& [at, page, x] : apps) {
    SCOPED_TRACE(at);
    Wait(at - now);
    now = at;
    EXPECT_EQ(Pager().appsCurrentPage, page);
    EXPECT_EQ(AppsX(), x);
    EXPECT_TRUE(IsLit("LeftPanel/Dots/" + std::to_string(page)));
    if (at > 5.5f && at < 9.5f) {
      EXPECT_EQ(ShopX(), -557);
    }
  }
  Wait(1);  // Back from the shop at 10 s.
  EXPECT_EQ(Pager().shopCurrentPage, 1);
  EXPECT_EQ(ShopX(), 0);
  EXPECT_TRUE(IsLit("RightPanel/BottomButton/1"));

  // A swipe on the shop strip snaps it to the shop and waits 5 s from then.
  Until([&] { return Pager().shopCurrentPage == 1 && ShopX() == 0; }, 1);
  const Vec2 centre = CentreOf("RightPanel/Strip");
  Drag(centre, centre - Vec2{120, 0}, 0.3f);
  Wait(0.5f);
  EXPECT_EQ(Pager().shopCurrentPage, 2);
  EXPECT_EQ(ShopX(), -557);
  EXPECT_TRUE(IsLit("RightPanel/BottomButton/2"));
  Wait(4);
  EXPECT_EQ(Pager().shopCurrentPage, 2);
  Wait(1.5f);
  EXPECT_EQ(Pager().shopCurrentPage, 1);
}

TEST_F(FamilyHubTest, WhatHasNoDataIsNotMade) {
  // Outside the shop's country the second strip keeps its videos and stays still.
  options.locale = "en_GB";
  OpenHub();
  EXPECT_TRUE(IsVisible("picnic"));
  EXPECT_FALSE(IsVisible("RightPanel/Strip/ShopContent/Page2"));
  EXPECT_FALSE(IsVisible("RightPanel/BottomButton"));
  Wait(6);
  EXPECT_EQ(Pager().shopCurrentPage, 1);
  EXPECT_EQ(ShopX(), 0);

  makerData = "";
  OpenHub();
  for (const char* part : {"LeftPanel", "RightPanel"}) EXPECT_FALSE(IsVisible(part)) << part;
  EXPECT_TRUE(IsTappable("Backbtn"));
}

}  // namespace
}  // namespace tovin
