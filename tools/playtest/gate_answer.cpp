// Answers a gate from the words on the screen alone, so that a question shown wrongly is not passed.
#include "app/settings/language_traits.h"
#include "engine/core/strings.h"
#include "grownup/gate/question.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"
#include "playtest/driver.h"

namespace tovin {
namespace {

int ReadDigit(const std::string& shown) {
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string plain = std::to_string(digit);
    if (shown == Spelled(plain, uiLanguage)) return digit;
    if (shown == (LanguageTraits::HasOwnDigits() ? InNumerals(plain, uiLanguage) : plain)) return digit;
  }
  throw DriverError("the gate shows \"" + shown + "\", which is no digit");
}

}  // namespace

std::string Driver::GateAnswer() const {
  if (IsVisible("RandomPassword")) {
    std::string digits;
    // A language may write its own comma: Arabic "،", Chinese and Japanese "、".
    const std::string comma = LocaleManager::GetTextFromIDByLocaleCode("txt_listComma", uiLanguage);
    for (const std::string& word : SplitList(Replace(TextOf("RandomPassword"), comma, ",")))
      digits += std::to_string(ReadDigit(word));
    return digits;
  }
  const std::vector<std::string> terms = SplitList(TextOf("NewInput/Text"), ' ');
  const int a = ReadDigit(terms.at(0));
  const int b = ReadDigit(terms.at(2));
  return std::to_string(terms[1] == "+" ? a + b : terms[1] == "-" ? a - b : a * b);
}

void Driver::AnswerGate() {
  const auto isGateOnTop = [this] { return Top().starts_with("GrownUPScreen"); };
  Until(isGateOnTop);
  Wait(0.5f);  // It springs up.
  UntilInputAllowed();
  for (const char digit : GateAnswer()) Tap(std::string("NumberPad_Panel/Key") + digit);
  Until([&] { return !isGateOnTop(); });
  Step();
}

}  // namespace tovin
