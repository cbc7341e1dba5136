#pragma once

#include <string>

#include "engine/text/font.h"
#include "localisation/language_follower.h"

namespace tovin {

class Text;

// A Text that shows a letter of the gameplay language.
//   <LetterLabel EnglishChar="A" char_HI_MR_NE="क" char_RU="А"/>
class LetterLabel : public LanguageFollower {
 public:
  bool isShowText = true;   // In English.
  std::string EnglishChar;  // Also for a language without a field of its own, where it teaches this letter.
  std::string char_GU, char_HI_MR_NE, char_KN, char_PA, char_RU, char_UK, char_VI, char_RO, char_BN, char_ML,
      char_TE, char_TR, char_HU;

  static void Describe(Schema& schema);
  std::string CurrentLetter() const;
  void mainscreennumberchange();

 private:
  void OnCreate() override;
  void Refresh() override { mainscreennumberchange(); }
  bool IsBlankInEnglish() const;

  Ref<Text> thisText;
  Font defaultFont;
};

}  // namespace tovin
