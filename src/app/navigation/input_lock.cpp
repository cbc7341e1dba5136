/*
 * Keeps the lock as a flag and an optional frame at which it lapses. No timer runs: canInput and
 * setCanInput first apply a release that has come due. Locking or unlocking outright goes through
 * Set, which replaces both values together, so no older release survives it.
 */
#include "app/navigation/input_lock.h"

#include <optional>

#include "app/common/bounce.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr Bounce kStrongBounce{.swell = {0.2f, 0.12f}};
constexpr float kNoticeHoldSeconds = 0.3f;
constexpr float kNoticeFadeSeconds = 0.8f;
constexpr float kNoticeLastAlpha = 0.3f;

bool& allowed = PerRun(true);
std::optional<int64_t>& releaseFrame = PerRun<std::optional<int64_t>>();

void Set(bool allowedNow, std::optional<int64_t> release = std::nullopt) {
  allowed = allowedNow;
  releaseFrame = release;
}

void ReleaseIfDue() {
  if (releaseFrame && Clock::Frame() >= *releaseFrame) Set(true);
}

}  // namespace

TOVIN_COMPONENT(InputLock);

void InputLock::Describe(Schema& schema) {
  schema.Field("ChangeUserSuccessPopup", &InputLock::ChangeUserSuccessPopup);
}

void InputLock::OnCreate() {
  if (!instance) instance = this;
}

bool InputLock::canInput() {
  ReleaseIfDue();
  return allowed;
}

void InputLock::setCanInput(bool allowedNow) {
  // A release already due must be settled first, or the next canInput would apply it and undo a
  // false set here.
  ReleaseIfDue();
  allowed = allowedNow;
}

void InputLock::DisableInputForDelay(float seconds) {
  if (seconds <= 0) return EnableInput();
  Set(false, Clock::FrameAfter(seconds));
}

void InputLock::DisableInput() {
  Log("DisableInput");
  // Without a release frame the lock holds until another call changes it.
  Set(false);
}

void InputLock::EnableInput() { Set(true); }

void InputLock::Object_Scale_Animation(Ref<Object> button, float delay) { kStrongBounce.Play(button, delay); }

void InputLock::OnSuccessUserChange() {
  ChangeUserSuccessPopup->SetActive(true);
  const Ref<FadeGroup> contents = ChangeUserSuccessPopup->Get<FadeGroup>("Contain");
  tween::Fade(contents, kNoticeLastAlpha, kNoticeFadeSeconds)
      .Delay(kNoticeHoldSeconds)
      .Then(this, [this, contents] {
        ChangeUserSuccessPopup->SetActive(false);
        // The fade stops at 0.3, so full alpha is restored for the next notice.
        contents->alpha = 1;
      });
}

}  // namespace tovin
