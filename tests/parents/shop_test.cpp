/*
 * Walks the shop and the apps grid as a parent would, from the home screen through the gate to the
 * page that is finally requested. It also checks which tabs, tiles and buttons appear for a given
 * locale, language and maker data, and where the shop's columns stand in windows of different
 * shapes. Options and makerData take effect at Start, so tests change them first and start again
 * for each case. The fixture's data decides the expected addresses, so the two must be changed
 * together.
 */
#include <fmt/format.h>

#include "localisation/locale_manager.h"
#include "parents/promotion_fixture.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// The band's row has a package id as well as a web page; the web page is the one requested.
constexpr const char* kBandInStore = "xdg-open https://example.com/band";

using ShopTest = PromotionTest;

TEST_F(ShopTest, EveryTileAsksTheGateAndThenOpensItsOwnPage) {
  Start();
  OpenFromHome("btnTovinFriends", "ShopPopUp");
  EXPECT_FALSE(IsVisible("MainScreen"));  // Covered whole, it is hidden.
  EXPECT_TRUE(IsVisible("AppsContent/Board/ScrollView/Grid/band"));
  EXPECT_TRUE(IsVisible("AppsContent/Board/ScrollView/Grid/count"));
  EXPECT_FALSE(IsVisible("AppsContent/Board/ScrollView/Grid/abc"));  // Not one of the family's.
  OpenTab("Btn_Youtube");
  EXPECT_TRUE(IsVisible("YoutubeContent/Board/ScrollView/Grid/boat"));
  EXPECT_FALSE(IsVisible("YoutubeContent/Board/ScrollView/Grid/soon"));  // It has no page to open.

  // Tiles open the page in their own row, while the btn_ buttons open the address entry that
  // belongs to their tab.
  const struct {
    const char* tab;
    const char* tile;
    const char* opened;
  } cases[] = {{"Btn_Apps", "band", kBandInStore},
               {"Btn_Youtube", "song", "xdg-open https://video.example.org/song"},
               {"Btn_Youtube", "btn_visit", "xdg-open https://video.example.org/channel"},
               {"Btn_Books", "tshirt1", "xdg-open https://shop.example.com/t1"},
               {"Btn_Books", "btn_ShopBook", "xdg-open https://shop.example.com/books"},
               {"Btn_WoodenToys", "blocks", "xdg-open https://shop.example.com/blocks"},
               {"Btn_WoodenToys", "btn_ShopWoodenToys", "xdg-open https://shop.example.com/toys"}};
  for (const auto& [tab, tile, opened] : cases) {
    SCOPED_TRACE(tile);
    OpenTab(tab);
    TapWhenReady(tile);
    PassGate();
    Until("ShopPopUp");
    // The request may follow a little after the gate has closed.
    Wait(1);
    EXPECT_EQ(Requests(), Names{opened});
    EXPECT_FALSE(IsVisible("MainScreen"));
    // The comparison above is with the whole list, so each round has to begin with an empty one.
    Requests().clear();
  }

  // Closing the gate unanswered opens nothing and leaves the home screen hidden below the shop.
  OpenTab("Btn_Apps");
  TapWhenReady("band");
  Until("GrownUPScreen");
  // The full path is needed because the shop below has a btnClose of its own.
  Tap("GrownUPScreen/MainContent/btnClose");
  Until("ShopPopUp");
  Wait(1);
  EXPECT_EQ(Requests(), Names{});
  EXPECT_FALSE(IsVisible("MainScreen"));
  TapWhenReady("ShopPopUp/TopPanel/Safe/btnClose");
  Until("MainScreen");
  EXPECT_TRUE(IsVisible("MainScreen"));
}

// Right-to-left pages are mirrored by a negative width scale, which the pages' own animations keep.
TEST_F(ShopTest, MirroredTabsAndBannersStayReadableAfterTheyAnimate) {
  // World scale is the product of the scales up the tree. In a mirrored page of width scale -1 a
  // label needs -1 too, giving 1; an animation that reset either one to 1 would leave -1 and show
  // the words backwards.
  const auto readable = [this](std::string_view name) {
    const Vec2 scale = Get(name).WorldScale();
    return scale.x > 0 && scale.y > 0;
  };
  Start();
  Until("MainScreen");
  // The language changes while the game runs, so the pages opened next must take up the new
  // direction.
  LocaleManager::ChangeLocale("AR");
  OpenFromHome("btnTovinFriends", "ShopPopUp");
  OpenTab("Btn_Youtube");
  EXPECT_TRUE(readable("Btn_Youtube/Label"));
  Wait(1);
  TapWhenReady("ShopPopUp/TopPanel/Safe/btnClose");
  OpenPanel();
  TapWhenReady("Btn_ParentApps");
  Wait(1);
  EXPECT_TRUE(readable("KidsApps/Section/BannerSide/BannerPanel"));
  EXPECT_TRUE(readable("KidsApps/Section/BannerSide/BannerPanel/btnPlay/Face/Label"));
}

TEST_F(ShopTest, TheShopIsOfferedInItsCountryAndTheToysInEnglishOrSpanishToo) {
  // The country decides on the shop and the language then decides on the toys: German in the US
  // keeps the shirts and books but loses the toys, and English in Britain has neither.
  const struct {
    const char* locale;
    const char* language;
    bool shop, toys;
  } cases[] = {{"en_US", "EN", true, true},
               {"es_US", "ES", true, true},
               {"de_US", "DE", true, false},
               {"en_GB", "EN", false, false}};
  for (const auto& [locale, language, shop, toys] : cases) {
    SCOPED_TRACE(locale);
    options.locale = locale;
    StartIn(*this, language);
    OpenFromHome("btnTovinFriends", "ShopPopUp");
    // The apps need neither the country nor the language, so they must show in each case.
    EXPECT_TRUE(IsVisible("Btn_Apps"));
    EXPECT_TRUE(IsVisible("AppsContent"));
    EXPECT_EQ(IsVisible("Btn_Books"), shop);
    EXPECT_EQ(IsVisible("Btn_WoodenToys"), toys);
  }
}

TEST_F(ShopTest, TheHomeScreenOffersTheShopAndTheAppsOnlyWithTheirData) {
  for (const bool hasData : {true, false}) {
    SCOPED_TRACE(hasData);
    // Empty text leaves no apps, videos, toys or addresses, and so neither button has anything to
    // lead to.
    makerData = hasData ? kMakerData : "";
    Start();
    Until("MainScreen");
    EXPECT_EQ(IsVisible("btnTovinFriends"), hasData);
    EXPECT_EQ(IsVisible("btnMoreApps"), hasData);
  }
  // Without apps, videos or toys, a shop alone is still worth a button; outside its country it is not.
  makerData = "address.books = https://shop.example.com/books\n";
  Start();
  Until("MainScreen");
  EXPECT_TRUE(IsVisible("btnTovinFriends"));
  EXPECT_FALSE(IsVisible("btnMoreApps"));
  options.locale = "en_GB";
  Start();
  Until("MainScreen");
  EXPECT_FALSE(IsVisible("btnTovinFriends"));
}

TEST_F(ShopTest, TheMoreAppsGridShowsEveryAppAndHintsUntilOneIsChosen) {
  Start();
  OpenFromHome("btnMoreApps", "MoreAppsMainScreen");
  // Unlike the shop's apps tab, this grid is not limited to the family group: abc and calm show
  // here as well.
  for (const char* app : {"abc", "count", "calm", "band"}) EXPECT_TRUE(IsVisible(app)) << app;
  EXPECT_TRUE(IsVisible("HandClick"));
  TapWhenReady("calm");
  PassGate();
  Until("MoreAppsMainScreen");
  Wait(1);
  EXPECT_EQ(Requests(), Names{"xdg-open https://example.net/calm"});  // Not an Android id: the row's page.
  EXPECT_FALSE(IsVisible("HandClick"));
  TapWhenReady("MoreAppsMainScreen/Safe/btnClose");
  Until("MainScreen");

  TapWhenReady("btnMoreApps");
  Until("MoreAppsMainScreen");
  // The hint stays away when the grid is opened again, not just until it closes.
  EXPECT_FALSE(IsVisible("HandClick"));
}

// Books on the left, shirts on the right: farther apart and with larger tiles on a window longer than 2.2
// to 1.
TEST_F(ShopTest, TheShopsColumnsStandByTheWindowsShape) {
  // With the one already in the fixture's data this makes nine books and nine shirts, enough to
  // need a scroll bar in both columns.
  for (int item = 2; item <= 9; ++item) {
    makerData += fmt::format("shop.book{0} = Book {0} | https://shop.example.com/b{0} |\n", item);
    makerData += fmt::format("shop.tshirt{0} = Shirt {0} | https://shop.example.com/t{0} |\n", item);
  }
  // Positions are measured from the page's centre in the page's own units, so the same numbers
  // hold at any window size; cell is the size of one tile.
  struct Column {
    const char* name;
    float x, titleX;
    Vec2 cell;
  };
  // The limit lies between the last two: 2340 by 1080 is about 2.17 to 1 and keeps the usual
  // places, while 2560 by 1080 is about 2.37 and gets the wider ones.
  const struct {
    int width, height;
    Column books, shirts;
  } shapes[] = {
      {1136, 640, {"Books", -290, -300, {148, 168}}, {"TShirts", 270, 300, {156, 148}}},
      {1024, 768, {"Books", -290, -300, {148, 168}}, {"TShirts", 270, 300, {156, 148}}},
      {800, 1280, {"Books", -290, -300, {148, 168}}, {"TShirts", 270, 300, {156, 148}}},
      {2340, 1080, {"Books", -290, -300, {148, 168}}, {"TShirts", 270, 300, {156, 148}}},
      {2560, 1080, {"Books", -390, -400, {155, 176}}, {"TShirts", 340, 400, {164, 155}}},
  };
  const auto expectColumnsOf = [this](const auto& shape) {
    const Rect window({0, 0}, Vec2(static_cast<float>(shape.width), static_cast<float>(shape.height)));
    const Rect page = RectOf(Get("ShopPopUp"));
    // Window lengths are divided by this to give page units. If a page 1136 units wide were drawn
    // 2272 wide, the unit would be 2, and a column 580 left of the centre would be at -290.
    const float unit = page.size.x / Get("ShopPopUp").Size().x;
    const auto across = [&](const std::string& name) { return (CentreOf(name).x - page.Centre().x) / unit; };
    const float captionFoot = RectOf(Get("Coomon_Text")).Max().y;
    // Both orders are tried, so each column is checked in full and its bar is held against the
    // other column's board.
    for (const auto& [column, other] :
         {std::pair{shape.books, shape.shirts}, std::pair{shape.shirts, shape.books}}) {
      SCOPED_TRACE(column.name);
      const std::string path = std::string("ShopContent/") + column.name;
      EXPECT_NEAR(across(path), column.x, 0.5f);
      EXPECT_NEAR(across(path + "/Title"), column.titleX, 0.5f);
      const Rect title = RectOf(Get(path + "/Title")), board = RectOf(Get(path + "/Board"));
      const Rect bar = RectOf(Get(path + "/Bar")),
                 otherBoard = RectOf(Get(std::string("ShopContent/") + other.name + "/Board"));
      // Y grows downwards: the caption ends above the title, and the title above the board.
      EXPECT_GE(title.min.y, captionFoot);
      EXPECT_LE(title.Max().y, board.min.y);
      EXPECT_TRUE(IsVisible(path + "/Bar"));  // Nine items are more than the column shows.
      // The bar may touch or overlap its own board's edge by up to one, but must stay clear of the
      // neighbour's.
      EXPECT_GE(bar.min.x, board.Max().x - 1);
      EXPECT_FALSE(bar.Overlaps(otherBoard));
      for (const Rect& part : {board, bar}) {
        EXPECT_GE(part.min.x, window.min.x);
        EXPECT_LE(part.Max().x, window.Max().x);
      }
      // One side is made a std::string so that the characters are compared and not the pointers.
      const Object& tile =
          Get(path + "/Board/ScrollView/Grid/" + (column.name == std::string("Books") ? "book1" : "tshirt1"));
      EXPECT_EQ(tile.Size(), column.cell);
      const Rect shown = RectOf(tile);
      EXPECT_GE(shown.min.x, board.min.x);
      EXPECT_LE(shown.Max().x, board.Max().x);
      EXPECT_GE(shown.min.y, board.min.y);
    }
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
    options.width = shape.width;
    options.height = shape.height;
    Start();
    OpenFromHome("btnTovinFriends", "ShopPopUp");
    OpenTab("Btn_Books");
    expectColumnsOf(shape);
  }
  // And again when the window changes while the page is open.
  for (const auto& shape : {shapes[4], shapes[0]}) {
    SCOPED_TRACE(fmt::format("resized to {}x{}", shape.width, shape.height));
    Resize(shape.width, shape.height);
    Wait(0.5f);
    expectColumnsOf(shape);
  }
}

TEST_F(ShopTest, AColumnAloneStandsInTheMiddle) {
  // This replaces the fixture's data and has no shirts, so one of the two columns has nothing to
  // show.
  makerData =
      "address.books = https://shop.example.com/books\nshop.book1 = Letters book | "
      "https://shop.example.com/b1 |\n";
  Start();
  OpenFromHome("btnTovinFriends", "ShopPopUp");
  EXPECT_FALSE(IsVisible("ShopContent/TShirts"));
  const Rect page = RectOf(Get("ShopPopUp"));
  for (const char* part : {"ShopContent/Books", "ShopContent/Books/Title"})
    EXPECT_NEAR(CentreOf(part).x, page.Centre().x, 1) << part;
}

// Nothing in the game opens it: it is looked at directly.
TEST_F(ShopTest, TheSmallShopPopupAsksTheGateForEitherPage) {
  const std::pair<const char*, const char*> cases[] = {
      {"btn_ShopTShirt", "xdg-open https://shop.example.com/shirts"},
      {"btn_ShopBook", "xdg-open https://shop.example.com/books"}};
  for (const auto& [button, opened] : cases) {
    SCOPED_TRACE(button);
    // A new start for each button also gives an empty request list, which the exact comparison
    // below relies on.
    Start();
    Until("MainScreen");
    Open("UIPrefab/ShopInMainScreenPopup");
    Until("ShopInMainScreenPopup");
    TapWhenReady(button);
    PassGate();
    Until("ShopInMainScreenPopup");
    Wait(1);
    EXPECT_EQ(Requests(), Names{opened});
  }
}

}  // namespace
}  // namespace tovin
