/*
 * Turns the JSON of an icon set into standalone SVG documents, first the icons and then the
 * aliases, which borrow the body of a parent icon. The resulting names also serve to suggest
 * pictures when a wanted one is missing.
 */
#include "content/steps/emoji.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

namespace tovin::tool {
namespace {

using nlohmann::json;

constexpr int kNativeWidth = 128;
constexpr size_t kMostSuggestions = 8;

// A variant is another icon's name with a tone added; "vertical-traffic-light" is none.
bool IsSkinTone(const std::string& name, const json& set) {
  for (const std::string_view tone : {"-light", "-medium", "-dark"}) {
    if (!name.ends_with(tone)) continue;
    // Two-part tones work too: `wave-medium-light` loses `-light` and counts as a variant if
    // `wave-medium` is in the set.
    const std::string plain = name.substr(0, name.size() - tone.size());
    return set.at("icons").contains(plain) || set.at("aliases").contains(plain);
  }
  return false;
}

std::string ToSvg(const json& icon, const json& set, bool mirrored) {
  // An icon's own size wins over the set's default.
  const int width = icon.value("width", set.at("width").get<int>());
  const int height = icon.value("height", set.at("height").get<int>());
  std::string body = icon.at("body");
  // Flips the sign of x, then moves the drawing back into the box: at width 36, x = 10 lands on
  // 26.
  if (mirrored) body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", width, body);
  // Multiplying before the whole-number division keeps the proportions: 36 by 18 gives 128 * 18 /
  // 36 = 64, where 18 / 36 would already be 0.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
      kNativeWidth, kNativeWidth * height / width, width, height, body);
}

}  // namespace

FileSet ReadEmoji(const Path& iconSet) {
  if (!exists(iconSet)) throw SourceError({iconSet}, "is missing: run 'npm ci'");
  const json set = json::parse(ReadFile(iconSet));
  FileSet pictures;
  for (const auto& [name, icon] : set.at("icons").items()) {
    if (!IsSkinTone(name, set)) pictures[name] = ToSvg(icon, set, false);
  }
  for (const auto& [name, alias] : set.at("aliases").items()) {
    if (IsSkinTone(name, set)) continue;
    // The parent must itself be an icon, since `at` throws for a name that is not there.
    pictures[name] =
        ToSvg(set.at("icons").at(alias.at("parent").get<std::string>()), set, alias.value("hFlip", false));
  }
  return pictures;
}

std::string NoSuchPicture(const std::string& name, const FileSet& emoji) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is searched
  // for.
  const std::string word = name.substr(name.rfind('/') + 1);
  std::vector<std::string> similar;
  for (const auto& [other, svg] : emoji) {
    if (other.find(word) != other.npos && similar.size() < kMostSuggestions) similar.push_back(other);
  }
  if (similar.empty()) return fmt::format("there is no picture '{}'", name);
  return fmt::format("there is no picture '{}'; there are {}", name, fmt::join(similar, ", "));
}

}  // namespace tovin::tool
