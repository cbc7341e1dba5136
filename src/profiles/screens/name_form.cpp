/*
 * Handles the name field shared by the add and rename popups. Typing, clearing and setting a name
 * all pass through OnTyped, which enables the confirm button and hides an old error. The owning
 * popup runs its store call through Saved and, if that fails, calls ShowErrorMsg, which works out
 * the reason from the name still in the field.
 */
#include "profiles/screens/name_form.h"

#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "localisation/text/texts.h"
#include "platform/files.h"
#include "profiles/store/documents.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr std::string_view kNotSaved = "txt_profileNotSaved";

// Called after a failed save. If the name is usable and free, the write itself must have been what
// failed.
std::string_view ProblemWith(const std::string& name, const std::string& renamed) {
  if (!IsSafeFileName(name)) return "txt_profileNameUnusable";
  return UserDataManager::IsNameAvailable(name, renamed) ? kNotSaved : "txt_profileNameTaken";
}

}  // namespace

TOVIN_COMPONENT(NameForm);

void NameForm::Describe(Schema& schema) {
  schema.Field("InputField", &NameForm::InputField)
      .Field("confirm", &NameForm::confirm_)
      .Field("ErrorMsg", &NameForm::ErrorMsg)
      .Handler("OnTyped", &NameForm::OnTyped)
      .Handler("OnClear", &NameForm::OnClear);
}

void NameForm::OnActivate() {
  // Through OnTyped this also disables the confirm button.
  SetName("");
  HideErrorMsg();
}

std::string NameForm::Name() const { return WithoutFormatCharacters(InputField->Value()); }

void NameForm::SetName(const std::string& name) {
  InputField->SetValue(name);
  OnTyped();
}

void NameForm::Focus() {
  KeyboardMode::Focus(InputField->Self());
  InputField->Edit();
}

bool NameForm::Saved(const std::function<bool()>& save) {
  const int before = FailedSaves();
  const bool saved = save();
  // Adds the difference: if the count of failed writes went from 4 to 6 during this save, 2 are
  // added.
  if (!saved) refusedSaves += FailedSaves() - before;
  return saved;
}

void NameForm::OnTyped() {
  // A name of spaces alone doesn't enable the button.
  confirm_->interactable = !Trim(Name()).empty();
  HideErrorMsg();
}

void NameForm::OnClear() {
  ClickSound::Play();
  SetName("");
  Focus();
}

bool NameForm::ShowErrorMsg(const std::string& renamed) {
  const std::string_view problem = ProblemWith(Name(), renamed);
  // A name that could not be saved was a good one: it stays, and so does the word why, until she types.
  const bool isNameAtFault = problem != kNotSaved;
  // Must come before the message is shown, since SetName hides it through OnTyped.
  if (isNameAtFault) SetName("");
  ShowText(*ErrorMsg, problem);
  ErrorMsg->Self().SetActive(true);
  Focus();
  // A hide still pending from an earlier error would cut this message short.
  CancelCall(&NameForm::HideErrorMsg);
  if (isNameAtFault) CallAfter(kErrorSeconds, &NameForm::HideErrorMsg);
  return isNameAtFault;
}

void NameForm::HideErrorMsg() { ErrorMsg->Self().SetActive(false); }

}  // namespace tovin
