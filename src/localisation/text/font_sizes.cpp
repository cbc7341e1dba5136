/*
 * Sets the smallest, largest and current size of a Text whenever the interface language is
 * refreshed. An entry for the language settles it; otherwise the Text's own largest size is used
 * with a low minimum, and Chinese and Japanese are then adjusted further.
 */
#include "localisation/text/font_sizes.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

// Each code needs a space on both sides, as it is looked up with them: " HA " must not be found
// inside " HAU ".
constexpr std::string_view kKnownCodes =
    " AF AR BG BN BHO CA CS DA DE EL EN ES ET EU FA FI FIL FR GU HAU HI HR HU IN IT IW JA JV KK KN KO LT LV"
    " MAI ML MR MS MY NE NL NO OD PA PL PT RO RU SI SK SL SO SQ SR SV SW TA TE TH TR UK UR UZ VI YO ZHSI "
    "ZHTR ";

constexpr float kSmallestSize = 2;
constexpr float kParentsPageSize = 27;
constexpr float kOnboardingTraditionalSize = 30;
constexpr float kOnboardingSimplifiedSize = 25;
constexpr float kOnboardingJapaneseMinimum = 20;

}  // namespace

TOVIN_COMPONENT(FontSizes);

void FontSizes::LocaleFontSetting::Describe(Schema& schema) {
  schema.Field("Language", &LocaleFontSetting::Language)
      .Field("FontSizeMin", &LocaleFontSetting::FontSizeMin)
      .Field("FontSizeMax", &LocaleFontSetting::FontSizeMax);
}

void FontSizes::Describe(Schema& schema) {
  schema.Field("IsForparentstext", &FontSizes::IsForparentstext)
      .Field("customFontSize", &FontSizes::customFontSize)
      .Field("fontsize", &FontSizes::fontsize)
      .List("size", &FontSizes::FontSizeSettings);
}

void FontSizes::Refresh() {
  const Ref<Text> text = Self().Get<Text>();
  if (!text) return;
  const std::string code = ToUpper(uiLanguage);
  // "OTHER" serves unknown codes alone. A known code without an entry goes on to the general sizes
  // below. With two entries for a language the first wins.
  const std::string language = Contains(kKnownCodes, " " + code + " ") ? code : "OTHER";
  for (const LocaleFontSetting& setting : FontSizeSettings) {
    if (ToUpper(setting.Language) != language) continue;
    text->fontSize = text->maxSize = setting.FontSizeMax;
    text->minSize = setting.FontSizeMin;
    return;
  }
  // A Text without a largest size takes its current one, before that is overwritten from it.
  if (text->maxSize <= 0) text->maxSize = text->fontSize;
  text->fontSize = text->maxSize;
  text->minSize = kSmallestSize;
  if (code == "ZHSI" || code == "ZHTR" || code == "JA") SizeForIdeographs(*text, code);
}

void FontSizes::SizeForIdeographs(Text& text, const std::string& code) const {
  if (!onboardingPopup) {
    text.fontSize = text.minSize = IsForparentstext ? kParentsPageSize : text.maxSize;
  } else if (code == "JA") {
    text.minSize = kOnboardingJapaneseMinimum;
  } else {
    text.fontSize = code == "ZHTR" ? kOnboardingTraditionalSize : kOnboardingSimplifiedSize;
    text.bestFit = false;
  }
  // Comes last, so that a custom size overrules whichever branch was taken above.
  if (customFontSize) text.fontSize = text.minSize = fontsize;
}

}  // namespace tovin
