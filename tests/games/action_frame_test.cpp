#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "app/display/resolution_detector.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "engine/assets/library.h"
#include "engine/assets/stand_ins.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "games/arcade/frame/action_game.h"
#include "games/common/letters.h"
#include "games/common/voices.h"
#include "home/flow/close_handle.h"
#include "home/launch/launch_road.h"
#include "platform/preferences.h"
#include "rewards/certificates/certificate_keys.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// Serves as screen name, close key and object name alike; in lower case it is also the template's
// file name in StandIns.
constexpr const char* kStandIn = "ActionStandIn";

// The Next test depends on two of these values: Cannon as the fun mode leads to CannonMode, and
// shownY is the height at which the panel must come to rest.
constexpr ActionFrame kStandInFrame = {
    .screenName = kStandIn,
    .closeKey = kStandIn,
    .title = "touch_letter",
    .funMode = FunMode::Cannon,
    .checksCertificate = true,
    .next = {.inputLock = 1, .shownY = 70, .focusDelay = 1.1f, .pulsesWithoutRest = true}};
// The same game, as the other fun mode, that Next opens afresh.
constexpr ActionFrame kSubmarineStandInFrame = [] {
  // Copying keeps the screen name, so both variants open through the same template and differ only
  // in where Next leads.
  ActionFrame frame = kStandInFrame;
  frame.funMode = FunMode::Submarine;
  return frame;
}();
// The frame of the next stand-in game to open.
const ActionFrame* standInFrame = &kStandInFrame;

constexpr ActionFrame kCannonStandIn = {.screenName = "CannonMode", .closeKey = "CannonMode", .title = ""};
constexpr ActionFrame kSubmarineStandIn = {
    .screenName = "SubmarineMode", .closeKey = "SubmarineMode", .title = ""};

void RegisterStandIns() {
  // kSubmarineStandInFrame is not in the list: it has the same screen name as kStandInFrame and
  // reaches the game through standInFrame.
  for (const ActionFrame* frame : {&kStandInFrame, &kCannonStandIn, &kSubmarineStandIn})
    ActionGame::Register(*frame);
}

// A game with nothing to play: it starts its idle check at once and ends its level when told.
class StandInAction : public ActionGame {
 public:
  // A default argument is evaluated at each call, so a game built from the template takes
  // whichever frame standInFrame points to at that moment.
  explicit StandInAction(const ActionFrame& frame = *standInFrame) : ActionGame(frame) {}
  static void Describe(Schema& schema) { ActionGame::Describe(schema); }

  void EndLevel() {
    // Set before the panel is shown, so IsLevelCompleted already answers true while the panel is
    // being brought up.
    won = true;
    ShowNextPanel("panel_Next");
  }
  // Prefers the phonic clip and falls back to the plain letter clip, so tests can listen for one
  // name whichever is present.
  AudioClip LetterSound() const { return clip_LetterPhonic ? clip_LetterPhonic : clip_Letter; }

  using ActionGame::clip_Letter;
  using ActionGame::i_Beleave_in_You;
  using ActionGame::isforClip;
  using ActionGame::isSoundPlaying;
  using ActionGame::ResetIdleCheck;
  using ActionGame::you_can_do_it;

  bool won = false;

 private:
  void StartGame() override {
    ShowCloseHandle();
    StartIdleCheck();
  }
  bool IsLevelCompleted() const override { return won; }
};
TOVIN_COMPONENT(StandInAction);

// For a build that lacks the two games that Next may open.
class StandInCannon : public StandInAction {
 public:
  // Passes its own frame, so a test's choice of standInFrame has no effect on it.
  StandInCannon() : StandInAction(kCannonStandIn) {}
};
TOVIN_COMPONENT(StandInCannon);
class StandInSubmarine : public StandInAction {
 public:
  StandInSubmarine() : StandInAction(kSubmarineStandIn) {}
};
TOVIN_COMPONENT(StandInSubmarine);

// The fanfare named here is the jingle that the Next tests count. OwnClose has separate handlers
// for press and release, which lets a test look at the handle between the two.
constexpr const char* kStandInTemplate = R"(<object anchor="fill">
    <StandInAction clip_TaskComplete="sfx/fanfare"/>
    <object name="OwnClose" anchor="top-left" at="80,-80" size="100">
      <Image sprite="kit/disc"/>
      <PointerEvents onDown="OnCloseButtonPressed" onUp="OnCloseUp"/>
    </object>
    <object name="panel_Next" is="Games/NextPanel" onClick="OnNextButtonPressed"/>
  </object>)";

// The test's game, and the two games that Next may open, for a build that lacks them.
class StandIns : public Library {
 public:
  std::string Name() const override { return "action stand-ins"; }
  bool Has(std::string_view path) const override { return Template(path) != nullptr; }
  std::optional<std::string> Read(std::string_view path) const override { return Template(path); }
  std::vector<std::string> List() const override { return {}; }
  static const StandIns& Get() {
    // Allocated once and not deleted, so the pointer handed to standInResources stays valid
    // through program exit, whatever the order of destruction.
    static const StandIns& standIns = *new StandIns;
    return standIns;
  }

 private:
  static const char* Template(std::string_view path) {
    // Paths are compared in lower case, so Templates/UIPrefab/CannonMode.xml finds the same
    // template. The result is null for other paths, which is what Has tests for.
    const std::string name = ToLower(path);
    if (name == "templates/uiprefab/actionstandin.xml") return kStandInTemplate;
    if (name == "templates/uiprefab/cannonmode.xml")
      return R"(<object anchor="fill"><StandInCannon/></object>)";
    if (name == "templates/uiprefab/submarinemode.xml")
      return R"(<object anchor="fill"><StandInSubmarine/></object>)";
    return nullptr;
  }
};

class ActionFrameTest : public ActionGameTest {
 protected:
  // The Next test leaves the pointer on the submarine frame, so each test begins by setting it
  // back.
  ActionFrameTest() { standInFrame = &kStandInFrame; }

  StandInAction& Open(const std::string& language = "EN") {
    options.returning = true;
    options.beforeStart = [] { standInResources = &StandIns::Get(); };
    // A second call within a test keeps the running app and only opens the game again; options
    // changed after the first start therefore do nothing here.
    if (!Running()) StartIn(*this, language);
    RegisterStandIns();
    OpenGame(kStandIn, language);
    // Taken after the game has opened, so the seconds in HeardUntil are counted from then and not
    // from the start of the app.
    begun_ = Time();
    return *Get(kStandIn).Get<StandInAction>();
  }
  // What was heard of those clips until `seconds` after the game began, with when.
  std::vector<std::pair<std::string, int>> HeardUntil(float seconds, const std::vector<std::string>& clips) {
    std::vector<std::pair<std::string, int>> heard;
    // Clips heard before the call are dropped, though the clock still runs from begun_.
    TakeHeard();
    while (Time() - begun_ < seconds) {
      Step(3);
      for (const std::string& clip : TakeHeard()) {
        if (std::ranges::count(clips, clip))
          heard.emplace_back(clip, static_cast<int>(std::lround(Time() - begun_)));
      }
    }
    return heard;
  }
  float Match() const { return StackManager::CanvasUIInstance().Get<CanvasScaler>()->Match(); }

  double begun_ = 0;
};

// Odd turns give the letter and even turns alternate the two encouragements, so the pattern
// repeats after four turns: the sixth line equals the second.
TEST(ActionFrameRules, IdleMotivationAlternatesLetterWithEncouragement) {
  MotivationCounters counters;
  std::vector<MotivationLine> lines;
  for (int turn = 0; turn < 6; ++turn) lines.push_back(counters.Next());
  using enum MotivationLine;
  EXPECT_EQ(lines, (std::vector{Letter, BelieveInYou, Letter, YouCanDoIt, Letter, BelieveInYou}));
}

TEST(ActionFrameRules, PraiseMapsItsNumbers) {
  constexpr const char* kFishing[] = {"perfect", "fantastic", "amazing", "great"};
  // Without a list the numbers follow a built-in order; with one, the number is simply the index,
  // so 0 gives "great" here but "perfect" from kFishing.
  const std::vector<std::string> byDefault = {PraiseFor(0), PraiseFor(1), PraiseFor(2), PraiseFor(3)};
  EXPECT_EQ(byDefault, (std::vector<std::string>{"great", "perfect", "amazing", "fantastic"}));
  EXPECT_STREQ(PraiseFor(0, kFishing), "perfect");
  EXPECT_STREQ(PraiseFor(3, kFishing), "great");
}

TEST(ActionFrameRules, LionIdlesUntilTheLimitThenPlaysTheNextSpecial) {
  // These arrays are static because a constexpr LionCycle may only refer to objects of static
  // storage.
  static constexpr const char* kSpecials[] = {"Look", "Wave"};
  // The first name is the animation that finished and the second what follows it. Clap's flag
  // starts the idle count afresh, and Hi's confines its follow-up to the time before the first
  // idle turn.
  static constexpr LionReaction kReactions[] = {
      {"Wow", "Smiling"}, {"Clap", "Idle", true}, {"Hi", "Smile", false, true}};
  constexpr LionCycle kCannonLike = {.limit = 2, .reactions = kReactions, .specials = kSpecials};
  constexpr LionCycle kTwoStage = {
      .idle = "Idle_Smiling", .limit = 1, .reactions = kReactions, .lastIdle = "Idle_EB", .firstCount = -1};
  struct Case {
    // Entry i of played is the answer expected when entry i of finished ends, so both lists need
    // the same length.
    const LionCycle& cycle;
    std::vector<std::string> finished;
    std::vector<std::string> played;
  };
  // With a limit of 2, two idle turns answer Idle and the third plays a special, Look and Wave in
  // turn. Wow leaves the count alone, so the turn after it reaches Look; Clap clears it, so two
  // more Idles follow instead.
  const Case cases[] = {
      {kCannonLike,
       {"Idle", "Idle", "Idle", "Look", "Idle", "Idle"},
       {"Idle", "Idle", "Look", "Idle", "Idle", "Wave"}},
      {kCannonLike,
       {"Idle", "Idle", "Idle", "Idle", "Idle", "Idle", "Idle", "Idle", "Idle"},
       {"Idle", "Idle", "Look", "Idle", "Idle", "Wave", "Idle", "Idle", "Look"}},
      {kCannonLike, {"Idle", "Idle", "Wow", "Smiling"}, {"Idle", "Idle", "Smiling", "Look"}},
      {kCannonLike, {"Idle", "Idle", "Clap", "Idle", "Idle"}, {"Idle", "Idle", "Idle", "Idle", "Idle"}},
      // The greeting leads on uncounted only before the first idle turn.
      {kTwoStage,
       {"Hi", "Smile", "Idle_Smiling", "Idle_Smiling", "Idle_EB", "Hi"},
       {"Smile", "Idle_Smiling", "Idle_Smiling", "Idle_EB", "Idle_Smiling", "Idle_Smiling"}},
  };
  for (const Case& test : cases) {
    // One set of counters lasts through a case, since each answer depends on the turns before it;
    // a new case starts from its cycle's firstCount.
    LionCycleCounters counters{.IdleCount_Tv = test.cycle.firstCount};
    std::vector<std::string> played;
    for (const std::string& finished : test.finished)
      played.push_back(NextLionAnimation(test.cycle, counters, finished));
    EXPECT_EQ(played, test.played) << Join(test.finished, ",");
  }
}

TEST(ActionFrameRules, CanvasMatchGoesByScreenClass) {
  using enum ScreenType;
  // A match of 0 fits the canvas to the width and 1 to the height. An unclassified screen yields
  // no value at all, which differs from a match of 0.
  const std::pair<ScreenType, std::optional<float>> cases[] = {{Unclassified, std::nullopt},
                                                               {NearSquare, 0.f},
                                                               {ExtraTall, 0.f},
                                                               {Tall, 0.f},
                                                               {NormalTall, 0.f},
                                                               {Wide, 1.f},
                                                               {ExtraWide, 1.f},
                                                               {Normal, 1.f}};
  for (const auto& [screenClass, match] : cases)
    EXPECT_EQ(ActionGame::CanvasMatchFor(screenClass), match) << static_cast<int>(screenClass);
}

TEST_F(ActionFrameTest, IdleMotivationComesAt12SecondsThenEvery11) {
  StandInAction& game = Open();
  const std::string letter = game.LetterSound().Name();
  const std::string believe = game.i_Beleave_in_You.Name(), canDo = game.you_can_do_it.Name();
  // A clip that failed to load would have no name to listen for, so this stops the test before the
  // timing is judged.
  ASSERT_FALSE(letter.empty() || believe.empty() || canDo.empty());
  using Heard = std::vector<std::pair<std::string, int>>;
  // The times are 12, 12 + 11 = 23, 34 and 45; listening until 46 takes in the fourth line and
  // ends before a fifth would be due at 56.
  EXPECT_EQ(HeardUntil(46, {letter, believe, canDo}),
            (Heard{{letter, 12}, {believe, 23}, {letter, 34}, {canDo, 45}}));
}

TEST_F(ActionFrameTest, ProgressPutsTheNextMotivation12SecondsOff) {
  StandInAction& game = Open();
  const std::string letter = game.LetterSound().Name();
  Wait(5);
  game.ResetIdleCheck();
  using Heard = std::vector<std::pair<std::string, int>>;
  // The reset at 5 seconds moves the first line to 5 + 12 = 17. A reset that did nothing would
  // show up as a line at 12.
  EXPECT_EQ(HeardUntil(18, {letter}), (Heard{{letter, 17}}));
}

TEST_F(ActionFrameTest, CanvasMatchesWidthOnTallScreensOnlyWhileTheGameShows) {
  options.width = 1024;
  options.height = 768;
  Open();
  EXPECT_EQ(Match(), 0);
  // The ratio goes from about 1.33 to 2.17 and back, so the match has to follow a resize in both
  // directions while the game is open.
  Resize(2340, 1080);
  Step(3);
  EXPECT_EQ(Match(), 1);
  Resize(1024, 768);
  Step(3);
  EXPECT_EQ(Match(), 0);
  LeaveByHandle(kStandIn);
  // The window is still 1024 by 768 here, so the return to 1 comes from leaving the game and not
  // from its size.
  EXPECT_EQ(Match(), 1);
}

TEST_F(ActionFrameTest, NextRisesAndItsJingleRepeatsUntilOnePressOpensItsGameAfresh) {
  for (const auto& [frame, next] :
       {std::pair{&kStandInFrame, "CannonMode"}, {&kSubmarineStandInFrame, "SubmarineMode"}}) {
    SCOPED_TRACE(next);
    // Must come before Open, which constructs the game that reads it.
    standInFrame = frame;
    StandInAction& game = Open();
    TakeHeard();
    game.EndLevel();
    Wait(16.5f);
    EXPECT_EQ(Get("panel_Next").anchoredPosition, Vec2(-105, 70));
    // Taking the sounds also empties the record, so the counts after the press cover only what
    // follows it.
    EXPECT_EQ(std::ranges::count(TakeHeard(), "fanfare"), 3);

    PressNext(2);
    // A further press, made directly on the game: the single click and single opened screen below
    // show that it is ignored.
    game.OnNextButtonPressed();
    Wait(9);
    const std::vector<std::string> heard = TakeHeard();
    // Nine seconds is longer than the gap between jingles, three of which fitted into the 16.5
    // seconds above, so silence means the repeat has stopped.
    EXPECT_EQ(std::ranges::count(heard, "fanfare"), 0);
    EXPECT_EQ(std::ranges::count(heard, "click"), 1);
    TakeFirstChoice(next);
    // The new game replaces the old one on the stack instead of lying on top of it.
    EXPECT_EQ(Stack(), std::vector<std::string>{next});
    EXPECT_EQ(Count(kStandIn), 0);
    EXPECT_EQ(Count(next), 1);
  }
}

TEST_F(ActionFrameTest, NextShowsAWaitingCertificateFirstAndGoesOnWhenItCloses) {
  StandInAction& game = Open();
  // Marked as due before Next is pressed, so that the press finds it waiting.
  certificate_keys::kPopupDue.Set(1);
  game.EndLevel();
  PressNext();
  Until("CertificateGetPopup");
  // The finished game stays open under the popup and goes only once the certificate has been
  // collected.
  EXPECT_EQ(Count(kStandIn), 1);
  TapWhenReady("btnCollect");
  Until("CannonMode");
  EXPECT_EQ(Count(kStandIn), 0);
}

TEST_F(ActionFrameTest, TheHandleGivesThreeSecondsOfCurtainWithNothingOfTheGameHeard) {
  StandInAction& game = Open();
  game.EndLevel();
  // Lets the jingle get under way, so there is something for closing to silence.
  Wait(5.5f);
  DragHandle();
  // Discards what was heard up to the drag; the loop at the end then judges only the time under
  // the curtain and at home.
  TakeHeard();
  const double closed = Time();
  ExpectHome(kStandIn);
  EXPECT_NEAR(Time() - closed, 3, 0.2);
  for (const std::string& clip : TakeHeard()) EXPECT_NE(clip, "fanfare");
}

TEST_F(ActionFrameTest, FunModesOpenFromHomeAndTheHandleLeavesAtAnySize) {
  options.returning = true;
  options.width = 2340;
  options.height = 1080;
  // This test opens its screens from the home buttons and not through Open, so it has to set the
  // library and register the frames itself.
  options.beforeStart = [] { standInResources = &StandIns::Get(); };
  for (const auto& [button, screen, mode] :
       {std::tuple{"CannonButton", "CannonMode", 1}, {"SubmarineButton", "SubmarineMode", 2}}) {
    if (!Running()) Start();
    RegisterStandIns();
    OpenFunMode(button, screen);
    // The mode opened last is stored as a number, 1 for the cannon and 2 for the submarine.
    EXPECT_EQ(LaunchRoad::kLastFunMode.Get(), mode);
    LeaveByHandle(screen);
  }
}

TEST_F(ActionFrameTest, TwoBackPressesCloseTheGame) {
  Open();
  Wait(2);
  PressBackTwice();
  Step();
  ExpectHome(kStandIn);
}

TEST_F(ActionFrameTest, TheScreensOwnCloseControlSpawnsAHandleForThisGame) {
  Open();
  Until([this] { return InputAllowed(); });
  // Press and release are sent apart because the handle exists only while the control is held: it
  // must be there now and gone a step after Up.
  Down(CentreOf("OwnClose"));
  ASSERT_TRUE(CloseHandle::Current());
  // The handle carries the game's close key, which ties it to this game.
  EXPECT_EQ(CloseHandle::Current()->Get<CloseHandle>()->Location, kStandIn);
  Up();
  Step();
  EXPECT_FALSE(CloseHandle::Current());
}

TEST_F(ActionFrameTest, TheWordSequenceSkipsMissingClipsAndTakesOneAtATime) {
  for (const std::string language : {"EN", "ES"}) {
    SCOPED_TRACE(language);
    Stop();
    StandInAction& game = Open(language);
    const std::optional<PictureWord> word = RandomWord("B");
    ASSERT_TRUE(word);
    // With no letter clip the sequence has to pass over it without a pause, so the expected time
    // is made up of isforClip and the word alone.
    game.clip_Letter = {};
    const LetterPhrase phrase = LetterPhrase::For("B", word->id);
    const float expected = game.isforClip.Length(0.2f) + phrase.word.Length();
    TakeHeard();
    const double start = Time();
    game.Start(game.PlayImageObjectSound(word->id, {}, 0));
    // Started while the first sequence is sounding, so it must give way: the word is heard once
    // and the total time does not grow.
    game.Start(game.PlayImageObjectSound(word->id, {}, 0.1f));
    Step();
    EXPECT_TRUE(game.isSoundPlaying);
    Until([&] { return !game.isSoundPlaying; });
    EXPECT_NEAR(Time() - start, expected, 0.05);
    EXPECT_EQ(std::ranges::count(TakeHeard(), phrase.word.Name()), 1);

    const double again = Time();
    // An unknown word has no clip, so only isforClip's time passes. The flag must still clear, or
    // later words would be refused.
    game.Start(game.PlayImageObjectSound("no_such_word", {}, 0));
    Step();
    Until([&] { return !game.isSoundPlaying; }, 2);
    EXPECT_NEAR(Time() - again, game.isforClip.Length(0.2f), 0.05);
  }
}

}  // namespace
}  // namespace tovin
