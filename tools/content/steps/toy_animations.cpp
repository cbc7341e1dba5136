/*
 * Gathers the names of the animations that two rigs can play from the headings of their ".anim"
 * files, then looks up the names in the routines' chains and plays in both sets. The first name
 * missing throws a SourceError. Without an asset of the garden's pack nothing is read or checked.
 */
#include "content/steps/toy_animations.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr std::string_view kGardenPack = "zorurirovaz";  // The name the garden's pack is published under.
constexpr std::string_view kLion = "tovin";
constexpr std::string_view kRabbit = "pella";
// Both characters also play all of the friends' animations.
constexpr std::string_view kShared = "friend";

// The names after "animation" in the rig's own files and its base's, as the animation reader takes them.
std::set<std::string> AnimationsOf(const std::vector<Asset>& assets, std::string_view rig) {
  std::set<std::string> names;
  for (const Asset& asset : assets) {
    // The path's first folder names the rig. It is copied because the iterator that holds it lasts
    // only for this statement.
    const std::string folder = asset.path.begin()->native();
    if (asset.kind != "rigs" || asset.path.extension() != ".anim" || (folder != rig && folder != kShared))
      continue;
    for (const Line& line : ReadLines(asset.file)) {
      constexpr std::string_view kHeading = "animation ";
      std::string_view words = line.text;
      // The remark goes first, so that an equals sign inside it cannot be taken for the heading's
      // own. A line without one stays whole, as substr takes npos for the rest.
      words = words.substr(0, words.find('#'));
      if (line.indented || !words.starts_with(kHeading)) continue;
      words.remove_prefix(kHeading.size());
      // "animation Wave = 2" gives "Wave"; a heading with no " = " gives all that follows the
      // word.
      names.emplace(Trim(words.substr(0, words.find(" = "))));
    }
  }
  return names;
}

void Require(const std::set<std::string>& names, std::string_view rig, const ToyRoutine& routine,
             const std::string& name) {
  if (names.contains(name)) return;
  throw SourceError(
      {Path("rigs") / rig},
      fmt::format("the garden's {} plays \"{}\", which rig {} has no animation of", routine.toy, name, rig));
}

}  // namespace

void CheckToyAnimations(const std::vector<Asset>& assets, std::span<const ToyRoutine> routines) {
  const bool gardenShips =
      std::ranges::any_of(assets, [](const Asset& asset) { return asset.pack == kGardenPack; });
  if (!gardenShips) return;
  const std::set<std::string> lion = AnimationsOf(assets, kLion);
  const std::set<std::string> rabbit = AnimationsOf(assets, kRabbit);
  for (const ToyRoutine& routine : routines) {
    auto require = [&](std::string_view name) {
      // The lion is asked for the name as the routine writes it, the rabbit for what RabbitForm
      // makes of it.
      Require(lion, kLion, routine, std::string(name));
      Require(rabbit, kRabbit, routine, RabbitForm(name));
    };
    for (const ChainLink& link : routine.chain) {
      require(link.finished);
      require(link.next);
    }
    for (const std::string_view name : routine.plays) require(name);
  }
}

}  // namespace tovin::tool
