/*
 * Reads words, bounded numbers and name=number options off the front of a view, leaving it at the
 * next word.
 */
#include "content/sound/options.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace tovin::tool {

std::string TakeWord(std::string_view& text) {
  const std::string word(text.substr(0, text.find_first_of(" \t")));
  text = Trim(text.substr(word.size()));
  return word;
}

float TakeNumber(std::string_view& text, float least, float most, const Place& place) {
  const std::string word = TakeWord(text);
  // One leading plus is dropped, so "+6" reads as 6.
  const std::optional<float> number = ParseFloat(word.starts_with('+') ? word.substr(1) : word);
  if (number && *number >= least && *number <= most) return *number;
  throw SourceError(place, fmt::format("expected a number from {} to {}, not '{}'", least, most, word));
}

bool TakeOption(std::string_view& text, std::string_view name, float& value, float least, float most,
                const Place& place) {
  // Nothing has been taken or written yet, so the caller's default in `value` stands and `text`
  // can be read as something else.
  if (!text.starts_with(std::string(name) + "=")) return false;
  text.remove_prefix(name.size() + 1);
  value = TakeNumber(text, least, most, place);
  return true;
}

}  // namespace tovin::tool
