#include "localisation/widgets/letter_label.h"

#include <algorithm>

#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/text/locale_text.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

using Label = LetterLabel;

// A field's name lists the languages that it serves; one left empty leaves them to their own alphabet.
constexpr struct {
  const char* name;
  std::string Label::*letter;
} kLetterFields[] = {{"char_GU", &Label::char_GU}, {"char_HI_MR_NE", &Label::char_HI_MR_NE},
                     {"char_KN", &Label::char_KN}, {"char_PA", &Label::char_PA},
                     {"char_RU", &Label::char_RU}, {"char_UK", &Label::char_UK},
                     {"char_VI", &Label::char_VI}, {"char_RO", &Label::char_RO},
                     {"char_BN", &Label::char_BN}, {"char_ML", &Label::char_ML},
                     {"char_TE", &Label::char_TE}, {"char_TR", &Label::char_TR},
                     {"char_HU", &Label::char_HU}};

// A letter that the language does not teach gives way to the one at its place in the language's own
// alphabet: Swahili has no C, and Tamil none of the English letters. The own alphabet is the interface's.
std::string OwnLetterInPlaceOf(const std::string& english) {
  const std::string& language = Session::gameplayLocale;
  if (language == "EN" || language != uiLanguage || CharactersManager::Find(english)) return english;
  const bool isCapital = english != ToLower(english);
  const CharactersManager::Names& latin =
      isCapital ? CharactersManager::char_upper_en : CharactersManager::char_lower_en;
  const auto place = static_cast<size_t>(std::ranges::find(latin, english) - latin.begin());
  const std::vector<Letter>& own =
      CharactersManager::Letters(isCapital ? LetterCase::Capital : LetterCase::Small);
  return place < own.size() ? own[place].show : english;
}

// The home button that has a picture, its child "EN", in place of English letters.
bool IsPictureBox(const Object* object) { return object && object->name == "VideoButton"; }

}  // namespace

TOVIN_COMPONENT(LetterLabel);

void Label::Describe(Schema& schema) {
  schema.Field("isShowText", &Label::isShowText).Field("EnglishChar", &Label::EnglishChar);
  for (const auto& field : kLetterFields) schema.Field(field.name, field.letter);
}

void Label::OnCreate() {
  thisText = Self().Get<Text>();
  LocaleText& localeText = LocaleText::Of(*thisText);
  localeText.IsTovinFriendstext = true;  // Here the letters decide the font, not the interface.
  defaultFont = localeText.defaultFont.value_or(thisText->font);
}

std::string Label::CurrentLetter() const {
  // Kazakh is written in Russian's letters and a few more: English's would be letters it does not teach.
  const std::string language = Session::gameplayLocale == "KK" ? "RU" : Session::gameplayLocale;
  for (const auto& field : kLetterFields) {
    const std::string& letter = this->*field.letter;
    if (!letter.empty() && Contains(field.name + std::string("_"), "_" + language + "_")) return letter;
  }
  return OwnLetterInPlaceOf(EnglishChar);
}

void Label::mainscreennumberchange() {
  const bool isEnglish = Session::gameplayLocale == "EN";
  thisText->text = isEnglish && IsBlankInEnglish() ? "" : CurrentLetter();
  if (isEnglish) {
    thisText->font = defaultFont;
  } else {
    LocaleManager::ChangeFontForText(*thisText);
  }

  if (!IsPictureBox(Self().ParentPointer())) return;
  if (const Ref<Object> picture = Self().Find("../EN")) picture->SetActive(isEnglish);
  if (const Ref<Text> second = Self().Get<Text>("Text (Legacy) (1)"); second && isEnglish)
    second->text.clear();
}

bool Label::IsBlankInEnglish() const {
  const Object* parent = Self().ParentPointer();
  return !isShowText || IsPictureBox(parent) || (parent && IsPictureBox(parent->ParentPointer())) ||
         Contains(Self().name, "RecogniseMode") || Contains(Self().name, "CollectLetterMode");
}

}  // namespace tovin
