#include "home/screen/home_screen.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/pack_server.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/library.h"
#include "engine/assets/stand_ins.h"
#include "engine/core/strings.h"
#include "engine/input/selection.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll/scroll_view.h"
#include "home/greetings/visiting_friend.h"
#include "home/links/auto_open_flow.h"
#include "home/links/link_receiver.h"
#include "home/screen/game_rows.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"
#include "support/cut_through.h"
#include "support/game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// Puts itself on the stack in its first frame, as some screens do. A bare object does not, and has
// to be pushed by whoever creates it.
class StandInScreen : public Component {
  void OnFirstFrame() override { StackManager::Push(Self()); }
};
// Makes the component known by name, so that the markup in kStandIn can ask for it.
TOVIN_COMPONENT(StandInScreen);

constexpr const char* kStandIn = "<object><StandInScreen/></object>";
// One lion is moved by a skeleton, the other by an animator that leaves Rest once AnimState is no
// longer 0. The test reads that number to see that the second lion was set going.
constexpr const char* kQuietLions = R"(<object>
    <object name="Posing"><Skeleton rig="tovin" animation="Saying_Hi_From_Left_To_Front"/><AudioSource/>
      <BlinkingHomeLion Tovin_Hi="Home/Cat_Hi" Tovin_Laugh="sfx/giggle_tovin"/></object>
    <object name="Animated"><Animator><state name="Rest"><go to="Idle" when="AnimState!=0"/></state><state name="Idle"/></Animator>
      <AnimatedHomeLion currentAnimator="."/></object></object>)";

// An empty screen for each one that the build lacks, so that every button is offered.
class EveryScreen : public Library {
 public:
  std::string Name() const override { return "stand-ins"; }
  // Compares in lower case and claims everything below templates/uiprefab/ and one single screen
  // from elsewhere. Other paths are left to the real libraries.
  bool Has(std::string_view path) const override {
    const std::string name = ToLower(path);
    return name.starts_with("templates/uiprefab/") || name == "templates/uiscreens/grownupscreen.xml";
  }
  // Gives markup for any path at all, so the choice of what is replaced rests on Has alone.
  std::optional<std::string> Read(std::string_view path) const override {
    return Contains(ToLower(path), "quietlions") ? kQuietLions : kStandIn;
  }
  std::vector<std::string> List() const override { return {}; }
};

class Home : public GameTest {
 protected:
  void Arrive(std::function<void()> prepare = [] {}) {
    // Created once and never deleted, so the pointer handed out below stays good for the whole
    // process, however often the game is started.
    static const EveryScreen& screens = *new EveryScreen;
    options.returning = true;
    options.beforeStart = [prepare] {
      standInResources = &screens;
      // The more-apps button is offered only with apps to show.
      Settings().Read("app.example = An app | kids | com.example.app | https://example.com/app | |",
                      "maker.conf");
      // Runs last, so that a test can change what was set above it.
      prepare();
    };
    Start();
    Until("MainScreen");
  }

  // In a data folder of its own below `folders`.
  void OpenTheCaseChooserIn(const std::string& code, const std::string& folders) {
    // Callers take `folders` once, before their loop, because this line changes the data folder on
    // every call.
    options.dataFolder = JoinPath(folders, code);
    StartIn(*this, code);
    Until("MainScreen");
    TapWhenReady("FindLetterButton");
    Until("SelectLetterCase");
  }

  void OpenFunModes() {
    TapWhenReady("FunModesButton");
    Until("FunModesScreen");
    Wait(0.5f);
  }

  double SecondsUntil(const std::function<bool()>& done) {
    const double start = Time();
    Until(done);
    return Time() - start;
  }

  // The row's buttons by their places in the home screen's template, from 1.
  std::string Row(const char* row) const {
    // Gives each button its digit: TraceButton is 1 and FunModesButton is 9. A button that is not
    // in the table would come out as 10, since find then returns the end.
    static constexpr std::string_view kButtons[] = {
        "TraceButton",        "FunTraceButton",   "FindLetterButton",
        "MatchLetterButton",  "BalloonPopButton", "MemoryCardsButton",
        "FillTheBlankButton", "VideoButton",      "FunModesButton"};
    std::string places;
    for (const Ref<Object>& button : Get("GameplayModeBtn").Get<GameRows>()->Shown(row))
      places += std::to_string(std::ranges::find(kButtons, button->name) - std::begin(kButtons) + 1);
    return places;
  }

  // Presses from wherever the focus is, so calls one after another carry on from each other. The
  // result is empty when nothing has the focus.
  std::string After(std::initializer_list<const char*> keys) {
    for (const char* key : keys) PressKey(key);
    return Selection::Current() ? Selection::Current()->name : "";
  }
};

using Screens = std::vector<std::string>;

TEST(HomeRows, ShareTheButtons) {
  // The place in the table is the number of buttons, the value how many go in the upper row. Seven
  // split into 4 and 3, nine into 5 and 4, while eleven all stay in the upper row.
  constexpr int kUpperRow[] = {0, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6, 11};
  for (int count = 0; count < std::ssize(kUpperRow); ++count)
    EXPECT_EQ(RowPlan::For(count, true).upperCount, kUpperRow[count]) << count;
}

TEST_F(Home, HidingGamesReflowsTheRowsAndTheArrowKeysFollow) {
  options.keyboard = true;
  Arrive([] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; });
  // The second row does not follow the template's order: FunModesButton, 9, stands before
  // VideoButton, 8.
  EXPECT_EQ(Row("1") + "/" + Row("2"), "12345/6798");

  // Takes out 2 and 5. Seven are left and split 4 and 3, so 6 moves up: "1346/798".
  ChildSettings::funTracingShown = ChildSettings::balloonPopShown = false;
  HomeScreen::instance->ManageModes();
  EXPECT_EQ(Row("1") + "/" + Row("2"), "1346/798");
  EXPECT_EQ(After({"Right"}), "FindLetterButton");
  // From 3 two steps right lead over 4 to 6, and Down lands on 8. Up then goes to 4 and not back
  // to 6, so the way up is not simply the way down reversed.
  EXPECT_EQ(After({"Right", "Right", "Down"}), "VideoButton");
  EXPECT_EQ(After({"Up"}), "MatchLetterButton");
  EXPECT_EQ(After({"Down", "Down"}), "btnMoreApps");
  EXPECT_EQ(After({"Right", "Right"}), "btnSticker");
  EXPECT_EQ(After({"Left"}), "btnWhyFree");
}

TEST_F(Home, TheArrowsFromTheForParentsButtonKeepToTheBottomLine) {
  options.keyboard = true;
  Arrive([] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; });
  Get("btnWhyFree").Get<Selectable>()->Select();
  EXPECT_EQ(After({"Right"}), "btnSticker");
  EXPECT_EQ(After({"Left"}), "btnWhyFree");
  // Nothing stands left of the language button in its corner.
  Get("MoreLanguageBtn").Get<Selectable>()->Select();
  EXPECT_EQ(After({"Left"}), "MoreLanguageBtn");
}

TEST_F(Home, UpFromTheCornerButtonsGoesToTheTileNearestAcross) {
  options.keyboard = true;
  Arrive([] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; });
  const GameRows::Line tiles = Get("GameplayModeBtn").Get<GameRows>()->Shown("2");
  for (const char* corner : {"btnSticker", "SettingButton", "btnMoreApps"}) {
    SCOPED_TRACE(corner);
    // A corner button that is not shown cannot hold the focus, so it is passed over.
    if (!IsVisible(corner)) continue;
    Get(corner).Get<Selectable>()->Select();
    const float x = CentreOf(corner).x;
    // Works out the expected tile by itself, as the one whose centre is nearest in x; height plays
    // no part. On a tie the first in the row wins.
    const Ref<Object> nearest = *std::ranges::min_element(
        tiles, {}, [&](const Ref<Object>& tile) { return std::abs(RectOf(*tile).Centre().x - x); });
    EXPECT_EQ(After({"Up"}), nearest->name);
  }
}

TEST_F(Home, TheFocusComesBackToTheTileOfTheLastGame) {
  options.keyboard = true;
  Arrive([] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; });
  Wait(1);
  Get("FillTheBlankButton").Get<Selectable>()->Select();
  PressKey("Return");
  // The home screen is gone while the game runs and is built anew afterwards. The last tile has to
  // be remembered outside the screen for the focus to find it again.
  Until([] { return !HomeScreen::instance; });
  Wait(1);
  StackManager::close();
  StackManager::ReturnToMainScreen();
  Until("MainScreen");
  Wait(1);
  EXPECT_EQ(Selection::Current() ? Selection::Current()->name : "", "FillTheBlankButton");
}

TEST_F(Home, TheLettersSwitchKeepsClearOfTheButtonsBesideItOnEveryShape) {
  const struct { int width, height; } kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
  const std::string folders = DataFolder();
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(width);
    options.width = width;
    options.height = height;
    options.dataFolder = JoinPath(folders, std::to_string(width));
    StartIn(*this, "ES");
    Until("MainScreen");
    Wait(2);
    // Without this, a switch that is not shown could pass the overlap checks below without having
    // been tested.
    ASSERT_TRUE(IsVisible("GameplayLangSelect"));
    const Rect letters = RectOf(Get("GameplayLangSelect"));
    EXPECT_FALSE(letters.Overlaps(RectOf(Get("MoreLanguageBtn"))));
    EXPECT_FALSE(letters.Overlaps(RectOf(Get("Garland"))));
    Stop();
  }
}

// An alphabet with one case, or whose letters are each both forms, has no small letters to pair with its
// capitals, and opens on its vowels where schools do; its letters are no road, and the tracing tiles show its
// own.
TEST_F(Home, TheGarlandNamesSixLettersAndTheTracingTilesShowTheAlphabetBeingTaught) {
  const std::string folders = DataFolder();
  for (const auto& [code, garland] :
       {std::pair{"ES", "AaBbCc"}, {"HI", "कखगघङच"}, {"MR", "अआइईउऊ"}, {"TE", "అఆఇఈఉఊ"}, {"TA", "அஆஇஈஉஊ"}}) {
    SCOPED_TRACE(code);
    options.dataFolder = JoinPath(folders, code);
    StartIn(*this, code);
    Until("MainScreen");
    Wait(1);
    std::string letters;
    for (int n = 1; n <= 6; ++n) {
      const std::string letter = "Garland/Pennant" + std::to_string(n) + "/Letter";
      // Each pennant holds one child for each script, and only the active one is read. Two active
      // at once would double the letter and fail the comparison.
      for (const auto& script : Get(letter).ChildList())
        if (script->IsActive()) letters += TextOf(letter + "/" + script->name);
    }
    EXPECT_EQ(letters, garland);
    std::vector<std::string> roads;
    for (const auto& script : Get("FunTraceButton/Face/Picture/Script").ChildList()) {
      if (!script->IsActive()) continue;
      // A script without an image still adds an empty name, so it counts towards the size but
      // fails the check for a road.
      const Image* road = script->GetInChildren<Image>().Get();
      roads.push_back(road ? road->sprite.Name() : "");
    }
    EXPECT_EQ(roads.size(), 1u);
    EXPECT_TRUE(!roads.empty() && roads[0].starts_with("road")) << (roads.empty() ? "" : roads[0]);
    for (const char* tile : {"TraceButton", "FunTraceButton"}) {
      std::string shown;
      for (const auto& script : Get(tile + std::string("/Face/Picture/Script")).ChildList())
        if (script->IsActive()) shown += script->name;
      // Spanish is taught with the Latin script, kept under EN. The other languages here have a
      // script under their own code, MR included, although it shares its letters with HI.
      EXPECT_EQ(shown, code == std::string("ES") ? "EN" : code) << tile;
    }
    Stop();
  }
}

TEST_F(Home, OffersOnlyTheGamesOfThisBuild) {
  options.returning = true;
  Start();
  for (const HomeGame& game : HomeGame::All()) {
    // Games inside the popup have no tile on the home screen; the FunModesButton check below
    // speaks for them together.
    if (game.IsInPopup()) continue;
    EXPECT_EQ(IsVisible(game.button), game.IsBuilt()) << game.button;
  }
  EXPECT_EQ(IsVisible("FunModesButton"), HasFunModes());
}

TEST_F(Home, AGameOpensBehindTheCurtainAndOnlyOnce) {
  Arrive();
  Tap("MatchLetterButton");
  // Follows while the first tap is still being carried out and must be ignored, or two games would
  // open.
  Tap("FillTheBlankButton");
  EXPECT_NEAR(SecondsUntil(Curtain::IsShowing), 0.7, 0.1);
  // Counted from the moment the curtain shows, so home goes about 3.7 seconds after the tap.
  EXPECT_NEAR(SecondsUntil([] { return !HomeScreen::instance; }), 3, 0.05);
  Wait(1);
  EXPECT_EQ(Stack(), Screens{"MatchLetter"});
}

TEST_F(Home, FunModesScrollByAndStayNewWhileAnyGameIs) {
  Arrive();
  for (const HomeGame& game : HomeGame::All()) {
    // Every game but one is marked as seen, so the badge on FunModesButton depends on that one
    // alone.
    if (game.id != Game::UppercaseLowercase) game.MarkSeen();
  }
  StackManager::EventFireForScreenChange();
  EXPECT_TRUE(IsVisible("FunModesButton/badge_animation"));

  Tap("FunModesButton");
  Until([this] { return Top() == "FunModesScreen"; });
  Step(2);
  const ScrollView& list = *Get("FunModesScreen").GetInChildren<ScrollView>();
  // The position is 0 at the bottom and 1 at the top. The list opens near the bottom and rolls up,
  // which lets the child see that there is more than one page.
  EXPECT_LT(list.Position().y, 0.2f);
  Wait(0.55f);
  EXPECT_NEAR(list.Position().y, 1, 0.01f);

  TapWhenReady("UppercaseLowercaseAndObjectsButton");
  Until(Curtain::IsShowing);
  // The press alone must not take the mark away; it goes once the game has come up.
  EXPECT_TRUE(HasNewFunModes()) << "until the game has been shown";
  Wait(4);
  EXPECT_EQ(Stack().size(), 1u);
  EXPECT_FALSE(HasNewFunModes());
}

TEST_F(Home, FunModesRestOnWholeRowsWithASignOfMoreBelow) {
  const std::pair<int, int> kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    options.width = width;
    options.height = height;
    Arrive();
    OpenFunModes();
    Wait(1);  // The list goes by to its top.
    // Joins the names of whatever the list's edge cuts, so a failure says which they are. An empty
    // result means whole rows.
    EXPECT_EQ(Join(CutThrough(*this, "FunModesScreen/Panel/List/Contain", "FunModesScreen/Panel/List"), " "),
              "");
    EXPECT_TRUE(IsVisible("FunModesScreen/Panel/More"));
    Stop();
  }
}

TEST_F(Home, AMissingPackIsFetchedByOnePressAndOpenedByTheNext) {
  Arrive([] {
    // The pack counts as not installed, and the little space pretended here makes the first press
    // fail for want of room.
    Settings().installedPacksDelivered = false;
    Device::Current().pretendedFreeBytes = 100'000'000;
  });
  OpenFunModes();
  // Both refusals have to end alike: the popup closes, the list is back, and the download sign is
  // still there for another try.
  const auto refusedWith = [this](const char* popup) {
    TapWhenReady("LetterWritingButton");
    Until(popup);
    TapWhenReady("btnOk");
    Until("FunModesScreen");
    EXPECT_TRUE(IsVisible("DownloadIconLetterWritingMode"));
  };
  refusedWith("NewCCSpaceError");
  Device::Current().pretendedFreeBytes = 9'000'000'000;
  // Now there is room but nowhere to fetch from, so the same press must give the other reason.
  const std::string source = std::exchange(Settings().packSource, "");
  refusedWith("NoInternetConnectionErrorPopup");

  Settings().packSource = source;
  // Submitted directly, with no frame before the checks: the progress sign has to replace the
  // download sign within the press itself.
  Get("LetterWritingButton").Get<Button>()->OnSubmit();
  EXPECT_TRUE(IsVisible("ProgressIconLetterWritingMode"));
  EXPECT_FALSE(IsVisible("DownloadIconLetterWritingMode"));
  // The badge appears when the pack has arrived. The game does not open by itself; that takes the
  // next press.
  Until([this] { return IsVisible("LetterWritingButton/badge_animation"); });
  EXPECT_FALSE(IsVisible("ProgressIconLetterWritingMode"));

  TapWhenReady("LetterWritingButton");
  Until("LetterSelection");
  EXPECT_EQ(Session::tracingDesignType, TracingDesignType::LetterWriting);
}

TEST_F(Home, EachPackGameTakesItsOwnRoad) {
  // The usual 3.75 seconds are about the 0.7 before the curtain shows and the 3 until home is
  // gone. LetterColoring opens after 0.75 and leaves MainScreen below it, while Video takes 3.
  const struct {
    Game game;
    const char* screen;  // Some push themselves, and some are pushed.
    double seconds;
    Screens below;
  } roads[] = {{Game::Fish, "<object/>", 3.75, {}},
               {Game::Caterpillar, "<object/>", 3.75, {}},
               {Game::CollectLetter, "<object/>", 3.75, {}},
               {Game::RecogniseLetter, kStandIn, 3.75, {}},
               {Game::LetterColoring, kStandIn, 0.75, {"MainScreen"}},
               {Game::Video, kStandIn, 3, {}}};
  PackServer packs;
  const TemporaryFolder source;
  for (const auto& road : roads) {
    // Each pack holds a single template, the game's screen, so what opens later can only have come
    // from it.
    const HomeGame& game = HomeGame::Of(road.game);
    packs.AddPack(game.pack, {{std::string("templates/") + game.screen + ".xml", road.screen}});
  }
  packs.CopyTo(source.Path("packs"));

  // The fields are copied, not referred to, because `stack` is completed with the game's own
  // screen further down.
  for (auto [id, screen, seconds, stack] : roads) {
    const HomeGame& game = HomeGame::Of(id);
    SCOPED_TRACE(game.screen);
    Arrive([&] { Settings().packSource = source.Path("packs"); });
    if (game.IsInPopup()) OpenFunModes();
    UntilInputAllowed();
    EXPECT_TRUE(game.IsNew());
    Get(game.button).Get<Button>()->OnSubmit();
    // Video loses its mark with the press. The others keep theirs until their screen is up, which
    // the last check of the pass confirms.
    EXPECT_EQ(game.IsNew(), id != Game::Video);
    EXPECT_NEAR(SecondsUntil([&] { return Top() == game.screen; }), seconds, 0.08);
    Wait(0.2f);
    stack.push_back(game.screen);
    EXPECT_EQ(Stack(), stack);
    EXPECT_FALSE(game.IsNew() || Curtain::IsShowing());
  }
}

TEST_F(Home, WithAKeyboardTheIndicatorFollowsTheConnection) {
  options.keyboard = true;
  Arrive([] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; });
  const std::string source = std::exchange(Settings().packSource, "");
  TapWhenReady("wifiObject");
  Until("NoInternetConnectionErrorPopup");
  Settings().packSource = source;
  Until([this] { return Top() == "MainScreen"; });
  // The connection is back and the popup has closed, yet the sign stays for about three seconds
  // more.
  EXPECT_NEAR(SecondsUntil([this] { return !IsVisible("wifiObject"); }), 3, 0.05);
}

TEST_F(Home, TheCaseChooserCanBeSkippedByOneChildOnly) {
  Arrive();
  Tap("FindLetterButton");
  Until("SelectLetterCase");
  for (int quickTap = 0; quickTap < 3; ++quickTap) Tap("DontShowAgain");
  EXPECT_TRUE(UserDataManager::GetPrefsValueBool("IsLetterCasePopupShown", false));
  // The choice is stored as well as the wish not to be asked, so after the next start FindLetter
  // opens directly with small letters.
  TapWhenReady("btnLowerCase");
  Until("FindLetter");
  EXPECT_EQ(Stack(), Screens{"FindLetter"});

  Arrive();
  EXPECT_FALSE(ChildSettings::upperCase);
  Tap("FindLetterButton");
  Until("FindLetter");

  // The new child becomes the current one and has no such mark, so she is asked again.
  UserDataManager::CreateNewUserXML("Mia");
  Arrive();
  Tap("FindLetterButton");
  Until("SelectLetterCase");
  PressKey("Escape");
  Until("MainScreen");
  EXPECT_EQ(Stack(), Screens{"MainScreen"});
}

// A child who cannot read hears what it asks, in the language of the interface.
TEST_F(Home, TheCaseChooserAsksItsQuestionAloud) {
  const std::string folders = DataFolder();
  for (const std::string code : {"EN", "HI"}) {
    SCOPED_TRACE(code);
    OpenTheCaseChooserIn(code, folders);
    UntilHeard("select_case_" + code, 2);
    Stop();
  }
}

// The log's errors are kept for what went wrong: going in and out of games writes none.
TEST_F(Home, AVisitToTheGamesLogsNoError) {
  StartIn(*this, "EN");
  Until("MainScreen");
  for (const auto& [button, game] : {std::pair{"FishButton", "FishingMode_GamePlay"},
                                     {"SubmarineButton", "SubmarineMode"},
                                     {"CollectLetterButton", "CollectLetterMode"}}) {
    SCOPED_TRACE(game);
    OpenFunModes();
    // A button below the visible part of the list cannot be tapped, so the list is dragged by 150
    // first.
    if (!IsTappable(button))
      Drag(CentreOf("FunModesScreen") + Vec2(0, 150), CentreOf("FunModesScreen"), 0.5f);
    TapWhenReady(button);
    // This game asks for an OK before it begins.
    if (std::string_view(game) == "SubmarineMode") TapWhenReady("btnOk");
    Until(game);
    Wait(10);
    PressKey("Escape");
    Wait(0.5f);
    PressKey("Escape");
    Until("MainScreen");
  }
  // Read after all three visits, so one pass over the log covers them together.
  for (const std::string& line : Split(*ReadFile(DataPath("game.log")), '\n'))
    EXPECT_FALSE(Contains(line, " error: ")) << line;
}

// An alphabet without case counts its vowels as its small letters.
TEST_F(Home, TheCaseChoosersSmallLettersAreVowelsWhereThereIsNoCase) {
  const std::string folders = DataFolder();
  // ES shows the same three letters in both cases. The rest show consonants on the card for
  // capitals and vowels on the one for small letters.
  for (const auto& [code, capitals, small] : {std::tuple{"ES", "ABC", "abc"},
                                              {"HI", "कखग", "अआइ"},
                                              {"TE", "కఖగ", "అఆఇ"},
                                              {"KN", "ಕಖಗ", "ಅಆಇ"},
                                              {"BN", "কখগ", "অআই"},
                                              {"ML", "കഖഗ", "അആഇ"},
                                              {"GU", "કખગ", "અઆઇ"},
                                              {"PA", "ਕਖਗ", "ਅਆਇ"}}) {
    SCOPED_TRACE(code);
    OpenTheCaseChooserIn(code, folders);
    const auto letters = [&](const std::string& box) {
      std::string shown;
      for (const char* card : {"First", "Second", "Third"})
        shown += TextOf(box + "/Face/" + card + "/Letter");
      return shown;
    };
    EXPECT_EQ(letters("btnUpperCase"), capitals);
    EXPECT_EQ(letters("btnLowerCase"), small);
    Stop();
  }
}

// Where schools open on the vowels, the first card is theirs and the keys start on it.
TEST_F(Home, TheCaseChooserOffersTheVowelsFirstWhereSchoolsDo) {
  const std::string folders = DataFolder();
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  for (const auto& [code, vowelsFirst] :
       {std::pair{"HI", false}, {"GU", false}, {"MR", true}, {"ML", true}}) {
    SCOPED_TRACE(code);
    OpenTheCaseChooserIn(code, folders);
    Wait(1);
    const bool vowelsLeft = RectOf(Get("btnLowerCase")).min.x < RectOf(Get("btnUpperCase")).min.x;
    EXPECT_EQ(vowelsLeft, vowelsFirst);
    // Stops the test when nothing has the focus, as the next line reads the name of what has it.
    ASSERT_TRUE(Selection::Current());
    EXPECT_EQ(Selection::Current()->name, vowelsFirst ? "btnLowerCase" : "btnUpperCase");
    Stop();
  }
}

TEST_F(Home, MoreAppsComesBackToLifeAndCanBeHidden) {
  Arrive();
  Tap("btnMoreApps");
  Until("MoreAppsMainScreen");
  StackManager::close();
  // The button must take presses again once its screen is closed; home was not rebuilt in between,
  // so nothing else would have revived it.
  EXPECT_TRUE(Get("btnMoreApps").Get<Button>()->interactable);

  Open("UIScreens/HideMainScreenButtons");
  Wait(1);
  // The switch for a button is listed exactly when home shows that button.
  EXPECT_EQ(IsVisible("IsTovinRoomBtn"), IsVisible("TovinRoomBtn"));
  TapWhenReady("IsMoreBtn");
  Arrive();
  EXPECT_FALSE(IsVisible("btnMoreApps"));
  EXPECT_TRUE(IsVisible("btnWhyFree"));

  // Hiding belongs to the child who was playing, so for a new child the button is back.
  UserDataManager::CreateNewUserXML("Mia");
  Arrive();
  EXPECT_TRUE(IsVisible("btnMoreApps"));
}

TEST_F(Home, RatingGoesThroughTheGate) {
  Arrive();
  HomeScreen::instance->OnRateUSButtonPressed();
  Until("GrownUPScreen");
  // The wish to rate waits here while the gate is up. Asking alone must not count as having rated,
  // so RateUsDone stays 0.
  EXPECT_EQ(Session::_ScreenToOpen, Session::ScreenToOpen::PlayStore);
  EXPECT_EQ(Preferences::GetInt("RateUsDone"), 0);
}

TEST_F(Home, TheLionGreetsThenIdlesAndTheRabbitRollsBy) {
  options.returning = true;
  Start();
  std::vector<std::string> lion, rabbit;
  Object& watcher = Get("MainScreen");
  Get("LionPlace/Lion").Get<Skeleton>()->started.Add(&watcher, [&](const std::string& name) {
    lion.push_back(name);
  });
  Get("RabbitPath/Rabbit").Get<Skeleton>()->started.Add(&watcher, [&](const std::string& name) {
    rabbit.push_back(name);
  });

  Until([&] { return !rabbit.empty(); });
  // Measured from the rabbit's first animation to the moment it is past -1500, far out on the
  // left.
  EXPECT_NEAR(SecondsUntil([this] { return Get("RabbitPath/Rabbit").anchoredPosition.x <= -1500; }), 9, 0.05);
  EXPECT_EQ(Join(rabbit, " "), "Sketboard_Loop Sketboard_Hi Sketboard_Kick Sketboard_Kick Sketboard_Loop");
  EXPECT_TRUE(Heard("Lion_Hi") && Heard("Rabbit_Hi"));

  // Three acts with four idles after each make 15 names, and Idle_EB is the sixteenth, so the wait
  // ends just as the sequence moves on.
  Until([&] { return lion.size() == 16; });
  const std::string idles = " Idle Idle Idle Idle ";
  EXPECT_EQ(Join(lion, " "),
            "Front_W_S_Hi" + idles + "Front_W_S_Hi" + idles + "Showing_Alphabets" + idles + "Idle_EB");

  VisitingFriend::Instance->startCharacterAnimation("Bear", "From_RightSide");
  Until([] { return !VisitingFriend::Instance; });
  EXPECT_TRUE(Heard("Bear_Hi"));
}

TEST_F(Home, TheQuieterLionsKeepMoving) {
  Arrive();
  Open("UIPrefab/QuietLions");
  std::vector<std::string> poses;
  Get("Posing").Get<Skeleton>()->started.Add(&Get("Posing"), [&](const std::string& name) {
    // Only the ending counts: names with _EB are blinks and all others are stands, which makes the
    // check of the alternation independent of the poses chosen.
    poses.push_back(name.ends_with("_EB") ? "blink" : "stand");
  });
  Until([&] { return poses.size() == 8; }, 60);
  EXPECT_EQ(Join(poses, " "), "stand blink stand blink stand blink stand blink");
  EXPECT_TRUE(Heard("Cat_Hi"));
  EXPECT_NE(Get("Animated").Get<Animator>()->GetInt("AnimState"), 0);
}

TEST_F(Home, ALinkKeepsOnlyAKnownEvent) {
  // The value itself holds a second "=", and only the part before it, bingo, may be taken as the
  // event.
  options.link = "tovin://open?event=bingo=1";
  Arrive();
  LinkReceiver& links = *LinkReceiver::Instance;
  // No event, an empty one and one that is not accepted: none of them may replace the event
  // already kept.
  for (const char* ignored : {"tovin://open", "tovin://open?event=", "tovin://open?event=recognizeletter"})
    links.onDeepLinkActivated(ignored);
  EXPECT_EQ(links.myEventName, "bingo");

  // Opening the event uses it up, so the name is empty afterwards and cannot open the screen a
  // second time.
  links.Start(&LinkReceiver::OpenLinkedEvent, 0.f);
  Until("FunModesScreen");
  EXPECT_EQ(links.myEventName, "");
}

TEST_F(Home, AnAutomaticFlowRunsItsChainOnceAndOutlivesBadSteps) {
  Arrive();
  AutoOpenFlow& flow = Object::Create("Flow").Add<AutoOpenFlow>();
  using Type = AutoOpenActionType;
  // A flow is found by a part of its name, so "back" means "Go back". The chain also has an empty
  // entry, to be skipped, and "games", which leads back to this same flow and must not run it
  // again.
  flow.flows = {{"Open games",
                 " , back, games",
                 {{Type::CallPublicMethod, "HomeScreen", "Nonsense"},
                  {Type::CallPublicMethod, "HomeScreen", "OnFunModeButtonPressedNewFun", "FunModesButton"}}},
                {"Go back", "", {{Type::DelayOnly}, {Type::GoBack}}}};
  // Nonsense is no method of HomeScreen, so that step must be passed over and the next one still
  // open FunModesScreen.
  const RoutineHandle run = flow.Start(&AutoOpenFlow::RunFlowAndChained, "games");
  Until("FunModesScreen");
  EXPECT_NEAR(SecondsUntil([&] { return !run.IsRunning(); }), 3, 0.1);
  // The chained flow waits and then goes back, which closes FunModesScreen. A second run of the
  // first flow would have left it open.
  EXPECT_EQ(Top(), "MainScreen");
}

}  // namespace
}  // namespace tovin
