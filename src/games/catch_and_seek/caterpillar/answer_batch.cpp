/*
 * Deals the caterpillar's next blanks with a mixed set of letters for the buttons, and judges a
 * letter dropped on a segment. Build takes blanks from the front of the caller's unoffered list
 * and removes them there, so repeated calls work through that list. The remaining buttons get
 * wrong letters, preferably not alphabet neighbours of those already used. Judge keeps no state
 * and looks only at the drop.
 */
#include "games/catch_and_seek/caterpillar/answer_batch.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/random.h"

namespace tovin {
namespace {

constexpr int kFewestOffered = 3, kMostOffered = 4;
// After so many draws a neighbour is taken rather than none.
constexpr int kDrawsPerDistractor = 101;

int IndexOf(const std::vector<std::string>& alphabet, const std::string& letter) {
  const auto found = std::ranges::find(alphabet, letter);
  return found == alphabet.end() ? -1 : static_cast<int>(found - alphabet.begin());
}

bool Contains(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

bool NeighboursAny(int index, const std::vector<int>& used) {
  return std::ranges::any_of(used, [index](int other) { return std::abs(index - other) == 1; });
}

}  // namespace

AnswerBatch AnswerBatch::Build(const std::vector<std::string>& alphabet, std::vector<int>& unoffered,
                               int buttonCount, RandomStream& random) {
  AnswerBatch batch;
  const int wanted = random.Range(kFewestOffered, kMostOffered + 1);
  // Neither the letters left nor the buttons can be exceeded: 4 wanted with 2 left and 5 buttons
  // gives 2.
  const int offered = std::min({wanted, static_cast<int>(unoffered.size()), buttonCount});
  batch.blanks.assign(unoffered.begin(), unoffered.begin() + offered);
  unoffered.erase(unoffered.begin(), unoffered.begin() + offered);
  std::vector<int> used = batch.blanks;
  for (const int blank : batch.blanks) batch.answers.push_back(alphabet[blank]);

  std::vector<std::string> candidates;
  for (int index = 0; index < static_cast<int>(alphabet.size()); ++index) {
    const std::string& letter = alphabet[index];
    // The letter is compared as well as the index, so a right answer that appears twice in the
    // alphabet is not offered as a wrong one.
    if (!Contains(batch.blanks, index) && std::ranges::count(batch.answers, letter) == 0)
      candidates.push_back(letter);
  }
  for (int left = buttonCount - offered; left > 0 && !candidates.empty(); --left) {
    int pick = 0;
    for (int draw = 0; draw < kDrawsPerDistractor; ++draw) {
      pick = random.Range(0, static_cast<int>(candidates.size()));
      // With index 4 used, 3 and 5 are drawn again.
      if (!NeighboursAny(IndexOf(alphabet, candidates[pick]), used)) break;
    }
    used.push_back(IndexOf(alphabet, candidates[pick]));
    batch.answers.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
  }

  // Swaps each place with a random one from itself onward, so the right answers no longer stand
  // first.
  for (size_t i = 0; i < batch.answers.size(); ++i)
    std::swap(batch.answers[i],
              batch.answers[random.Range(static_cast<int>(i), static_cast<int>(batch.answers.size()))]);
  batch.correctCount = offered;
  return batch;
}

// Even the matching letter is wrong on a segment that already shows, or while an earlier one does
// not.
DropVerdict Judge(const DropOnSegment& drop) {
  if (drop.letter != drop.segmentLetter || drop.segmentShows || !drop.allBeforeShow)
    return DropVerdict::Wrong;
  return DropVerdict::Placed;
}

}  // namespace tovin
