/*
 * Decides what an I-spy board holds and where it goes, apart from the objects on screen.
 * LetterSession hands out a shuffled set of letters, each once, before it starts over. The free
 * functions drop repeated words, size the board, draw the wrong pictures and pick and shuffle the
 * places. When there is too little to draw from they log a warning and go on: the wrong list comes
 * back shorter, while places are repeated.
 */
#include "games/catch_and_seek/ispy/board_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tovin {
namespace {

using Layout = std::array<Vec2, 5>;
using SmallLayout = std::array<Vec2, 3>;

// Anchored places on the board.
constexpr Layout objectType5ObjectPoitions_Type1 = {
    {{-175, 143}, {215, 143}, {-190, -157}, {200, -150}, {23, -5}}};
constexpr Layout objectType5ObjectPoitions_Type2 = {
    {{-142, 143}, {129, 158}, {-223, -71}, {226, -14}, {23, -159}}};
constexpr SmallLayout objectType3ObjectPoitions_Type1 = {{{0, 119}, {-142, -106}, {153, -122}}};
constexpr SmallLayout objectType3ObjectPoitions_Type2 = {{{-180, 106}, {180, 106}, {29, -122}}};
constexpr SmallLayout objectType3ObjectPoitions_Type3 = {{{-170, -21}, {168, 108}, {168, -139}}};

void RemoveRepeats(ImageIds& ids) {
  ImageIds seen;
  // `seen` is captured by reference, so copies of the predicate made by the algorithm share one
  // list. The first of each id stays: b, a, b becomes b, a.
  std::erase_if(ids, [&seen](const std::string& id) {
    if (std::ranges::find(seen, id) != seen.end()) return true;
    seen.push_back(id);
    return false;
  });
}

}  // namespace

bool LetterSession::InitializeAvailableLetters(LetterList letters) {
  // Letters already held are kept, so the caller may offer a list every round without losing track
  // of what was played.
  if (!availableLettersForSession.empty()) return false;
  Random::Shuffle(letters);
  availableLettersForSession = std::move(letters);
  playedLetters.clear();
  Log("Initialized {} letters for session", availableLettersForSession.size());
  return true;
}

std::string LetterSession::GetNextAvailableLetter() {
  // With three letters the fourth call clears the record and begins a new order. An empty session
  // also passes this test, finds nothing in the loop and returns "".
  if (playedLetters.size() >= availableLettersForSession.size()) {
    Log("All letters played, resetting and reshuffling...");
    playedLetters.clear();
    Random::Shuffle(availableLettersForSession);
  }
  for (const std::string& letter : availableLettersForSession) {
    if (std::ranges::find(playedLetters, letter) != playedLetters.end()) continue;
    MarkLetterAsPlayed(letter);
    return letter;
  }
  return {};
}

void LetterSession::MarkLetterAsPlayed(const std::string& letter) {
  // Each letter is recorded once, because the test for a finished round compares counts. That also
  // relies on the session's letters being distinct.
  if (std::ranges::find(playedLetters, letter) != playedLetters.end()) return;
  playedLetters.push_back(letter);
  Log("Marked letter '{}' as played. Played: {}/{}", letter, playedLetters.size(),
      availableLettersForSession.size());
}

std::vector<PictureWord> DistinctWords(const std::vector<PictureWord>& words) {
  std::vector<PictureWord> distinct;
  for (const PictureWord& word : words) {
    const auto same = [&word](const PictureWord& kept) { return kept.id == word.id; };
    // Compares ids alone and keeps the first word of each, so the words stay in dictionary order.
    if (std::ranges::none_of(distinct, same)) distinct.push_back(word);
  }
  return distinct;
}

size_t BoardSize(size_t rightCount) { return rightCount == 1 ? kFewestPictures : kMostPictures; }

ImageIds PickWrongIds(const ImageIds& candidates, const ImageIds& right, size_t need) {
  ImageIds wrong = candidates;
  std::erase_if(wrong,
                [&right](const std::string& id) { return std::ranges::find(right, id) != right.end(); });
  // Repeats go before the shuffle, so an id listed twice is no likelier to be drawn. From a, b, a,
  // c with b right and two needed, a and c remain.
  RemoveRepeats(wrong);
  Random::Shuffle(wrong);
  if (wrong.size() < need) {
    LogWarning("Not enough unique wrong objects available. Required: {}, Available: {}", need, wrong.size());
  } else {
    wrong.resize(need);
  }
  return wrong;
}

std::span<const Vec2> ChooseLayout(size_t rightCount, float roll) {
  if (rightCount == 1) {
    // One right picture has three layouts with equal shares of the roll: 0.2 takes the first, 0.5
    // the second, 0.9 the third.
    if (roll < 1.f / 3) return objectType3ObjectPoitions_Type1;
    if (roll < 2.f / 3) return objectType3ObjectPoitions_Type2;
    return objectType3ObjectPoitions_Type3;
  }
  return roll < 0.5f ? std::span<const Vec2>(objectType5ObjectPoitions_Type1)
                     : std::span<const Vec2>(objectType5ObjectPoitions_Type2);
}

std::vector<Vec2> PlacesOnLayout(std::span<const Vec2> layout, size_t count) {
  std::vector<Vec2> places(layout.begin(), layout.end());
  Random::Shuffle(places);
  // Four pictures on five places get all five back, shuffled, and the caller uses the first four.
  // A sixth picture would share the last place; back() needs a layout that is not empty.
  if (places.size() < count) {
    LogWarning("Not enough positions for all objects. Some objects will overlap.");
    places.resize(count, places.back());
  }
  return places;
}

}  // namespace tovin
