/*
 * Drives an Animator step by step and checks what its states do to the object that carries it.
 * Most tests write their states as XML and let Make build them into a box with a lid; triggers,
 * bools and ints then choose the way between states, while keys and events act as time passes.
 * Events call a component that writes down the words it hears, so their order and number can be
 * read from one string. Further tests cover mistakes in the XML, the shared controllers and the
 * holding of slow motions.
 */
#include "engine/animation/animator.h"

#include "engine/animation/slow_motion.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// The word "!" also destroys the object, which lets a test see what becomes of an event that is
// due after it.
class KeyEventLog : public Component {
 public:
  std::string heard;

  static void Describe(Schema& schema) { schema.Handler("Hear", &KeyEventLog::Hear); }
  void Hear(std::string word) {
    heard += word;
    if (word == "!") Self().Destroy();
  }
};
TOVIN_COMPONENT(KeyEventLog);

class AnimatorTest : public SceneTest {
 protected:
  // The values given here are those of rest, which later checks expect back: x 5 for the box,
  // rotation 3 and the picture dot for the lid.
  Animator& Make(const std::string& states) {
    box = Build("<object at='5,0'><KeyEventLog/><Animator>" + states +
                "</Animator><object name='Lid' rotation='3'><Image sprite='effects/dot'/></object></object>");
    return *box->Get<Animator>();
  }
  std::string Heard() const { return box->Get<KeyEventLog>()->heard; }

  Ref<Object> box;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipWhoseEndLeadsBackToRest) {
  Animator& animator = Make(R"(
    <state name="Shut"><go to="Open" on="Tap" when="!locked, keys=2"/></state>
    <state name="Open">
      <keys path="Lid" rotation="0:0 1:80:linear" sprite="0:effects/dot 0.5:effects/star" active="0:true 1:false"/>
      <event at="0.5" call="Hear" text="creak"/>
      <go to="Shut"/>
    </state>)");
  std::string entered;
  animator.stateEntered.Add(this, [&](const std::string& state) { entered += state; });
  // The trigger is set before keys is 2, so for a second nothing happens. It is not lost: once
  // keys is 2 it opens the box without being set again.
  animator.SetTrigger("Tap");
  Pass(1);
  animator.SetInt("keys", 2);
  Pass(0.5f);
  Object& lid = box->At("Lid");
  // Half a second into a linear turn from 0 to 80. The sprite key and the event at exactly 0.5
  // must have taken effect too.
  EXPECT_NEAR(lid.rotation, 40, 0.1f);
  EXPECT_EQ(lid.Get<Image>()->sprite.Name(), "star");
  EXPECT_EQ(Heard(), "creak");
  Pass(0.5f);
  EXPECT_FALSE(lid.IsActive());
  Pass(2);
  EXPECT_EQ(entered, "ShutOpenShut");
  EXPECT_EQ(lid.rotation, 3);
  EXPECT_EQ(lid.Get<Image>()->sprite.Name(), "dot");
  EXPECT_TRUE(lid.IsActive());
}

TEST_F(AnimatorTest, RelativeKeysFollowWhereOthersPutTheObjectAndLetGoWhenDisabled) {
  Animator& animator = Make(R"(<state name="Bob" loop="true">
      <keys moveBy="0:0,0 1:0,10 2:0,0"/><event at="0" call="Hear" text="a"/><event at="2" call="Hear" text="z"/>
    </state>)");
  Pass(0.5f);
  box->anchoredPosition = {50, 100};
  Pass(2.5f);
  // Three seconds into a loop of two is its second 1, where the offset is 10. It is added to the
  // place set from outside, so y is 100 + 10.
  EXPECT_NEAR(Distance(box->anchoredPosition, {50, 110}), 0, 0.01f);
  EXPECT_EQ(Heard(), "aza");
  animator.SetEnabled(false);
  Step();
  EXPECT_EQ(box->anchoredPosition, Vec2(50, 100));
  animator.SetEnabled(true);
  Step();
  // The clip goes on from where it was disabled, with an offset near 10; a fresh start would give
  // nearly 0.
  EXPECT_NEAR(box->anchoredPosition.y, 110, 0.1f);
}

TEST_F(AnimatorTest, AnEndedClipLeavesItsObjectToTweensAndShowingAgainStartsAfresh) {
  Make(R"(<state name="Enter"><keys scale="0:0 0.5:1" alpha="0:0 0.5:1"/></state>)");
  Pass(1);
  tween::Scale(box, 2, 0.1f);
  tween::Fade(box, 0.5f, 0.1f);
  Pass(1);
  EXPECT_EQ(box->scale.x, 2);
  EXPECT_EQ(box->Get<FadeGroup>()->alpha, 0.5f);
  box->SetActive(false);
  tween::Timer(box, 0).Then(box, &Object::SetActive, true);
  Step();
  // Scale 0 is the first key, so the state began again and kept neither its own end value of 1 nor
  // the tween's 2.
  EXPECT_EQ(box->scale.x, 0);
}

TEST_F(AnimatorTest, ACopyRunsByItselfAndAHandlerMayDestroyTheObject) {
  Animator& animator = Make(R"(<state name="Idle"/><go to="Go" when="leaving"/>
    <state name="Go"><keys x="0:0 1:9"/><event at="0.5" call="Hear" text="!"/><event at="0.5" call="Hear" text="x"/></state>)");
  const Ref<Object> copy = box->Copy(nullptr);
  copy->Get<Animator>()->SetBool("leaving", true);
  // Starts at the end of the clip, past both events. Had they been played, "!" would have
  // destroyed the box as it does the copy.
  animator.PlayFrom("Go", 1);
  Pass(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(box->anchoredPosition.x, 9);
  animator.Rebind();
  EXPECT_EQ(box->anchoredPosition.x, 5);
  EXPECT_EQ(animator.StateName(), "Idle");
}

// What a picture shown through each state must be ready for, along the longer axis, overshoot included.
TEST_F(AnimatorTest, AStateTellsTheLeastAndMostItScalesBy) {
  Animator& animator = Make(R"(
    <state name="Still"><keys moveBy="0:0,0  1:0,20"/></state>
    <state name="Swell" length="1"><keys scaleBy="0:0  0.3:1.2:out-back  0.5:1"/></state>
    <state name="Squash"><keys scale="0:1,1  0.2:1.3,0.7  0.4:0.9,0.9"/></state>)");
  const struct {
    const char* state;
    // The longer axis counts at each moment: Squash passes through 1.3 by 0.7, yet its least is
    // 0.9. A state that does not scale, or does not exist, gives 1 and 1.
    float least, most;
  } cases[] = {{"Still", 1, 1}, {"Swell", 0, 1.2f}, {"Squash", 0.9f, 1.3f}, {"Unknown", 1, 1}};
  for (const auto& expected : cases) {
    const auto [least, most] = animator.ScaleReach(expected.state);
    EXPECT_NEAR(least, expected.least, 0.01f) << expected.state;
    // An out-back ease overshoots its key between the samples of frames.
    EXPECT_GE(most, expected.most - 0.01f) << expected.state;
    EXPECT_LE(most, expected.most * 1.15f) << expected.state;
  }
}

TEST_F(AnimatorTest, MistakesAreFaultsThatSayWhere) {
  const std::pair<std::string, const char*> cases[] = {
      {"<keys wobble='0:1'/>", "wobble"},        {"<keys x='1:0 0:1'/>", "out of order"},
      {"<keys position='0:1'/>", "position"},    {"<keys x='0:1:swoop'/>", "swoop"},
      {"<keys sprite='0:nothing'/>", "nothing"}, {"<keys path='Handle' x='0:1'/>", "Handle"},
      {"<go to='Nowhere'/>", "Nowhere"},         {"<keys x='0:1/>", ""}};
  int count = 0;
  for (const auto& [line, mention] : cases) {
    const std::string name = std::to_string(++count);
    library.files["animations/" + name + ".xml"] =
        "<animator><state name='A'>\n" + line + "</state></animator>";
    Build("<object><Animator controller='" + name + "'/></object>");
    Step(2);
    const std::string faults = Faults();
    EXPECT_TRUE(Contains(faults, "animations/" + name + ".xml:2") && Contains(faults, mention))
        << line << faults;
  }
  Animator& animator = Make("<state name='A'/>");
  animator.Play("Dance");
  animator.SetTrigger("Jump");
  const std::string faults = Faults();
  EXPECT_TRUE(Contains(faults, "Dance") && Contains(faults, "Jump")) << faults;
}

TEST_F(AnimatorTest, EachSharedControllerMovesAnyObject) {
  for (const char* name : {"bob", "pulse", "sway", "spin", "wiggle", "drift"}) {
    Object& object = Object::Create(name);
    object.Add<Animator>().SetController(AnimatorController::Load(name));
    Pass(0.3f);
    EXPECT_NE(object.WorldMatrix(), Matrix()) << name;
  }
}

// On a canvas of 100 pixels, one unit a pixel: how often a motion writes a new value in a second, and that
// it never falls a pixel (or a level) behind.
TEST_F(AnimatorTest, AHeldMotionWaitsUntilItWouldBeSeenToMove) {
  MainCamera().SetDisplaySize({100, 100});
  const auto x = [](Object& thing) { return thing.anchoredPosition.x; };
  const auto turn = [](Object& thing) { return thing.rotation; };
  const auto alpha = [](Object& thing) { return thing.Get<Image>()->colour.a; };
  // One step before the count and 60 within it, at 60 steps a second: a drift of 6 pixels a second
  // has then covered 6.1.
  constexpr float kSeconds = 61.f / 60;
  struct Case {
    const char* what;
    const char* keys;
    bool hold;
    std::function<float(Object&)> value;
    float unheld;
    // In the unit of the value: pixels, degrees or alpha. For the turning square, 1.02 degrees
    // moves a corner 28.28 pixels from the middle by about half a pixel.
    float lagUnder;
    int fewestWrites, mostWrites;
    const char* size = "40";
  } cases[] = {
      {"a drift of 6 pixels a second", "moveBy='0:0,0  2:12,0:linear'", true, x, 6 * kSeconds, 1, 5, 7},
      {"the same, not held", "moveBy='0:0,0  2:12,0:linear'", false, x, 6 * kSeconds, 0.05f, 60, 60},
      {"a sweep of 120 pixels a second", "moveBy='0:0,0  2:240,0:linear'", true, x, 120 * kSeconds, 0.05f, 60,
       60},
      // Its corners, 28 pixels from the middle, move 1 pixel a second.
      {"a square of 40 turning 2 degrees a second", "rotation='0:0  2:4:linear'", true, turn, 2 * kSeconds,
       1.02f, 1, 3},
      {"a pivot of no size turning the same square below it", "rotation='0:0  2:4:linear'", true, turn,
       2 * kSeconds, 0.05f, 60, 60, "0"},
      // A level and a bit every third step.
      {"a fade of 25 levels a second", "alpha='0:1  2:0.8:linear'", true, alpha, 1 - 0.1f * kSeconds,
       1.f / 255, 19, 21},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    HoldSlowMotions(test.hold);
    Object& canvas = Build(std::string("<object name='Canvas'><Canvas/><CanvasScaler referenceSize='100'/>"
                                       "<object name='Thing' size='") +
                           test.size + "'><Image/><Animator><state name='Go'><keys " + test.keys +
                           "/></state></Animator><object size='40'><Image/></object></object></object>");
    Object& thing = canvas.At("Thing");
    Step();
    const int writes = ChangesOver(60, [&] { return test.value(thing); });
    EXPECT_GE(writes, test.fewestWrites);
    EXPECT_LE(writes, test.mostWrites);
    EXPECT_NEAR(test.value(thing), test.unheld, test.lagUnder);
    canvas.Destroy();
  }
}

}  // namespace
}  // namespace tovin
