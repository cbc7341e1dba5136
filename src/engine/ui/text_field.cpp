/*
 * Passes presses and keystrokes to a line editor and copies its text to the label. Typing and
 * SetValue both go through TakeEditorText, which shows and reports only a real change. Edit and
 * EndEdit switch editing_, which lets keystrokes in and the caret blink.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kCaretShareOfLine = 0.7f;
constexpr double kBlinkSeconds = 1.1;

}  // namespace

TOVIN_COMPONENT(TextField);

void TextField::Describe(Schema& schema) {
  Selectable::Describe(schema);
  schema.Field("label", &TextField::label)
      .Field("placeholder", &TextField::placeholder)
      .Field("limit", &TextField::limit)
      .Field("value", &TextField::value_)
      .Field("onChange", &TextField::onChange)
      .Field("onEndEdit", &TextField::onEndEdit);
}

void TextField::OnCreate() {
  // The template's value passes through the editor with the limit, and raises no onChange.
  editor_.Set(value_, limit);
  value_ = editor_.Text();
  ShowValue();
}

void TextField::OnDeactivate() {
  Selectable::OnDeactivate();
  // Cleared without EndEdit, so this raises no onEndEdit, and a deselect that follows finds
  // nothing to end.
  editing_ = false;
  ShowCaret();
}

void TextField::SetValue(std::string_view value) {
  editor_.Set(value, limit);
  TakeEditorText();
}

void TextField::Edit() {
  if (!IsUsable()) return;
  // Only a new edit puts the caret at the end. Select can lead back here through OnSelect, which
  // then finds editing_ set and leaves the caret alone.
  if (!std::exchange(editing_, true)) editor_.Press(Key::End);
  lastActivity_ = Clock::Now();
  Select();
}

void TextField::EndEdit() {
  if (!std::exchange(editing_, false)) return;
  endedInFrame_ = Clock::Frame();
  ShowCaret();
  // A copy, since a handler may call SetValue while it still reads its argument.
  onEndEdit(std::string(value_));
}

void TextField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Edit();
  if (!editing_ || !label) return;
  // Comes after Edit, which may have sent the caret to the end. The index counts bytes and the
  // caret code points, so a two-byte letter before the finger counts once.
  editor_.MoveCaret(ToCodePoints(value_.substr(0, label->IndexAt(event.LocalTo(label->Self())))).size());
}

void TextField::OnSelect() {
  Edit();
  Selectable::OnSelect();
}

void TextField::OnDeselect() {
  EndEdit();
  Selectable::OnDeselect();
}

// The return key that ends an edit must not begin the next.
void TextField::OnSubmit() {
  if (endedInFrame_ != Clock::Frame()) Edit();
}

void TextField::OnKeystroke(const Keystroke& stroke) {
  if (!editing_) return;
  if (stroke.key == Key::Return || stroke.key == Key::KeypadEnter || !IsUsable()) return EndEdit();
  // Up and Down leave the field for a neighbour, while Left and Right go on to the editor.
  if (Selection::Navigation() && stroke.key == Key::Up) return OnMove(Side::Up);
  if (Selection::Navigation() && stroke.key == Key::Down) return OnMove(Side::Down);
  lastActivity_ = Clock::Now();
  editor_.Press(stroke.key);
  editor_.Insert(stroke.text, limit);
  TakeEditorText();
}

void TextField::TakeEditorText() {
  const std::string text = editor_.Text();
  if (std::exchange(value_, text) == text) return;
  ShowValue();
  onChange(text);
}

void TextField::ShowValue() {
  if (placeholder) placeholder->SetActive(value_.empty());
  if (!label) return;
  label->text = value_;
  label->richText = label->wrap = label->centreLetter = false;
}

void TextField::ShowCaret() {
  // Lit for the first half of each 1.1 seconds since the last activity: at 0.5 it shows, at 0.6
  // not, at 1.2 again. A keystroke restarts the count, so the caret stays lit during steady
  // typing.
  const bool lit = editing_ && std::fmod(Clock::Now() - lastActivity_, kBlinkSeconds) < kBlinkSeconds / 2;
  if (lit && label && !caret_) {
    caret_ = Object::Create("Caret", label->Self());
    caret_->Add<Image>().colour = label->colour;
  }
  if (!caret_) return;
  caret_->SetActive(lit);
  if (!lit) return;
  const Rect place = label->CaretAt(editor_.TextBefore(editor_.Caret()).size());
  caret_->sizeDelta = {kCaretWidth, place.size.y * kCaretShareOfLine};
  caret_->SetLocalPosition(place.Centre());
}

}  // namespace tovin
