#pragma once

#include "content/core/source.h"

namespace tovin::tool {

struct Folders {
  Path assets;
  Path iconSet;
  Path build;
  Path cache;
};

// Makes the built-in resources and the packs. Throws, having changed neither, if a source is wrong.
void BuildContent(const Folders& folders);

}  // namespace tovin::tool
