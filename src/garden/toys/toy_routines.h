// Every toy's routine, for the content tool's check that both characters can play them.
#pragma once

#include <vector>

#include "garden/egg/egg_names.h"
#include "garden/toys/toys_a_routines.h"
#include "garden/toys/toys_b_routines.h"
#include "garden/toys/toys_c_routines.h"

namespace tovin::routines {

inline std::vector<ToyRoutine> AllToyRoutines() {
  std::vector<ToyRoutine> all;
  for (const std::span<const ToyRoutine> toys :
       {std::span<const ToyRoutine>(kToysA), std::span<const ToyRoutine>(kToysB),
        std::span<const ToyRoutine>(kToysC)}) {
    all.insert(all.end(), toys.begin(), toys.end());
  }
  all.push_back(egg::kRoutine);
  return all;
}

}  // namespace tovin::routines
