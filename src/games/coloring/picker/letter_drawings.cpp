/*
 * Looks for one fixed path per letter in the pack: the id "A" becomes "art/letters/A.svg".
 */
#include "games/coloring/picker/letter_drawings.h"

#include <fmt/format.h>

#include "engine/assets/library.h"

namespace tovin::letter_drawings {
namespace {

constexpr std::string_view kLetterFolder = "art/letters/";

}  // namespace

bool Has(const Library& pack, std::string_view letter) {
  return pack.Has(fmt::format("{}{}.svg", kLetterFolder, letter));
}

}  // namespace tovin::letter_drawings
