/*
 * Declares a Component that shares one set of referenced objects and labels among its private
 * methods. Outside code can call only Describe by name; the lifecycle overrides, button handlers
 * and refresh methods are private.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

// Forward declarations are enough, because this header names both types only as the argument of
// Ref.
class Text;
class Toggle;

// The settings tab: the active child's switches, and the rows that open the other grown-up screens.
class SettingsTab : public Component {
 public:
  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  Ref<Toggle> SwitchOf(std::string_view row) const;
  void SetAllButtons();
  void BindSwitches();
  void IsShowCharAnimOnStart(bool isOn);

  void OnActionButtonPressed(std::string ButtonName);
  void spawnHideMainScreenButtonPopUp();
  void spawnGrownUPScreenModifyPopUp();
  void OnVideoButtonPressed();
  void SetDisable();
  void InviteToShareNowAndThen();
  void OpenShareInvitation();

  void OnUserChange(const std::string& profileName, bool isSettingUp);
  void ShowActiveChild();
  void ShowChildName();
  void SetLanguageTexts();

  Ref<Object> OptionsPanel, phonicContainer, addLabel_;
  Ref<Text> userName_, systemLangTitle, textCurrentLangEng, TextCurrentLangLocal;
};

}  // namespace tovin
