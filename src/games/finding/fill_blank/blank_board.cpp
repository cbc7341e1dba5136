/*
 * Shows one question as a row of texts and keeps hold of the text that stands for the missing
 * letter. Each question goes through showOnBlanks first, since Fill and Blank work on the text it
 * remembers.
 */
#include "games/finding/fill_blank/blank_board.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr Colour kLetterColour = Colour::Hex(0xFF0000);
constexpr Colour kBlankColour = Colour::Hex(0x0E47A8);

}  // namespace

TOVIN_COMPONENT(BlankBoard);

void BlankBoard::Describe(Schema& schema) { schema.Field("spaces", &BlankBoard::spaces_); }

void BlankBoard::showOnBlanks(const BlankQuestions::Question& question) {
  rightBlank = spaces_[question.blank];
  for (size_t i = 0; i < spaces_.size(); ++i) {
    // The blank is told by its text, not by its letter, so the row's real letter is never shown
    // there.
    const bool isBlank = spaces_[i] == rightBlank;
    Show(*spaces_[i], isBlank ? "?" : question.row[i], isBlank);
    spaces_[i]->Self().Get<Animator>()->SetTrigger("BackToIdle");
  }
}

void BlankBoard::Fill(const std::string& letter) { Show(*rightBlank, letter, false); }

Object& BlankBoard::Blank() const { return rightBlank->Self(); }

void BlankBoard::Dance(int place) {
  spaces_[place]->Self().Get<Animator>()->SetTrigger("LetterCompleteDance");
}

void BlankBoard::Show(Text& space, const std::string& letter, bool isBlank) {
  ShowWords(space, letter);
  space.colour = isBlank ? kBlankColour : kLetterColour;
  // The blank can't be tapped until Fill shows its letter and switches its button back on.
  space.Self().Get<Button>()->SetEnabled(!isBlank);
  space.Self().At("../Gap").SetActive(isBlank);
}

}  // namespace tovin
