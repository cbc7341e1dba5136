/*
 * Drives the UI controls with simulated fingers, mouse, wheel and keys, and checks what they
 * report and how they look. A test builds a canvas from markup, attaches handlers that append to
 * the shared notes, acts, and compares TakeNotes with the expected words in order. Since each
 * comparison covers what was noted since the last one, an unexpected event shows up as an extra
 * word. Keys steer the selection only after Selection::SetNavigation(true).
 */
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/scroll/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

class ControlsTest : public PointerTest {
 protected:
  void NoteClicks(Object& root) {
    for (const Ref<Button>& button : root.GetAllInChildren<Button>()) {
      // The Ref is captured by value because the loop variable is gone by the time of a click.
      // Only buttons that exist at this call are heard; ones created later stay silent.
      button->onClick.Add(this, [this, button] { notes.push_back(button->Self().name); });
    }
  }
  void NoteChanges(Object& root) {
    for (const Ref<Toggle>& toggle : root.GetAllInChildren<Toggle>()) {
      toggle->onChange.Add(
          this, [this, toggle](bool on) { notes.push_back(toggle->Self().name + (on ? "+" : "-")); });
    }
  }
  static std::string Selected() { return Selection::Current() ? Selection::Current()->name : ""; }

  // Ten rows of 100 in a view 300 high.
  Object& ShowList(const std::string& fields = "") {
    // The content grows to 1000, which leaves 700 to scroll. Its anchored y runs from 0 at the top
    // to 700 at the bottom, while the view's Position().y runs from 1 down to 0.
    return Show(
        R"(<object name='List' size='300'><RectMask/><ScrollView content='Content' verticalBar='Bar' )" +
        fields + R"(/>
        <object name='Content' anchor='fill-top' pivot='top'><VerticalLayout/><SizeFitter height='true'/>
          <repeat count='10'><object name='Row{i}'><Button/></object></repeat>
        </object>
      </object>
      <object name='Bar' at='200,0' size='20,200'><Scrollbar handle='Handle' direction='up'/>
        <object name='Handle' anchor='fill'/>
      </object>)");
  }
};

TEST_F(ControlsTest, AButtonShowsItsPressAndLeavesItsScaleAlone) {
  Object& canvas =
      Show("<object name='Go' scale='2'><Button face='Face'/><object name='Face'><Image/></object></object>");
  Object& face = canvas.At("Go/Face");
  Down({0, 0});
  EXPECT_LT(face.Get<Image>()->stateTint.r, 0.9f);
  EXPECT_LT(face.anchoredPosition.y, 0);
  EXPECT_EQ(canvas.At("Go").scale, Vec2(2, 2));
  // The copy is taken while Face is displaced by the press. It must still settle at the resting
  // place instead of adopting the pressed offset as its own.
  Object& copy = canvas.At("Go").Copy(canvas);
  Up({0, 0});
  Pass(0.2f);
  EXPECT_EQ(face.Get<Image>()->stateTint, palette::kWhite);
  EXPECT_EQ(face.anchoredPosition, Vec2());
  EXPECT_EQ(copy.At("Face").anchoredPosition, Vec2());

  copy.Destroy();
  Down({0, 0});
  // The release comes while the button is inactive, so deactivation itself has to end the press;
  // otherwise the button would come back still held down.
  canvas.SetActive(false);
  Up({0, 0});
  canvas.SetActive(true);
  EXPECT_FALSE(canvas.Get<Button>("Go")->IsPressed());
}

TEST_F(ControlsTest, ADisabledButtonPassesTapsOnAndALockedOneSwallowsThem) {
  Object& canvas =
      Show("<object name='Outer'><Button/><object name='Inner'><Button/><FadeGroup/></object></object>");
  NoteClicks(canvas);
  Button& inner = *canvas.Get<Button>("Outer/Inner");
  Tap({0, 0});
  // Four taps give two notes. Inner clicks at first, then swallows the tap both when it is not
  // interactable itself and when its FadeGroup is not. Once the component is disabled, the tap
  // reaches Outer.
  inner.interactable = false;
  Tap({0, 0});
  inner.interactable = true;
  inner.Self().Get<FadeGroup>()->interactable = false;
  Tap({0, 0});
  inner.SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "Inner Outer");
}

TEST_F(ControlsTest, KeysFollowLinksOrPositionsWhileNavigationIsOn) {
  Object& canvas = Show(R"(
    <object name='Covered' at='150,0'><Button/></object>
    <object name='Popup' size='0'><Blocker/>
      <object name='A'><Button/></object>
      <object name='Askew' at='250,250'><Button/></object>
      <object name='B' at='300,0'><Button right='A'/></object>
    </object>)");
  NoteClicks(canvas);
  canvas.Get<Button>("Popup/A")->Select();
  Press(Key::Right);
  Press(Key::Return);
  EXPECT_EQ(Selected(), "A");

  Selection::SetNavigation(true);
  // From A, Right skips Covered, which is nearer but lies behind the Blocker. Up from B goes
  // nowhere although Askew is above it, because B names a link and is then steered by links alone.
  // A has no links, so Up finds Askew by its position.
  for (const auto& [key, selected] :
       {std::pair{Key::Right, "B"}, {Key::Up, "B"}, {Key::Right, "A"}, {Key::Up, "Askew"}}) {
    Press(key);
    EXPECT_EQ(Selected(), selected);
  }
  Press(Key::Space);
  EXPECT_EQ(TakeNotes(), "Askew");
  Tap({-400, 0});
  EXPECT_EQ(Selected(), "");
}

TEST_F(ControlsTest, TogglesTellOfChangesOnlyAndMayBeSetFromTheirHandlers) {
  Object& canvas = Show(R"(<object name='T'><Toggle onGraphic='On' offGraphic='Off'/>
    <object name='On'/><object name='Off'/></object>)");
  NoteChanges(canvas);
  Toggle& toggle = *canvas.Get<Toggle>("T");
  EXPECT_FALSE(canvas.At("T/On").IsActive());
  toggle.SetOn(false);
  toggle.SetOn(true);
  toggle.SetOn(true);
  // This handler is added after the noting one, so T- is written before it switches the toggle on
  // again and causes T+. The nested SetOn(true) inside that second call changes nothing, which
  // ends the recursion.
  toggle.onChange.Add(this, [&](bool) { toggle.SetOn(true); });
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "T+ T- T+");
  EXPECT_TRUE(canvas.At("T/On").IsActive() && !canvas.At("T/Off").IsActive());
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
  Object& canvas = Show(R"(<ToggleGroup/><object name='A'><Toggle isOn='true'/></object>
    <object name='B' at='200,0'><Toggle/></object>)");
  NoteChanges(canvas);
  // A is already on, and a group does not let its toggle be tapped off, so this tap leaves no
  // note.
  Tap({0, 0});
  Tap({200, 0});
  EXPECT_EQ(TakeNotes(), "A- B+");

  Toggle& b = *canvas.Get<Toggle>("B");
  // When A is tapped, B hears that it is off and at once turns itself on again. A was already on
  // by then, so it reports A-, and its own A+ is never told because it no longer holds.
  b.onChange.Add(this, [&](bool) { b.SetOn(true); });
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "B- A- B+");
  EXPECT_EQ(canvas.Get<ToggleGroup>()->Current(), &b);
}

TEST_F(ControlsTest, ASliderFollowsFingerAndKeys) {
  Object& canvas =
      Show(R"(<object name='S' size='400,40'><Slider fill='Fill' handle='Knob' max='8' wholeNumbers='true'/>
    <object name='Fill' anchor='fill'/><object name='Knob' size='40'/></object>)");
  canvas.Get<Slider>("S")->onChange.Add(this,
                                        [this](float value) { notes.push_back(fmt::format("{}", value)); });
  // The track runs from -200 to 200, 50 for each whole value. At -90 the value is 110 / 50 = 2.2,
  // rounded to 2, and -95 gives 2.1, also 2, so the small move is not reported. Moving to 500 is
  // held at 8.
  Down({-90, 0});
  MoveTo({-95, 0});
  MoveTo({500, 100});
  Up({500, 100});
  Selection::SetNavigation(true);
  // The press has already selected the slider, so the key reaches it without a Select call. At 7
  // the fill is 7 / 8 of 400 and the knob stands at -200 + 350.
  Press(Key::Left);
  EXPECT_EQ(TakeNotes(), "2 8 7");
  EXPECT_EQ(canvas.At("S/Fill").Size(), Vec2(350, 40));
  EXPECT_EQ(canvas.At("S/Knob").LocalPosition(), Vec2(150, 0));
}

TEST_F(ControlsTest, AListFollowsOneFingerGlidesAndSpringsBack) {
  Object& canvas = ShowList();
  NoteClicks(canvas);
  ScrollView& view = *canvas.Get<ScrollView>("List");
  // A reference, so later reads of top see the content's current place; released below is a copy
  // taken at one moment.
  const float& top = view.content->anchoredPosition.y;
  EXPECT_EQ(view.Position().y, 1);

  // The first move of 30 only starts the drag and does not scroll. The second finger is ignored,
  // so the first one's way from -70 to 30 gives the 100 expected below.
  Slide({0, -100}, {0, -70}, 1);
  Down({100, 0}, 1);
  MoveTo({100, -100}, 1);
  Up({100, -100}, 1);
  MoveTo({0, 30});
  EXPECT_NEAR(top, 100, 0.01);
  Pass(0.5f);
  Up({0, 30});
  Pass(1);
  EXPECT_NEAR(top, 100, 0.01) << "a finger at rest throws nothing";

  Slide({0, -100}, {0, 0});
  Up({0, 0});
  const float released = top;
  Pass(3);
  EXPECT_GT(top, released + 150);
  EXPECT_EQ(view.velocity, Vec2());

  view.SetVerticalPosition(1);
  // The finger goes 440 beyond the top, but the content gives way by only 50 to 150, and it
  // springs back after the release.
  Slide({0, 140}, {0, -300});
  EXPECT_TRUE(top < -50 && top > -150) << top;
  Up({0, -300});
  Pass(2);
  EXPECT_EQ(view.Position().y, 1);
  EXPECT_EQ(TakeNotes(), "");
  // The centre of the view is 150 below its top edge, inside the second row. The drags before it
  // left no clicks in the notes.
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "Row2");
}

TEST_F(ControlsTest, ListWheelAndBarAgree) {
  Object& canvas = ShowList("elastic='false'");
  ScrollView& view = *canvas.Get<ScrollView>("List");
  Scrollbar& bar = *canvas.Get<Scrollbar>("Bar");
  view.onChange.Add(this, [this](Vec2 position) { notes.push_back(fmt::format("{:.2f}", position.y)); });
  EXPECT_NEAR(canvas.At("Bar/Handle").Size().y, 60, 0.01);

  InputQueue::MouseMove(OnScreen({0, 0}));
  // The notch up at the top of the list changes nothing and is not reported. Two notches down
  // scroll 140 of 700, which leaves 0.8.
  for (const float notches : {1, -2}) {
    InputQueue::Wheel({0, notches});
    Step(2);
  }
  EXPECT_NEAR(bar.Value(), 0.8, 0.001);
  // The handle is 60 long in a bar of 200, so it travels 140. Dragging it down by 70 takes off
  // 0.5, from 0.8 to 0.3. List and bar move each other, yet each change is noted once.
  Slide({200, 50}, {200, -20}, 1);
  Up({200, -20});
  bar.SetValue(0);
  Step(2);
  EXPECT_EQ(TakeNotes(), "0.80 0.30 0.00");

  // Child(0) is a new row each time only because Destroy takes the row out of its parent at once.
  // The two rows left are 200 high and fit the view, so the content returns to the top and the bar
  // hides.
  for (int row = 0; row < 8; ++row) view.content->Child(0).Destroy();
  Step();
  EXPECT_NEAR(view.content->anchoredPosition.y, 0, 0.01);
  EXPECT_FALSE(bar.Self().IsActive());
}

TEST_F(ControlsTest, AListCanBePlacedAsItIsFilledAndWhileScaledToNothing) {
  Object& list = ShowList().At("List");
  Object& content = list.At("Content");
  list.scale = {};
  content.Child(0).Copy(content);
  // No frame has passed since the eleventh row was added, so the position has to count it before
  // the next layout: 1100 - 300 = 800, where the old height would give 700.
  list.Get<ScrollView>()->SetVerticalPosition(0);
  Pass(0.5f);
  EXPECT_NEAR(content.anchoredPosition.y, 800, 0.01);
}

TEST_F(ControlsTest, ATextFieldEditsUnicodeAndEndsBeforeTheConfirmClick) {
  Object& canvas =
      Show(R"(<object name='Field' size='400,80'><TextField label='Text' placeholder='Hint' limit='5'/>
      <object name='Text' anchor='fill'><Text align='left'/></object><object name='Hint'/></object>
    <object name='Confirm' at='0,-200'><Button/></object>)");
  NoteClicks(canvas);
  TextField& field = *canvas.Get<TextField>("Field");
  field.onEndEdit.Add(this, [this](const std::string& text) { notes.push_back(text); });
  InputQueue::Type("unheard");
  Tap({0, 0});
  EXPECT_TRUE(canvas.At("Field/Hint").IsActive() && canvas.At("Field/Text/Caret").IsActive());

  // The line break is dropped, leaving three characters, and Left puts the caret before the last.
  // Backspace removes the whole two-byte letter. Of the next five characters only three fit, since
  // the limit of 5 counts characters and not bytes.
  InputQueue::Type("Zö\nЯ");
  Press(Key::Left);
  Press(Key::Backspace);
  InputQueue::Type("oëx!!");
  Step();
  EXPECT_EQ(field.label->text, "ZoëxЯ");
  EXPECT_FALSE(canvas.At("Field/Hint").IsActive());
  // A tap at the left edge puts the caret before the first letter, which Delete then removes.
  Tap({-199, 0});
  Press(Key::Delete);
  InputQueue::Type("J");
  Tap(canvas.At("Confirm"));
  EXPECT_EQ(TakeNotes(), "JoëxЯ Confirm");

  field.Select();
  InputQueue::KeyDown(Key::Return);
  Step();
  // Return has just ended the edit. Submitting the same field straight afterwards must neither
  // reopen it nor report the text a second time.
  Selection::Submit(field.Self());
  EXPECT_FALSE(TextField::AnyEditing());
  EXPECT_EQ(TakeNotes(), "JoëxЯ");
}

TEST_F(ControlsTest, ADropdownOpensItsListOverEverythingAndReselectsItself) {
  Object& canvas = Show(R"(<object name='Names' at='0,200' size='300,60'>
      <PointerEvents/><Dropdown caption='Label' list='Template' options='Ann,Bo,Cy'/>
      <object name='Label'><Text/></object>
      <object name='Template' active='false' anchor='fill-bottom' pivot='top' size='0,300'>
        <ScrollView content='Content' viewport='Viewport'/>
        <object name='Viewport' anchor='fill'><RectMask/><object name='Content' anchor='fill-top' pivot='top'>
          <object name='Item' anchor='fill-top' size='0,60'><Toggle/><object name='Item Label'><Text/></object></object>
        </object></object>
      </object>
    </object>
    <object name='Behind' at='0,-100' size='1000,500'><Button/></object>)");
  NoteClicks(canvas);
  Object& names = canvas.At("Names");
  Dropdown& dropdown = *names.Get<Dropdown>();
  // The options start at child 1 of the content, so item(2) is the second one, Bo. The list must
  // be open when this is called, which the click handler below relies on.
  const auto item = [&](int child) -> Object& {
    return names.At("Dropdown List/Viewport/Content").Child(child);
  };
  dropdown.onChange.Add(this, [&](int value) { notes.push_back(std::to_string(value)); });
  names.Get<PointerEvents>()->onClick.Add(
      this, [&](const PointerEvent&) { notes.push_back(item(2).Get<Text>("Item Label")->text); });
  dropdown.onSelect.Add(this, [this] { notes.push_back("selected"); });

  Tap(names);
  EXPECT_EQ(TakeNotes(), "selected Bo");
  // Three options of 60 make the list 180 high, less than the template's 300. It hangs from the
  // bottom of Names at y = 170, so the tap at 20 falls on the third, Cy.
  EXPECT_NEAR(names.At("Dropdown List").Size().y, 180, 0.01);
  Tap({0, 20});
  EXPECT_EQ(TakeNotes(), "2 selected");
  EXPECT_EQ(dropdown.caption->text, "Cy");
  Pass(0.2f);
  EXPECT_FALSE(names.Find("Dropdown List"));

  dropdown.Open();
  // This point lies outside the list and over Behind, but the tap only closes the list: Behind
  // notes no click, and the selection returns to the dropdown.
  Tap({400, -200});
  EXPECT_EQ(TakeNotes(), "selected");

  Selection::SetNavigation(true);
  // Return opens the list at the current option Cy, Up moves to Bo and Return picks it, giving
  // index 1.
  for (const Key key : {Key::Return, Key::Up, Key::Return}) Press(key);
  EXPECT_EQ(TakeNotes(), "1 selected");
  EXPECT_FALSE(dropdown.IsOpen());
}

}  // namespace
}  // namespace tovin
