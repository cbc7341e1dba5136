/*
 * Plays the vehicle tracing mode with drags, taps and keys sent to the running app. A letter is
 * opened, its dots appear, the tracer is armed and strokes are accepted one at a time; after the
 * last one the vehicle rides over the letter, and Next rises. The helpers wait for each of these
 * stages before they act, because a drag that comes too early is ignored. Screen, tracer and ride
 * are reached through static instances, which are empty again once the mode is left.
 */
#include <algorithm>
#include <set>

#include "app/settings/session.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "finger.h"
#include "profiles/records/child_records.h"
#include "profiles/stored/stored_value.h"
#include "rewards/certificates/certificate_keys.h"
#include "support/earned.h"
#include "support/round_game_test.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/common/letter_files.h"
#include "tracing/common/letter_progress.h"
#include "tracing/vehicle/fun_tracing_mode.h"
#include "tracing/vehicle/ride/vehicle_ride.h"
#include "tracing/vehicle/strokes/stroke_tracer.h"

namespace tovin {
namespace {

// Strokes are read from the letter's file to steer the finger, and from the live tracer to ask how
// far it came. The static accessors dereference their instances unchecked, so call them only while
// the mode is open.
class VehicleTracing : public RoundGameTest {
 protected:
  VehicleTracing() { options.returning = true; }

  void Begin(const std::string& letter, int alphabet = Session::kEnglishCapitals) {
    StartIn(*this, "EN");
    Until("MainScreen");
    SelectAlphabet(alphabet);
    OpenLetter(letter);
  }

  // Destroys the bar of a mode that is still open, so a test can go straight from one letter to
  // another. A failed ASSERT leaves only this helper, and the calling test runs on.
  void OpenLetter(const std::string& letter) {
    if (TracingButtonBar::Instance) TracingButtonBar::Instance->Self().Destroy();
    ASSERT_TRUE(OpenTracing(letter, TracingDesignType::FunTracing));
    Step();
  }

  static FunTracingMode& Screen() { return *FunTracingMode::Instance; }
  static StrokeTracer& Tracer() { return Screen().Tracer(); }
  static VehicleRide& Ride() { return *VehicleRide::Instance; }
  static LetterLayout Layout() { return LetterFiles::Load(Screen().LetterChar)->layout; }
  std::string LionPlays() const { return Get("Stage/Tovin").Get<Skeleton>()->Current(); }

  Vec2 Pixel(Vec2 point) const { return PixelOf(Tracer().Self().ToWorld(point)); }
  // Parts count from 1, and 0 means that none has begun. Call this only once a stroke is current,
  // or the index would be -1.
  Vec2 Along(float share) const {
    return Pixel(Tracer().Letter().strokes[Tracer().CurrentPart() - 1].spline.Position(share));
  }
  void UntilArmed() {
    Until([] { return Tracer().CanDrag(); });
  }

  // Tells whether every stroke was accepted at the first go, and the ride began.
  bool TraceLetter() {
    UntilArmed();
    const LetterLayout layout = Layout();
    for (const LetterStroke& stroke : layout.strokes) {
      UntilArmed();
      TraceStroke(*this, Tracer().Self(), stroke, layout.penWidth);
      // Still armed after the finger has followed the whole stroke: it was not accepted, and there
      // is no second attempt.
      if (Tracer().CanDrag()) return false;
    }
    Wait(1.2f);
    return Ride().IsRiding();
  }

  // One press of the key for each stroke.
  bool TraceLetterByKey() {
    for (int stroke = 0; stroke < std::ssize(Layout().strokes); ++stroke) {
      UntilArmed();
      PressKey("Return");
      // Without this wait the next UntilArmed would return at once, still on the same stroke.
      Until([] { return !Tracer().CanDrag(); }, 5);
    }
    Wait(1.2f);
    return Ride().IsRiding();
  }

  int TimesHeard(std::string_view clip) {
    // Taking the sounds empties the list, so a second count sees only what has played since.
    const std::vector<std::string> heard = TakeHeard();
    return std::count_if(heard.begin(), heard.end(),
                         [clip](const auto& name) { return name.ends_with(clip); });
  }
};

class VehicleTracingEveryLetter : public VehicleTracing, public testing::WithParamInterface<int> {};

TEST_P(VehicleTracingEveryLetter, OfEveryLanguageCompletesUnderAWobblingFinger) {
  ForEveryTracedLetter(*this, GetParam(), [&](const Letter& letter) {
    OpenLetter(letter.load);
    EXPECT_TRUE(TraceLetter()) << "stuck on stroke " << Tracer().CurrentPart() << " at "
                               << Tracer().Fraction();
    ShootLetter(*this, "vehicle", letter);
  });
}

INSTANTIATE_TEST_SUITE_P(Shares, VehicleTracingEveryLetter, testing::Range(0, kLanguageShares));

TEST_F(VehicleTracing, DraggingWaitsForTheDotsAndTheHeadOnlyGoesForward) {
  Begin("A");
  Until([] { return Tracer().CurrentPart() == 1; });
  // The first stroke is current but its dots are still appearing, so even a full drag moves
  // nothing.
  Drag(Along(0), Along(1));
  EXPECT_EQ(Tracer().Fraction(), 0);
  UntilArmed();
  EXPECT_EQ(TimesHeard("dot"), std::ssize(Tracer().Letter().strokes[0].dots) + 2);
  Wait(0.2f);
  EXPECT_TRUE(IsVisible("HandObjNew/Image"));

  // The head can only be picked up where it stands, at the start, and only be drawn forwards.
  Drag(Along(1), Along(0));
  Drag(Along(0.5f), Along(1));
  EXPECT_EQ(Tracer().Fraction(), 0) << "backwards, or from the wrong place";

  Drag(Along(0), Along(0.5f));
  const float halfWay = Tracer().Fraction();
  EXPECT_NEAR(halfWay, 0.5f, 0.03f);
  EXPECT_FALSE(IsVisible("HandObjNew"));
  EXPECT_TRUE(Heard("drag"));
  Drag(Along(0.5f), Along(0.1f));
  EXPECT_EQ(Tracer().Fraction(), halfWay);

  // The head keeps its half after the finger lifts, and the stroke goes on from there. Reaching
  // 0.96 does not end it, while 0.995 does.
  Drag(Along(0.5f), Along(0.96f));
  EXPECT_TRUE(Tracer().CanDrag());
  Drag(Along(0.96f), Along(0.995f));
  EXPECT_FALSE(Tracer().CanDrag());
}

TEST_F(VehicleTracing, ScribblesAndShortCutsDoNotFinishAStroke) {
  Begin("A");
  UntilArmed();
  std::vector<Vec2> scribble;
  for (int turn = 0; turn < 24; ++turn)
    scribble.push_back(Pixel({turn % 2 ? 220.f : -220.f, 200.f - 17 * turn}));
  DragAlong(scribble, 4);
  Wait(5);
  EXPECT_FALSE(Ride().IsRiding());

  OpenLetter("O");
  UntilArmed();
  Drag(Along(0.93f), Along(1));
  EXPECT_LT(Tracer().Fraction(), 0.2f) << "the end of an O lies on its start";
}

TEST_F(VehicleTracing, ATremblingFingerKeepsTheHeadAndARestingPalmDoesNotTakeIt) {
  Begin("L");
  UntilArmed();
  Down(Along(0));
  Down({900, 400}, 1);
  // If each forward shake counted, 30 of them would add up to more than the whole stroke: 0.06 +
  // 29 * 0.04 = 1.22.
  for (int shake = 0; shake < 60; ++shake) Move(Along(shake % 2 ? 0.02f : 0.06f));
  EXPECT_LT(Tracer().Fraction(), 0.25f);
  Move({910, 410}, 1);
  for (int step = 1; step <= 10; ++step) Move(Along(step / 10.f));
  // Lifting the second finger must not end the stroke; lifting the first one does.
  Up(1);
  EXPECT_TRUE(Tracer().CanDrag());
  Up();
  EXPECT_FALSE(Tracer().CanDrag());
}

TEST_F(VehicleTracing, TheLionOpensAndCheersEveryStrokeButTheLastWhichIsATap) {
  Begin("i", Session::kEnglishSmall);
  UntilArmed();
  Wait(1.2f);
  EXPECT_TRUE(LionPlays().starts_with("Tv_N_Lets_"));
  const std::vector<std::string> heard = TakeHeard();
  EXPECT_TRUE(Contains(Join(heard, ","), "Lets_"));
  Wait(3);

  Drag(Along(0), Along(1));
  EXPECT_FALSE(LionPlays().starts_with("Idle"));
  Wait(5);
  EXPECT_TRUE(IsVisible("HandObjNew/Tap"));
  Tap(CentreOf("d_2_1") + Vec2(50, 30));
  EXPECT_TRUE(IsVisible("Track/Mark"));
  EXPECT_TRUE(LionPlays().starts_with("Idle"));
  Until([] { return Ride().IsRiding(); }, 1.2f);
}

TEST_F(VehicleTracing, TheVehicleRidesEveryStrokeTwiceAndNextRisesAfterTheFirstRide) {
  Begin("L");
  // Every other letter is already counted, so finishing L completes the alphabet and makes the
  // popup due.
  for (const Letter& letter : TracedAlphabet()) {
    if (letter.load != "L") AdvanceTracingCertificate(letter.load);
  }
  ASSERT_TRUE(TraceLetter());
  EXPECT_EQ(ChildRecords::Activities().size(), 1u);
  std::vector<double> ridesEnded;
  Ride().rideEnded.Add(&Ride(), [&] { ridesEnded.push_back(Time()); });
  Until([&] { return IsVisible("btnNext"); });
  ASSERT_EQ(ridesEnded.size(), 1u);
  EXPECT_NEAR(Time() - ridesEnded[0], 2.8, 0.05);
  Until([] { return !Ride().IsRiding(); });
  // Two strokes, each ridden twice.
  EXPECT_EQ(TimesHeard("horn"), 4);
  EXPECT_EQ(certificate_keys::kPopupDue.Get(), 1);
}

TEST_F(VehicleTracing, AStepPastTheEndOfAStrokeEndsIt) {
  Begin("I");
  Object& ride = Ride().Self();
  for (const char* speed : {"duration", "durationForCarMovemnt"})
    Schema::Of<VehicleRide>().Set(static_cast<Component*>(&Ride()), speed, "170", {ride, ride, Resources()});
  ASSERT_TRUE(TraceLetter());
  Until([] { return !Ride().IsRiding(); });
  EXPECT_EQ(TimesHeard("horn"), 6);
}

TEST_F(VehicleTracing, FourLettersShowFourThemesAndNoRideOutlivesItsLetter) {
  Begin("S");
  std::set<TraceTheme> themes;
  for (const char* letter : {"S", "T", "U", "V"}) {
    ASSERT_TRUE(TraceLetter());
    EXPECT_EQ(Screen().LetterChar, letter);
    themes.insert(Ride()._currentTheme);
    Wait(1.5f);
    EXPECT_EQ(IsVisible("Ride/trailer"), Ride()._currentTheme == TraceTheme::Train);
    TapWhenReady("btnNext");
    // Drops the sounds of the ride just left, so a horn heard after this would come from a ride
    // that outlived its letter.
    TakeHeard();
    UntilArmed();
    EXPECT_FALSE(Heard("horn"));
    EXPECT_EQ(Count("Vehicle"), 0);
    EXPECT_EQ(IsVisible("RoadBG") + IsVisible("TrainBG") + IsVisible("WaterBG") + IsVisible("PlaneBG"), 1);
  }
  EXPECT_EQ(themes.size(), 4u);
}

TEST_F(VehicleTracing, RetryKeepsThemeAndLionAndPreviousMayInterruptAStroke) {
  Begin("C");
  const TraceTheme theme = Ride()._currentTheme;
  ASSERT_TRUE(TraceLetter());
  const Vec2 lion = CentreOf("Stage/Tovin");
  TapWhenReady("btnRetry");
  Wait(1);
  EXPECT_EQ(CentreOf("Stage/Tovin"), lion);
  UntilArmed();
  EXPECT_EQ(Screen().LetterChar, "C");

  // Leaves the stroke unfinished. The first press goes from C to B in the middle of it, and the
  // second goes on to A, the first letter, where Previous is hidden.
  Drag(Along(0), Along(0.1f));
  Tap("btnPrev");
  Wait(0.1f);
  Tap("btnPrev");
  EXPECT_TRUE(TraceLetter());
  EXPECT_EQ(Screen().LetterChar, "A");
  EXPECT_EQ(Ride()._currentTheme, theme);
  EXPECT_FALSE(IsVisible("btnPrev"));
}

TEST_F(VehicleTracing, AfterNextTheFirstStrokeWaitsForItsDelayAndForLoading) {
  Begin("I");
  for (const float loading : {0.5f, 3.f}) {
    UntilArmed();
    Screen().loadingSeconds = loading;
    const double pressed = Time();
    Screen().AutoNext();
    // Part 1 is still current when AutoNext is called, so this wait measures the delay only
    // because the call itself resets the part. A loading time of 0.5 gives 1.4 + 0.8 = 2.2
    // seconds, and one of 3 gives 1.4 + 3 = 4.4.
    Until([] { return Tracer().CurrentPart() == 1; });
    EXPECT_NEAR(Time() - pressed, 1.4f + std::max(0.8f, loading), 0.06f);
  }
  EXPECT_TRUE(TraceLetter());
}

TEST_F(VehicleTracing, TheKeyboardTracesPressesNextAndRetryAndLeaves) {
  options.keyboard = true;
  // Begin would not do here, because the keyboard's help has to be closed before the main screen
  // is reached.
  Start();
  Wait(5);
  PressKey("Return");  // The keyboard's help.
  Until("MainScreen");
  SelectAlphabet(Session::kEnglishCapitals);
  OpenLetter("C");
  ASSERT_TRUE(TraceLetter());
  UntilTappable("btnNext");
  PressKey("Return");
  ASSERT_TRUE(TraceLetterByKey());
  EXPECT_EQ(Screen().LetterChar, "D");

  UntilTappable("btnNext");
  // Left moves the choice from Next to Retry, so D is shown again.
  PressKey("Left");
  PressKey("Return");
  UntilArmed();
  EXPECT_EQ(Screen().LetterChar, "D");
  PressBackTwice();
  Until("LetterSelection");
}

TEST_F(VehicleTracing, IsReachedFromHomeAndTheLastLetterLeadsBack) {
  OpenFromHome({"FunTraceButton", "Letters/Z"}, "FunTracingMode");
  ASSERT_TRUE(TraceLetter());
  TapWhenReady("btnNext");
  Until("LetterSelection");
  EXPECT_FALSE(FunTracingMode::Instance || TracingButtonBar::Instance);

  TapWhenReady("Letters/B");
  Until("FunTracingMode");
  UntilArmed();
  // A change of the window's size in the middle of a letter leads back to the chooser.
  Resize(1024, 768);
  Until("LetterSelection");
  TapWhenReady("btnClose");
  Until("MainScreen");
}

TEST_F(VehicleTracing, ALetterWithoutFilesStartsNothingAndCanBeClosed) {
  Begin("Nonesuch");
  Wait(5);
  EXPECT_EQ(Tracer().CurrentPart(), 0);
  EXPECT_FALSE(Ride().IsRiding());
  DragHandle();
  Until("LetterSelection");
}

TEST_F(VehicleTracing, ALetterIsCountedAsItIsFinishedAndKeptWhenTheChildLeavesAtOnce) {
  StartIn(*this, "EN");
  Until("MainScreen");
  SelectAlphabet(Session::kEnglishCapitals);
  OpenFromHome({"FunTraceButton", "Letters/A"}, "FunTracingMode");
  // A failed ASSERT in the first callback returns from that lambda alone. The step to the next
  // letter ends only when B is shown, since the letter may change some time after the tap.
  ExpectCountedAsJudged(*this,
                        {.win = [&] { ASSERT_TRUE(TraceLetter()); },
                         .untilNext = [&] { UntilTappable("btnNext"); },
                         .next = [&] { Tap("btnNext"), Until([] { return Screen().LetterChar == "B"; }); },
                         .leave = [&] { PressBackTwice(); }});
}

}  // namespace
}  // namespace tovin
