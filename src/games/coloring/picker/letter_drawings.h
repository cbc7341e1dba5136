#pragma once

#include <string_view>

namespace tovin {

class Library;

namespace letter_drawings {

// Whether the coloring pack holds the drawing of the letter with this id, so that the coloring screen can
// show it.
bool Has(const Library& pack, std::string_view letter);

}  // namespace letter_drawings
}  // namespace tovin
