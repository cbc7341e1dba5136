// Reads a step of a recipe from the left, a word at a time.
#pragma once

#include "content/core/source.h"

namespace tovin::tool {

// Each takes what it returns off the front of `text`.
std::string TakeWord(std::string_view& text);
float TakeNumber(std::string_view& text, float least, float most, const Place& place);
// Takes `name=number` into `value`, if that is what comes next.
bool TakeOption(std::string_view& text, std::string_view name, float& value, float least, float most,
                const Place& place);

}  // namespace tovin::tool
