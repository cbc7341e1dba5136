#pragma once

#include "engine/core/run.h"

namespace tovin {

class Library;

// For tests: searched for whatever the built-in resources lack, until the run ends.
inline const Library*& standInResources = PerRun<const Library*>();

}  // namespace tovin
