#pragma once

#include "content/core/source.h"
#include "content/core/zip_writer.h"

namespace tovin::tool {

// The pictures of an npm icon set as SVG documents, by icon name, less the skin-tone variants.
FileSet ReadEmoji(const Path& iconSet);
// Says that there is no picture of that name, and names a few whose names hold it.
std::string NoSuchPicture(const std::string& name, const FileSet& emoji);

}  // namespace tovin::tool
