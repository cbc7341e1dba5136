#pragma once

#include <string>
#include <string_view>

#include "games/common/letters.h"

namespace tovin {

// Deals the questions of fill the blank. Every letter is the missing one once before any is missing again.
class BlankQuestions {
 public:
  static constexpr int kRowLength = 4;

  struct Question {
    Letters row;      // Neighbours in the alphabet, the missing one included.
    int blank = 0;    // Its place in the row.
    Letters choices;  // From left to right: all different, with the missing one among them.

    const std::string& Missing() const { return row[blank]; }
  };

  // The gameplay language's capitals, less those that have no fixed place in the interface language's order.
  static Letters Pool(std::string_view interfaceLanguage);

  // The pool holds at least kRowLength letters.
  explicit BlankQuestions(Letters pool = {}) : CharList(std::move(pool)) {}
  Question GenerateNumForBlank();

  // The balloons, from left to right, show the third, the first, the fourth and the second letter of the
  // list.
  static Letters showOnBalloon(const Letters& ListofBalloonChar);

 private:
  int PickUnplayed(int first, int end) const;
  Letters NumGenerateForBalloon(const std::string& missing) const;

  Letters CharList;
  Letters AlreadyPlayedChar;
};

}  // namespace tovin
