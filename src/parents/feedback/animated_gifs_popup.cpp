/*
 * Leads from a popup to one of two picture sites and closes the popup afterwards. A press on a
 * site's button takes the input lock, checks the connection and keeps the chosen address in `url`;
 * one delayed call then opens it and a second closes the popup. The close button goes to the same
 * Close after its own delay. Addresses are read from the settings when needed, and `url` merely
 * carries the chosen one across the delay.
 */
#include "parents/feedback/animated_gifs_popup.h"

#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "grownup/panel/grownup_panel.h"
#include "parents/no_connection.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kLinkLockSeconds = 1;
constexpr float kOpenDelay = 0.4f;
constexpr float kCloseAfterOpening = 0.2f;
constexpr float kCloseLockSeconds = 0.5f;
constexpr float kCloseDelay = 0.4f;

std::string GiphyAddress() { return Settings().Address("giphy"); }
std::string TenorAddress() { return Settings().Address("tenor"); }

}  // namespace

TOVIN_COMPONENT(AnimatedGifsPopup);

void AnimatedGifsPopup::Describe(Schema& schema) {
  schema.Handler("OnAnimatedGifsButtonClicked", &AnimatedGifsPopup::OnAnimatedGifsButtonClicked)
      .Handler("OnClosebtnPressed", &AnimatedGifsPopup::OnClosebtnPressed);
}

bool AnimatedGifsPopup::IsOffered() {
  return (!GiphyAddress().empty() || !TenorAddress().empty()) && StackManager::HasScreen(kFolder, kName);
}

std::string AnimatedGifsPopup::AddressFor(const std::string& buttonName) {
  return buttonName == kGiphyButton ? GiphyAddress() : TenorAddress();
}

void AnimatedGifsPopup::OnActivate() {
  // A popup that the stack already holds is not pushed again, since a second entry would remain
  // after a single Close.
  if (!StackManager::Holds(Self())) StackManager::Push(Self());
  Object& links = Self().At("Panel/Links");
  links.At(kGiphyButton).SetActive(!GiphyAddress().empty());
  links.At(kTenorButton).SetActive(!TenorAddress().empty());
}

void AnimatedGifsPopup::OnAnimatedGifsButtonClicked(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  GrownupPanel::onButtonClickSoundForSetting();
  // The one-second lock outlasts the 0.4 s before the site opens and the 0.2 s before the popup
  // closes, so another press cannot replace `url` in between.
  InputLock::DisableInputForDelay(kLinkLockSeconds);
  GameUIController::Object_Scale_Animation(button);
  if (!PackDelivery::SourceIsAvailable()) {
    ShowNoConnectionOver(Self());
    return;
  }
  url = AddressFor(button->name);
  CallAfter(kOpenDelay, &AnimatedGifsPopup::OpenChosen);
}

void AnimatedGifsPopup::OpenChosen() {
  Outward::openExternalURL(url);
  CallAfter(kCloseAfterOpening, &AnimatedGifsPopup::Close);
}

void AnimatedGifsPopup::OnClosebtnPressed(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  GameUIController::Object_Scale_Animation(button);
  ClickSound::Play();
  InputLock::DisableInputForDelay(kCloseLockSeconds);
  CallAfter(kCloseDelay, &AnimatedGifsPopup::Close);
}

void AnimatedGifsPopup::Close() {
  if (StackManager::Peek() == &Self()) StackManager::close();
}

}  // namespace tovin
