#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin {

// The wooden toy shop is not sold here: its button stays hidden, and the shop is never asked to open on its
// toys.
struct WoodenToyButton {
  static constexpr DeviceValue<int> kOpenOnToys{"OpenDirectToySection", 0,
                                                "1 when the family shop should open on its wooden toys."};
  static bool Shown() {
    kOpenOnToys.Set(0);
    return false;
  }
};

}  // namespace tovin
