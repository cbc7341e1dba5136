// The rules that single languages out: which groups each belongs to, and how its letters change case.
#include "app/common/letter_case.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "games/common/letters.h"
#include "localisation/gameplay_language.h"
#include "localisation/languages.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/letters/letter.h"
#include "localisation/locale_manager.h"
#include "localisation/right_to_left/arabic_text_core.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

using LanguageRules = LanguageTest;
using Names = CharactersManager::Names;

// One letter for each group that the language is in.
std::string GroupsOf(const char* code) {
  // The traits below are called without a code, so they answer for the current interface language.
  // Setting the global by hand is enough here: no manager has been started and no locale file is
  // read for it.
  uiLanguage = code;
  std::string groups;
  const auto mark = [&](bool in, char letter) {
    if (in) groups += letter;
  };
  mark(LanguageTraits::IsLatin(), 'L');
  mark(LanguageTraits::IsPhonic(), 'P');
  mark(LanguageTraits::IsHindiLike(), 'H');
  // Two traits share this letter, and it appears if both hold. A language with just one of them
  // looks the same in the table as a language with neither; the same goes for 'A' below.
  mark(LanguageTraits::HasOwnDigits() && LanguageTraits::LeavesCertificateWordOut(), 'D');
  mark(LanguageTraits::IsArabicScript() && UiLanguageReadsFromRight(), 'A');
  mark(LanguageTraits::HasLetterColoring(), 'C');
  mark(LanguageTraits::HasMessageForAdults(), 'M');
  mark(LanguageTraits::HasFullOurStory(), 'S');
  // The number format is added for every language, so each result ends in a digit. UR gives L, A,
  // M and then 3, which makes "LAM3"; the order of the mark calls fixes the order of the letters.
  groups += std::to_string(ArabicTextCore::GetNumberFormatForLanguage(code));
  return groups;
}

TEST_F(LanguageRules, EachLanguageIsInItsGroups) {
  // The groups overlap: TA and OD are in both L and H but lack D, while KK and IW have L alone. A
  // new trait in GroupsOf changes the strings of all languages that have it.
  const std::pair<const char*, const char*> cases[] = {
      {"ZHsi", "LM0"}, {"ZHtr", "LM0"}, {"JA", "LM0"},    {"KO", "LM0"},  {"UR", "LAM3"}, {"FA", "LAM2"},
      {"PT", "LMS0"},  {"FR", "LCMS0"}, {"IN", "LPCM0"},  {"SW", "LM0"},  {"VI", "LM0"},  {"TR", "LPM0"},
      {"UZ", "LM0"},   {"MS", "LCM0"},  {"IT", "LCM0"},   {"PL", "LM0"},  {"NL", "LM0"},  {"UK", "LPM0"},
      {"RO", "LM0"},   {"AF", "LPCM0"}, {"CS", "LM0"},    {"SV", "LM0"},  {"HU", "LPM0"}, {"KK", "L0"},
      {"MR", "HDM0"},  {"NE", "HDM0"},  {"EN", "LPCMS0"}, {"AR", "LAM1"}, {"IW", "L0"},   {"TE", "HDM0"},
      {"ML", "HDM0"},  {"TA", "LHM0"},  {"KN", "HDM0"},   {"BN", "HDM0"}, {"OD", "LHM0"}, {"GU", "HDM0"},
      {"PA", "HDM0"},  {"SI", "LM0"}};
  for (const auto& [code, groups] : cases) EXPECT_EQ(GroupsOf(code), groups) << code;
}

TEST_F(LanguageRules, LettersChangeCaseAsTheirLanguageWritesThem) {
  const struct {
    const char* language;
    const char* letter;
    const char* capital;
    const char* small;
  } cases[] = {{"TR", "i", "İ", "i"},
               {"TR", "ı", "I", "ı"},
               {"TR", "I", "I", "ı"},
               {"TR", "İ", "İ", "i"},
               {"AZ", "i", "İ", "i"},
               {"AZ", "I", "I", "ı"},
               {"EN", "i", "I", "i"},
               {"UK", "i", "\u0406", "i"},
               {"UK", "\u0406", "\u0406", "\u0456"},
               {"UK", "\u0456", "\u0406", "\u0456"},
               {"UK", "я", "Я", "я"},
               {"HU", "Dzs", "Dzs", "dzs"},
               {"HU", "Dz", "Dz", "dz"},
               {"HU", "dzs", "DZS", "dzs"},
               {"HU", "Cs", "CS", "cs"},
               {"VI", "ư", "Ư", "ư"},
               {"RO", "ș", "Ș", "ș"},
               {"KK", "ә", "Ә", "ә"}};
  for (const auto& [language, letter, capital, small] : cases) {
    // The conversions take just the letter, so the language has to reach them through the session.
    Session::gameplayLocale = language;
    EXPECT_EQ(CaseConversion::CustomUpper(letter), capital) << language << " " << letter;
    EXPECT_EQ(CaseConversion::CustomLower(letter), small) << language << " " << letter;
  }
}

TEST_F(LanguageRules, OnlyTheDevanagariLanguagesLoseTheirWordlessNasals) {
  // The last five codes are counted as Latin by the traits, whatever their script, and must keep
  // all four letters.
  for (const char* code : {"MR", "NE", "HI", "TR", "UK", "KK", "VI", "ZHsi"}) {
    Names letters{"ङ", "क", "ञ", "İ"};
    RemoveUnplayableLetters(letters, code);
    // The list is edited in place, so the expected one is built anew for each code. İ stays in
    // both outcomes, which shows that the removal picks out the two nasals and not whatever is
    // foreign to the script.
    const Names left = LanguageTraits::IsLatin(code) ? Names{"ङ", "क", "ञ", "İ"} : Names{"क", "İ"};
    EXPECT_EQ(letters, left) << code;
  }
}

TEST_F(LanguageRules, NepaliLettersAreDrawnInTheHindiFontAsNepaliWritesThem) {
  // NE is offered with a font that differs from the expected one, so the name checked below can't
  // come from its own entry. MR keeps the font that it is offered with.
  languages.Offer("NE", "Noto Sans", "");
  languages.Offer("MR", "Noto Serif Devanagari", "");
  StartManagers();
  Text& letter = *Build("<object><Text/></object>").Get<Text>();
  for (const auto& [code, font] :
       {std::pair{"NE", "Noto Sans Devanagari"}, {"MR", "Noto Serif Devanagari"}}) {
    LocaleManager::ChangeLocale(code);
    LocaleManager::ChangeFontForText(letter, false, true);
    EXPECT_EQ(letter.font.Name(), font) << code;
    // The font carries the language in small letters, "ne" for NE, even where its name is the one
    // that Hindi uses. The language is what lets one font draw a letter in different forms.
    EXPECT_EQ(letter.font.Language(), ToLower(code)) << code;
  }
}

// Lays the letters out and returns the glyph ids in order. Ids can be compared just between fonts
// of the same name, since each font file numbers its own glyphs.
std::vector<unsigned> GlyphsIn(const Font& font, const char* letters) {
  const TextLayout layout(letters, {.font = font, .bestFit = false}, {});
  std::vector<unsigned> glyphs;
  for (const PlacedGlyph& glyph : layout.Glyphs()) glyphs.push_back(glyph.id);
  return glyphs;
}

TEST_F(LanguageRules, MarathiAndNepaliWriteSomeLettersOtherwiseThanHindiInTheSameFont) {
  // Marathi gets the name of the Hindi font, so that a difference in glyphs can come from the
  // language alone.
  languages.Offer("MR", "Noto Sans Devanagari", "");
  StartManagers();
  // Marathi's own font, and the one that the games give a Nepali letter.
  const Font hindi = LocaleManager::GetFontFromLocale("HI");
  const Font marathi = LocaleManager::GetFontFromLocale("MR");
  LocaleManager::ChangeLocale("NE");
  Text& shown = *Build("<object><Text/></object>").Get<Text>();
  LocaleManager::ChangeFontForText(shown, false, true);
  const Font nepali = shown.font;
  // Both names must match before any glyph is compared; with two different fonts the ids would
  // differ for no reason of language.
  ASSERT_EQ(marathi.Name(), hindi.Name());
  ASSERT_EQ(nepali.Name(), hindi.Name());
  // The rows hold references to the three fonts above, which therefore have to outlive the table.
  const struct {
    const Font& font;
    const char* letters;
    bool ownForm;
  } cases[] = {{marathi, "ल", true},  {marathi, "श", true}, {nepali, "झ", true},  {nepali, "५८९", true},
               {marathi, "क", false}, {nepali, "ल", false}, {marathi, "झ", false}};
  for (const auto& [font, letters, ownForm] : cases) {
    // Two empty layouts would be equal and let the rows marked false pass without anything having
    // been drawn.
    ASSERT_FALSE(GlyphsIn(hindi, letters).empty());
    EXPECT_EQ(GlyphsIn(font, letters) != GlyphsIn(hindi, letters), ownForm)
        << font.Language() << " " << letters;
  }
}

TEST_F(LanguageRules, AWordUnderACapitalBeginsWithItsLanguagesCapital) {
  // An entry reads id_letter/word_flag: "I_İ/inek_0" has the id I, shows İ and has the word inek.
  // Several words are parted by commas.
  languages.files["data/alphabets.xml"] = R"(<AlphabetsData><Alphabets localeCode="TR">
      <char_upper_info>I_İ/inek_0</char_upper_info> <char_upper_info>ı_I/irmak_0</char_upper_info>
      <char_lower_info>i_i/inek_0</char_lower_info> <char_lower_info>ı_ı/irmak_0</char_lower_info>
    </Alphabets><Alphabets localeCode="VI"><char_upper_info>Q_Q/quabong_0</char_upper_info>
      <char_lower_info>q_q/quabong_0</char_lower_info></Alphabets><Alphabets localeCode="NL">
      <char_upper_info>IJ_IJ/ijsje_0</char_upper_info> <char_upper_info>I_I/iglo_0</char_upper_info>
    </Alphabets><Alphabets localeCode="HU"><char_upper_info>Cs_Cs/csiga_0</char_upper_info></Alphabets>
    </AlphabetsData>)";
  languages.Offer("TR", "", "con-1_inek=inek|con-2_irmak=Irmak");
  languages.Offer("VI", "", "con-1_quabong=quả bóng");
  languages.Offer("NL", "", "con-1_ijsje=ijsje|con-2_iglo=iglo");
  languages.Offer("HU", "", "con-1_csiga=csiga");
  StartManagers();
  // Most rows change just the start of the word, and a letter of two signs changes as one: ijsje
  // becomes IJsje, not Ijsje. Vietnamese puts the whole word in capitals.
  const struct {
    const char* language;
    const char* letter;
    LetterCase letterCase;
    const char* caption;
  } cases[] = {{"TR", "İ", LetterCase::Capital, "İnek"},     {"TR", "i", LetterCase::Small, "inek"},
               {"TR", "I", LetterCase::Capital, "Irmak"},    {"TR", "ı", LetterCase::Small, "ırmak"},
               {"VI", "Q", LetterCase::Capital, "QUẢ BÓNG"}, {"VI", "q", LetterCase::Small, "quả bóng"},
               {"NL", "IJ", LetterCase::Capital, "IJsje"},   {"NL", "I", LetterCase::Capital, "Iglo"},
               {"HU", "Cs", LetterCase::Capital, "Csiga"}};
  for (const auto& [language, letter, letterCase, caption] : cases) {
    // The interface language picks the texts, the session and the trigger pick the letters. Both
    // must be in place before the words are looked up.
    LocaleManager::ChangeLocale(language);
    Session::gameplayLocale = language;
    GameplayLanguage::gameplayLocalizationtrigger();
    const std::vector<PictureWord> words = CharactersManager::WordsOf(letter);
    // Stops here if the letter has no word, since words[0] would then read past the end.
    ASSERT_EQ(words.size(), 1u) << letter;
    EXPECT_EQ(WordCaption(letter, letterCase, words[0]), caption) << language << " " << letter;
  }
}

}  // namespace
}  // namespace tovin
