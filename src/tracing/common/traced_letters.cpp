/*
 * Answers which letters can be traced and where a visit stands among them. Session::tracingType
 * picks the alphabet, and teach mode may cut it down to the stored choice. LetterWalk copies the
 * load names of what is left, so a later change of selection does not reach a walk already begun.
 */
#include "tracing/common/traced_letters.h"

#include <algorithm>

#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "localisation/letters/characters_manager.h"
#include "profiles/user_data_manager.h"

namespace tovin {

LetterCase TracedCase() { return Session::CapitalsShown() ? LetterCase::Capital : LetterCase::Small; }

const std::vector<Letter>& TracedAlphabet() {
  static const std::vector<Letter> kNone;
  switch (Session::tracingType) {
    case Session::kEnglishCapitals:
    case Session::kEnglishSmall: return CharactersManager::Letters(TracedCase(), "EN");
    case Session::kOwnSmall:
    case Session::kOwnCapitals: return CharactersManager::Letters(TracedCase(), "own");
    default: return kNone;
  }
}

const Letter* FindTracedLetter(std::string_view loadName) {
  const std::vector<Letter>& alphabet = TracedAlphabet();
  const auto found = std::ranges::find(alphabet, loadName, &Letter::load);
  return found == alphabet.end() ? nullptr : &*found;
}

bool IsTeachModeOn() {
  switch (Session::tracingType) {
    case Session::kEnglishCapitals: return ChildSettings::teachEnglishCapitals;
    case Session::kEnglishSmall: return ChildSettings::teachEnglishSmall;
    case Session::kOwnSmall: return ChildSettings::teachSmall;
    case Session::kOwnCapitals: return ChildSettings::teachCapitals;
    default: return false;
  }
}

std::vector<Letter> TaughtLetters(const std::vector<Letter>& alphabet, std::string_view stored) {
  std::vector<std::string> shown = Split(stored, '/');
  // Drops the piece after the last slash: A/B/ gives A and B, but A/B would give A alone.
  if (!shown.empty()) shown.pop_back();
  std::vector<Letter> taught = alphabet;
  std::erase_if(taught, [&](const Letter& letter) { return std::ranges::count(shown, letter.show) == 0; });
  return taught;
}

std::vector<Letter> OfferedLetters() {
  if (!IsTeachModeOn()) return TracedAlphabet();
  return TaughtLetters(TracedAlphabet(), UserDataManager::GetTeachModeData(Session::tracingType));
}

LetterWalk LetterWalk::From(std::string_view loadName) {
  LetterWalk walk;
  for (const Letter& letter : OfferedLetters()) {
    // The size before the push is the letter's own index; with no match nextChar stays 0.
    if (letter.load == loadName) walk.nextChar = std::ssize(walk.LetterListGame);
    walk.LetterListGame.push_back(letter.load);
  }
  return walk;
}

bool LetterWalk::Advance(bool wraps) {
  ++nextChar;
  // From the last of three letters nextChar becomes 3: with wraps it returns to 0 and the walk
  // goes on, otherwise Current() must not be called. An empty list gives false either way.
  if (wraps && !IsWithinList()) nextChar = 0;
  return IsWithinList();
}

}  // namespace tovin
