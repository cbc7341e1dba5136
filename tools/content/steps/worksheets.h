// The printable pages of the grown-ups' worksheets: see "Worksheets" in docs/content.md.
#pragma once

#include "content/core/cache.h"
#include "content/core/outputs.h"
#include "content/steps/assets.h"

namespace tovin::tool {

// The pictures that a worksheet page may draw on.
struct SheetSources {
  const Path& languagesFolder;  // For the English letters' strokes.
  const std::vector<Asset>& assets;
  const FileSet& emoji;
  const Cache& cache;
};

// Draws each page that a ".sheets" file describes at print size into its pack, and its thumbnail into the
// built-in resources.
void AddWorksheets(const Asset& sheets, const SheetSources& sources, Outputs& outputs);

}  // namespace tovin::tool
