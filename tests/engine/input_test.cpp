/*
 * Checks the path from queued raw input to touches, and from touches to events on objects.
 * InputQueue calls only queue; a Step turns them into the state that Input shows and into the
 * events that handlers receive. Watch writes these events into the shared notes as they arrive, so
 * comparing TakeNotes checks their order as well as their presence. Fingers sums up the current
 * touches in a short string.
 */
#include "engine/input/input.h"

#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

class Catcher : public Component, public DropHandler {
 public:
  // Registers the method under the name by which markup can refer to it, as onDown='OnGrab' does
  // below.
  static void Describe(Schema& schema) { schema.Handler("OnGrab", &Catcher::OnGrab); }
  void OnGrab(const PointerEvent& event) { grabbed = event; }
  void OnDrop(const PointerEvent& event) override { caught = event.dragged; }

  PointerEvent grabbed;
  Ref<Object> caught;
};
TOVIN_COMPONENT(Catcher);

class InputTest : public PointerTest {
 protected:
  // Notes "<object>.<event>" for each of the events named.
  PointerEvents& Watch(Object& object, std::string_view names) {
    PointerEvents& events = object.GetOrAdd<PointerEvents>();
    const std::pair<const char*, PointerEvents::PointerSignal*> signals[] = {
        {"enter", &events.onEnter}, {"exit", &events.onExit},   {"down", &events.onDown},
        {"up", &events.onUp},       {"click", &events.onClick}, {"begin", &events.onBeginDrag},
        {"drag", &events.onDrag},   {"end", &events.onEndDrag}, {"drop", &events.onDrop}};
    for (const auto& [name, signal] : signals) {
      // A plain substring search, so names may list events in any order, and none of the nine
      // names is contained in another.
      if (names != "all" && !Contains(names, name)) continue;
      signal->Add(this,
                  [this, note = object.name + "." + name](const PointerEvent&) { notes.push_back(note); });
    }
    return events;
  }

  static std::string Fingers() {
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      // Indexes the letters by phase: B for a new touch, M for moved, S for held still, E for
      // ended and C for cancelled. Touches appear in order of arrival, not of id, so "1S0B" is
      // possible.
      text += std::to_string(touch.fingerId) + "BMSEC"[static_cast<int>(touch.phase)];
    }
    return text;
  }
};

TEST_F(InputTest, PressesWithinOneFrameAreSpreadOutNotLost) {
  // Four changes of one finger are queued before any step. Each frame takes one of them, so a
  // press and its release are never seen in the same frame, and each keeps its own position.
  for (int tap = 0; tap < 2; ++tap) {
    InputQueue::FingerDown(InputQueue::kMouse, {10, 20});
    InputQueue::FingerUp(InputQueue::kMouse, {15, 20});
  }
  for (int tap = 0; tap < 2; ++tap) {
    Step();
    EXPECT_EQ(Fingers(), "0B");
    EXPECT_TRUE(Input::PointerDown() && Input::KeyHeld(Key::MouseLeft) && Input::AnyKeyDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    Step();
    EXPECT_EQ(Fingers(), "0E");
    EXPECT_TRUE(Input::PointerUp() && !Input::KeyHeld(Key::MouseLeft));
    EXPECT_EQ(Input::PointerPosition(), Vec2(15, 20));
  }

  InputQueue::KeyDown(Key::Escape);
  Step();
  EXPECT_TRUE(Input::KeyDown(Key::Escape));
  InputQueue::KeyDown(Key::Escape);
  Step();
  EXPECT_FALSE(Input::KeyDown(Key::Escape)) << "a repeat is not a new press";
  EXPECT_TRUE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, FingersKeepTheirIdsAndObeyTheMultiTouchSwitch) {
  Down({0, 0}, 70);
  Down({100, 0}, 71);
  EXPECT_EQ(Fingers(), "0S1B");
  MoveTo({130, 0}, 71);
  EXPECT_EQ(Input::FindTouch(1)->delta, Vec2(30, 0));
  EXPECT_EQ(Input::PointerPosition(), OnScreen({0, 0}));
  Up({0, 0}, 70);
  // The new finger gets id 0, which the lifted one left free, but stands last in the list because
  // it came last.
  Down({0, 0}, 72);
  EXPECT_EQ(Fingers(), "1S0B");

  Input::SetMultiTouch(false);
  // With multi-touch off, a new finger is refused while others are down, though those already
  // there stay. The refused one does not turn up later either, even when it moves after the others
  // were cancelled.
  Down({0, 0}, 73);
  EXPECT_EQ(Fingers(), "1S0S");
  InputQueue::CancelAll();
  Step();
  EXPECT_EQ(Fingers(), "1C0C");
  MoveTo({5, 5}, 73);
  EXPECT_EQ(Fingers(), "");
}

TEST_F(InputTest, TheMouseIsFingerZeroBesideAnotherFinger) {
  InputQueue::FingerDown(InputQueue::kMouse, {10, 10});
  Step();
  InputQueue::FingerDown(5, {100, 100});
  InputQueue::MouseMove({20, 10});
  Step();
  EXPECT_EQ(Fingers(), "0M1B");
  EXPECT_EQ(Input::PointerPosition(), Vec2(20, 10));
  InputQueue::FingerUp(5, {100, 100});
  Step();
  EXPECT_EQ(Fingers(), "0S1E");
  EXPECT_FALSE(Input::PointerUp()) << "only the first finger is the pointer";
  InputQueue::FingerUp(InputQueue::kMouse, {20, 10});
  Step();
  EXPECT_EQ(Fingers(), "0E");
  EXPECT_TRUE(Input::PointerUp());
}

TEST_F(InputTest, EventsComeInOrder) {
  Object& canvas = Show("<object name='Board' at='300,0'/><object name='Toy'><FadeGroup/></object>");
  Watch(canvas.At("Board"), "all");
  Watch(canvas.At("Toy"), "all");

  // A move of 3 is too short for a drag and still ends in a click. The move of 30 below begins a
  // drag and reports its first drag event in the same step.
  Slide({0, 0}, {3, 0});
  Up({3, 0});
  EXPECT_EQ(TakeNotes(), "Toy.enter Toy.down Toy.up Toy.click Toy.exit");

  Slide({0, 0}, {30, 0}, 1);
  EXPECT_EQ(TakeNotes(), "Toy.enter Toy.down Toy.begin Toy.drag");
  // Toy no longer blocks presses, yet the drag stays with it: it goes on receiving drag, up and
  // end while Board gets enter and drop.
  canvas.Get<FadeGroup>("Toy")->blocksPresses = false;
  MoveTo({300, 0});
  Up({300, 0});
  EXPECT_EQ(TakeNotes(), "Toy.exit Board.enter Toy.drag Toy.up Board.drop Toy.end Board.exit");

  Slide({300, 0}, {320, 0}, 1);
  TakeNotes();
  // Cancelling ends the press and the drag, but gives neither a drop nor a click.
  InputQueue::CancelAll();
  Step();
  EXPECT_EQ(TakeNotes(), "Board.up Board.end Board.exit");
}

TEST_F(InputTest, EventsBubbleWithTheirFactsAndPassThroughDecoration) {
  MainCamera().SetDisplaySize({2272, 1280});
  Object& canvas = Show(R"(
    <object name='Bin' at='-300,0'><Catcher/>
      <object name='Lion' at='300,0' size='0'><PointerEvents onDown='OnGrab' takesPresses='false'/>
        <object name='Tummy' at='64,0'><Image takesPresses='true'/></object>
      </object>
    </object>
    <object name='Hand' anchor='fill'><Image/></object>)");
  Watch(canvas.At("Bin/Lion"), "drag");
  Down({-500, 0}, 5);
  // Finger 5 is already down, so this one has id 1. Hand covers the whole canvas but does not take
  // presses, so the press falls through to Tummy and bubbles to Lion, whose onDown finds OnGrab on
  // its ancestor Bin.
  Down({64, 32}, 6);
  const Catcher& catcher = *canvas.Get<Catcher>("Bin");
  EXPECT_EQ(catcher.grabbed.hit->name, "Tummy");
  EXPECT_EQ(catcher.grabbed.fingerId, 1);
  // The display has two pixels for each canvas unit and its centre is at (1136, 640), so (64, 32)
  // becomes (1264, 704). In the world, 64 canvas units are one, which gives (1, 0.5).
  EXPECT_EQ(catcher.grabbed.position, Vec2(1264, 704));
  EXPECT_LT(Distance(catcher.grabbed.world, {1, 0.5f}), 0.001f);
  // Released far away without a move in between, so the drag and the drop both have to come out of
  // this step. What is dropped is Lion, although Tummy was hit.
  Up({-300, 0}, 6);
  EXPECT_EQ(catcher.caught, canvas.Find("Bin/Lion"));
}

TEST_F(InputTest, AWobblyTapClicksButASwipeOrACoveredReleaseDoesNot) {
  Object& canvas = Show("<object name='A'/><object name='Popup' size='0' active='false'><Blocker/></object>");
  Watch(canvas.At("A"), "click");
  const struct {
    Vec2 from, to;
    bool covered;
    const char* heard;
  } cases[] = {{{45, 0}, {80, 0}, false, "A.click"},
               {{-45, 0}, {45, 0}, false, "A.click"},
               {{45, 0}, {200, 0}, false, ""},
               {{0, 0}, {0, 0}, true, ""}};
  for (const auto& [from, to, covered, heard] : cases) {
    Slide(from, to);
    canvas.At("Popup").SetActive(covered);
    Up(to);
    EXPECT_EQ(TakeNotes(), heard) << to.x;
  }
}

TEST_F(InputTest, AnAncestorsDragEndsThePressOnAChildAndCanBeHandedOn) {
  Object& canvas = Show("<object name='Pager'><object name='List'><object name='Row'/></object></object>");
  Object& list = canvas.At("Pager/List");
  Watch(canvas.At("Pager"), "begin");
  Watch(list.At("Row"), "down up click");
  // Watch adds its noting handler first, so List.begin is written before this one hands the event
  // on and Pager notes its own.
  Watch(list, "begin end").onBeginDrag.Add(this, [&](const PointerEvent& event) {
    EXPECT_EQ(event.delta, Vec2(21, 0));
    SendToAncestors(list, PointerAction::BeginDrag, event);
  });
  Slide({0, 0}, {15, 0});
  Up({15, 0});
  EXPECT_EQ(TakeNotes(), "Row.down Row.up Row.click");
  // Four moves of 7: the drag begins at the third, with a delta of 21, while the 15 above stayed a
  // tap. Row is told of up at that moment, without a click.
  Slide({0, 0}, {28, 0}, 4);
  Up({28, 0});
  EXPECT_EQ(TakeNotes(), "Row.down Row.up List.begin Pager.begin List.end");
}

TEST_F(InputTest, HoverReachesOnlyThoseWhoAsk) {
  Object& canvas = Show("<object name='Card'><object name='Letter'/></object>");
  Watch(canvas.At("Card"), "enter exit");
  // Card listens for the same events but does not set hover, so a mouse with no button held leaves
  // it without any.
  Watch(canvas.At("Card/Letter"), "enter exit").hover = true;
  InputQueue::MouseMove(OnScreen({0, 0}));
  Step(2);
  InputQueue::MouseLeave();
  Step();
  EXPECT_EQ(TakeNotes(), "Letter.enter Letter.exit");
}

TEST_F(InputTest, AHandlerMayDestroyItsObjectOrThrow) {
  Object& canvas = Show("<object name='A'/><object name='B' at='200,0'/>");
  // The noting handler runs before the one that destroys A. After that, the rest of the slide and
  // the release must reach nothing.
  Watch(canvas.At("A"), "all").onDown.Add(this, [&](const PointerEvent&) { canvas.At("A").Destroy(); });
  Slide({0, 0}, {40, 0});
  Up({40, 0});
  EXPECT_EQ(TakeNotes(), "A.enter A.down");

  Watch(canvas.At("B"), "click").onDown.Add(this, [](const PointerEvent&) { throw Fault("slip"); });
  // The fault thrown on the way down is recorded and does not end the press, so the click still
  // follows.
  Tap(canvas.At("B"));
  EXPECT_EQ(TakeNotes(), "B.click");
  EXPECT_TRUE(Contains(Faults(), "slip"));
}

TEST_F(InputTest, TellsWhatCanBeTapped) {
  Object& canvas = Show(R"(
    <object name='Covered'><Button/></object>
    <object name='Half' at='60,0'><Button/><object name='Icon'><Image/></object></object>
    <object name='Lid' size='130'><HitArea/></object>
    <object name='Away' at='900,0'><Button/></object>
    <object name='Hidden' at='0,200' active='false'><Button/></object>
    <object name='Cloud' at='0,-200'><Image/></object>)");
  for (const char* name : {"Covered", "Away", "Hidden", "Cloud"})
    EXPECT_FALSE(FindTapPoint(canvas.At(name))) << name;
  // Icon has no button of its own, so a tap on it counts for Half.
  for (const char* name : {"Half", "Half/Icon"}) {
    EXPECT_EQ(TapTargetAt(FindTapPoint(canvas.At(name)).value()), canvas.Find("Half"));
  }
}

}  // namespace
}  // namespace tovin
