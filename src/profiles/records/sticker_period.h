#pragma once

#include "engine/core/run.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// The day after which the sticker board offers new stickers.
struct StickerPeriod {
  static constexpr int kHours = 24;
  static constexpr DeviceValue<std::string> kBegan{"currentTime", "0",
                                                   "When the sticker period began, as a date."};
  // Set by Check when a period has ended; the sticker board clears it once it has offered new ones.
  static inline bool& reloaded = PerRun(false);

  static void Restart();
  static void Check();  // Begins a new period if the last has ended.
};

}  // namespace tovin
