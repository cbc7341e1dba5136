#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class Button;
class Text;
class TextField;

// The name field, confirm button and error message that the add and rename popups share.
class NameForm : public Component {
 public:
  static constexpr float kErrorSeconds = 1.3f;

  static void Describe(Schema& schema);

  // As typed, less the characters that show as nothing.
  std::string Name() const;
  void SetName(const std::string& name);
  void Focus();
  // Says why the store refused the name, as `renamed`'s if given: for a moment, emptying the field, if the
  // name was at fault, or else until the field changes.
  void ShowErrorMsg(const std::string& renamed = "");

 private:
  void OnActivate() override;
  void OnTyped();
  void OnClear();
  void HideErrorMsg();

  Ref<TextField> InputField;
  Ref<Button> confirm_;
  Ref<Text> ErrorMsg;
};

}  // namespace tovin
