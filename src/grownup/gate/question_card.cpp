/*
 * Puts a question into one of two areas, one for spelled digits and one for equations, and hides
 * the other. Show words it for the interface language and decides on a hint in the device's;
 * ShowLines fills the area's two lines.
 */
#include "grownup/gate/question_card.h"

#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "grownup/gate/question.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kRoomForHint = 16;

}  // namespace

TOVIN_COMPONENT(QuestionCard);

void QuestionCard::Describe(Schema& schema) {
  schema.Field("DefaultInput", &QuestionCard::DefaultInput)
      .Field("NewInput", &QuestionCard::NewInput)
      .Field("alwaysRepeatNumerals", &QuestionCard::alwaysRepeatNumerals);
}

void QuestionCard::Show(const GateQuestion& question) {
  const bool spelled = question.equation.empty();
  DefaultInput->SetActive(spelled);
  NewInput->SetActive(!spelled);
  if (spelled) {
    const std::string hint = " ( " + Spelled(question.answer, HintLanguage()) + " ) ";
    ShowLines(*DefaultInput, Spelled(question.answer, uiLanguage), NeedsHint() ? hint : "");
  } else if (LanguageTraits::HasOwnDigits()) {
    const std::string hint = "(" + InNumerals(question.equation, HintLanguage()) + ")";
    ShowLines(*NewInput, InNumerals(question.equation, uiLanguage),
              NeedsHint() || alwaysRepeatNumerals ? hint : "");
  } else {
    ShowLines(*NewInput, question.equation, "");
  }
}

void QuestionCard::ShowLines(Object& area, const std::string& words, const std::string& hint) {
  // The order of the children matters: the line comes first, its hint second.
  Object& line = area.Child(0);
  Object& hintLine = area.Child(1);
  ShowWords(*line.Get<Text>(), words);
  // Set both ways, so a card shown again without a hint goes back to 0.
  line.anchoredPosition.y = hint.empty() ? 0 : kRoomForHint;
  hintLine.SetActive(!hint.empty());
  ShowWords(*hintLine.Get<Text>(), hint);
  LocaleManager::ChangeFontForText(*hintLine.Get<Text>(), /*isSystemFont=*/true);
}

}  // namespace tovin
