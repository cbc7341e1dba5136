/*
 * Drives the scene engine from test cases and checks what components see of it. A Witness
 * component appends its callbacks to one shared string, trace, and counts calls in count, so order
 * shows up as text and timing as numbers. Tests build objects in code or from XML, advance time
 * with Step or Pass, then compare. Reading the string through Trace() also empties it, so a
 * comparison covers only what happened since the previous read.
 */
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

std::string& trace = PerRun<std::string>();

struct Skin {
  // Lets a Skin be filled from a nested element, as in `<skin owner="Inner"/>` inside a Witness.
  static void Describe(Schema& schema) { schema.Field("owner", &Skin::owner); }
  Ref<Object> owner;
};

// Writes what happens to it into `trace`.
class Witness : public Component {
 public:
  // These strings are the names templates use, and they reappear in error texts such as
  // "Witness.count". List takes child elements called skin, while the member is skins.
  static void Describe(Schema& schema) {
    schema.Field("count", &Witness::count)
        .Field("friends", &Witness::friends)
        .Field("onPoke", &Witness::onPoke)
        .List("skin", &Witness::skins)
        .Handler("Note", &Witness::Note)
        .Handler("NoteSender", &Witness::NoteSender);
  }
  // The name is read at the time of the call, so one object can appear as "A(Clone).create" and
  // later as "A.first".
  void Note(const std::string& what) { trace += Self().name + "." + what + " "; }
  void NoteSender(Ref<Object> sender) { Note(sender->name); }
  void Count() { ++count; }
  // The increment comes after the wait, so a routine ended early leaves count untouched.
  Routine CountAfter(float seconds) {
    co_await Seconds(seconds);
    ++count;
  }
  // Counts once before any wait, then waits on a nested routine in both ways: by awaiting it
  // directly and by awaiting what Start returns.
  Routine CountThrice() {
    ++count;
    co_await CountAfter(0.1f);
    co_await Start(&Witness::CountAfter, 0.1f);
  }
  // Destroy() runs the off and destroy callbacks before it returns, yet this step carries on to
  // its next wait. By then child tests as empty although its name can still be read, giving
  // "W.child". The wait never resumes, so "too late" is not written.
  Routine DestroySelf(Ref<Object> child) {
    Self().Destroy();
    Note(child ? "alive" : child->name);
    co_await CountAfter(0);
    Note("too late");
  }
  // Waits a frame first, so the fault is raised in a resumed routine and not inside Start.
  Routine Stumble() {
    co_await NextFrame();
    Ref<Object>()->Destroy();
  }

  int count = 0;
  std::vector<Ref<Object>> friends;
  std::vector<Skin> skins;
  Signal<> onPoke;
  // Optional hook, run after "off" is noted, that lets a test change the scene in the middle of a
  // deactivation.
  std::function<void()> whenDeactivated;

 private:
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDestroy() override { Note("destroy"); }
  void OnDeactivate() override {
    Note("off");
    if (whenDeactivated) whenDeactivated();
  }
};
TOVIN_COMPONENT(Witness);

class SceneCore : public SceneTest {
 protected:
  static std::string Trace() { return std::exchange(trace, ""); }
  static Witness& NewWitness() { return Object::Create("W").Add<Witness>(); }
};

TEST_F(SceneCore, LifeCycleRunsParentsFirstAndWaitsForActivity) {
  Object& a = Build(R"(<object name="A"><Witness/>
      <object name="B"><Witness/></object><object name="C" active="false"><Witness/></object></object>)");
  // C is inactive and so gets no create. It gets no destroy later either, as the trace after
  // a.Destroy() shows.
  EXPECT_EQ(Trace(), "A(Clone).create A(Clone).on B.create B.on ");
  Step(2);
  EXPECT_EQ(Trace(), "A.first B.first ");
  EXPECT_FALSE(Scene::Find("A/C"));
  const Ref<Object> child = a.Find("C");
  a.Destroy();
  EXPECT_EQ(Trace(), "A.off B.off A.destroy B.destroy ");
  EXPECT_FALSE(child);
}

TEST_F(SceneCore, ABorrowedChildCanBeGivenBackWhileItsScreenIsDestroyed) {
  Witness& screen = NewWitness();
  Witness& guest = Object::Create("Guest", screen.Self()).Add<Witness>();
  // Runs while the screen is being taken down. The guest moves to the top level, so it must be
  // left out of the destruction already under way.
  screen.whenDeactivated = [&] { guest.Self().SetParent(nullptr); };
  screen.Self().Destroy();
  Step();
  EXPECT_TRUE(Scene::Find("Guest"));
  EXPECT_TRUE(guest.IsActive());
}

// Look-ups are kept per object, so a component that comes or goes must show at once.
TEST_F(SceneCore, ALookUpSeesAComponentComeAndGo) {
  Object& object = Object::Create("O");
  // Asking before anything is added matters: a remembered miss has to be dropped by Add.
  EXPECT_EQ(object.Pointer<Witness>(), nullptr);
  Witness& first = object.Add<Witness>();
  Witness& second = object.Add<Witness>();
  EXPECT_EQ(object.Pointer<Witness>(), &first);
  EXPECT_EQ(object.Pointer<Component>(), &first);
  first.Remove();
  EXPECT_EQ(object.Pointer<Witness>(), &second);
  second.Remove();
  EXPECT_EQ(object.Pointer<Witness>(), nullptr);
  EXPECT_EQ(object.Pointer<Component>(), nullptr);
}

TEST_F(SceneCore, RoutinesNestAndEndOnStopOrDeactivation) {
  Witness& witness = NewWitness();
  witness.Start(&Witness::CountThrice);
  // Five steps leave the nested 0.1 second wait unfinished; the sixth completes it.
  Step(5);
  EXPECT_EQ(witness.count, 1);
  Step();
  EXPECT_EQ(witness.count, 2);
  Pass(0.2f);
  EXPECT_FALSE(witness.IsRunning(&Witness::CountThrice));

  witness.Start(&Witness::CountAfter, 0.1f);
  witness.Start(&Witness::CountAfter, 0.2f);
  witness.Stop(&Witness::CountAfter);
  witness.Start(witness.CountAfter(0.1f));
  witness.Self().SetActive(false);
  // Started on an inactive object, this must not run even its first step, which would raise count
  // at once. Reactivation must not revive the earlier routines either, so count stays 3.
  witness.Start(&Witness::CountThrice);
  witness.Self().SetActive(true);
  Pass(1);
  EXPECT_EQ(witness.count, 3);
}

TEST_F(SceneCore, ARoutineFinishesTheStepThatDestroyedItsHost) {
  Witness& witness = NewWitness();
  Trace();
  witness.Start(&Witness::DestroySelf, Object::Create("child", witness.Self()));
  Step(3);
  EXPECT_EQ(Trace(), "W.off W.destroy W.child ");
}

TEST_F(SceneCore, ARoutineOnAnotherHostEndsWithItsOwnComponent) {
  Witness& guest = NewWitness();
  // The routine belongs to guest but is started by a second witness. That host stays alive, so the
  // routine has to end because guest, whose count it would write, is gone.
  const RoutineHandle routine = NewWitness().Start(guest.CountAfter(1));
  guest.Self().Destroy();
  Step();
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneCore, AFaultEndsOnlyItsOwnRoutine) {
  Witness& witness = NewWitness();
  witness.Start(&Witness::Stumble);
  witness.Start(&Witness::CountAfter, 0.1f);
  Pass(1);
  EXPECT_TRUE(Contains(Faults(), "Witness at W: use of an empty Ref<Object>"));
  EXPECT_EQ(witness.count, 1);
}

TEST_F(SceneCore, CallsStackOutliveDeactivationAndCancel) {
  Witness& witness = NewWitness();
  witness.CallAfter(0.5f, &Witness::Count);
  // First call after 0.5 seconds, then one every second. By 1.5 seconds it has fired twice (0.5
  // and 1.5) and CallAfter once, which makes 3.
  witness.CallEvery(0.5f, 1, &Witness::Count);
  witness.Self().SetActive(false);
  Pass(1.5f);
  EXPECT_EQ(witness.count, 3);
  witness.CancelCall(&Witness::Count);
  EXPECT_FALSE(witness.IsCallPending(&Witness::Count));
  Pass(2);
  EXPECT_EQ(witness.count, 3);
}

TEST_F(SceneCore, EventsCallASnapshotOfLivingListeners) {
  Event<int> event;
  Witness& late = NewWitness();
  Witness& doomed = NewWitness();
  event.Add(this, [&](int) {
    event.Add(&late, &Witness::Count);
    doomed.Self().Destroy();
  });
  event.Add(&doomed, &Witness::Count);
  event(1);
  // During event(1), late is added too late to be called, and doomed is skipped because it was
  // destroyed before its turn.
  EXPECT_EQ(late.count + doomed.count, 0);
  event(2);
  // The listener adds late again during event(2), but only the earlier addition counts in this
  // round.
  EXPECT_EQ(late.count, 1);
}

TEST_F(SceneCore, ReparentingKeepsTheWorldPlacement) {
  Object& root = Build(R"(<object size="400,200" scale="0.5">
      <object name="Mirror" at="30,40" scale="-2,2" rotation="30"/>
      <object name="Corner" anchor="top-right" at="-20,-10" rotation="10"/></object>)");
  Object& corner = root.At("Corner");
  // The top-right corner lies at (200,100) from the centre of a 400 by 200 root. Adding (-20,-10)
  // gives (180,90), and scale 0.5 makes it (90,45).
  EXPECT_EQ(corner.WorldPosition(), Vec2(90, 45));
  // A point off the origin also catches errors in rotation and mirroring, which comparing
  // positions alone would miss.
  const Vec2 before = corner.ToWorld({10, 20});
  corner.SetParent(root.At("Mirror"));
  EXPECT_LT(Distance(corner.ToWorld({10, 20}), before), 1e-3f);
}

TEST_F(SceneCore, WidgetsTakeParametersOverridesAndRepeats) {
  library.files["templates/card.xml"] = R"(<object size="50"><param count="1" poke="" badge=""/>
      <Witness count="{count}" onPoke="{poke}"/><object name="Face"/><object name="Badge" if="{badge}"/></object>)";
  Object& root = Build(R"x(<object name="R"><Witness friends="Row/*, Card2/Face"/><object name="Row">
      <repeat count="3" step="60,0"><object name="Card{i}" is="Card" at="-60,5" count="{i}" poke="Note(n{i})">
        <object name="Face" active="false"/></object></repeat></object></object>)x");
  const auto& friends = root.Get<Witness>()->friends;
  ASSERT_EQ(friends.size(), 4u);
  // Index 2 is Card3, since i starts at 1. Its x is -60 plus two steps of 60, which is 60.
  EXPECT_EQ(friends[2]->anchoredPosition, Vec2(60, 5));
  EXPECT_EQ(friends[2]->Get<Witness>()->count, 3);
  // The inner Face element alters the template's own Face instead of adding another, and Badge is
  // not made.
  EXPECT_EQ(friends[2]->ChildCount(), 1);
  EXPECT_FALSE(friends[3]->IsActive());
  Trace();
  friends[1]->Get<Witness>()->onPoke();
  EXPECT_EQ(Trace(), "Card2.n2 ");
}

TEST_F(SceneCore, ACopyPointsIntoItselfAndStillOutward) {
  Object& root = Build(R"(<object name="R"><Witness/><object name="Cell">
      <Witness friends="Inner, Outer" onPoke="R:NoteSender"><skin owner="Inner"/></Witness>
      <object name="Inner"/></object><object name="Outer"/></object>)");
  Object& copy = root.At("Cell").Copy(root);
  const Ref<Witness> twin = copy.Get<Witness>();
  // Inner lies within the copied object, so the reference moves to the copy's Inner; Outer lies
  // outside and stays shared.
  EXPECT_EQ(twin->friends, (std::vector{copy.Find("Inner"), root.Find("Outer")}));
  EXPECT_EQ(twin->skins.at(0).owner, copy.Find("Inner"));
  Trace();
  twin->onPoke();
  // The handler on R is outside the copy too, so R writes the note, while the sender is the copy.
  EXPECT_EQ(Trace(), "R.Cell(Clone) ");
}

TEST_F(SceneCore, TemplateErrorsNameFileLineAndField) {
  // Deep enough that a reader recursing without a limit would risk exhausting the stack.
  constexpr int kHostileDepth = 100000;
  std::string nested;
  for (int i = 0; i < kHostileDepth; ++i) nested += "<object>";
  for (int i = 0; i < kHostileDepth; ++i) nested += "</object>";
  const std::pair<std::string, const char*> cases[] = {
      {"<Witness count='x'/>", "bad.xml:2: Witness.count: \"x\" is not a whole number"},
      {"<Witness cuont='1'/>", "bad.xml:2: Witness.cuont: no such field"},
      {"<Witness onPoke='Nope'/>", "bad.xml:2: Witness.onPoke: no handler \"Nope\""},
      {"<Witness friends='Nobody'/>", "bad.xml:2: Witness.friends: no object \"Nobody\""},
      {"<Wytness/>", "bad.xml:2: no component \"Wytness\""},
      {"<object is='Nothing'/>", "bad.xml:2: no template \"Nothing\""},
      {"<object is='bad'/>", "contains itself"},
      {"<object colour='red'/>", "bad.xml:2: colour: no such attribute"},
      {"<object", "bad.xml:2: "},
      {nested, "bad.xml:2: elements nested too deep"},
  };
  for (const auto& [xml, message] : cases) {
    MemoryLibrary pack;
    pack.files["templates/bad.xml"] = fmt::format("<object>\n{}</object>", xml);
    Template("bad", pack).Instantiate(nullptr);
    const std::string faults = Faults();
    EXPECT_TRUE(Contains(faults, message)) << faults;
  }
}

}  // namespace
}  // namespace tovin
