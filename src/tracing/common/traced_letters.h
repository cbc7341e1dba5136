// The letters that are being traced: those of Session::tracingType.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings/session.h"
#include "localisation/letters/letter.h"

namespace tovin {

LetterCase TracedCase();
// In teaching order; empty for a selection that is none of the four.
const std::vector<Letter>& TracedAlphabet();
// By its load name; null for a stranger.
const Letter* FindTracedLetter(std::string_view loadName);

// Whether a grown-up has narrowed this alphabet down.
bool IsTeachModeOn();
// The letters of `alphabet` whose shown forms are among `stored`, where each is followed by "/".
std::vector<Letter> TaughtLetters(const std::vector<Letter>& alphabet, std::string_view stored);
// The taught letters in teach mode, and otherwise all of them.
std::vector<Letter> OfferedLetters();

// Where a visit has got to among the offered letters.
struct LetterWalk {
  std::vector<std::string> LetterListGame;  // Load names.
  int nextChar = 0;

  // A letter that is not offered counts as the first.
  static LetterWalk From(std::string_view loadName);

  bool IsWithinList() const { return nextChar < std::ssize(LetterListGame); }
  bool HasPrevious() const { return nextChar > 0 && IsWithinList(); }
  // Only while within the list.
  const std::string& Current() const { return LetterListGame[nextChar]; }
  // False when that was the last letter and the walk is over.
  bool Advance(bool wraps);
};

}  // namespace tovin
