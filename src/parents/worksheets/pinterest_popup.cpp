/*
 * Handles the two buttons of a popup that asks before opening a web page. Both go through
 * Acknowledge and act only after a delay; yes opens the page through Outward and then closes the
 * popup.
 */
#include "parents/worksheets/pinterest_popup.h"

#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.2f;
constexpr float kActSeconds = 0.4f;

}  // namespace

TOVIN_COMPONENT(PinterestPopup);

void PinterestPopup::Describe(Schema& schema) {
  schema.Handler("OnYesbtnPressed", &PinterestPopup::OnYesbtnPressed)
      .Handler("OnClosebtnPressed", &PinterestPopup::OnClosebtnPressed);
}

std::string PinterestPopup::pageUrl() { return Settings().Address("worksheetBoard"); }

// False means that input is locked and nothing was done, so the caller must drop the press. The
// test has to come before the lock set here, which would make it fail.
bool PinterestPopup::Acknowledge(Ref<Object> button) {
  if (!InputLock::canInput()) return false;
  InputLock::DisableInputForDelay(kLockSeconds);
  ClickSound::Play();
  InputLock::Object_Scale_Animation(button);
  return true;
}

void PinterestPopup::OnClosebtnPressed(Ref<Object> button) {
  if (Acknowledge(button)) CloseAfter(kActSeconds);
}

// A desktop has no app of the board's own to aim at, so the page opens in the browser.
void PinterestPopup::OnYesbtnPressed(Ref<Object> button) {
  if (Acknowledge(button)) CallAfter(kActSeconds, &PinterestPopup::OpenBoard);
}

void PinterestPopup::OpenBoard() {
  Log("URL:{}", pageUrl());
  // WireParents must have filled this slot first.
  Outward::openExternalURL(pageUrl());
  StackManager::close();
}

}  // namespace tovin
