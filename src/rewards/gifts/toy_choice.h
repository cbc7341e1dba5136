#pragma once

#include <string>
#include <vector>

namespace tovin {

// The id of a toy that is not among `collected`; of any toy, once the collection is nearly complete.
std::string ChooseToy(const std::vector<std::string>& collected);

}  // namespace tovin
