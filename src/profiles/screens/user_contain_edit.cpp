/*
 * Runs one child's row, whose object name is her stored name and so the key for the store calls.
 * Switching the toggle on makes her the active child, loads what is hers and then tells the
 * listeners. The edit and delete buttons only open a popup; a rename comes back through
 * RenameChildPopup's event, on which the row renames its own object.
 */
#include "profiles/screens/user_contain_edit.h"

#include "app/audio/click_sound.h"
#include "app/settings/child_settings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "profiles/records/child_records.h"
#include "profiles/screens/add_user.h"
#include "profiles/screens/row_popups.h"
#include "profiles/screens/shown_name.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr Colour kActiveNameColour{1, 16 / 255.f, 0};
constexpr Colour kOtherNameColour{0, 0, 0};

}  // namespace

TOVIN_COMPONENT(UserContainEdit);

void UserContainEdit::Describe(Schema& schema) {
  schema.Field("toggle", &UserContainEdit::toggle)
      .Field("label", &UserContainEdit::label_)
      .Handler("OnBoolChange", &UserContainEdit::OnBoolChange)
      .Handler("OnEditBtnClicked", &UserContainEdit::OnEditBtnClicked)
      .Handler("DeleteUserAndData", &UserContainEdit::DeleteUserAndData);
}

void UserContainEdit::OnActivate() {
  ShowName(*label_, Self().name);
  RenameChildPopup::OnEditUserDetails.Add(this, &UserContainEdit::OnRenamed);
}

void UserContainEdit::OnFirstFrame() {
  // True only around the switch below, so that listeners can tell the list's own setting up from a
  // tap. For a child just added it stays false, and her row counts as a real change.
  isFromStart = !AddUser::ChildJustAdded();
  SwitchOnIfActive();
  isFromStart = false;
}

void UserContainEdit::SwitchOnIfActive() {
  if (Self().name == UserDataManager::ActiveName()) toggle->SetOn(true);
}

// The list's toggle group turns the other rows off, and keeps this one on until another takes over.
void UserContainEdit::OnBoolChange(bool isOn) {
  label_->colour = isOn ? kActiveNameColour : kOtherNameColour;
  if (!isOn) return;
  ClickSound::Play();
  // This comes first because it sets the active child, whose settings and records are loaded next.
  // The event goes last, since its listeners count on both.
  UserDataManager::SwitchTo(Self().name);
  ChildSettings::Load();
  ChildRecords::OnUserChangeFromMainScreen();
  OnChangeUser(Self().name, isFromStart);
}

void UserContainEdit::OnEditBtnClicked() {
  ClickSound::Play();
  if (const Ref<Object> popup = AddUser::Instance->OpenRowPopup("UpdateUser"))
    popup->Get<RenameChildPopup>()->OldName = Self().name;
}

void UserContainEdit::DeleteUserAndData() {
  ClickSound::Play();
  // The last child cannot be deleted, so no popup opens for her; OnDeleteXml keeps the same limit.
  if (UserDataManager::CheckUsersCount() < 2) return;
  if (const Ref<Object> popup = AddUser::Instance->OpenRowPopup("DeleteUser"))
    popup->Get<DeleteChildPopup>()->AskAbout(Self());
}

void UserContainEdit::OnRenamed(const std::string& newXmlName, const std::string& OldXmlName) {
  // The event goes to the other rows too, and only the one still bearing the old name takes the
  // new one.
  if (Self().name != OldXmlName) return;
  Self().name = newXmlName;
  ShowName(*label_, newXmlName);
}

}  // namespace tovin
