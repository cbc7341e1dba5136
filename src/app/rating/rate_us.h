#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<int> kRateUsDone{
    "RateUsDone", 0, "1 once the grown-up has been taken to the store to rate the game."};

// Asking the grown-up to rate the game in its store.
class RateUs {
 public:
  // Not in a car, and only for a build that has a store to rate it in.
  static bool IsOffered();
  // Takes the grown-up to the store's page and asks no more.
  static void Open();
};

}  // namespace tovin
