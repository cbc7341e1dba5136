#pragma once

#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"

namespace tovin {

class Text;

// One line that the user types. Editing begins when it is pressed, selected or submitted, and ends with
// return or when it is deselected: so onEndEdit comes before the click on a confirm button.
//   <TextField label="Text" placeholder="Hint" limit="20" onChange="OnTyped" onEndEdit="OnNamed"/>
class TextField : public Selectable, public SubmitHandler, public TypingHandler {
 public:
  Ref<Text> label;                      // Shows the words, shrinking them to fit, and holds the caret.
  Ref<Object> placeholder;              // Active while there are none.
  int limit = 0;                        // In code points; 0 is no limit.
  Signal<const std::string&> onChange;  // Raised on every change, from code too.
  Signal<const std::string&> onEndEdit;

  TextField() { pressedTint = palette::kWhite; }
  static void Describe(Schema& schema);

  const std::string& Value() const { return value_; }
  void SetValue(std::string_view value);
  // Selects it and begins editing.
  void Edit();
  void EndEdit();
  static bool AnyEditing() { return Selection::IsTyping(); }

  bool IsEditing() const override { return editing_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnSubmit() override;
  void OnKeystroke(const Keystroke& stroke) override;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnLayout() override { ShowCaret(); }
  void TakeEditorText();
  void ShowValue();
  void ShowCaret();

  std::string value_;
  LineEditor editor_;
  Ref<Object> caret_;
  bool editing_ = false;
  double lastActivity_ = 0;
  int64_t endedInFrame_ = -1;
};

}  // namespace tovin
