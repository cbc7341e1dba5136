// What the grown-up gates ask, and how it is written in a language.
#pragma once

#include <string>
#include <string_view>

namespace tovin {

// The numbers are stored on the device.
enum class QuestionType { SpelledDigits = 1, Addition, Subtraction, Multiplication };

QuestionType ChosenQuestionType();
void ChooseQuestionType(QuestionType type);

// Both are in ASCII digits.
struct GateQuestion {
  std::string equation;  // "7 + 3 = "; empty when the answer is to be spelled out.
  std::string answer;

  static GateQuestion Draw(QuestionType type);
};

// "307" becomes "Three, Zero, Seven".
std::string Spelled(std::string_view digits, std::string_view language);
// Each digit in the language's own numerals, and all else as it is.
std::string InNumerals(std::string_view text, std::string_view language);

// The code of the device's language, in which a question is repeated for a parent who reads only that.
std::string HintLanguage();
bool NeedsHint();

}  // namespace tovin
