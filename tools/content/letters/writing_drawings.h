// The model letters of the writing screen.
#pragma once

#include "content/core/zip_writer.h"
#include "content/letters/stroke_file.h"

namespace tovin::tool {

// "A.svg" to "Z.svg": a capital (the node "Letter") beside its small letter ("Letter1"), centred in the
// picture, and one more node for the marks of each accented form, named by that form. "B1.svg" is ß.
FileSet WritingDrawings(const std::vector<Letter>& lettersOfAllLanguages);

}  // namespace tovin::tool
