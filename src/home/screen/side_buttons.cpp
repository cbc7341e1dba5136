// The buttons round the edge of the home screen.
#include "app/launch/first_launch.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "engine/ui/selectable.h"
#include "grownup/home/home_tab.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

using Destination = Session::ScreenToOpen;

// Handed to AcceptPress with each press. It is three times kOpenDelay, so the lock of 0.9 s is
// still running when the screen opens after 0.3 s.
constexpr float kLockSeconds = 0.9f;
constexpr float kOpenDelay = 0.3f;
constexpr int kFriendsTabLaunch = 4;

// Written by the grown-ups' home tab.
constexpr const DeviceValue<int>& kShopVisits = HomeTab::kOpenedOnce;
// Read only: nothing in the game sets it, so the gate opens on the friends' tab while the rest holds.
constexpr DeviceValue<int> kFriendsTabOpened{"TovinFriendsTabOpen", 0, "1 once the friends' tab was opened."};

}  // namespace

// The strings are the names under which the handlers are bound. They do not follow when a method
// is renamed, so keep them as they are unless the scene changes too.
void HomeScreen::DescribeSideButtons(Schema& schema) {
  schema.Handler("OnSettingsButtonPressed", &HomeScreen::OnSettingsButtonPressed)
      .Handler("OnLanguageButtonClick", &HomeScreen::OnLanguageButtonClick)
      .Handler("OnStickersButtonPressed", &HomeScreen::OnStickersButtonPressed)
      .Handler("OnNumTypeBtn", &HomeScreen::OnNumTypeBtn)
      .Handler("OnMoreButtonPressed", &HomeScreen::OnMoreButtonPressed)
      .Handler("OnWhyItsFreeBtnClick", &HomeScreen::OnWhyItsFreeBtnClick)
      .Handler("onTovinFriendsBtnPressed", &HomeScreen::onTovinFriendsBtnPressed)
      .Handler("onYoutubePressed", &HomeScreen::onYoutubePressed)
      .Handler("OnRateUSButtonPressed", &HomeScreen::OnRateUSButtonPressed);
}

// The common path of the side buttons: a refused press returns false and changes nothing, while an
// accepted one blocks the name logo and queues the action. The action runs later, so it must not
// hold references to the caller's locals; the handlers capture nothing or just `this`.
bool HomeScreen::PressSideButton(const Ref<Object>& button, float delay, std::function<void()> action) {
  if (!GameUIController::AcceptPress(button, kLockSeconds)) return false;
  DisableUserNameLogo_Raycaster();
  GameUIController::Popup_Open_Delay(Self(), delay, std::move(action));
  return true;
}

// The destination is written before the gate is spawned, so it is in place from the moment that
// screen exists.
void HomeScreen::OpenGate(Destination destination) {
  Session::_ScreenToOpen = destination;
  Self().SetActive(false);
  StackManager::SpawnUIObjectFromResource("UIScreens", "GrownUPScreen");
}

void HomeScreen::OnSettingsButtonPressed(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [this] {
    // Worked out when the delay is over, not at the press. With 2 stored visits, launch 4 leads to
    // the friends' tab, while launch 3, or a visit count of 1 or 3, leads to the home tab.
    const bool friendsAreDue = kShopVisits.Get() == 2 && FirstLaunch::LaunchCount >= kFriendsTabLaunch &&
                               kFriendsTabOpened.Get() == 0;
    OpenGate(friendsAreDue ? Destination::TovinFriends : Destination::Home);
  });
}

void HomeScreen::OnLanguageButtonClick(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [this] { OpenGate(Destination::SelectLanguage); });
}

void HomeScreen::OnRateUSButtonPressed() {
  // No button is passed and there is no delay, unlike the presses that come with their own button.
  PressSideButton(nullptr, 0, [this] { OpenGate(Destination::PlayStore); });
}

void HomeScreen::OnStickersButtonPressed(Ref<Object> button) {
  PressSideButton(button, kOpenDelay,
                  [] { StackManager::SpawnUIObjectFromResource("UIPrefab", "StickerShowcase"); });
}

void HomeScreen::OnNumTypeBtn(Ref<Object> button) {
  PressSideButton(button, kOpenDelay,
                  [] { StackManager::SpawnUIObjectFromResource("UIScreens", "NLBInitialHelp"); });
}

void HomeScreen::OnMoreButtonPressed(Ref<Object> button) {
  const auto open = [] { StackManager::SpawnUIObjectFromResource("UIPrefab", "MoreAppsMainScreen"); };
  // Turned off only if the press was accepted; a refused one opens nothing, so no return to the
  // home screen would follow to turn the button on again.
  if (PressSideButton(button, kOpenDelay, open)) btnMoreApps->Get<Selectable>()->interactable = false;
}

void HomeScreen::OnWhyItsFreeBtnClick(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [this] {
    Self().SetActive(false);
    UpdateResolution();
  });
}

// Opens the ForParents screen and returns it. The badge is stored as seen and hidden first, so it
// goes even if the screen could not be spawned.
Ref<Object> HomeScreen::UpdateResolution() {
  kWhyFreeBadgeSeen.Set(1);
  Deactivate_BadgeOnWhyFree_Btn();
  return StackManager::SpawnUIObjectFromResource("UIPrefab", "ForParents", true);
}

void HomeScreen::onTovinFriendsBtnPressed(Ref<Object> button) {
  PressSideButton(button, 0, [this] {
    Self().SetActive(false);
    // In the canvas of the gate, which its tiles open over it.
    StackManager::SpawnUIObjectFromResource("UIPrefab", "ShopPopUp");
  });
}

void HomeScreen::onYoutubePressed(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [] {
    // This does not go through OpenGate: the home screen stays active under the popup, and the
    // destination is only noted in Session.
    Session::_ScreenToOpen = Destination::HomeYoutube;
    StackManager::SpawnUIObjectFromResource("UIScreens", "YoutubePopup");
  });
}

}  // namespace tovin
