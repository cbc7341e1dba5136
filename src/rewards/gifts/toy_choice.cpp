/*
 * Draws the next toy at random from a fixed range of numbered ids.
 */
#include "rewards/gifts/toy_choice.h"

#include <algorithm>

#include "engine/core/random.h"

namespace tovin {
namespace {

constexpr int kToyCount = 25;
constexpr size_t kMostWithoutRepeats = 22;

}  // namespace

std::string ChooseToy(const std::vector<std::string>& collected) {
  // With 22 collected, at least three of the 25 ids are left; from 23 on every id is allowed, so
  // the choices are never empty.
  const bool mayRepeat = collected.size() > kMostWithoutRepeats;
  std::vector<std::string> choices;
  for (int toy = 1; toy <= kToyCount; ++toy) {
    std::string id = std::to_string(toy);
    if (mayRepeat || std::ranges::find(collected, id) == collected.end()) choices.push_back(std::move(id));
  }
  return Random::Pick(choices);
}

}  // namespace tovin
