// The I-spy game's rules that need no screen: the session's order of letters, a letter's right words, and
// how a board of pictures is made up and laid out.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "localisation/letters/letter.h"

namespace tovin {

using LetterList = std::vector<std::string>;
using ImageIds = std::vector<std::string>;

// Every letter of the session once, in a shuffled order, before any comes again.
class LetterSession {
 public:
  // Fills the session with a shuffled copy when it is empty; gives whether it did.
  bool InitializeAvailableLetters(LetterList letters);
  // The next unplayed letter, marked as played; empty when there is none. Once all are played the order is
  // shuffled anew, and the first of it may be the letter just played.
  std::string GetNextAvailableLetter();
  void MarkLetterAsPlayed(const std::string& letter);

  size_t Size() const { return availableLettersForSession.size(); }
  size_t PlayedCount() const { return playedLetters.size(); }

 private:
  LetterList availableLettersForSession;
  LetterList playedLetters;
};

// A board never shows more than this many pictures, nor more right ones.
constexpr size_t kMostPictures = 5;
constexpr size_t kFewestPictures = 3;

// A letter's words, each id once, in their order: a word named twice would need two taps on one picture.
std::vector<PictureWord> DistinctWords(const std::vector<PictureWord>& words);
// Three pictures for a letter with one right word, five for more.
size_t BoardSize(size_t rightCount);
// Ids not among the right ones, each once, shuffled; at most `need` of them.
ImageIds PickWrongIds(const ImageIds& candidates, const ImageIds& right, size_t need);
// The layout that `roll` (in [0, 1)) chooses for a board with that many right words.
std::span<const Vec2> ChooseLayout(size_t rightCount, float roll);
// The layout's places in a shuffled order, one for each of `count` pictures; the last place repeats when
// the layout is short.
std::vector<Vec2> PlacesOnLayout(std::span<const Vec2> layout, size_t count);

}  // namespace tovin
