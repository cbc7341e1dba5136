#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "parents/worksheets/worksheet_screen.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.2f;
constexpr float kActSeconds = 0.4f;

}  // namespace

TOVIN_COMPONENT(PintrestConformationPopup);

void PintrestConformationPopup::Describe(Schema& schema) {
  schema.Handler("OnYesbtnPressed", &PintrestConformationPopup::OnYesbtnPressed)
      .Handler("OnClosebtnPressed", &PintrestConformationPopup::OnClosebtnPressed);
}

std::string PintrestConformationPopup::pageUrl() { return Settings().Address("worksheetBoard"); }

bool PintrestConformationPopup::Acknowledge(Ref<Object> button) {
  if (!InputLock::canInput()) return false;
  InputLock::DisableInputForDelay(kLockSeconds);
  StackManager::PlayAudio();
  InputLock::Object_Scale_Animation(button);
  return true;
}

void PintrestConformationPopup::OnClosebtnPressed(Ref<Object> button) {
  if (Acknowledge(button)) CloseAfter(kActSeconds);
}

// A desktop has no app of the board's own to aim at, so the page opens in the browser.
void PintrestConformationPopup::OnYesbtnPressed(Ref<Object> button) {
  if (Acknowledge(button)) CallAfter(kActSeconds, &PintrestConformationPopup::OpenBoard);
}

void PintrestConformationPopup::OpenBoard() {
  Log("URL:{}", pageUrl());
  Outward::openExternalURL(pageUrl());
  StackManager::close();
}

}  // namespace tovin
