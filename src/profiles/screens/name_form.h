#pragma once

#include <functional>
#include <string>

#include "engine/core/run.h"
#include "engine/scene/component.h"

namespace tovin {

class Button;
class Text;
class TextField;

// The name field, confirm button and error message that the add and rename popups share.
class NameForm : public Component {
 public:
  static constexpr float kErrorSeconds = 1.3f;
  // The writes that the disk refused in the saves the form has told of, which FailedSaves counts too.
  static int RefusedSaves() { return refusedSaves; }

  static void Describe(Schema& schema);

  // As typed, less the characters that show as nothing.
  std::string Name() const;
  void SetName(const std::string& name);
  void Focus();
  // Runs a save of the typed name; the writes that a failed one had refused are the form's to tell of.
  static bool Saved(const std::function<bool()>& save);
  // Says why the store refused the name, as `renamed`'s if given: for a moment, emptying the field, if the
  // name was at fault, or else until the field changes. True if the name was at fault.
  bool ShowErrorMsg(const std::string& renamed = "");

 private:
  static inline int& refusedSaves = PerRun(0);

  void OnActivate() override;
  void OnTyped();
  void OnClear();
  void HideErrorMsg();

  Ref<TextField> InputField;
  Ref<Button> confirm_;
  Ref<Text> ErrorMsg;
};

}  // namespace tovin
