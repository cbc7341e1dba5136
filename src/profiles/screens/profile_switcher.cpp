/*
 * Lets a grown-up change the active child from a drop-down on the home screen. Opening the list
 * puts it on the screen stack and dims the rest; picking a name stores it and opens a gate screen.
 * The gate's answer comes back through OnSuccessfulPasswordMatch, which switches the child and
 * reloads what depends on her, or OnWrongPassword, which puts the old name back. The waiting name
 * is shared rather than held by the instance, so the answer can be handled even if the switcher
 * has gone.
 */
#include "profiles/screens/profile_switcher.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "localisation/locale_manager.h"
#include "profiles/records/child_records.h"
#include "profiles/screens/shown_name.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.5f;

// The child who waits for the gate.
std::string& childAwaitingGate = PerRun<std::string>();
constexpr Colour kCurrentNameColour{14 / 255.f, 61 / 255.f, 133 / 255.f};
constexpr const char* kGateFolder = "UIScreens";
constexpr const char* kGate = "GrownUPScreenForUserSelect";

}  // namespace

TOVIN_COMPONENT(ProfileSwitcher);

void ProfileSwitcher::Describe(Schema& schema) {
  schema.Field("DropDownBtn", &ProfileSwitcher::DropDownBtn)
      .Field("Img_BlackBG", &ProfileSwitcher::Img_BlackBG)
      .Handler("OnDropDown_UserChange", &ProfileSwitcher::OnDropDown_UserChange)
      .Handler("OnBlackBgClick", &ProfileSwitcher::OnBlackBgClick);
}

void ProfileSwitcher::OnCreate() {
  if (!Instance) Instance = this;
}

void ProfileSwitcher::LoadUserName() {
  names_ = UserDataManager::LoadCreatedUserDataFromAddUser();
  // The active child goes first, where the reset drop-down points. names_ keeps the order of the
  // options, so an option's index also finds the stored name behind the shown one.
  std::erase(names_, UserDataManager::ActiveName());
  names_.insert(names_.begin(), UserDataManager::ActiveName());
  std::vector<std::string> shown;
  for (const std::string& name : names_) shown.push_back(ShownName(name));
  DropDownBtn->SetOptions({});  // Back to the first option, without a change being reported.
  DropDownBtn->SetOptions(std::move(shown));
}

void ProfileSwitcher::OnActivate() {
  // The shown names are made again when the language changes.
  LocaleManager::OnLocaleChangedEvent.Add(this, [this](const Locale&) { LoadUserName(); });
}

void ProfileSwitcher::OnDeactivate() { LocaleManager::OnLocaleChangedEvent.Remove(this); }

// The drop-down has opened its list on the same tap or key.
void ProfileSwitcher::OnListOpened() {
  // The dimming marks a list already handled, so a repeated call while it is open does nothing.
  if (!DropDownBtn->IsOpen() || Img_BlackBG->IsActiveSelf()) return;
  // A refused press closes the list before it reaches the stack.
  if (!GameUIController::AcceptPress(nullptr, kLockSeconds)) return DropDownBtn->Close();
  Object& list = Self().At(kListName);
  StackManager::Push(list);
  Img_BlackBG->SetActive(true);
  Object& content = list.At("Viewport/Content");
  // Child 0 is the hidden model, so option 0 is child 1.
  content.Child(DropDownBtn->Value() + 1).Get<Text>("Item Label")->colour = kCurrentNameColour;
  if (!KeyboardMode::IsOn()) return;
  std::vector<Ref<Selectable>> items = content.GetAllInChildren<Selectable>();
  items.erase(items.begin());  // The hidden model of an item.
  HomeScreenNavigation::AddDropDownChildIntoSelectable(items, content, list);
}

// However the list was closed, the dimming and its place on the stack go with it.
void ProfileSwitcher::OnLateFrame() {
  if (DropDownBtn->IsOpen() || !Img_BlackBG->IsActiveSelf()) return;
  Img_BlackBG->SetActive(false);
  HomeScreenNavigation::ClearDropDownChild();
  KeyboardMode::ResetHighlightImageProperties();
  // If picking a name has already taken the list off the stack, PopDropDown answers false and no
  // second change is announced.
  if (PopDropDown()) StackManager::EventFireForScreenChange();
}

bool ProfileSwitcher::PopDropDown() {
  // The name on top is checked first, so that another screen isn't popped by mistake.
  return StackManager::GetPeekScreenName() == kListName && StackManager::Pop();
}

void ProfileSwitcher::OnBlackBgClick() {
  InputLock::DisableInputForDelay(kLockSeconds);
  DropDownBtn->Close();
}

void ProfileSwitcher::OnDropDown_UserChange(int userIndex) {
  // The drop-down already shows the picked name, so each early exit reloads the list to show the
  // active child again.
  if (!InputLock::canInput() || !PopDropDown()) return LoadUserName();
  childAwaitingGate = names_.at(userIndex);
  ClickSound::Play();
  if (!StackManager::HasScreen(kGateFolder, kGate)) return LoadUserName();
  StackManager::SpawnUIObjectFromResource(kGateFolder, kGate);
}

void ProfileSwitcher::OnSuccessfulPasswordMatch() {
  // Taken and cleared in one step, so that one answer from the gate can't be used for two
  // switches.
  const std::string chosen = std::exchange(childAwaitingGate, "");
  // The child may have been removed while the gate was open.
  if (!UserDataManager::IsStudentAddAlready(chosen)) return;
  InputLock::instance->OnSuccessUserChange();
  // Must come before the reloads below: the list puts the active name first, and the records are
  // read from the active child's document.
  UserDataManager::SwitchTo(chosen);
  if (Instance) Instance->LoadUserName();
  ChildSettings::Load();
  ChildRecords::OnUserChangeFromMainScreen();
  BgMusicController::PlayBGMusic();
}

void ProfileSwitcher::OnWrongPassword() {
  childAwaitingGate.clear();
  if (Instance) Instance->LoadUserName();
}

}  // namespace tovin
