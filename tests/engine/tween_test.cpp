/*
 * Checks easing curves, splines and the tweens built on them: when a tween reads its start, how
 * delays, loops, sequences and time scales add up, and what happens when an object goes away
 * halfway. Most tests use the fixture's linear MoveTo, so an expected position is simple
 * proportion: a quarter of the time is a quarter of the way. A frame is a sixtieth of a second, so
 * a one-second tween ends on its 60th step. The last tests count how often a slow tween writes its
 * value.
 */
#include "engine/animation/tween.h"

#include "engine/animation/slow_motion.h"
#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

TEST(EaseTest, NamesLeadToTheirShapes) {
  // Both spellings, "in-quad" and "OutQuad", are accepted. The values follow from the shapes at
  // 0.25: in-quad is 0.25 squared, 0.0625, and OutQuad is 1 - 0.75 squared, 0.4375. In-back is
  // below 0 because it first pulls away from its goal.
  const std::pair<const char*, float> atAQuarter[] = {{"linear", 0.25f},         {"hold", 0},
                                                      {"in-quad", 0.0625f},      {"OutQuad", 0.4375f},
                                                      {"out-sine", 0.3827f},     {"in-back", -0.0641f},
                                                      {"in-out-cubic", 0.0625f}, {"in-out-quart", 0.0313f},
                                                      {"out-expo", 0.8232f},     {"out-elastic", 0.9116f},
                                                      {"out-bounce", 0.4727f}};
  for (const auto& [name, expected] : atAQuarter)
    EXPECT_NEAR(Eased(ParseEase(name).value(), 0.25f), expected, 1e-3) << name;
  EXPECT_FALSE(ParseEase("out-wobble"));
}

TEST(EaseTest, CurvesPassThroughTheirKeysWithoutOvershooting) {
  const Curve curve = Curve::Parse("0:0 0.1:1 0.8:1 1:0").value();
  // Within 0.5 of 0.5 means between 0 and 1, the lowest and highest keys. The sweep also covers
  // times before the first key and after the last.
  for (float t = -1; t < 2; t += 0.01f) EXPECT_NEAR(curve.At(t), 0.5f, 0.5001f) << t;
  EXPECT_FLOAT_EQ(curve.At(0.4f), 1);
  // Keys without times are spread evenly, so the middle one of three lies at 0.5.
  EXPECT_FLOAT_EQ(Curve::Parse("0 4 0")->At(0.5f), 4);
  for (const char* bad : {"", "1:0 0:1", "0:x"}) EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST(SplineTest, EqualFractionsCoverEqualDistances) {
  // The repeated point makes a piece of no length, which must neither stall the pace nor spoil the
  // direction.
  const Spline spline({{0, 0}, {0.3f, 0.1f}, {0.3f, 0.1f}, {4, 3}, {5, 0}});
  const float stride = spline.Length() / 200;
  for (float i = 0; i < 200; ++i) {
    const Vec2 step = spline.Position((i + 1) / 200) - spline.Position(i / 200);
    EXPECT_NEAR(step.Length(), stride, stride * 0.03f);
    EXPECT_GT(Dot(step.Normalised(), spline.Tangent((i + 0.5f) / 200)), 0.999f);
  }
  // A fraction past 1 stops at the end, and a spline of a single point stays on it.
  EXPECT_NEAR(Distance(spline.Position(2), {5, 0}), 0, 1e-4);
  EXPECT_EQ(Spline({Vec2(1, 2)}).Position(0.5f), Vec2(1, 2));
}

class Listener : public Component {
 public:
  std::string heard;

  void Hear(std::string word) { heard += word; }
  // The tween's own callback runs before the routine resumes, so the log reads "then awaited". If
  // the tween is cut short, the callback is skipped but the routine still goes on.
  Routine Slide(Ref<Object> box) {
    co_await tween::Move(box, {10, 0}, 0.5f).Ease(Ease::Linear).Then(this, &Listener::Hear, "then ");
    heard += "awaited";
  }
};

class TweenTest : public SceneTest {
 protected:
  float X() const { return box->anchoredPosition.x; }
  Tween MoveTo(float x, float seconds = 1) { return tween::MoveX(box, x, seconds).Ease(Ease::Linear); }

  Ref<Object> box = Object::Create("Box");
  Ref<Listener> listener = Object::Create("Listener").Add<Listener>();
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndFinishesOnTime) {
  tween::MoveX(box, 100, 1)
      .Delay(0.5f)
      .OnStart(listener, &Listener::Hear, "a")
      .Then(listener, &Listener::Hear, "b");
  Pass(0.25f);
  // Moved during the delay, so the tween must start from 20 and not from where the box stood when
  // it was made. The y of 7 has to survive, as MoveX owns x alone.
  box->anchoredPosition = {20, 7};
  Pass(0.75f);
  // Halfway through its second the tween is three quarters of the way from 20 to 100, as no linear
  // ease was asked for here.
  EXPECT_NEAR(X(), 80, 0.01f);
  Step(29);
  EXPECT_EQ(listener->heard, "a");
  Step();
  EXPECT_EQ(listener->heard, "ab");
  EXPECT_EQ(box->anchoredPosition, Vec2(100, 7));
}

TEST_F(TweenTest, FromRelativeAndLoops) {
  struct Case {
    Tween (*set)(Tween);
    float atOnce, afterAQuarter, atTheEnd;
  };
  // The box stands at 10 and the tween is given 50. From() swaps the ends and Relative() makes the
  // goal 10 + 50 = 60. Three incremental loops add 40 each, from 10 to 130. The `atOnce` column is
  // read before a step runs, so From must place the box immediately.
  const Case cases[] = {
      {[](Tween t) { return t.From(); }, 50, 40, 10},
      {[](Tween t) { return t.From(30); }, 30, 35, 50},
      {[](Tween t) { return t.Relative(); }, 10, 22.5f, 60},
      {[](Tween t) { return t.From().Relative(); }, 60, 47.5f, 10},
      {[](Tween t) { return t.Yoyo(2); }, 10, 20, 10},
      {[](Tween t) { return t.Loops(3, Tween::Loop::Incremental); }, 10, 20, 130},
      {[](Tween t) { return t.TimeScale(2); }, 10, 30, 50},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(&one - cases);
    box->anchoredPosition.x = 10;
    one.set(MoveTo(50));
    EXPECT_EQ(X(), one.atOnce);
    Pass(0.25f);
    EXPECT_NEAR(X(), one.afterAQuarter, 0.01f);
    Pass(3);
    EXPECT_EQ(X(), one.atTheEnd);
  }
}

// The first tween holds the box at -100 once its delay ends; it was made first but starts later,
// so it wins. The other keeps time underneath: when "late" is paused, it shows at 1 of its 2
// seconds, at 50.
TEST_F(TweenTest, TheLaterStartedWinsAndAPausedOneIsInert) {
  MoveTo(-100).From(-100).Delay(0.5f).Id("late");
  MoveTo(100, 2).From(0);
  Pass(0.75f);
  EXPECT_EQ(X(), -100);
  tween::Pause("late");
  Pass(0.25f);
  EXPECT_NEAR(X(), 50, 0.01f);
}

TEST_F(TweenTest, NothingIsCalledAfterAKillOrOnTheDestroyed) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  MoveTo(1).Then(this, count);
  tween::Sequence(box).Append(MoveTo(1)).AppendCall(this, count);
  // Ends the tween and the sequence made so far, so neither of their calls may happen.
  tween::Kill(box);
  MoveTo(1).Then(listener, count);
  tween::Timer(listener, 1).Then(this, count);
  // Destroys the listener while the two tweens above still run. The move, which acts on the box,
  // goes on to 1, but its call is dropped with the listener it belonged to; the timer on the
  // listener ends without its call.
  tween::Sequence(box).AppendCall(&listener->Self(), &Object::Destroy);
  Pass(2);
  EXPECT_EQ(X(), 1);

  // Here the tween's own start destroys what it acts on. The scale below is then asked of an
  // object already gone, and must do nothing.
  tween::Timer(box, 0).OnStart(box, &Object::Destroy).Then(this, count);
  Step(2);
  tween::Scale(box, 2, 0).From().Then(this, count);
  Step(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCalls) {
  // A round lasts 3 seconds: a move, a wait and a move, with the scale joined to the first move
  // and adding no time. The samples at 0.5, 1.5 and 2.5 seconds give 5, 10 and 20. The second
  // round gives the same, so it starts again from 0 and not from 30.
  const Tween sequence = tween::Sequence(box)
                             .AppendCall(listener, &Listener::Hear, "<")
                             .Append(MoveTo(10))
                             .Join(tween::Scale(box, 2, 0.5f))
                             .AppendWait(1)
                             .Append(MoveTo(30))
                             .AppendCall(listener, &Listener::Hear, ">")
                             .Loops();
  for (const float expected : {5, 10, 20, 5, 10, 20}) {
    Pass(0.5f);
    EXPECT_NEAR(X(), expected, 0.01f);
    EXPECT_NEAR(box->scale.x, 2, 0.01f);
    Pass(0.5f);
  }
  // Two rounds have passed in 6 seconds. Complete ends an endless loop by finishing the round it
  // is in, calls included, which gives the third "<>" and leaves the box at 30.
  sequence.Complete();
  EXPECT_EQ(listener->heard, "<><><>");
  EXPECT_EQ(X(), 30);
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, AYoyoSequenceRunsBackwards) {
  tween::Sequence(box).Append(MoveTo(10)).Append(MoveTo(30)).Yoyo();
  // The way out takes 2 seconds and the way back mirrors it: the sample at 2.5 seconds matches the
  // one at 1.5, both 20, and 3.5 matches 0.5, both 5.
  for (const float expected : {5, 20, 20, 5, 5, 20}) {
    Pass(0.5f);
    EXPECT_NEAR(X(), expected, 0.01f);
    Pass(0.5f);
  }
}

TEST_F(TweenTest, OverlappingPunchesAndShakesLeaveTheObjectAsItWas) {
  // A new punch and shake begin every 8 frames, before the last ones are done. A tween that took
  // the disturbed value as its resting place would leave the box a little off, so the final values
  // are compared exactly.
  for (int tap = 0; tap < 5; ++tap) {
    tween::PunchScale(box, 0.3f, 0.5f, 1);
    tween::ShakePosition(box, {10, 0}, 1);
    Step(8);
    EXPECT_GT(box->scale.x, 1.1f);
    EXPECT_NE(X(), 0);
    EXPECT_EQ(box->anchoredPosition.y, 0);
  }
  Pass(1);
  EXPECT_EQ(box->scale, Vec2(1, 1));
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AWorldPathKeepsAnEvenPaceAndFacesForward) {
  listener->Self().scale = {0.5f, 0.5f};
  box->SetParent(listener->Self());
  tween::Path(box, {{1, 0}, {1, 3}}, 1, tween::Space::World).Ease(Ease::Linear).FaceForward();
  Pass(0.5f);
  // The path runs 1 unit across and then 3 up. Half of its 4 units ends at (1, 1) in the world,
  // which is (2, 2) under a parent scaled by a half.
  EXPECT_NEAR(Distance(box->anchoredPosition, {2, 2}), 0, 0.01f);
  EXPECT_NEAR(box->rotation, 90, 0.01f);
}

TEST_F(TweenTest, ACatmullRomPathPassesEachPointHeadingFromTheOneBeforeToTheOneAfter) {
  tween::CatmullRomPath(box, {{1, 2}, {4, 0}}, 2).Ease(Ease::Linear).Resolution(10).FaceForward();
  float nearest = 1;
  float heading = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    // No frame need land exactly on the middle point, so the heading is taken from the closest
    // one; hence the tolerance of 3 degrees. The points before and after it, (0, 0) and (4, 0),
    // lie level, which makes the heading 0.
    if (Distance(box->anchoredPosition, {1, 2}) < nearest) {
      nearest = Distance(box->anchoredPosition, {1, 2});
      heading = box->rotation;
    }
  }
  EXPECT_LT(nearest, 0.03f);
  EXPECT_NEAR(heading, 0, 3) << "along the line from the first point to the third";
  EXPECT_EQ(box->anchoredPosition, Vec2(4, 0));
}

TEST_F(TweenTest, TimeScaleZeroFreezesAndPausingOrKillingTouchesOneObjectsTweensOnly) {
  const Ref<Object> other = Object::Create("Other");
  const Tween frozen = MoveTo(100).TimeScale(0);
  tween::MoveX(other, 100, 2).Ease(Ease::Linear);
  const auto expect = [&](float x, float otherX) {
    Pass(0.5f);
    EXPECT_NEAR(X(), x, 0.01f);
    EXPECT_NEAR(other->anchoredPosition.x, otherX, 0.01f);
  };
  expect(0, 25);
  // The handle still reaches the running tween, so its speed can be changed after it has started.
  // It was frozen for the first half second and begins its move from 0.
  frozen.TimeScale(1);
  tween::Pause(box);
  expect(0, 50);
  tween::Play(box);
  expect(50, 75);
  // The box stays where it is, at 50, while the other object's tween runs on to 100.
  tween::Kill(box);
  expect(50, 100);
  EXPECT_FALSE(frozen.IsAlive());
}

TEST_F(TweenTest, ComponentTweensFindWhatTheyActOnAndEndWithIt) {
  Object& card = Build("<object><Image/><FadeGroup/><Outline/><AudioSource/></object>");
  const Ref<Image> image = card.Get<Image>();
  float shown = 0;
  // Tint and the first Fade both write the image's colour, one its hue and the other its alpha,
  // and the result must show both. Given the object instead of the image, Fade acts on its
  // FadeGroup.
  tween::Tint(card, palette::kCoral, 0.5f);
  tween::Fade(image, 0.25f, 1);
  tween::Fade(card, 0.5f, 1);
  tween::Fill(card, 0.75f, 1);
  tween::Volume(card, 0, 1);
  tween::Value(card, 2, 4, 1, [&](float value) { shown = value; });
  // Removing the outline after one step ends this tween early, so its call must not run.
  const Tween rim = tween::Field(card.Get<Outline>(), &Outline::distance, {6, 6}, 1).Then([] { FAIL(); });
  Step();
  card.Get<Outline>()->Remove();
  EXPECT_FALSE(rim.IsAlive());
  Pass(1);
  EXPECT_EQ(image->colour, palette::kCoral.WithAlpha(0.25f));
  EXPECT_EQ(card.Get<FadeGroup>()->alpha, 0.5f);
  EXPECT_EQ(image->fillAmount, 0.75f);
  EXPECT_EQ(card.Get<AudioSource>()->volume, 0);
  EXPECT_EQ(shown, 4);
  // The box has no image to fill; this must be reported as a fault.
  tween::Fill(box, 1, 1);
  EXPECT_NE(Faults(), "");
}

TEST_F(TweenTest, ARoutineWaitsForATweenButNotForEver) {
  listener->Start(&Listener::Slide, box);
  Pass(0.6f);
  EXPECT_EQ(std::exchange(listener->heard, ""), "then awaited");
  // A tween's call can start a routine as well. The box is destroyed while the routine waits on
  // the new tween, so "then " is missing but "awaited" still comes.
  tween::Timer(box, 0).Then(listener, &Listener::Slide, box);
  Step(2);
  box->Destroy();
  Step();
  EXPECT_EQ(listener->heard, "awaited");
}

// On a canvas of 100 pixels, one unit a pixel: how often a tween writes a new value over a second, that it
// never falls a pixel behind, and that each pass still ends where it should.
TEST_F(TweenTest, AHeldTweenWaitsUntilItWouldBeSeenToMove) {
  MainCamera().SetDisplaySize({100, 100});
  const auto y = [](Object& thing) { return thing.anchoredPosition.y; };
  const auto scale = [](Object& thing) { return thing.scale.x; };
  // The bounds on writes come from speed: 6 pixels a second allow about 6 writes, one for each
  // pixel, while 120 pixels a second are 2 a step and need all 60. Where a tween is stopped midway
  // it may lag by up to a pixel; where a pass ends, the value must be exact.
  struct Case {
    const char* what;
    std::function<Tween(Object&)> start;
    bool hold;
    std::function<float(Object&)> value;
    float unheld;  // After 60 steps.
    float lagUnder;
    int fewestWrites, mostWrites;
  } cases[] = {
      {"a bob of 6 pixels a second", [](Object& o) { return tween::MoveY(o, 6, 1).Relative().Yoyo(); }, true,
       y, 6, 0.001f, 5, 7},
      {"the same, not held", [](Object& o) { return tween::MoveY(o, 6, 1).Relative().Yoyo(); }, false, y, 6,
       0.001f, 60, 60},
      {"halfway through it", [](Object& o) { return tween::MoveY(o, 6, 2).Relative().Delay(0.5f); }, true, y,
       1.5f, 1, 1, 2},
      {"a sweep of 120 pixels a second", [](Object& o) { return tween::MoveY(o, 120, 1).Relative(); }, true,
       y, 120, 0.001f, 60, 60},
      // Measured across its diagonal of 57 pixels, 5.7 pixels a second.
      {"a square of 40 growing by a tenth a second",
       [](Object& o) { return tween::Scale(o, 1.1f, 1).Loops(Tween::kForever, Tween::Loop::Incremental); },
       true, scale, 1.1f, 0.001f, 5, 7},
      {"a slide in the world's units, never held",
       [](Object& o) { return tween::MoveWorldX(o, 0.5f, 1).Relative(); }, true,
       [](Object& thing) { return thing.WorldPosition().x; }, 0.5f, 0.001f, 60, 60},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    HoldSlowMotions(test.hold);
    Object& canvas = Build(
        "<object name='Canvas'><Canvas/><CanvasScaler referenceSize='100'/><object name='Thing' size='40'>"
        "<Image/></object></object>");
    Object& thing = canvas.At("Thing");
    test.start(thing).Ease(Ease::Linear);
    // Counts changes of the value as seen from outside over 60 steps, so the tween itself needs no
    // counter.
    const int writes = ChangesOver(60, [&] { return test.value(thing); });
    EXPECT_GE(writes, test.fewestWrites);
    EXPECT_LE(writes, test.mostWrites);
    EXPECT_NEAR(test.value(thing), test.unheld, test.lagUnder);
    canvas.Destroy();
  }
}

// Something else moving what a tween holds is not overwritten late: the tween writes again at once.
TEST_F(TweenTest, AHeldTweenWritesAtOnceOverAValueChangedBeneathIt) {
  MainCamera().SetDisplaySize({100, 100});
  HoldSlowMotions(true);
  Object& canvas =
      Build("<object><Canvas/><CanvasScaler referenceSize='100'/><object name='Thing'/></object>");
  Object& thing = canvas.At("Thing");
  tween::MoveX(thing, 6, 1).Ease(Ease::Linear);
  Step(3);
  thing.anchoredPosition.x = 50;
  Step();
  // After three steps the tween has gone 0.3 of a pixel, too little to be written by itself. The
  // value changed beneath it forces a write at the fourth step, and with the place due by then,
  // 0.4, not an older one.
  EXPECT_NEAR(thing.anchoredPosition.x, 6 * 4 / 60.f, 1e-4);
}

}  // namespace
}  // namespace tovin
