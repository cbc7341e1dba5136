/*
 * Drives the settings tab: its on-off switches, the rows that open other screens, and the lines
 * that name the child and the language. Each activation subscribes to changes of child, profile
 * and language and then redraws everything, since such changes go unheard while the tab is
 * inactive. Switches are filled quietly and write back only when a grown-up moves them.
 * AddUser::isOpenScreen is a flag shared with other screens that keeps a second guarded row from
 * opening too soon; a timer or the tab's deactivation clears it.
 */
#include "grownup/settings/settings_tab.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/launch/loading_screen.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/sharing/native_share.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "grownup/gate/question.h"
#include "home/screen/optional_buttons.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/preferences.h"
#include "profiles/first_run_values.h"
#include "profiles/screens/add_user.h"
#include "profiles/screens/row_popups.h"
#include "profiles/screens/shown_name.h"
#include "profiles/screens/user_contain_edit.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kRowLockSeconds = 0.5f;
constexpr float kPopupLockSeconds = 0.9f;
constexpr const char* kIntroRow = "11";
// Kept on the device, so the add label stays away in later runs too.
constexpr DeviceValue<int> kAddUsed{"DoesAddBtnClickedOnce", 0, "1 once the profiles' row has been opened."};
// Written by the profile store on the device's first run.
constexpr const DeviceValue<int>& kPlaysVideo = kSupportsVideo;
constexpr DeviceValue<int> kHasNamedChild{AddUser::kHasNamedChildKey, 0, "1 once a child has been named."};
// The tab invites the grown-up to share the game on its third opening in a run, once it has come up: a
// grown-up who keeps coming back to it likes the game, and one invitation a run is enough.
constexpr int kInvitingOpening = 3;
constexpr float kInvitationDelay = 0.6f;
int& openings = PerRun<int>();

// One of the child's switches, where 0 means on.
struct ChildSwitch {
  // The name of the object below OptionsPanel that holds the toggle.
  const char* row;
  const ChildValue<int>* value;
  // The copy in memory, from which SetAllButtons sets the toggle; Store writes it together with
  // the stored value.
  int* status;
};

std::vector<ChildSwitch> ChildSwitches() {
  return {{"5", &ChildSettings::kMusic, &ChildSettings::music},
          {"6", &ChildSettings::kSound, &ChildSettings::sound},
          {"4", &ChildSettings::kPhonicsLetter, &ChildSettings::phonicsLetter},
          {"9", &ChildSettings::kReport, &ChildSettings::report},
          {"12", &ChildSettings::kShowHelp, &ChildSettings::showHelp}};
}

// The value is inverted: switching the music off puts 1 in both the status and the store. The
// music controller is called last, when the new status is already in place, and for either
// direction of the switch.
void Store(const ChildSwitch& setting, bool isOn) {
  ClickSound::Play();
  *setting.status = isOn ? 0 : 1;
  setting.value->Set(*setting.status);
  if (setting.status == &ChildSettings::music) BgMusicController::PlayBGMusic();
}

// A screen that a row opens. The row is shown only if the build has it.
struct SubScreen {
  // The name that the pressed button sends, which is not the row's name: button "3" opens the
  // language popup of row "1", while row "3" belongs to button "9". Mixing them up would open or
  // hide the wrong screen.
  std::string_view buttonName;
  const char* row;
  const char* folder;
  const char* name;
  float guardSeconds = 2;  // For so long no other may open.

  bool Exists() const { return StackManager::HasScreen(folder, name); }
  void Open() const { StackManager::SpawnUIObjectFromResource(folder, name, true); }
};

constexpr SubScreen kProfiles{"0", "8", AddUser::kFolder, "AddUpdateUserPopup", 1.2f};
constexpr SubScreen kGuardedScreens[] = {kProfiles,
                                         {"3", "1", "UIScreens", "LanguageChangePopup"},
                                         {"5", "2", "UIPrefab", "TeachMode"},
                                         {"7", "7", "UIPrefab", "ReportCard"},
                                         {"9", "3", "UIPrefab", "PlayerSetting"},
                                         {"10", "10", "UIPrefab", "HideSettingScreen"}};
// This screen and the three below are opened by handlers of their own, so OnActionButtonPressed
// never looks for them.
constexpr SubScreen kHomeButtons{"", "13", "UIScreens", "HideMainScreenButtons"};
constexpr SubScreen kGateQuestion{"", "14", "UIScreens", "ModifyGrownUpScreen"};
// Shares the row "Story" with kForParents; PlaysVideo decides which of the two the row stands for.
constexpr SubScreen kStoryVideo{"", "Story", "UIPrefab", "OurStory_Video"};
constexpr SubScreen kForParents{"", "Story", "UIPrefab", "ForParents"};

bool PlaysVideo() { return kPlaysVideo.Get() != 0; }

}  // namespace

TOVIN_COMPONENT(SettingsTab);

void SettingsTab::Describe(Schema& schema) {
  schema.Field("OptionsPanel", &SettingsTab::OptionsPanel)
      .Field("phonicContainer", &SettingsTab::phonicContainer)
      .Field("addLabel", &SettingsTab::addLabel_)
      .Field("userName", &SettingsTab::userName_)
      .Field("systemLangTitle", &SettingsTab::systemLangTitle)
      .Field("textCurrentLangEng", &SettingsTab::textCurrentLangEng)
      .Field("TextCurrentLangLocal", &SettingsTab::TextCurrentLangLocal)
      .Handler("OnActionButtonPressed", &SettingsTab::OnActionButtonPressed)
      .Handler("spawnHideMainScreenButtonPopUp", &SettingsTab::spawnHideMainScreenButtonPopUp)
      .Handler("spawnGrownUPScreenModifyPopUp", &SettingsTab::spawnGrownUPScreenModifyPopUp)
      .Handler("OnVideoButtonPressed", &SettingsTab::OnVideoButtonPressed);
}

void SettingsTab::OnActivate() {
  UserContainEdit::OnChangeUser.Add(this, &SettingsTab::OnUserChange);
  RenameChildPopup::OnEditUserDetails.Add(this, &SettingsTab::ShowActiveChild);
  AddUser::OnProfilesChanged.Add(this, &SettingsTab::ShowActiveChild);
  LocaleManager::OnLocaleChangedEvent.Add(this, &SettingsTab::SetLanguageTexts);

  // FindBelow's result is used unchecked, so OptionsPanel must hold a row for each screen passed
  // in, even one that the build lacks.
  const auto offer = [this](const SubScreen& screen) {
    OptionsPanel->FindBelow(screen.row)->SetActive(screen.Exists());
  };
  for (const SubScreen& screen : kGuardedScreens) offer(screen);
  InviteToShareNowAndThen();
  // This row depends on whether there are any optional buttons to hide, not on whether the screen
  // exists.
  OptionsPanel->FindBelow(kHomeButtons.row)->SetActive(optional_buttons::HasAny());
  offer(PlaysVideo() ? kStoryVideo : kForParents);
  ShowActiveChild();
  SetLanguageTexts();
}

void SettingsTab::OnFirstFrame() {
  SetDisable();
  // OnDeactivate leaves these handlers in place, so binding them in OnActivate would add them
  // again on every return to the tab.
  BindSwitches();
}

void SettingsTab::OnDeactivate() {
  // Leaving the tab early must not leave the shared flag set, or other screens that heed it would
  // stay blocked.
  SetDisable();
  // Without this, leaving within 0.6 seconds would still bring up the invitation, over whatever is
  // shown by then.
  CancelCall(&SettingsTab::OpenShareInvitation);
  UserContainEdit::OnChangeUser.Remove(this);
  RenameChildPopup::OnEditUserDetails.Remove(this);
  AddUser::OnProfilesChanged.Remove(this);
  LocaleManager::OnLocaleChangedEvent.Remove(this);
}

// Only while the game can reach the world, and where it can share at all.
void SettingsTab::InviteToShareNowAndThen() {
  // Every activation counts, and only the one that reaches exactly 3 goes on. If that one finds no
  // source or no way to share, the run's single chance is spent: the fourth makes 4 and returns
  // here.
  if (++openings != kInvitingOpening) return;
  if (!PackDelivery::SourceIsAvailable() || !NativeShare::IsAvailable()) return;
  CallAfter(kInvitationDelay, &SettingsTab::OpenShareInvitation);
}

void SettingsTab::OpenShareInvitation() {
  StackManager::SpawnUIObjectFromResource("UIPrefab", "ShareKidsEducationPopup", true);
}

Ref<Toggle> SettingsTab::SwitchOf(std::string_view row) const {
  return OptionsPanel->FindBelow(row)->GetInChildren<Toggle>();
}

void SettingsTab::BindSwitches() {
  for (const ChildSwitch& setting : ChildSwitches()) {
    SwitchOf(setting.row)->onChange.Add(this, [setting](bool isOn) { Store(setting, isOn); });
  }
  SwitchOf(kIntroRow)->onChange.Add(this, &SettingsTab::IsShowCharAnimOnStart);
}

// Uses SetOnQuietly because this is a redraw, not a choice: going through onChange would play the
// click and store values that nobody changed.
void SettingsTab::SetAllButtons() {
  for (const ChildSwitch& setting : ChildSwitches())
    SwitchOf(setting.row)->SetOnQuietly(*setting.status == 0);
  // Here 1 means on, the reverse of the child's switches, which is why this row is not in
  // ChildSwitches.
  SwitchOf(kIntroRow)->SetOnQuietly(kFriendsShowOnLaunch.Get() == 1);
}

void SettingsTab::IsShowCharAnimOnStart(bool isOn) {
  ClickSound::Play();
  kFriendsShowOnLaunch.Set(isOn);
}

void SettingsTab::OnActionButtonPressed(std::string ButtonName) {
  // The time lock stops quick repeated presses, and the flag holds off further rows while a
  // guarded screen is coming up.
  if (!GameUIController::AcceptPress(nullptr, kRowLockSeconds) || AddUser::isOpenScreen) return;
  for (const SubScreen& screen : kGuardedScreens) {
    if (screen.buttonName != ButtonName) continue;
    AddUser::isOpenScreen = true;
    // The flag is released by time, not by the closing of the screen: after 1.2 seconds for the
    // profiles and 2 for the others.
    CallAfter(screen.guardSeconds, &SettingsTab::SetDisable);
    screen.Open();
  }
  // Opening the profiles once is enough to retire the add label. It is hidden at once, and the
  // stored 1 makes ShowActiveChild keep it hidden.
  if (ButtonName != kProfiles.buttonName) return;
  kAddUsed.Set(1);
  addLabel_->SetActive(false);
}

// Despite its name, this clears the guard and so allows the rows to open screens again.
void SettingsTab::SetDisable() { AddUser::isOpenScreen = false; }

void SettingsTab::spawnHideMainScreenButtonPopUp() {
  if (GameUIController::AcceptPress(nullptr, kPopupLockSeconds)) kHomeButtons.Open();
}

void SettingsTab::spawnGrownUPScreenModifyPopUp() {
  if (GameUIController::AcceptPress(nullptr, kPopupLockSeconds)) kGateQuestion.Open();
}

// Either page opens over the panel: there is no home screen beneath it to come back to.
void SettingsTab::OnVideoButtonPressed() {
  if (!GameUIController::AcceptPress(nullptr, kRowLockSeconds)) return;
  if (!PlaysVideo()) return kForParents.Open();
  // A video already on the device plays without a connection; otherwise the pack source must be
  // reachable, or the error popup opens instead.
  if (OurStoryDownloadController::isVideoDownloadAtPath() || PackDelivery::SourceIsAvailable()) {
    return kStoryVideo.Open();
  }
  StackManager::SpawnUIObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup", true);
}

void SettingsTab::OnUserChange(const std::string&, bool isSettingUp) {
  ShowActiveChild();
  // Music is a setting of each child, so a change of child calls the controller again, except
  // while a profile is still being set up.
  if (!isSettingUp) BgMusicController::PlayBGMusic();
}

void SettingsTab::ShowActiveChild() {
  const bool isNamed = kHasNamedChild.Get() == 1;
  userName_->Self().SetActive(isNamed);
  ShowChildName();
  // The label shows only while no child has been named and the profiles have never been opened
  // from here; either one hides it.
  addLabel_->SetActive(!isNamed && kAddUsed.Get() == 0);
  // The switches belong to the child, so they are set again whenever the active one may have
  // changed.
  SetAllButtons();
}

void SettingsTab::ShowChildName() {
  ShowWords(*userName_, "( " + ShownName(UserDataManager::ActiveName()) + " )");
}

void SettingsTab::SetLanguageTexts() {
  // Dereferenced unchecked, so a current locale must be set before the tab is activated.
  const Locale& locale = *LocaleManager::currentLocale;
  ShowChildName();  // The first child is named in the language.
  phonicContainer->SetActive(LanguageTraits::IsPhonic());
  // So that a parent who cannot read this language finds the way back.
  const std::string ownTitle =
      LocaleManager::GetTextFromIDByLocaleCode("txt_titleselectLanguage", HintLanguage());
  // The title is in the hint language, not the current one. Its words are set even while it is
  // hidden, so only its visibility depends on NeedsHint.
  systemLangTitle->Self().SetActive(NeedsHint());
  ShowWords(*systemLangTitle, " (" + ownTitle + ")");
  LocaleManager::ChangeFontForText(*systemLangTitle, /*isSystemFont=*/true);
  ShowWords(*TextCurrentLangLocal, locale.languageTitle);
  // In English the bracketed name is hidden and the language's own title stands alone; in every
  // other language both are shown.
  textCurrentLangEng->Self().SetActive(locale.languageLocale != "EN");
  ShowWords(*textCurrentLangEng, "(" + locale.languageName + ")");
}

}  // namespace tovin
