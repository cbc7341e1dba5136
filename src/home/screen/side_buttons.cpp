// The buttons round the edge of the home screen.
#include "app/launch/first_launch.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/selectable.h"
#include "home/screen/main_screen.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

using Destination = Constants::ScreenToOpen;

constexpr float kLockSeconds = 0.9f;
constexpr float kOpenDelay = 0.3f;
constexpr int kFriendsTabLaunch = 4;

}  // namespace

void Mainscreen::DescribeSideButtons(Schema& schema) {
  schema.Handler("OnSettingsButtonPressed", &Mainscreen::OnSettingsButtonPressed)
      .Handler("OnLanguageButtonClick", &Mainscreen::OnLanguageButtonClick)
      .Handler("OnStickersButtonPressed", &Mainscreen::OnStickersButtonPressed)
      .Handler("OnNumTypeBtn", &Mainscreen::OnNumTypeBtn)
      .Handler("OnMoreButtonPressed", &Mainscreen::OnMoreButtonPressed)
      .Handler("OnWhyItsFreeBtnClick", &Mainscreen::OnWhyItsFreeBtnClick)
      .Handler("onTovinFriendsBtnPressed", &Mainscreen::onTovinFriendsBtnPressed)
      .Handler("onYoutubePressed", &Mainscreen::onYoutubePressed)
      .Handler("OnRateUSButtonPressed", &Mainscreen::OnRateUSButtonPressed);
}

bool Mainscreen::PressSideButton(const Ref<Object>& button, float delay, std::function<void()> action) {
  if (!GameUIController::AcceptPress(button, kLockSeconds)) return false;
  DisableUserNameLogo_Raycaster();
  GameUIController::Popup_Open_Delay(Self(), delay, std::move(action));
  return true;
}

void Mainscreen::OpenGate(Destination destination) {
  Constants::_ScreenToOpen = destination;
  Self().SetActive(false);
  StackManager::SpawnUIObjectFromResource("UIScreens", "GrownUPScreen");
}

void Mainscreen::OnSettingsButtonPressed(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [this] {
    const bool friendsAreDue = Preferences::GetInt("InstaOpenOnce") == 2 &&
                               IntialHelpController::LaunchCountForInitalHelp >= kFriendsTabLaunch &&
                               Preferences::GetInt("TovinFriendsTabOpen") == 0;
    OpenGate(friendsAreDue ? Destination::TovinFriends : Destination::Home);
  });
}

void Mainscreen::OnLanguageButtonClick(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [this] { OpenGate(Destination::SelectLangugage); });
}

void Mainscreen::OnRateUSButtonPressed() {
  PressSideButton(nullptr, 0, [this] { OpenGate(Destination::PlayStore); });
}

void Mainscreen::OnStickersButtonPressed(Ref<Object> button) {
  PressSideButton(button, kOpenDelay,
                  [] { StackManager::SpawnUIObjectFromResource("UIPrefeb", "StickerShowcase"); });
}

void Mainscreen::OnNumTypeBtn(Ref<Object> button) {
  PressSideButton(button, kOpenDelay,
                  [] { StackManager::SpawnUIObjectFromResource("UIScreens", "NLBInitialHelp"); });
}

void Mainscreen::OnMoreButtonPressed(Ref<Object> button) {
  const auto open = [] { StackManager::SpawnUIObjectFromResource("UIPrefab", "MoreAppsMainScreen"); };
  if (PressSideButton(button, kOpenDelay, open)) btnMoreApps->Get<Selectable>()->interactable = false;
}

void Mainscreen::OnWhyItsFreeBtnClick(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [this] {
    Self().SetActive(false);
    UpdateResolution();
  });
}

Ref<Object> Mainscreen::UpdateResolution() {
  Preferences::SetInt("WhyItsFreeBadgeAnim", 1);
  Deactive_BadgeOnWhyFree_Btn();
  return StackManager::SpawnUIObjectFromResource("UIPrefab", "ForParents", true);
}

void Mainscreen::onTovinFriendsBtnPressed(Ref<Object> button) {
  PressSideButton(button, 0, [this] {
    Self().SetActive(false);
    // In the canvas of the gate, which its tiles open over it.
    StackManager::SpawnUIObjectFromResource("UIPrefab", "ShopPopUp");
  });
}

void Mainscreen::onYoutubePressed(Ref<Object> button) {
  PressSideButton(button, kOpenDelay, [] {
    Constants::_ScreenToOpen = Destination::HomeYoutube;
    StackManager::SpawnUIObjectFromResource("UIScreens", "YoutubePopup");
  });
}

}  // namespace tovin
