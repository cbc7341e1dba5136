// Every toy's routine, for the content tool's check that both characters can play them.
#pragma once

#include <vector>

#include "garden/egg/egg_names.h"
#include "garden/toys/lively_toy_routines.h"
#include "garden/toys/play_toy_routines.h"
#include "garden/toys/ride_toy_routines.h"

namespace tovin::routines {

inline std::vector<ToyRoutine> AllToyRoutines() {
  std::vector<ToyRoutine> all;
  for (const std::span<const ToyRoutine> toys :
       {std::span<const ToyRoutine>(kPlayToys), std::span<const ToyRoutine>(kLivelyToys),
        std::span<const ToyRoutine>(kRideToys)}) {
    all.insert(all.end(), toys.begin(), toys.end());
  }
  all.push_back(egg::kRoutine);
  return all;
}

}  // namespace tovin::routines
