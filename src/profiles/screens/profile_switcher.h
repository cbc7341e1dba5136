#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/input/selection.h"
#include "engine/scene/component.h"

namespace tovin {

class Dropdown;

// The home screen's drop-down of children. Choosing another child only asks the grown-up gate.
class ProfileSwitcher : public Component, public ClickHandler, public SubmitHandler {
 public:
  static constexpr const char* kListName = "Dropdown List";

  static inline Ref<ProfileSwitcher> Instance;

  static void Describe(Schema& schema);
  // The active child first, then the others, oldest first.
  void LoadUserName();

  // The gate's report. It may have destroyed the home screen by then, so these need no switcher.
  static void OnSuccessfulPasswordMatch();
  static void OnWrongPassword();

  void OnPointerClick(const PointerEvent&) override { OnListOpened(); }
  void OnSubmit() override { OnListOpened(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { LoadUserName(); }
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

  void OnListOpened();
  void OnDropDown_UserChange(int userIndex);
  void OnBlackBgClick();
  static bool PopDropDown();

  std::vector<std::string> names_;  // As stored, in the order of the options.
  Ref<Dropdown> DropDownBtn;
  Ref<Object> Img_BlackBG;
};

}  // namespace tovin
