/*
 * Plays a parent's way through the worksheet and colouring lists and compares what is shown, what
 * is sent to other programs and which ids are stored. Settings that must hold from the start go
 * into options.beforeStart ahead of Start(), while packSource can also be changed between presses
 * to steer the next fetch. A press on a page that is not here yet starts a fetch, whose success
 * opens the zoom popup and adds the id to WorksheetCatalogue::kDownloaded. Tests read that stored
 * list and the request log back, and clear the log before a press they measure.
 */
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/gate.h"
#include "content/pack_server.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "parents/worksheets/sheet_list.h"
#include "parents/worksheets/worksheet_catalogue.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"

namespace tovin {
namespace {

constexpr const char* kMakerData =
    "address.worksheets = https://example.org/worksheets\n"
    "address.coloringPages = https://example.org/coloring\n"
    "address.worksheetBoard = https://example.net/board\n";
constexpr int kPrintWidth = 1240;  // A4 at 150 dots an inch.
// 210 mm / 25.4 * 150 is 1240.2 and 297 mm / 25.4 * 150 is 1753.9, both rounded to whole dots.
// Sent compares the sizes exactly, so a picture one dot off fails.
constexpr int kPrintHeight = 1754;

WorksheetCatalogue& Catalogue() { return WorksheetCatalogue::Instance(); }

class WorksheetsTest : public GrownUpTest {
 protected:
  // Has to come before Start(), and replaces the whole hook: a test that sets its own beforeStart
  // afterwards loses these addresses.
  void WithMakerData() {
    options.beforeStart = [] { Settings().Read(kMakerData, "maker.conf"); };
  }
  void OpenTab() {
    OpenSettings();
    TapWhenReady("Btn_Worksheets");
    Wait(1.2f);
  }
  // Takes the name of the page's object, so it serves both the tab ("WorkSheet_1") and the popup
  // with its own list ("workSheet-1").
  void OpenLarge(std::string_view sheet) {
    TapWhenReady(std::string(sheet) + "/worksheetImage");
    Until("worksheetZoomPopup");
    Step(2);
  }
  std::string ShownPicture() { return Get("worksheet_Image").Get<Image>()->sprite.Name(); }
  // The request that came last, with the file it names, which must be a picture of print size.
  std::string Sent(std::string_view press, std::string_view program) {
    // Without this, a request left by an earlier press would end the wait below at once and be
    // taken for this one.
    Requests().clear();
    TapWhenReady(press);
    Until([&] { return !Requests().empty(); }, 3);
    const std::string request = Requests().back();
    EXPECT_TRUE(request.starts_with(program)) << request;
    const size_t slash = request.find('/');
    // The file name runs from the first slash to the end, spaces included, as in "Worksheet
    // 1.png". With no slash, find gives npos and min brings it down to the size, so substr yields
    // an empty name instead of throwing.
    const std::optional<Bitmap> picture = Bitmap::Load(request.substr(std::min(slash, request.size())));
    EXPECT_TRUE(picture && picture->Width() == kPrintWidth && picture->Height() == kPrintHeight) << request;
    return request;
  }
  std::string Stored() {
    const auto& list = WorksheetCatalogue::kDownloaded;
    return list.IsSet() ? list.Get() : "";
  }
};

TEST_F(WorksheetsTest, TheFreeSheetOpensAtOncePrintsAndShares) {
  Start();
  OpenTab();
  EXPECT_FALSE(IsVisible("WorkSheet_1/Btn_Download"));
  EXPECT_TRUE(IsVisible("WorkSheet_2/Btn_Download"));
  EXPECT_FALSE(IsVisible("btnSite"));  // The maker has given no address.
  OpenLarge("WorkSheet_1");
  EXPECT_EQ(ShownPicture(), "worksheet_1");

  const std::string print = Sent("btnPrint", "lp ");
  EXPECT_TRUE(Contains(print, "-o portrait") && print.ends_with("Worksheet 1.png")) << print;
  EXPECT_TRUE(Sent("btnShare", "xdg-open ").ends_with(".png"));
  EXPECT_EQ(Stored(), "");  // Nothing was fetched.

  BackTo(kPanel);
  EXPECT_FALSE(IsVisible("worksheetZoomPopup"));
}

TEST_F(WorksheetsTest, AnotherSheetShowsItsShareThenOutlastsARestartAndBringsTheRestAtOnce) {
  WithMakerData();
  Start();
  OpenTab();
  Tap("WorkSheet_3/Btn_Download");
  Step();
  EXPECT_TRUE(IsVisible("WorkSheet_3/DownlodingProgress"));
  EXPECT_TRUE(TextOf("WorkSheet_3/DownlodingProgress/DownloadPer").ends_with("%"));
  Until("worksheetZoomPopup");
  Step(2);
  EXPECT_EQ(ShownPicture(), "worksheet_3");
  EXPECT_TRUE(Sent("btnPrint", "lp ").ends_with("Worksheet 3.png"));
  // Sheet 1 stands first though it was not fetched: the free sheet is stored along with the first
  // download.
  EXPECT_EQ(Stored(), "1,3");
  BackTo(kPanel);
  EXPECT_FALSE(IsVisible("WorkSheet_3/Btn_Download"));

  Restart();
  OpenTab();
  EXPECT_FALSE(IsVisible("WorkSheet_3/Btn_Download"));
  OpenLarge("WorkSheet_3");
  EXPECT_EQ(ShownPicture(), "worksheet_3");
  BackTo(kPanel);

  // The pack is here, so any other page comes without a fetch, in the frame of the press.
  TapWhenReady("Top_Panel/ColoringPage");
  Wait(0.6f);
  // Tap with no step after it, so that the popup has to be on top before another frame runs.
  Tap("ColoringPage_12/Btn_Download");
  EXPECT_EQ(Top(), "worksheetZoomPopup");
  EXPECT_EQ(Stored(), "1,3,12");
  Step(2);
  EXPECT_EQ(ShownPicture(), "worksheet_12");
}

// The pack is held back at the source until the test lets it go.
TEST_F(WorksheetsTest, OneDownloadAtATimeAndItGoesOnUnderAnotherTab) {
  PackServer server;
  server.AddPack(WorksheetCatalogue::kPackName,
                 {{"art/worksheets/worksheet_2.png", Bitmap(4, 4).EncodePng()}});
  server.manner = PackServer::Manner::Stalls;
  options.beforeStart = [&] {
    Settings().packSource = server.Address();
    Settings().installedPacksDelivered = false;
  };
  Start();
  // The server gets its turns from the frame loop, so it moves on while the test waits.
  OnEachFrame([&] { server.Serve(); });
  OpenTab();
  TapWhenReady("WorkSheet_2/worksheetImage");  // Not here yet, so it is fetched.
  // Both ways of asking for sheet 4 are tried while sheet 2 is held back. Neither may be queued:
  // at the end the store holds "1,2" and sheet 4 still has its button.
  TapWhenReady("WorkSheet_4/Btn_Download");
  TapWhenReady("WorkSheet_4/worksheetImage");
  Wait(1);
  EXPECT_TRUE(Catalogue().isWorksheetBundleDownloading(2));
  EXPECT_FALSE(Catalogue().isWorksheetBundleDownloading(4));
  EXPECT_TRUE(TextOf("WorkSheet_2/DownlodingProgress/DownloadPer").ends_with("%"));
  EXPECT_TRUE(IsVisible("WorkSheet_4/Btn_Download"));

  TapWhenReady("Btn_Settings");
  Wait(1.5f);
  server.manner = PackServer::Manner::Prompt;
  Until("worksheetZoomPopup");
  EXPECT_EQ(Stored(), "1,2");
  BackTo(kPanel);
  TapWhenReady("Btn_Worksheets");
  Wait(1);
  EXPECT_FALSE(IsVisible("WorkSheet_2/Btn_Download"));
  EXPECT_TRUE(IsVisible("WorkSheet_4/Btn_Download"));
}

TEST_F(WorksheetsTest, AFetchThatFailsOrCannotStartLeavesThePageReadyToTryAgain) {
  Start();
  std::vector<std::pair<int, bool>> ends;
  WorksheetCatalogue::DownloadEnded().Add(ThisRun(), [&](int id, bool ok) { ends.push_back({id, ok}); });
  const std::string packs = Settings().packSource;
  OpenTab();

  // With no source the fetch does not begin, so the parent gets a popup and DownloadEnded is not
  // raised.
  Settings().packSource = "";
  TapWhenReady("WorkSheet_9/Btn_Download");
  Until("NoInternetConnectionErrorPopup");
  EXPECT_TRUE(ends.empty());
  PressKey("Escape");
  Until(kPanel);

  // Here the fetch does begin and then fails: DownloadEnded reports {9, false}, and the panel
  // stays on top with no popup.
  Settings().packSource = DataFolder();  // It can be reached, but has no packs.
  Settings().installedPacksDelivered = false;
  TapWhenReady("WorkSheet_9/Btn_Download");
  Until([&] { return !ends.empty(); });
  EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{9, false}}));
  EXPECT_FALSE(Catalogue().isWorksheetBundleDownloading(9));
  Step(2);
  EXPECT_TRUE(IsVisible("WorkSheet_9/Btn_Download"));
  EXPECT_EQ(Top(), kPanel);

  Settings().packSource = packs;
  TapWhenReady("WorkSheet_9/Btn_Download");
  Until("worksheetZoomPopup");
}

TEST_F(WorksheetsTest, TheStoredListDropsRepeatsAndOnePackServesEverySheetOnIt) {
  options.beforeStart = [] { WorksheetCatalogue::kDownloaded.Set("1,3,3,10"); };
  Start();
  Until("MainScreen");
  EXPECT_EQ(Catalogue().lstManuallyDownloaded, (std::vector<std::string>{"1", "3", "10"}));
  // The pack may still be loading when the main screen is up, hence the wait. Once sheet 3 is
  // ready, sheet 10 has to be as well, while sheet 4 stays out because it is not on the list.
  Until([] { return Catalogue().isWorksheetBundleDownloaded(3); });
  EXPECT_TRUE(Catalogue().isWorksheetBundleDownloaded(10));
  EXPECT_FALSE(Catalogue().isWorksheetBundleDownloaded(4));

  const Sprite picture = Catalogue().getSpriteFromDownloadAsset(10);
  // Measured after the first call, which may add the picture; the second has to find it there and
  // add nothing.
  const size_t cached = Catalogue().lstOfWorksheetSprite.size();
  EXPECT_EQ(Catalogue().getSpriteFromDownloadAsset(10), picture);
  EXPECT_EQ(Catalogue().lstOfWorksheetSprite.size(), cached);

  std::vector<bool> ends;
  WorksheetCatalogue::DownloadEnded().Add(ThisRun(), [&](int, bool ok) { ends.push_back(ok); });
  // No frame is stepped before the checks: with the pack loaded, the routine has to run to its end
  // inside Start.
  Catalogue().Start(Catalogue().DownloadAssetFromServer(4));
  EXPECT_EQ(ends, std::vector{true});
  EXPECT_EQ(Stored(), "1,3,10,4");
}

TEST_F(WorksheetsTest, SquarerScreensStandThePagesInTwoRows) {
  options.width = 1024;
  options.height = 768;
  Start();
  OpenTab();
  const auto place = [&](std::string_view sheet) { return Get(sheet).anchoredPosition; };
  const Vec2 first = place("WorkSheet_1"), fourth = place("WorkSheet_4");
  EXPECT_LT(fourth.y, first.y);
  EXPECT_FLOAT_EQ(fourth.x - first.x, 110);
  EXPECT_FLOAT_EQ(place("ColoringPage_13").x - place("ColoringPage_10").x, 110);
  EXPECT_EQ(Get("WorkSheet_9/worksheetImage").Size(), Vec2(164, 209));

  // The tab stays open during the change, so the pages have to move back into one row and the
  // pictures grow from 164 by 209 to 180 by 255 without being opened again.
  Resize(1136, 640);
  Wait(1);
  EXPECT_FLOAT_EQ(place("WorkSheet_4").y, place("WorkSheet_1").y);
  EXPECT_EQ(Get("WorkSheet_9/worksheetImage").Size(), Vec2(180, 255));
}

TEST_F(WorksheetsTest, TheSiteButtonLeadsToTheMakersPagesOfTheListShown) {
  WithMakerData();
  Start();
  OpenTab();
  for (const auto& [list, address] : {std::pair{"Top_Panel/WorkSheet", "https://example.org/worksheets"},
                                      std::pair{"Top_Panel/ColoringPage", "https://example.org/coloring"}}) {
    TapWhenReady(list);
    Wait(0.6f);
    // Cleared after the list is switched, so the comparison covers one press of btnSite, which
    // must send exactly one request.
    Requests().clear();
    TapWhenReady("btnSite");
    Wait(1);
    EXPECT_EQ(Requests(), Names{std::string("xdg-open ") + address});
  }
}

TEST_F(WorksheetsTest, TheGatesWorksheetRequestOpensTheListOfItsOwnWithTheBoard) {
  WithMakerData();
  Start();
  Until("MainScreen");
  Gate::Ask(Gate::Request::worksheet);  // Nothing in the game asks for it.
  AnswerGate();
  Until("workSheetPopup");
  OpenLarge("workSheet-1");
  BackTo("workSheetPopup");

  Requests().clear();
  TapWhenReady("btnPintrest");
  Until("PinterestConfirmationPopup");
  TapWhenReady("btnYes");
  Until("workSheetPopup");
  EXPECT_EQ(Requests(), Names{"xdg-open https://example.net/board"});
  TapWhenReady("btnClose");
  Until("MainScreen");
  // Compares the whole stack, so a popup left beneath the main screen would fail too.
  EXPECT_EQ(Stack(), Names{"MainScreen"});
}

TEST_F(WorksheetsTest, KeyboardModeLeavesPrintAsTheTemplateHasIt) {
  Start();
  Until("MainScreen");
  KeyboardMode::isKeyBoardNavigation = true;
  WorksheetList::OpenZoom(1);
  Until("worksheetZoomPopup");
  EXPECT_FALSE(IsVisible("btnPrint"));
  EXPECT_TRUE(IsVisible("btnShare"));
}

}  // namespace
}  // namespace tovin
