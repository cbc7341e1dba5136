/*
 * Plays the classic tracing screen as a child would, with presses, drags, keys and waiting, then
 * checks what is drawn, heard, stored and opened next. The fixture holds references to the screen,
 * stroke engine and board of the running game. Begin or Watch has to fill them before the helpers
 * that measure or trace can be used. Strokes are numbered from 1 throughout, and an open stroke of
 * 0 means that none takes ink at the moment. The tests after these use the plain game fixture for
 * the letter chooser and the script chooser.
 */
#include <algorithm>

#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "content/asset_bundle_manager.h"
#include "content/extraction/sprite_setter.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/selection.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/toggle.h"
#include "finger.h"
#include "games/common/letter_chooser.h"
#include "localisation/gameplay_language.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "profiles/records/child_records.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"
#include "rewards/certificates/certificate_keys.h"
#include "support/earned.h"
#include "support/heard_loudness.h"
#include "support/language_test.h"
#include "support/spoken_times.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/classic_tracing_screen.h"
#include "tracing/classic/stroke_engine.h"
#include "tracing/common/letter_clips.h"
#include "tracing/common/letter_progress.h"

namespace tovin {
namespace {

class ClassicTracing : public GameTest {
 protected:
  ClassicTracing() { options.returning = true; }

  // Leaves English capitals selected, so a test that wants another alphabet has to call
  // SelectAlphabet after this and before Begin.
  void StartAtHome() {
    Start();
    Until("MainScreen");
    SelectAlphabet(Session::kEnglishCapitals);
  }

  // Starts the game only if it isn't running, so a language, alphabet or setting chosen beforehand
  // survives. A button bar left by an earlier letter is destroyed first, which lets one test call
  // Begin again and again. A failed ASSERT here ends Begin alone, not the calling test.
  void Begin(const std::string& letter) {
    if (!Running()) StartAtHome();
    if (TracingButtonBar::Instance) TracingButtonBar::Instance->Self().Destroy();
    ASSERT_TRUE(OpenTracing(letter, TracingDesignType::Normal));
    Watch();
  }

  // Binds the fixture to the GamePlay that is open now. Tests that reach it through the chooser
  // call this themselves. One call is enough for the letters that follow by Next or Retry, because
  // the same screen and engine carry on.
  void Watch() {
    screen = Get("GamePlay").Get<ClassicTracingScreen>();
    engine = screen->Self().Get<StrokeEngine>();
    board = screen->Self().GetInChildren<LetterBoard>();
    finished = false;
    engine->letterDone.Add(engine.Get(), [this] { finished = true; });
    Step();
  }

  // Waits for the first stroke in particular, so it marks the beginning of a letter and would time
  // out in the middle of one.
  void UntilOpen() {
    Until([&] { return engine->OpenStroke() == 1; }, 15);
  }
  const LetterLayout& Layout() const { return board->Letter()->layout; }
  Vec2 Pixel(Vec2 point) const { return PixelOf(board->Surface().ToWorld(point)); }
  // Share runs from 0 to 1 and the index is cut to a whole number: with 150 points, 0.5 gives 74.5
  // and so point 74. A tapped dot has a single point, which every share returns.
  Vec2 Along(int stroke, float share) const {
    const std::vector<Vec2>& points = Layout().strokes[stroke - 1].points;
    return Pixel(points[(points.size() - 1) * share]);
  }
  int InkedPoints() const { return screen->Self().GetInChildren<LetterInk>()->progress.points; }

  // The wait bridges the short gap between strokes when stops are off, during which a press would
  // find no open stroke. It accepts any open stroke, so the caller must pass the one whose turn it
  // is. The two steps afterwards give the engine time to judge the lift.
  void Trace(int stroke, float share = 1) {
    Until([&] { return engine->OpenStroke() != 0; }, 1);
    TraceStroke(*this, board->Surface(), Layout().strokes[stroke - 1], Layout().penWidth, share);
    Step(2);
  }

  // The flag is cleared only once stroke 1 is open, so an earlier letter's finish can't count for
  // this one. The result is true only if letterDone was raised by the end of the last stroke's two
  // steps.
  bool TraceLetter() {
    UntilOpen();
    finished = false;
    for (int stroke = 1; stroke <= board->Letter()->StrokeCount(); ++stroke) Trace(stroke);
    return finished;
  }

  // Letters are given with a slash after each, as in "T/?/L/".
  void Teach(const std::string& letters) {
    ChildSettings::teachEnglishCapitals = true;
    UserDataManager::SetTeachModeCapitalData(letters);
  }

  Ref<ClassicTracingScreen> screen;
  Ref<StrokeEngine> engine;
  Ref<LetterBoard> board;
  // Set by the letterDone listener that Watch adds, and cleared by Watch and TraceLetter.
  bool finished = false;
};

// The parameter is the share of the languages that one test instance plays.
class ClassicTracingEveryLetter : public ClassicTracing, public testing::WithParamInterface<int> {};

TEST_P(ClassicTracingEveryLetter, OfEveryLanguageCanBeTracedWithAWobble) {
  ForEveryTracedLetter(*this, GetParam(), [&](const Letter& letter) {
    ChildSettings::report = 1;
    ChildSettings::allowStopBetween = false;
    Begin(letter.load);
    // Inside the lambda a failed ASSERT leaves only this letter, and the remaining letters are
    // still traced.
    ASSERT_TRUE(board->Letter());
    EXPECT_TRUE(TraceLetter()) << "stuck on stroke " << engine->OpenStroke();
    // The win star would otherwise be in the picture of the letter. ShootLetter takes one only
    // when its environment variable names a folder.
    Destroy(screen->Self().Find("winstar(Clone)"));
    ShootLetter(*this, "classic", letter);
  });
}

// The range ends at the same constant that ForEveryTracedLetter uses as its stride, so each
// language falls into exactly one share: share 1 plays the languages at index 1, 5, 9 and so on.
INSTANTIATE_TEST_SUITE_P(Shares, ClassicTracingEveryLetter, testing::Range(0, kLanguageShares));

TEST_F(ClassicTracing, BackwardMisplacedAndScribbledStrokesDoNotFinishAnA) {
  for (const bool stopsAllowed : {true, false}) {
    // Every attempt opens a fresh A, so ink from the one before can't help it. The returned stroke
    // number tells whether anything was accepted: 1 means that even the first stroke is still to
    // be drawn.
    const auto attempt = [&](const char* what, const std::function<void()>& draw) {
      Begin("A");
      UntilOpen();
      ChildSettings::allowStopBetween = stopsAllowed;
      draw();
      Step(2);
      EXPECT_FALSE(finished) << what;
      return engine->OpenStroke();
    };
    EXPECT_EQ(1, attempt("backwards", [&] {
                for (const int stroke : {1, 2, 3}) Drag(Along(stroke, 1), Along(stroke, 0));
              }));
    // Holds with stops allowed too: going on from the middle is open only to a stroke that already
    // has ink up to about there.
    EXPECT_EQ(1, attempt("from the middle", [&] {
                for (const int stroke : {1, 2, 3}) Drag(Along(stroke, 0.5f), Along(stroke, 1));
              }));
    attempt("scribbled", [&] {
      std::vector<Vec2> zigzag;
      // Makes 25 corners that swing between 220 left and 220 right while sinking 20 at a time,
      // from 240 down to -240, so the scribble sweeps the whole letter. The stroke it leaves open
      // is not compared, only that the letter is unfinished.
      for (int turn = 0; turn <= 24; ++turn)
        zigzag.push_back(Pixel({turn % 2 ? 220.f : -220.f, 240.f - 20 * turn}));
      DragAlong(zigzag, 4);
    });
  }
}

TEST_F(ClassicTracing, InkFollowsAtOnceAndAnEarlyLiftKeepsItOnlyIfStopsAreAllowed) {
  Begin("A");
  UntilOpen();
  EXPECT_TRUE(IsVisible("HandObjNew/Image"));
  Down(Along(1, 0));
  Move(Along(1, 0.15f));
  // A first stroke of 150 points would expect 22.5, so 21 to 24 inked points pass.
  EXPECT_NEAR(InkedPoints(), Layout().strokes[0].points.size() * 0.15f, 2);
  EXPECT_FALSE(IsVisible("HandObjNew") || IsVisible("d_1_1"));
  Up();
  // The ink ends at 0.15 but the finger returns at 0.3, so picking a stroke up again need not be
  // exact. Reaching the end from there completes it and opens stroke 2.
  Drag(Along(1, 0.3f), Along(1, 1));
  Step(2);
  EXPECT_EQ(engine->OpenStroke(), 2);

  ChildSettings::allowStopBetween = false;
  // With stops off, lifting half way wipes the stroke's ink, and the hand and the start marker
  // come back for another try.
  Trace(2, 0.5f);
  EXPECT_EQ(InkedPoints(), 0);
  EXPECT_TRUE(IsVisible("HandObjNew") && IsVisible("d_2_1"));

  Trace(2);
  // This tap falls into the gap after stroke 2, so it must neither open stroke 3 early nor keep it
  // from opening a moment later.
  Tap(Along(3, 0));
  EXPECT_EQ(engine->OpenStroke(), 0) << "with stops off there is a short gap between strokes";
  Wait(0.2f);
  EXPECT_EQ(engine->OpenStroke(), 3);
}

TEST_F(ClassicTracing, OneFingerOwnsTheStrokeUntilItLiftsOrIsCancelled) {
  Begin("A");
  UntilOpen();
  Down(Along(1, 0), 0);
  // The second finger presses where the ink could have reached, yet only the point under the first
  // finger is inked.
  Down(Along(1, 0.15f), 1);
  Step();
  EXPECT_EQ(InkedPoints(), 1);
  // Finger 1 has been down all along, so once finger 0 is cancelled it takes the stroke over
  // without a new press.
  InputQueue::FingerCancel(0);
  Step(2);
  EXPECT_GT(InkedPoints(), 1);
}

TEST_F(ClassicTracing, TheBeeSaysNoOnceAndTheTraceSoundsTakeTurnsAsLoudAsAnyEffect) {
  Begin("A");
  UntilOpen();
  const Ref<Skeleton> bee = Get("BeeClone").GetInChildren<Skeleton>();
  Tap(Along(1, 1));
  EXPECT_EQ(bee->Current(), "Saying_No");
  // Long enough for the first refusal to play out. The second wrong tap then finds the bee idle
  // and must leave her so.
  Wait(1.5f);
  Tap(Along(1, 1));
  EXPECT_EQ(bee->Current(), "Idle");

  // TakeHeard hands over the clips heard so far and empties the list, so calling it for nothing
  // drops the earlier sounds.
  TakeHeard();
  Drag(Along(1, 0), Along(1, 0.8f), 2.3f);
  std::string turns;
  for (const std::string& clip : TakeHeard()) turns += clip.starts_with("trace") ? clip.substr(5) + " " : "";
  // The clip numbers are joined with spaces. Ten clips and the first again make 23 characters, and
  // the limit of 25 leaves room for just one more, "2 ", so a drag that plays clips too fast
  // fails.
  EXPECT_TRUE(turns.starts_with("1 2 3 4 5 6 7 8 9 10 1 ") && turns.size() <= 25) << turns;
  EXPECT_NEAR(HeardLoudness(AudioClip::Load("Tracing/trace1"), *Get("GamePlay").Get<AudioSource>()),
              kEffectLoudness, kLoudnessSpread);
}

TEST_F(ClassicTracing, TheHandWaitsAtTheStartAndAWrongStartIsAnsweredOncePerPress) {
  Begin("A");
  UntilOpen();
  // The hand counts as being at the start when its centre is less than 2 from the centre of the
  // first stroke's marker.
  const auto handAtStart = [&] { return Distance(CentreOf("HandObjNew"), CentreOf("d_1_1")) < 2; };
  Wait(3.5f);
  EXPECT_TRUE(IsVisible("HandObjNew") && handAtStart()) << "after going along the stroke";

  TakeHeard();
  Down(Along(1, 1));
  // The finger is held for twenty steps, so a sound played on every step instead of once per press
  // would be counted here.
  Step(20);
  Up();
  EXPECT_EQ(std::ranges::count(TakeHeard(), "tap"), 1);
  EXPECT_EQ(InkedPoints(), 0);
  Step(30);
  EXPECT_FALSE(handAtStart()) << "it shows the way again";
  Wait(3);
  EXPECT_TRUE(handAtStart());

  ChildSettings::allowStopBetween = true;
  // Leaves stroke 1 partly inked. A tap on another stroke is then no longer a wrong start, and the
  // sound for one must stay away.
  Drag(Along(1, 0), Along(1, 0.3f));
  TakeHeard();
  Tap(Along(2, 0.5f));
  EXPECT_FALSE(Heard("tap")) << "a stroke under way is left to its rules";
}

TEST_F(ClassicTracing, WithTheModelHiddenTheOutlineComesLastAndTheDotIsTapped) {
  StartAtHome();
  // StartAtHome has just chosen capitals, so the small alphabet must be set after it. Begin finds
  // the game running and keeps it.
  SelectAlphabet(Session::kEnglishSmall);
  ChildSettings::showModel = false;
  Begin("i");
  UntilOpen();
  Trace(1);
  // After the first stroke the model, outline and end marker are still hidden. The outline may
  // appear only when the dot completes the letter.
  EXPECT_FALSE(IsVisible("maskImage") || IsVisible("borderImage") || IsVisible("BeeEnd"));
  EXPECT_TRUE(IsVisible("HandObjNew/Tap"));
  Tap(Along(2, 0));
  Step(3);
  EXPECT_TRUE(finished && IsVisible("borderImage"));
}

TEST_F(ClassicTracing, AFinishedLetterIsPraisedRecordedAndLeftByItselfAfterThreeDances) {
  Begin("A");
  ASSERT_TRUE(TraceLetter());
  EXPECT_TRUE(Heard("perfect_EN") && Heard("amazing_EN"));
  ASSERT_EQ(ChildRecords::Activities().size(), 1u);
  EXPECT_EQ(ChildRecords::Activities()[0].LetterName + ChildRecords::Activities()[0].GameMode, "ATracing");
  UntilTappable("btnNext");
  TakeHeard();
  // Nothing is tapped here: the screen has to move on to B by itself, which is also why no click
  // may be heard.
  Until([&] { return screen->LetterChar == "B"; }, 36);
  const std::vector<std::string> heard = TakeHeard();
  EXPECT_EQ(std::ranges::count(heard, "apple_EN"), 2);  // The first came before the buttons.
  EXPECT_EQ(std::ranges::count(heard, "click"), 0);
}

TEST_F(ClassicTracing, TheLastLetterOfACertificateBringsItsPopupBeforeTheNextLetter) {
  StartAtHome();
  // Every letter but L is credited beforehand, so tracing L is what completes the certificate.
  for (const Letter& letter : TracedAlphabet()) {
    if (letter.load != "L") AdvanceTracingCertificate(letter.load);
  }
  Begin("L");
  TraceLetter();
  TapWhenReady("btnNext");
  Until("CertificateGetPopup");
  Wait(1);
  PressKey("Escape");
  UntilTappable("Close_Right", 1);

  // Makes the popup due a second time, now to be left by its own button, after which the next
  // letter, M, must open.
  certificate_keys::kPopupDue.Set(1);
  TapWhenReady("btnNext");
  Wait(1);
  Tap("btnCollect");
  UntilOpen();
  EXPECT_EQ(screen->LetterChar, "M");
}

// Where the rabbit is drawn: what changes when she is hidden, in window pixels from the top left.
Rect DrawnRabbit() {
  Object& rabbit = *SeesawRabbit::instance->RabbitBottom;
  // Both frames are captured without a step between them, so nothing else has moved and every
  // differing pixel belongs to the rabbit. She is shown again before the comparison starts.
  const Bitmap with = CaptureFrame();
  rabbit.SetActive(false);
  const Bitmap without = CaptureFrame();
  rabbit.SetActive(true);
  // The limits start inside out, so the first differing pixel replaces both. If no pixel differs
  // they stay that way, and the result is an empty Rect.
  Vec2 min = Vec2::All(1e9f), max = Vec2::All(-1e9f);
  for (int y = 0; y < with.Height(); ++y) {
    for (int x = 0; x < with.Width(); ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      // Turns the row number round: in a frame 640 high, row 0 becomes 639.
      const Vec2 pixel(float(x), float(with.Height() - 1 - y));
      min = Vec2(std::min(min.x, pixel.x), std::min(min.y, pixel.y));
      max = Vec2(std::max(max.x, pixel.x), std::max(max.y, pixel.y));
    }
  }
  // Both outer pixels belong to the rabbit, hence the extra 1: a single pixel has size 1, not 0.
  return min.x > max.x ? Rect{} : Rect{min, max - min + Vec2::All(1)};
}

TEST_F(ClassicTracing, TheRabbitsSeeSawKeepsClearOfTheLetterCardOnEveryShape) {
  const struct {
    int width, height;
  } kShapes[] = {{1136, 640}, {1080, 1000}, {1024, 768}, {1440, 960}, {1280, 800}, {2340, 1080}};
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    // The size is set before the game starts, and Stop at the end of the round makes the next
    // shape start afresh.
    options.width = width;
    options.height = height;
    StartAtHome();
    TapWhenReady("TraceButton");
    Until("LetterSelection");
    TapWhenReady("C");
    Until("GamePlay");
    Until([] { return SeesawRabbit::instance->isRabbitInGamePlay; });
    Wait(0.5f);
    const Rect rabbit = DrawnRabbit();
    // An empty Rect would overlap nothing and pass the next check without a rabbit in sight.
    ASSERT_GT(rabbit.size.x, 0) << "she is on her see-saw";
    EXPECT_FALSE(rabbit.Overlaps(RectOf(Get("Stage/Board"))));
    Stop();
  }
}

TEST_F(ClassicTracing, RidersChangeEverySecondLetter) {
  Begin("I");
  for (const char* rider :
       {"Bee", "Bee", "Dog", "Dog", "ButterFly", "ButterFly", "Rabbit", "Rabbit", "Bee"}) {
    UntilOpen();
    EXPECT_TRUE(IsVisible(rider + std::string("Clone"))) << rider;
    ASSERT_TRUE(TraceLetter());
    TapWhenReady("btnRetry");
  }
}

TEST_F(ClassicTracing, InMarathiAFinishedLetterIsFollowedByItsWordAfterABreath) {
  StartIn(*this, "MR");
  Until("MainScreen");
  Tap("TraceButton");
  Until("LetterSelection");
  Tap("Letters/क");
  Until("GamePlay");
  Watch();
  // Created before tracing begins, so that it is already there when the letter's clip is spoken.
  const SpokenTimes said(*this);
  ASSERT_TRUE(TraceLetter());
  Wait(8);
  ExpectTheWordABreathAfterItsLetter(said, LetterClips::Of("क").letter, "क");
}

// The fly is ஈ, as its letter is: the letter, "is for", and the letter's own clip again as the word.
TEST_F(ClassicTracing, TamilsLetterEeIsForTheFlyThatBearsItsName) {
  StartIn(*this, "TA");
  Until("MainScreen");
  SelectAlphabet(Session::kOwnCapitals, "TA");
  Begin("ஈ");
  const LetterClips clips = LetterClips::Of("ஈ");
  ASSERT_EQ(clips.words, std::vector{clips.letter});
  ASSERT_TRUE(TraceLetter());
  // Drops the sounds made while tracing, leaving those of the finished letter.
  TakeHeard();
  Wait(8);
  const std::string letter = clips.letter.Name(), isFor = clips.isFor.clip.Name();
  std::vector<std::string> said;
  for (const std::string& clip : TakeHeard()) {
    if (clip == letter || clip == isFor) said.push_back(clip);
  }
  // Only the first three matter, since the clips may be repeated. Taking the smaller size keeps a
  // shorter list short instead of filling it up with empty names.
  said.resize(std::min<size_t>(said.size(), 3));
  EXPECT_EQ(said, (std::vector{letter, isFor, letter}));
}

TEST_F(ClassicTracing, FromHomeThroughTheLastLettersAndBack) {
  StartAtHome();
  Tap("TraceButton");
  Until("LetterSelection");
  Tap("Letters/Y");
  Until("GamePlay");
  Watch();
  UntilOpen();
  Tap("btnPrev");
  for (const char* letter : {"X", "Y", "Z"}) {
    // A reward may come between two letters.
    Until(
        [&] {
          // A screen lying over GamePlay is passed with its own Next button. The tap waits until
          // input is allowed and the button can be reached.
          if (Top() != "GamePlay" && InputAllowed() && IsTappable("btnNext")) Tap("btnNext");
          return engine->OpenStroke() == 1;
        },
        60);
    EXPECT_EQ(screen->LetterChar, letter);
    TraceLetter();
    TapWhenReady("btnNext");
  }
  Until("LetterSelection");
  // The reference to the screen turns false once its object is gone, so this shows that the screen
  // and the button bar were both taken down.
  EXPECT_FALSE(screen || TracingButtonBar::Instance);
  PressKey("Escape");
  Until("MainScreen");
  EXPECT_EQ(Stack().size(), 1u);
}

// Back pressed while the picked letter's badge shows neither drops the pick nor skips the chooser.
TEST_F(ClassicTracing, BackJustAfterPickingALetterStillOpensItAndLeadsBackToTheChooser) {
  StartAtHome();
  Tap("TraceButton");
  Until("LetterSelection");
  // Kept for the end: leaving the letter must restore exactly this stack, with no second chooser
  // on it.
  const std::vector<std::string> chooser = Stack();
  Tap("Letters/Y");
  Wait(0.2f);
  PressKey("Escape");
  Until("GamePlay");
  Watch();
  UntilOpen();
  EXPECT_EQ(screen->LetterChar, "Y");
  PressKey("Escape");
  Step(2);
  PressKey("Escape");
  Until("LetterSelection");
  Wait(1);
  EXPECT_EQ(Stack(), chooser);
}

TEST_F(ClassicTracing, TheLionHoldsUpTheLettersOfTheLanguageBeingPlayed) {
  StartIn(*this, "RU");
  Until("MainScreen");
  SelectAlphabet(Session::kOwnCapitals, "RU");
  // The game already runs in Russian, so Begin doesn't go through StartAtHome, which would select
  // English capitals.
  Begin(TracedAlphabet().front().load);
  UntilOpen();
  Wait(1.4f);
  const Object& card = Get("GamePlay/Lion/Cards/Card-b");
  EXPECT_EQ(card.GetInChildren<Text>()->text, "Б");
  EXPECT_GT(card.scale.y, 0);
  Wait(2);
  EXPECT_EQ(card.scale.y, 0);
}

TEST_F(ClassicTracing, TheKeyboardPicksALetterTracesItAndPressesNext) {
  options.keyboard = true;
  Start();
  Wait(5);
  if (Top() != "MainScreen") StackManager::close();
  LetterChooser::Open(TracingDesignType::Normal);
  Until("LetterSelection");
  Wait(1);
  ASSERT_TRUE(Selection::Current());
  EXPECT_EQ(Selection::Current()->name, "A") << "the frame starts on the first letter";
  // The frame moves from A to I, eight letters on: seven for the row that Down passes and one for
  // Right. A different row length would pick another letter.
  for (const char* key : {"Down", "Right", "Return"}) {
    PressKey(key);
    Wait(1);
  }
  Until("GamePlay");
  Watch();
  UntilOpen();
  EXPECT_EQ(screen->LetterChar, "I");
  for (int stroke = 1; stroke <= board->Letter()->StrokeCount(); ++stroke) {
    // Return traces the stroke that is open, so each press has to wait for its stroke's turn.
    Until([&] { return engine->OpenStroke() == stroke; }, 5);
    PressKey("Return");
  }
  Until([&] { return finished; }, 10);
  UntilTappable("btnNext");
  PressKey("Return");
  UntilOpen();
  EXPECT_EQ(screen->LetterChar, "J");
}

TEST_F(ClassicTracing, TeachModeOffersOnlyTheTaughtLettersAndWraps) {
  StartAtHome();
  // Only T and L are offered: the question mark and the empty piece after the last slash make no
  // entry.
  Teach("T/?/L/");
  LetterChooser::Open(TracingDesignType::Normal);
  Step(2);
  EXPECT_EQ(Get("Letters").ChildCount(), 2);
  Begin("T");
  TraceLetter();
  EXPECT_EQ(ChildRecords::Activities().at(0).GameMode, "Teaching");
  TapWhenReady("btnNext");
  UntilOpen();
  EXPECT_EQ(screen->LetterChar, "L");
}

TEST_F(ClassicTracing, ALetterWithABrokenFileStartsNoStrokeAndCanBeLeft) {
  for (const char* file : {"a_layout.json", "A.bytes", "A-Border.bytes"}) {
    StartAtHome();
    // The sounds have to be in storage before their files can be listed and overwritten.
    Until([] { return SpriteSetter::IsInStorage(*AssetBundleManager::Bundle("sound_en")); });
    const std::string folder = DataPath("sound_en/capital");
    for (const std::string& name : ListFiles(folder)) {
      // Names are compared without regard to case, and a lone brace replaces the content so that
      // the file can't be read as what it should be.
      if (EqualsIgnoringCase(name, file)) WriteFile(JoinPath(folder, name), "{");
    }
    Begin("A");
    // UntilOpen would time out here, since no stroke ever opens. The close button shows that the
    // screen is ready.
    UntilTappable("Close_Right");
    EXPECT_EQ(engine->OpenStroke(), 0) << file;
    Drag(CentreOf("Close_Right"), CentreOf("Close_Left"));
    Until("LetterSelection");
    Stop();
  }
}

// Next reads the coming letter while the board stands empty; whatever is loaded in the end is what shows.
TEST_F(ClassicTracing, AnExpectedLetterStandsOnlyForItself) {
  Begin("A");
  UntilOpen();
  // Returns a copy, so the points kept in c stay valid after the board loads another letter.
  const auto firstStroke = [&] { return board->Letter()->layout.strokes.front().points; };
  board->Load("C");
  const std::vector<Vec2> c = firstStroke();
  // B is expected but C is loaded, so B's strokes must not show up.
  board->Expect("B");
  board->Load("C");
  EXPECT_EQ(firstStroke(), c);
  board->Expect("B");
  board->Load("B");
  EXPECT_NE(firstStroke(), c);
}

using LetterChoosers = GameTest;

TEST_F(LetterChoosers, TogglesChangeTheAlphabetAndWritingOffersEnglishCapitalsOnly) {
  // The plain fixture doesn't set this itself, unlike ClassicTracing.
  options.returning = true;
  Start();
  Until("MainScreen");
  LetterChooser::Open(TracingDesignType::Normal);
  Until("LetterSelection");
  EXPECT_FALSE(Heard("click") || IsVisible("toggleOtherLeft"));
  Tap("toggleEnSmall");
  Step(2);
  EXPECT_TRUE(Heard("click") && IsVisible("Letters/q"));

  // Small letters were chosen just before, so this also shows that writing doesn't take that
  // choice over.
  LetterChooser::Open(TracingDesignType::LetterWriting);
  Step(2);
  EXPECT_TRUE(IsVisible("Letters/Q") && !IsVisible("toggleEnSmall"));
}

// With two alphabets on top the list has less room: it must open on whole rows, with a sign of the rest. With
// English alone all the letters fit, and nothing says otherwise.
TEST_F(LetterChoosers, TheListOpensOnWholeRowsAndShowsThatThereIsMoreOnEveryShape) {
  const struct { int width, height; } kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
  const std::string folders = DataFolder();
  for (const char* code : {"EN", "ES", "HI"}) {
    for (const auto& [width, height] : kShapes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", code, width, height));
      options.width = width;
      options.height = height;
      // Every language and width gets a data folder of its own, such as EN1136, so no round meets
      // what another has stored.
      options.dataFolder = JoinPath(folders, fmt::format("{}{}", code, width));
      StartIn(*this, code);
      Until("MainScreen");
      LetterChooser::Open(TracingDesignType::Normal);
      Until("LetterSelection");
      Wait(1);
      const Rect view = RectOf(Get("Grid/View"));
      int shown = 0;
      for (const auto& letter : Get("Letters").ChildList()) {
        if (!letter->IsActive()) continue;
        const Rect rect = RectOf(*letter);
        const bool inside = view.Contains(rect.min) && view.Contains(rect.Max());
        // A letter lies wholly inside the view or wholly outside it. One that overlaps without
        // being contained is cut by the edge.
        EXPECT_TRUE(inside || !rect.Overlaps(view)) << letter->name << " is cut by the edge of the list";
        shown += inside;
      }
      const bool english = std::string(code) == "EN";
      EXPECT_GE(shown, english ? 26 : 14);
      EXPECT_EQ(IsVisible("Grid/More"), !english);
      // Position 0 is the end of the list, where no more letters follow and the sign has to go.
      Get("Grid").Get<ScrollView>()->SetVerticalPosition(0);
      Step(2);
      EXPECT_FALSE(IsVisible("Grid/More"));
      Stop();
    }
  }
}

TEST_F(LetterChoosers, TheScriptChooserStoresEachChoiceAtOnce) {
  const std::vector<std::string> codes = OfferedLanguages();
  const auto other = std::ranges::find_if(codes, [](const std::string& code) { return code != "EN"; });
  if (other == codes.end()) GTEST_SKIP() << "only English is offered";
  StartIn(*this, *other);
  Until("MainScreen");
  Open("UIScreens/NLBInitialHelp");
  Wait(1);
  EXPECT_TRUE(Get("OtherToggle").Get<Toggle>()->IsOn());
  EXPECT_FALSE(Heard("click"));
  Tap("EngToggle");
  // Read straight after the tap with no step between, so the choice has to be stored by the tap
  // itself.
  EXPECT_EQ(GameplayLanguage::kStored.Get(), "EN");
  Tap("OtherToggle");
  EXPECT_EQ(GameplayLanguage::kStored.Get(), *other);
  EXPECT_EQ(Session::tracingType, Session::kOwnCapitals);
}

TEST_F(ClassicTracing, ALetterIsCountedAsItIsFinishedAndKeptWhenTheChildLeavesAtOnce) {
  StartAtHome();
  TapWhenReady("TraceButton");
  TapWhenReady("Letters/A");
  Until("GamePlay");
  Watch();
  // The helper gets the ways to win, await the buttons, go on and leave. Watch has to come first,
  // because winning traces through the fixture's references.
  ExpectCountedAsJudged(*this, {.win = [&] { ASSERT_TRUE(TraceLetter()); },
                                .untilNext = [&] { UntilTappable("btnNext"); },
                                .next = [&] { Tap("btnNext"), UntilOpen(); },
                                .leave =
                                    [&] {
                                      PressKey("Escape");
                                      Step(2);
                                      PressKey("Escape");
                                    }});
}

}  // namespace
}  // namespace tovin
