/*
 * Runs the grown-up's screen for listing, adding and removing children. Rows are built from the
 * stored profiles on the first frame; adding or removing one ends in OnRowsChanged, which brings
 * the buttons, scroll position, arrow-key links, listeners and home-screen switcher into line. The
 * add popup is a NameForm whose name goes to UserDataManager. Two shared flags, each cleared after
 * a short delay, hold back a second popup and mark a child as just added.
 */
#include "profiles/screens/add_user.h"

#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/outward.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/sharing/native_share.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"
#include "profiles/screens/name_form.h"
#include "profiles/screens/profile_switcher.h"
#include "profiles/screens/user_contain_edit.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kGuardSeconds = 0.5f;
constexpr float kRowHeight = 90;
constexpr float kPeekAbove = 25;  // How much shows of the row above the active one.
constexpr int kRowsInView = 3;

// On the stack manager, so that the flag is cleared even if the screen has gone.
void ClearSoon(bool& flag) {
  // The callback keeps a reference, so a flag passed here must outlive the screen, as the shared
  // ones do.
  if (const Ref<StackManager> host = StackManager::Instance())
    host->CallAfter(kGuardSeconds, [&flag] { flag = false; });
}

}  // namespace

TOVIN_COMPONENT(AddUser);

void AddUser::Describe(Schema& schema) {
  schema.Field("Addbtn", &AddUser::Addbtn)
      .Field("btnClose", &AddUser::btnClose)
      .Field("btnShare", &AddUser::btnShare)
      .Field("HintImage", &AddUser::HintImage)
      .Field("maxchildText", &AddUser::maxchildText)
      .Field("list", &AddUser::list_)
      .Field("Container", &AddUser::Container)
      .Field("AddUserContain", &AddUser::AddUserContain)
      .Handler("OnAddUserBtnPressed", &AddUser::OnAddUserBtnPressed)
      .Handler("CreateUserProfile", &AddUser::CreateUserProfile)
      .Handler("OnCloseUserAddPopup", &AddUser::OnCloseUserAddPopup)
      .Handler("OnShareBtn", &AddUser::OnShareBtn)
      .Handler("OnBackBtnPressed", &AddUser::OnBackBtnPressed);
}

void AddUser::OnCreate() {
  // The first screen created keeps the place; a later one doesn't replace it.
  if (!Instance) Instance = this;
}

void AddUser::OnActivate() { btnShare->SetActive(NativeShare::IsAvailable()); }
void AddUser::OnDeactivate() { ClearSoon(isOpenScreen); }

void AddUser::OnFirstFrame() {
  StackManager::Push(Self());
  const bool isFirstTime = kHasNamedChild.Get() == 0;
  HintImage->SetActive(isFirstTime);
  // While no child has been named, the guard is dropped at once, so that the add button the hint
  // belongs to answers without delay.
  if (isFirstTime) isOpenScreen = false;
  for (const std::string& name : UserDataManager::LoadCreatedUserDataFromAddUser()) AddRow(name);
  OnRowsChanged();
}

void AddUser::AddRow(const std::string& name) {
  // The row object bears the child's name, which SetScrollPosition compares with the active one to
  // find her row.
  const Ref<Object> row = Template(fmt::format("{}/ContentUser", kFolder)).InstantiateAs(name, Container);
  if (row) row->MoveToBack();
}

void AddUser::RemoveRow(Object& row) {
  row.Destroy();
  // The removed row may have been the active child's, so each remaining one checks whether it
  // should now be switched on.
  for (const Ref<UserContainEdit>& other : Container->GetAllInChildren<UserContainEdit>())
    other->SwitchOnIfActive();
  OnRowsChanged();
}

void AddUser::OnRowsChanged() {
  for (const Ref<Object>& row : Container->Children()) {
    // The last remaining child can't be deleted.
    row->Get<Button>("Btn-Delete")->interactable = Container->ChildCount() > 1;
  }
  SetScrollPosition();
  DoAddbtnVisible();
  AddSelectableInListForNavigation();
  OnProfilesChanged();
  if (ProfileSwitcher::Instance) ProfileSwitcher::Instance->LoadUserName();
}

// Brings the active child's row into view.
void AddUser::SetScrollPosition() {
  // Rows may just have been added or removed, so the layout is brought up to date before sizes are
  // read.
  ForceLayout(*Container);
  const std::vector<Ref<Object>> rows = Container->Children();
  const auto active = std::ranges::find(rows, UserDataManager::ActiveName(),
                                        [](const Ref<Object>& row) { return row->name; });
  const auto rowsAbove = active - rows.begin();
  const float end = std::max(0.f, Container->Size().y - list_->View().Size().y);
  // Otherwise a scroll still in motion could carry the list away from the position set next.
  list_->StopMovement();
  // The first three rows are in view from the top. With six rows above, the offset is 90 * 6 - 25
  // = 515; with eight it would be 695, which an end of 630 cuts to 630.
  Container->anchoredPosition.y =
      rowsAbove < kRowsInView ? 0 : std::min(kRowHeight * rowsAbove - kPeekAbove, end);
}

void AddUser::DoAddbtnVisible() {
  const bool hasRoom = UserDataManager::CheckUsersCount() < UserDataManager::kMostProfiles;
  Addbtn->SetActive(hasRoom);
  maxchildText->SetActive(!hasRoom);
}

Ref<Object> AddUser::OpenRowPopup(const char* name) {
  // In the list's own canvas, which may lie above the one that holds most screens.
  const Ref<Object> popup =
      StackManager::SpawnScreen(Template(fmt::format("{}/{}", kFolder, name)), *Self().Parent());
  if (!popup) return nullptr;
  DestroyHelp();
  // Hidden once the popup really exists; DoAddbtnVisible brings the button back if there is room
  // for another child.
  Addbtn->SetActive(false);
  return popup;
}

void AddUser::OnAddUserBtnPressed() {
  if (isOpenScreen || AddUserContain->IsActive()) return;
  ClickSound::Play();
  isOpenScreen = true;
  ClearSoon(isOpenScreen);
  DestroyHelp();
  // Activating the form empties its field and hides its error, so this comes before the focus is
  // set.
  AddUserContain->Self().SetActive(true);
  StackManager::Push(AddUserContain->Self());
  AddUserContain->Focus();
}

void AddUser::CreateUserProfile() {
  ClickSound::Play();
  const std::string name = AddUserContain->Name();
  // On failure the popup stays open and the form explains why; neither the list nor the flags
  // change.
  if (!NameForm::Saved([&] { return UserDataManager::CreateNewUserXML(name); })) {
    AddUserContain->ShowErrorMsg();
    return;
  }
  kHasNamedChild.Set(1);
  // Set before AddRow, so that the new row finds the flag already up when it is made.
  childJustAdded = true;
  ClearSoon(childJustAdded);
  AddRow(name);
  OnRowsChanged();
  // Comes after OnRowsChanged, because the focus goes to the add button, or to the close button if
  // this child filled the last place and hid it.
  HideAddPopup();
}

void AddUser::OnCloseUserAddPopup() {
  // For half a second after opening, the guard also ignores a close, so a double tap can't shut
  // the popup at once.
  if (isOpenScreen) return;
  ClickSound::Play();
  HideAddPopup();
}

void AddUser::HideAddPopup() {
  StackManager::close();
  KeyboardMode::Focus(Addbtn->IsActive() ? Addbtn : btnClose);
}

void AddUser::OnShareBtn(Ref<Object> button) {
  PressThen(button, 0, [] { Outward::share("General", "", ""); });
}

void AddUser::OnBackBtnPressed() {
  ClickSound::Play();
  isOpenScreen = false;
  StackManager::close();
}

}  // namespace tovin
