/*
 * Runs the warning in stages: a first press shows it and starts a countdown, a press while it is
 * asking confirms, and in both cases DisableMassage fades it out and returns it to Hidden.
 */
#include "app/navigation/back_key_warning.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kAskSeconds = 1.6f;

}  // namespace

TOVIN_COMPONENT(BackKeyWarning);

bool BackKeyWarning::RegisterPress() {
  // The game is already closing; a third press must not close it again.
  if (stage_ == Stage::Answered) return false;
  const bool leaves = stage_ == Stage::Asking;
  stage_ = leaves ? Stage::Answered : Stage::Asking;
  Self().SetActive(true);
  // The earlier countdown would otherwise run on beside the new one.
  StopRoutines();
  tween::Kill(Self());
  if (!leaves) tween::Fade(Self(), 1, kFadeSeconds);
  Start(&BackKeyWarning::DisableMassage, leaves ? 0 : kAskSeconds);
  return leaves;
}

Routine BackKeyWarning::DisableMassage(float delay) {
  if (delay > 0) co_await Seconds(delay);
  co_await tween::Fade(Self(), 0, kFadeSeconds);
  // Set after the fade, so a second press counts for 1.6 + 0.4 = 2 s.
  stage_ = Stage::Hidden;
  Self().SetActive(false);
}

}  // namespace tovin
