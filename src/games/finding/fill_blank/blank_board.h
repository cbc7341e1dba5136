#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/finding/fill_blank/blank_questions.h"

namespace tovin {

class Text;

// The board of fill the blank: four letters in a row, one of them a question mark.
class BlankBoard : public Component {
 public:
  static void Describe(Schema& schema);

  void showOnBlanks(const BlankQuestions::Question& question);
  void Fill(const std::string& letter);
  // The text that shows, or showed, the question mark.
  Object& Blank() const;
  // The letter in that place, from 0, hops for joy.
  void Dance(int place);

 private:
  static void Show(Text& space, const std::string& letter, bool isBlank);

  std::vector<Ref<Text>> spaces_;
  Ref<Text> rightBlank;
};

}  // namespace tovin
