// One batch of the answer board: the letters of the leftmost blanks not yet offered, mixed with letters that
// are not their alphabet neighbours.
#pragma once

#include <string>
#include <vector>

namespace tovin {

class RandomStream;

struct AnswerBatch {
  std::vector<std::string> answers;  // Shuffled, one a button.
  std::vector<int> blanks;           // The segments whose letters are offered.
  int correctCount = 0;

  // Takes 3 or 4 of the first blanks off `unoffered` for `buttonCount` buttons.
  static AnswerBatch Build(const std::vector<std::string>& alphabet, std::vector<int>& unoffered,
                           int buttonCount, RandomStream& random);
};

// What a letter dropped on a segment does.
enum class DropVerdict { Placed, Wrong };

struct DropOnSegment {
  std::string letter;         // The dragged button's.
  std::string segmentLetter;  // Kept while it hides.
  bool segmentShows = false;
  bool allBeforeShow = false;  // Every segment to its left shows its letter.
};

// A drop counts only on the leftmost open blank, with its letter. One on a segment that already shows its
// letter is refused like any other wrong drop, since counting it would skip a blank.
DropVerdict Judge(const DropOnSegment& drop);

}  // namespace tovin
