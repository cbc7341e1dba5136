#pragma once

#include <cstdint>

namespace tovin {

// A screen whose frames have changed nothing for a second is still: its scene is walked, recorded and hashed
// again only after a step that stirred (see Stirs), and in the frame after, for what answers it a step late;
// after input; and a quarter of a second after it was last looked at, which catches what changes by itself
// without stirring. Times are seconds.
class StillWatch {
 public:
  static constexpr double kStillAfterSeconds = 1;
  static constexpr double kLookEverySeconds = 0.25;

  // Whether the frame due now can be left out, the scene being as it was when last drawn.
  bool LeaveOut(std::uint64_t stirs, double now) const {
    return now >= changedAt_ + kStillAfterSeconds && stirs == stirsSeen_ && !stirredBefore_ &&
           now < drawnAt_ + kLookEverySeconds;
  }
  // After a frame has been drawn: whether it changed anything, and the stirs up to it.
  void Drawn(bool changed, std::uint64_t stirs, double now) {
    if (changed) changedAt_ = now;
    drawnAt_ = now;
    stirredBefore_ = stirs != stirsSeen_;
    stirsSeen_ = stirs;
  }
  // Input, a finger held down, a video playing or the window uncovered: not still.
  void Wake(double now) { changedAt_ = now; }

 private:
  double changedAt_ = 0;
  double drawnAt_ = 0;
  std::uint64_t stirsSeen_ = 0;
  bool stirredBefore_ = false;
};

}  // namespace tovin
