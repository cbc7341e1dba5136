#pragma once

#include <string>

namespace tovin {

class Text;

// Why a text is hard to read: it lacks a glyph, overflows, or had to shrink too far. Empty if it is not.
std::string FlawOf(const Text& text);

}  // namespace tovin
