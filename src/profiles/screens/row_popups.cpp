/*
 * Runs the popups that rename and delete a child. Each goes on the StackManager stack at its first
 * frame and leaves by StackManager::close(), from the back button or once its work is done. The
 * row that opens a popup hands it the stored name or the row object right after spawning it. The
 * handlers ask UserDataManager to change the store first, and alter the list only after that has
 * succeeded.
 */
#include "profiles/screens/row_popups.h"

#include "app/audio/click_sound.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "localisation/text/texts.h"
#include "profiles/screens/add_user.h"
#include "profiles/screens/name_form.h"
#include "profiles/screens/profile_switcher.h"
#include "profiles/screens/shown_name.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kCloseAfterRenameSeconds = 0.6f;

}  // namespace

// One of the two popups of a child's row, which share RowPopup.
TOVIN_COMPONENT(RenameChildPopup);
// One of the two popups of a child's row, which share RowPopup.
TOVIN_COMPONENT(DeleteChildPopup);

void RowPopup::Describe(Schema& schema) {
  schema.Handler("OnBackButtonPressed", &RowPopup::OnBackButtonPressed);
}
void RowPopup::OnFirstFrame() { StackManager::Push(Self()); }

void RowPopup::OnDeactivate() {
  if (AddUser::Instance) AddUser::Instance->DoAddbtnVisible();
}

void RowPopup::OnBackButtonPressed() {
  ClickSound::Play();
  StackManager::close();
}

void RenameChildPopup::Describe(Schema& schema) {
  RowPopup::Describe(schema);
  schema.Field("form", &RenameChildPopup::form_).Handler("OnSaveBtnClick", &RenameChildPopup::OnSaveBtnClick);
}

// OldName has to be set before this runs; UserContainEdit does so as soon as the popup is spawned.
// The form gets the shown name, while OldName keeps the stored one for the store call.
void RenameChildPopup::OnFirstFrame() {
  // This override replaces RowPopup's, which puts the popup on the stack that
  // StackManager::close() works on.
  RowPopup::OnFirstFrame();
  form_->SetName(ShownName(OldName));
  form_->Focus();
}

Routine RenameChildPopup::OnSaveBtnClick() {
  ClickSound::Play();
  const std::string newName = form_->Name();
  if (NameForm::Saved([&] { return UserDataManager::OnEditUserDetails(newName, OldName); })) {
    AddUser::kHasNamedChild.Set(1);
    // Passes on the old name and replaces it in one step. Renaming "Ann" to "Anna" sends ("Anna",
    // "Ann") and leaves OldName as "Anna", the name that the store holds from now on.
    OnEditUserDetails(newName, std::exchange(OldName, newName));
    if (ProfileSwitcher::Instance) ProfileSwitcher::Instance->LoadUserName();
    form_->SetName("");
    co_await Seconds(kCloseAfterRenameSeconds);
  } else if (form_->ShowErrorMsg(OldName)) {
    co_await Seconds(NameForm::kErrorSeconds);
  } else {
    co_return;  // The grown-up may free some room and try again: the name she typed waits with the reason.
  }
  StackManager::close();
}

void DeleteChildPopup::Describe(Schema& schema) {
  RowPopup::Describe(schema);
  schema.Field("question", &DeleteChildPopup::question_)
      .Handler("OnYesBtnClick", &DeleteChildPopup::OnYesBtnClick);
}

void DeleteChildPopup::AskAbout(Object& row) {
  ObjToDelete = row;
  ShowText(*question_, "txtDeleteProfileConfirm", ShownName(row.name));
}

void DeleteChildPopup::OnYesBtnClick() {
  if (!ObjToDelete) return;
  ClickSound::Play();
  // The store refuses the last child, a name it does not list, and a change it cannot write. The
  // popup then stays open with the reason in place of the question, and the row stays in the list.
  if (!UserDataManager::OnDeleteXml(ObjToDelete->name)) return ShowText(*question_, "txt_profileNotSaved");
  AddUser::Instance->RemoveRow(*ObjToDelete);
  StackManager::close();
}

}  // namespace tovin
