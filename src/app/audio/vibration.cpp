/*
 * Sends single buzzes or patterns to the current device. The caller's durations and patterns count
 * only while keyboard mode is off, which is what isAndroid tests; otherwise each request gives one
 * buzz of vibrateTime.
 */
#include "app/audio/vibration.h"

#include "app/keyboard/keyboard_mode.h"
#include "platform/device.h"

namespace tovin {

void VibationController::Vibrate() {
  Log("vibrateTime : {}", vibrateTime);
  Vibrate(vibrateTime);
}

void VibationController::Vibrate(int milliseconds) {
  Device::Current().Vibrate(isAndroid() ? milliseconds : vibrateTime);
}

void VibationController::Vibrate(std::vector<int> pattern, int repeat) {
  if (!isAndroid()) return Vibrate(vibrateTime);
  // Ends a pattern still running, so that two never mix.
  StopRoutines();
  Start(&VibationController::PlayPattern, std::move(pattern), repeat);
}

Routine VibationController::PlayPattern(std::vector<int> pattern, int repeat) {
  const int steps = static_cast<int>(pattern.size());
  // Even indices are pauses, odd ones buzzes. {100, 50, 200, 80} with repeat 2 plays through once,
  // then loops over 200 and 80; a repeat of -1, or one past the end, stops the loop.
  for (int step = 0; step >= 0 && step < steps; step = step + 1 < steps ? step + 1 : repeat) {
    if (step % 2 == 1) Device::Current().Vibrate(pattern[step]);
    co_await Seconds(static_cast<float>(pattern[step]) / 1000);
  }
}

void VibationController::vibrator_Cancel() {
  StopRoutines();
  Device::Current().Vibrate(0);
}

bool VibationController::HasVibrator() { return Device::Current().rumble != nullptr; }
bool VibationController::isAndroid() { return !KeyboardMode::IsOn(); }

}  // namespace tovin
