/*
 * Draws three different letters and removes them from the bag, trying again while they spell a
 * filtered word.
 */
#include "games/matching/match_letter/pair_bag.h"

#include <algorithm>

#include "engine/core/random.h"

namespace tovin {

Letters PairBag::Draw() {
  if (LetterList.size() < kRefillBelow) LetterList = pool_;
  Letters letters = PickThree();
  while (SpellsFilteredWord(letters)) letters = PickThree();
  for (const std::string& letter : letters) std::erase(LetterList, letter);
  return letters;
}

Letters PairBag::PickThree() const {
  std::vector<int> places;
  Letters letters;
  const auto taken = [&](int place) { return std::ranges::count(places, place) > 0; };
  while (letters.size() < kPairs) {
    int place = Random::Index(LetterList.size());
    if (taken(place)) {
      // A taken place gives way to the lowest free one: with 0 and 2 taken, another 2 becomes 1.
      for (place = 0; taken(place);) ++place;
    }
    places.push_back(place);
    letters.push_back(LetterList[place]);
  }
  return letters;
}

}  // namespace tovin
