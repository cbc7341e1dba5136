/*
 * Draws a letter that has not been missing yet, lays a row of four neighbours round it, picks the
 * blank within that row and deals the four choices. CharList keeps the alphabet's order, so a
 * slice of it is a row, and AlreadyPlayedChar carries the memory from one question to the next.
 */
#include "games/finding/fill_blank/blank_questions.h"

#include <algorithm>

#include "engine/core/random.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

constexpr size_t kItemOnBalloon[BlankQuestions::kRowLength] = {2, 0, 3, 1};

Letters OutOfOrderLetters(std::string_view language) {
  if (language == "DE") return {"Ä", "Ö", "ß", "Ü"};
  if (language == "FI") return {"Å", "Ä", "Ö"};
  if (language == "PA")  // The letters with a dot below.
    return {"\u0A36", "\u0A16\u0A3C", "\u0A17\u0A3C", "\u0A5B", "\u0A2B\u0A3C", "\u0A32\u0A3C"};
  return {};
}

}  // namespace

Letters BlankQuestions::Pool(std::string_view interfaceLanguage) {
  Letters pool = LetterPool(LetterCase::Capital, kRowLength);
  for (const std::string& letter : OutOfOrderLetters(interfaceLanguage)) std::erase(pool, letter);
  // A row needs four letters, so a pool that has become too short gives way to the English
  // capitals.
  return pool.size() >= kRowLength ? pool : CharactersManager::char_upper_en;
}

BlankQuestions::Question BlankQuestions::GenerateNumForBlank() {
  // Emptied here, the list of played letters always leaves PickUnplayed something to pick.
  if (AlreadyPlayedChar.size() == CharList.size()) AlreadyPlayedChar.clear();
  const int count = static_cast<int>(CharList.size());
  const int drawn = PickUnplayed(0, count);
  // The row starts at the drawn letter, or ends with it where too few follow. Of 26 letters, place
  // 22 gives 22 to 25, and place 24 gives 21 to 24.
  const int first = drawn + kRowLength <= count ? drawn : std::max(0, drawn - kRowLength + 1);

  Question question;
  question.row.assign(CharList.begin() + first, CharList.begin() + first + kRowLength);
  // Picked again within the row, or the blank would nearly always come first. The drawn letter is
  // in the row and unplayed, so there is a candidate.
  question.blank = PickUnplayed(first, first + kRowLength) - first;
  question.choices = NumGenerateForBalloon(question.Missing());
  AlreadyPlayedChar.push_back(question.Missing());
  return question;
}

int BlankQuestions::PickUnplayed(int first, int end) const {
  std::vector<int> places;
  for (int place = first; place < end; ++place) {
    if (std::ranges::count(AlreadyPlayedChar, CharList[place]) == 0) places.push_back(place);
  }
  return Random::Pick(places);
}

Letters BlankQuestions::showOnBalloon(const Letters& ListofBalloonChar) {
  Letters balloons;
  for (const size_t item : kItemOnBalloon) balloons.push_back(ListofBalloonChar[item]);
  return balloons;
}

// The list is shuffled until it spells no filtered word, neither in its own order nor in the one it is read
// in.
Letters BlankQuestions::NumGenerateForBalloon(const std::string& missing) const {
  Letters drawn = CharList;
  // With the missing letter taken out before three others are drawn, it can't turn up twice among
  // the choices.
  std::erase(drawn, missing);
  Random::Shuffle(drawn);
  drawn.resize(kRowLength - 1);
  drawn.push_back(missing);
  do {
    Random::Shuffle(drawn);
  } while (ReadsAsFilteredWord(drawn) || ReadsAsFilteredWord(showOnBalloon(drawn)));
  return showOnBalloon(drawn);
}

}  // namespace tovin
