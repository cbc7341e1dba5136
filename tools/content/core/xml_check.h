#pragma once

#include <string_view>

#include "content/core/source.h"

namespace tovin::tool {

// Throws, naming the line, unless the text of this file is well-formed XML.
void CheckXml(std::string_view text, const Path& file);

}  // namespace tovin::tool
