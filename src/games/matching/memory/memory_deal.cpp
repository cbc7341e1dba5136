/*
 * Shuffles the pool until its first three letters pass the word filter, then doubles them and
 * shuffles the six until both rows pass.
 */
#include "games/matching/memory/memory_deal.h"

#include "engine/core/random.h"

namespace tovin {

Letters GenerateRandomThreeWords(Letters pool) {
  // A row from 3 covers cards 3 to 5. The pool needs at least three letters.
  const auto row = [](const Letters& letters, int first) {
    return Letters(letters.begin() + first, letters.begin() + first + kMemoryPairs);
  };
  do {
    Random::Shuffle(pool);
  } while (SpellsFilteredWord(row(pool, 0)));

  Letters cards;
  for (const std::string& letter : row(pool, 0)) cards.insert(cards.end(), 2, letter);
  do {
    Random::Shuffle(cards);
  } while (ReadsAsFilteredWord(row(cards, 0)) || ReadsAsFilteredWord(row(cards, kMemoryPairs)));
  return cards;
}

}  // namespace tovin
