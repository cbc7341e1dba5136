#include "parents/family/family_hub.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/render/image.h"
#include "parents/family/family_hub_strips.h"
#include "parents/promotion_fixture.h"

namespace tovin {
namespace {

constexpr const char* kHub = "TovinFriendsMainScreen";
constexpr const char* kBandInStore = "xdg-open https://example.com/band";

// More of the family's apps and videos than the fixture's two and one.
std::string MoreOfTheFamily(int apps, int videos) {
  std::string rows;
  for (int i = 1; i <= apps; ++i) {
    const std::string n = std::to_string(i);
    rows += "app.friend" + n + " = Friend " + n + " | family | com.example.friend" + n +
            " | https://example.com/f" + n + " | |\n";
  }
  for (int i = 1; i <= videos; ++i) {
    const std::string n = std::to_string(i);
    rows += "familyVideo.song" + n + " = Song " + n + " | https://video.example.org/song" + n + " |\n";
  }
  return rows;
}

// Nothing in the game opens the older hub: it is looked at directly.
class FamilyHubTest : public PromotionTest {
 protected:
  void OpenHub() {
    Start();
    Until("MainScreen");
    Open("UIPrefab/TovinFriendsMainScreen");
    Until(kHub);
  }
  const FamilyHubStrips& Pager() { return *Get(kHub).Get<FamilyHubStrips>(); }
  bool IsLit(std::string_view dot) {
    return Get(dot).Get<Image>()->sprite.Name() == "disc";
  }  // The lit dot; "ring" is the unlit one.
  float AppsX() { return Get("LeftPanel/Strip/AppContent").anchoredPosition.x; }
  float ShopX() { return Get("RightPanel/Strip/ShopContent").anchoredPosition.x; }
  // The tiles of `grid` that show within `view`, each of which must be whole and clear of its edges.
  std::set<std::string> WholeTilesIn(std::string_view grid, std::string_view view) {
    const Rect seen = RectOf(Get(view));
    const Object& tiles = Get(grid);
    std::set<std::string> whole;
    for (int i = 0; i < tiles.ChildCount(); ++i) {
      if (!tiles.Child(i).IsActiveSelf()) continue;
      const Rect tile = RectOf(tiles.Child(i));
      if (!tile.Overlaps(seen.Grown({-1, -1}))) continue;
      // Along the strips, a twentieth of a tile clear of the edges, less rounding.
      const Rect clear = seen.Grown({1 - tile.size.x / 20, 1});
      const bool isWhole = clear.Contains(tile.min) && clear.Contains(tile.min + tile.size);
      EXPECT_TRUE(isWhole) << tiles.Child(i).name << " is cut or touches the edge";
      if (isWhole) whole.insert(tiles.Child(i).name);
    }
    return whole;
  }
  // A short swipe from the middle of `name`.
  void Swipe(std::string_view name, Vec2 by) {
    const Vec2 centre = CentreOf(name);
    Drag(centre, centre + by * RectOf(Get(name)).size.y, 0.3f);
  }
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
  makerData += MoreOfTheFamily(7, 0);  // Nine apps: three pages of three.
  OpenHub();
  EXPECT_TRUE(IsLit("LeftPanel/Dots/1"));
  EXPECT_TRUE(IsLit("RightPanel/BottomButton/1"));
  // The apps every 3 s through pages 1, 2, 3 and back; the other strip every 5 s to the shop and back.
  const struct {
    float at;
    int apps;
    float appsX;
  } apps[] = {{3.6f, 2, -520}, {6.6f, 3, -1040}, {9.6f, 1, 0}};
  float now = 0;
  for (const auto& [at, page, x] : apps) {
    SCOPED_TRACE(at);
    Wait(at - now);
    now = at;
    EXPECT_EQ(Pager().appsCurrentPage, page);
    EXPECT_NEAR(AppsX(), x, 0.1f);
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

// However many there are and whatever the window's shape, each tile is seen whole on some page and none is
// ever seen cut or against the strip's edge, wherever the strip rests: after its own moves, after a hand's
// swipe and after a resize. The apps strip has a page, and a dot, for each three apps up to three pages, and
// the videos show in whole rows of three.
TEST_F(FamilyHubTest, EveryTileIsSeenWholeAndNoneCut) {
  const struct {
    int moreApps, moreVideos, pages;
    size_t videosSeen;
  } cases[] = {{0, 0, 1, 1}, {2, 2, 2, 3}, {7, 8, 3, 6}};
  const std::pair<int, int> shapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}, {800, 1280}};
  for (const auto& [width, height] : shapes) {
    for (const auto& [moreApps, moreVideos, pages, videosSeen] : cases) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(pages) +
                   " pages");
      options.width = width;
      options.height = height;
      makerData = std::string(kMakerData) + MoreOfTheFamily(moreApps, moreVideos);
      OpenHub();
      EXPECT_EQ(WholeTilesIn("Page1/Videos/Grid", "Page1/Videos").size(), videosSeen);
      EXPECT_EQ(IsVisible("Page1/More"), videosSeen < 1u + moreVideos) << "the sign of more below";
      EXPECT_EQ(IsVisible("LeftPanel/Dots/1"), pages > 1);
      EXPECT_EQ(IsVisible("LeftPanel/Dots/3"), pages > 2);
      std::set<std::string> appsSeen;
      for (int page = 1; page <= pages; ++page) {
        Until([&] { return Pager().appsCurrentPage == page; }, 4);
        Wait(0.6f);  // The slide.
        appsSeen.merge(WholeTilesIn("LeftPanel/Strip/AppContent", "LeftPanel/Strip"));
      }
      EXPECT_EQ(appsSeen.size(), 2u + moreApps);
      if (pages == 1) {
        Wait(3.5f);
        EXPECT_EQ(AppsX(), 0) << "a page alone stays still";
      }
      // A hand turns the apps back a page, and the videos up, and each settles on whole tiles.
      Swipe("LeftPanel/Strip", {0.3f, 0});
      Swipe("Page1/Videos", {0, -0.25f});
      Wait(1);
      EXPECT_EQ(Pager().appsCurrentPage, std::max(1, pages - 1));
      EXPECT_EQ(WholeTilesIn("LeftPanel/Strip/AppContent", "LeftPanel/Strip").size(), pages > 1 ? 3u : 2u);
      EXPECT_EQ(WholeTilesIn("Page1/Videos/Grid", "Page1/Videos").size(), videosSeen);
      // The shop's page, and the apps' page across a change of shape.
      Until([&] { return Pager().shopCurrentPage == 2; }, 6);
      Wait(0.6f);
      EXPECT_EQ(WholeTilesIn("RightPanel/Strip/ShopContent/Page2", "RightPanel/Strip").size(), 2u);
      const int page = Pager().appsCurrentPage;
      Resize(height, width);
      Wait(0.1f);
      EXPECT_EQ(Pager().appsCurrentPage, page);
      EXPECT_EQ(WholeTilesIn("LeftPanel/Strip/AppContent", "LeftPanel/Strip").size(), pages > 1 ? 3u : 2u);
    }
  }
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

  // Without the family's apps the channel's button has a panel of its own size.
  makerData = "address.channel = https://video.example.org/channel\n";
  OpenHub();
  EXPECT_FALSE(IsVisible("RightPanel"));
  EXPECT_LT(RectOf(Get("LeftPanel")).size.y, 2 * RectOf(Get("_btn_visit")).size.y);
  EXPECT_TRUE(IsTappable("_btn_visit"));

  // With the shop and none of the family's videos or apps, the shop stands alone, still, in the middle.
  options.locale = "en_US";
  makerData =
      "address.shop = https://shop.example.com/shirts\naddress.books = https://shop.example.com/books\n";
  OpenHub();
  EXPECT_FALSE(IsVisible("LeftPanel"));
  EXPECT_FALSE(IsVisible("RightPanel/Strip/ShopContent/Page1"));
  EXPECT_FALSE(IsVisible("RightPanel/BottomButton"));
  EXPECT_NEAR(CentreOf("RightPanel").x, WindowSize().x / 2, 1);
  EXPECT_FALSE(IsVisible("Friends"));
  Wait(6);
  EXPECT_TRUE(IsTappable("btn_ShopTShirt"));

  makerData = "";
  OpenHub();
  for (const char* part : {"LeftPanel", "RightPanel"}) EXPECT_FALSE(IsVisible(part)) << part;
  // With nothing to offer, the meadow is not left bare: the friends stand on it.
  EXPECT_TRUE(IsVisible("Friends/quindle"));
  EXPECT_TRUE(IsTappable("Backbtn"));
}

}  // namespace
}  // namespace tovin
