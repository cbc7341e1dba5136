#pragma once

#include <vector>

#include "app/common/singleton.h"

namespace tovin {

// Short buzzes: a game controller's rumble, or nothing.
class VibationController : public Singleton<VibationController> {
 public:
  static constexpr int vibrateTime = 70;

  void Vibrate();
  void Vibrate(int milliseconds);
  // Pauses and buzzes by turns, in milliseconds; goes on from index `repeat` unless that is negative.
  void Vibrate(std::vector<int> pattern, int repeat);
  void vibrator_Cancel();
  static bool HasVibrator();
  static bool isAndroid();

 private:
  Routine PlayPattern(std::vector<int> pattern, int repeat);
};

}  // namespace tovin
