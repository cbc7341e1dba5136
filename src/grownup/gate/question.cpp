/*
 * Draws the questions of the grown-ups' gate and writes them out for a language. Draw makes a
 * question and its answer in ASCII digits; Spelled and InNumerals turn such digits into words or
 * numerals only for showing, so the answer itself is the same in every language. The kind to draw
 * is a number kept on the device.
 */
#include "grownup/gate/question.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "localisation/locale_manager.h"
#include "localisation/right_to_left/arabic_language_controller.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr DeviceValue<int> kChosenType{"GrownUpNumtype", 0, "The kind of question the grown-ups' gate asks."};
constexpr int kSpelledDigits = 4;
constexpr const char* kDigitIds[] = {"Zero", "One", "Two",   "Three", "Four",
                                     "Five", "Six", "Seven", "Eight", "Nine"};
constexpr const char* kCommaId = "txt_listComma";  // Arabic writes "،".
constexpr const char* kLatinComma = ",";

GateQuestion Equation(int a, char sign, int b, int result) {
  return {fmt::format("{} {} {} = ", a, sign, b), std::to_string(result)};
}

GateQuestion DrawDigits() {
  GateQuestion question;
  // Each digit is added as text, so a leading zero stays: 0, 3, 0 and 7 give "0307".
  for (int i = 0; i < kSpelledDigits; ++i) question.answer += std::to_string(Random::Range(0, 10));
  return question;
}

GateQuestion DrawProduct() {
  std::vector<int> factors{2, 3, 4, 5};
  const int a = Random::Pick(factors);
  // The first factor leaves the list before the second is picked, so the two differ: after 3 only
  // 2, 4 and 5 are left.
  std::erase(factors, a);
  const int b = Random::Pick(factors);
  return Equation(a, 'x', b, a * b);
}

}  // namespace

QuestionType ChosenQuestionType() {
  const auto type = QuestionType(kChosenType.Get());
  // A stored number outside the equations falls back to spelled digits, as does the 0 of a device
  // where nothing was chosen.
  const bool isEquation = type >= QuestionType::Addition && type <= QuestionType::Multiplication;
  return isEquation ? type : QuestionType::SpelledDigits;
}

void ChooseQuestionType(QuestionType type) { kChosenType.Set(static_cast<int>(type)); }

GateQuestion GateQuestion::Draw(QuestionType type) {
  if (type == QuestionType::SpelledDigits) return DrawDigits();
  if (type == QuestionType::Multiplication) return DrawProduct();
  // The first range begins where the second ends, so a difference is never negative: 5 and 4 give
  // 1.
  const int a = Random::Range(5, 10);
  const int b = Random::Range(1, 5);
  return type == QuestionType::Addition ? Equation(a, '+', b, a + b) : Equation(a, '-', b, a - b);
}

std::string Spelled(std::string_view digits, std::string_view language) {
  std::vector<std::string> words;
  // The digit is the index into kDigitIds, so the text may hold nothing but '0' to '9'.
  for (const char digit : digits)
    words.push_back(LocaleManager::GetTextFromIDByLocaleCode(kDigitIds[digit - '0'], language));
  std::string comma = LocaleManager::GetTextFromIDByLocaleCode(kCommaId, language);
  return Join(words, (comma.empty() ? kLatinComma : comma) + " ");
}

std::string InNumerals(std::string_view text, std::string_view language) {
  std::string written;
  for (const char character : text) {
    const std::string one(1, character);
    // Only ASCII digits are converted; the bytes of a longer character pass one by one and come
    // out unchanged.
    const bool isDigit = character >= '0' && character <= '9';
    written += isDigit ? ArabicLanguageController::NumberConvertToArabic(one, language) : one;
  }
  return written;
}

std::string HintLanguage() { return ToUpper(LocaleManager::getSystemLanguageCode()); }
// Both codes are in capitals here, so "en" and "EN" count as one language.
bool NeedsHint() { return HintLanguage() != ToUpper(uiLanguage); }

}  // namespace tovin
