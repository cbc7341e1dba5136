/*
 * Reads a Sorting from template text in which the layer may be left out but the order may not:
 * "UI" alone is a fault, while text without words overrides nothing.
 */
#include "engine/render/sorting.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace tovin {

Sorting FieldCodec<Sorting>::Parse(std::string_view text, const FieldContext&) {
  constexpr std::string_view kLayers[] = {"Default", "UI", "NewCC"};
  const std::vector<std::string> words = SplitList(text, ' ');
  if (words.empty()) return {};
  const auto layer = words.size() == 1 ? kLayers : std::ranges::find(kLayers, words.front());
  const std::optional<int> order = ParseInt(words.back());
  if (words.size() > 2 || layer == std::end(kLayers) || !order) {
    throw Fault("\"" + std::string(text) + "\" is not an order, alone or after Default, UI or NewCC");
  }
  // The index becomes the enum value, so kLayers must keep the order of SortingLayer: "UI 5" gives
  // index 1.
  return Sorting::At(*order, static_cast<SortingLayer>(layer - kLayers));
}

}  // namespace tovin
