/*
 * Times the 24-hour sticker period from a stored start: Check records in reloaded whether it has
 * run out and, if so, begins the next from now.
 */
#include "profiles/records/sticker_period.h"

#include <cstdlib>

#include "app/common/local_time.h"
#include "engine/core/clock.h"

namespace tovin {
namespace {

constexpr int kSecondsPerHour = 3600;

}  // namespace

void StickerPeriod::Restart() { kBegan.Set(std::to_string(ToDateValue(Clock::WallTime()))); }

void StickerPeriod::Check() {
  const int64_t began = std::strtoll(kBegan.Get().c_str(), nullptr, 10);
  reloaded = Clock::WallTime() - FromDateValue(began) >= kHours * kSecondsPerHour;
  if (reloaded) Restart();
}

}  // namespace tovin
