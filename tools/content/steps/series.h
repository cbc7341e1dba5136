// Sets of pictures that differ only in their subjects and colours: see "Series of pictures" in
// docs/content.md.
#pragma once

#include "content/core/outputs.h"

namespace tovin::tool {

// Fills in the moulds that a ".series" file names, once for each of its rows.
void AddSeries(const Path& file, const FileSet& emoji, Outputs& outputs);

}  // namespace tovin::tool
