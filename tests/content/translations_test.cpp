// Every offered language is complete, and can be read on every screen.
#include <set>

#include "content/languages/first_letter.h"
#include "content/languages/language.h"
#include "engine/assets/zip_library.h"
#include "engine/core/strings.h"
#include "engine/scene/templates.h"
#include "engine/text/font.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "playtest/legibility.h"
#include "support/language_test.h"

namespace tovin {
namespace {

tool::Path LanguagesFolder() {
  return tool::Path(JoinPath(InstalledPacksFolder(), "../../assets/languages")).lexically_normal();
}

TEST(Translations, HaveExactlyTheEnglishIdsAndKeepTheirBlanks) {
  const tool::TextTable english = tool::ReadTexts(LanguagesFolder() / "en");
  ASSERT_FALSE(english.empty());
  for (const tool::Language& language : tool::ReadLanguages(LanguagesFolder())) {
    // Not `language.texts`, in which English fills the gaps.
    tool::TextTable own = tool::ReadTexts(language.folder);
    for (const auto& [id, original] : english) {
      if (const auto text = own.extract(id)) {
        EXPECT_EQ(Contains(text.mapped().words, "###"), Contains(original.words, "###"))
            << text.mapped().place.ToString();
      } else {
        ADD_FAILURE() << language.name << " lacks " << id << " of " << original.place.ToString();
      }
    }
    for (const auto& [id, text] : own) ADD_FAILURE() << text.place.ToString() << ": English has no " << id;
  }
}

std::string NameOf(const tool::AlphabetLetter* letter) {
  return !letter ? "none of its letters" : letter->capital.empty() ? letter->small : letter->capital;
}

TEST(Translations, HaveWordsThatBeginWithTheirLettersAndPicturesOfTheirOwn) {
  for (const tool::Language& language : tool::ReadLanguages(LanguagesFolder())) {
    std::set<tool::Path> pictures;
    for (const tool::AlphabetLetter& letter : language.alphabet.letters) {
      for (const tool::PictureWord& word : letter.words) {
        const tool::AlphabetLetter* first = tool::FirstLetterOf(word.shown, language);
        EXPECT_EQ(first, &letter) << word.place.ToString() << ": " << word.shown << " begins with "
                                  << NameOf(first) << ", not " << NameOf(&letter);
        EXPECT_TRUE(pictures.insert(word.picture).second) << word.place.ToString();
      }
    }
  }
}

TEST(Translations, AWordBeginsWithTheLongestLetterInItsLanguagesCase) {
  struct Case {
    std::string code;
    std::vector<std::pair<std::string, std::string>> letters;
    std::string word;
    // The capital, or the only form; empty for none.
    std::string letter;
  };
  const std::vector<std::pair<std::string, std::string>> hungarian = {
      {"C", "c"},     {"Cs", "cs"}, {"D", "d"},   {"Dz", "dz"},
      {"Dzs", "dzs"}, {"S", "s"},   {"Sz", "sz"}, {"Z", "z"}};
  const std::vector<std::pair<std::string, std::string>> vietnamese = {{"A", "a"}, {"Ă", "ă"}, {"Â", "â"},
                                                                       {"D", "d"}, {"Đ", "đ"}, {"E", "e"},
                                                                       {"Ê", "ê"}, {"U", "u"}, {"Ư", "ư"}};
  const Case cases[] = {
      {"TR", {{"I", "ı"}, {"İ", "i"}}, "ılık", "I"},
      {"TR", {{"I", "ı"}, {"İ", "i"}}, "Irmak", "I"},
      {"TR", {{"I", "ı"}, {"İ", "i"}}, "inek", "İ"},
      {"TR", {{"I", "ı"}, {"İ", "i"}}, "İnek", "İ"},
      // The game's small Ukrainian і is the Latin letter; the words are written in Cyrillic.
      {"UK", {{"І", "i"}, {"Ї", "ї"}}, "іграшка", "І"},
      {"UK", {{"І", "і"}, {"Ї", "ї"}}, "Іграшка", "І"},
      {"UK", {{"І", "i"}, {"Ї", "ї"}}, "їжак", "Ї"},
      {"RU", {{"Е", "е"}, {"Ё", "ё"}, {"И", "и"}, {"Й", "й"}}, "ёжик", "Ё"},
      {"RU", {{"Е", "е"}, {"Ё", "ё"}, {"И", "и"}, {"Й", "й"}}, "ель", "Е"},
      {"RU", {{"Е", "е"}, {"Ё", "ё"}, {"И", "и"}, {"Й", "й"}}, "йогурт", "Й"},
      {"HU", hungarian, "csiga", "Cs"},
      {"HU", hungarian, "cukor", "C"},
      {"HU", hungarian, "dzsungel", "Dzs"},
      {"HU", hungarian, "dzéta", "Dz"},
      {"HU", hungarian, "dió", "D"},
      {"HU", hungarian, "Szék", "Sz"},
      {"CS", {{"C", "c"}, {"Č", "č"}, {"H", "h"}, {"Ch", "ch"}}, "chleba", "Ch"},
      {"CS", {{"C", "c"}, {"Č", "č"}, {"H", "h"}, {"Ch", "ch"}}, "cibule", "C"},
      {"CS", {{"C", "c"}, {"Č", "č"}, {"H", "h"}, {"Ch", "ch"}}, "čepice", "Č"},
      {"NL", {{"I", "i"}, {"IJ", "ij"}, {"J", "j"}}, "ijsje", "IJ"},
      {"NL", {{"I", "i"}, {"IJ", "ij"}, {"J", "j"}}, "iglo", "I"},
      // A tone is no part of its letter: ấm is â with a rising tone, then m.
      {"VI", vietnamese, "ấm", "Â"},
      {"VI", vietnamese, "áo", "A"},
      {"VI", vietnamese, "ăn", "Ă"},
      {"VI", vietnamese, "ếch", "Ê"},
      {"VI", vietnamese, "đèn", "Đ"},
      {"VI", vietnamese, "dừa", "D"},
      {"VI", vietnamese, "ửng", "Ư"},
      // Elsewhere an acute is part of the letter.
      {"HU", {{"E", "e"}, {"É", "é"}}, "éj", "É"},
      {"ES", {{"N", "n"}, {"Ñ", "ñ"}}, "n\u0303u", "Ñ"},
      {"HI", {{"क", ""}, {"क्ष", ""}}, "किताब", "क"},
      {"HI", {{"क", ""}, {"क्ष", ""}}, "क्षत्रिय", "क्ष"},
      {"EN", {{"A", "a"}}, "ball", ""},
  };
  for (const Case& test : cases) {
    tool::Language language;
    language.code = test.code;
    for (const auto& [capital, small] : test.letters) language.alphabet.letters.push_back({capital, small});
    EXPECT_EQ(NameOf(tool::FirstLetterOf(test.word, language)),
              test.letter.empty() ? NameOf(nullptr) : test.letter)
        << test.code << " " << test.word;
  }
}

class TranslatedScreens : public GameTest {
 protected:
  // The template stays inactive, so that none of its code runs; an active twin shows each of its texts.
  // A failure names the line of the language's text, or the screen of one that code fills in.
  static void CheckTexts(const Object& root, const tool::TextTable& texts) {
    for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
      const Vec2 box = text->Self().Size();
      if (text->id.empty() || box.x <= 0 || box.y <= 0) continue;  // Code or a layout fills it in.
      Text& twin = Twin(box);
      static_cast<TextFormat&>(twin) = *text;
      twin.font = LocaleManager::currentLocale->LanguageFont;
      ShowText(twin, text->id);
      const auto source = texts.find(text->id);
      EXPECT_EQ(FlawOf(twin), "") << (source == texts.end() ? text->Self().Path()
                                                            : source->second.place.ToString())
                                  << ": " << twin.text;
      twin.Self().Destroy();
    }
  }

  static void CheckTemplates(const Library& source, const tool::TextTable& texts) {
    constexpr std::string_view kFolder = "templates/";
    constexpr std::string_view kEnding = ".xml";
    for (const std::string& path : source.Matching(kFolder, kEnding)) {
      const std::string name = path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
      const Ref<Object> screen = Twin(kCanvas).Self();
      CheckTexts(*Template(name, source).BuildInactive(screen), texts);
      screen->Destroy();
    }
  }

  static Text& Twin(Vec2 box) {
    Object& object = Object::Create("Twin");
    object.SetSize(box);
    return object.Add<Text>();
  }

  static constexpr Vec2 kCanvas{1136, 640};
};

TEST_F(TranslatedScreens, EveryTextHasItsGlyphsAndFitsItsBox) {
  for (const tool::Language& language : tool::ReadLanguages(LanguagesFolder())) {
    SCOPED_TRACE(language.name);
    StartIn(*this, language.code);
    ASSERT_EQ(uiLanguage, language.code);
    EXPECT_TRUE(language.font.empty() || Font(language.font).IsInstalled())
        << (language.folder / "language.txt").string() << ": no font is called " << language.font;
    CheckTemplates(Resources(), language.texts);
    for (const std::string& file : ListFiles(InstalledPacksFolder(), ".zip"))
      CheckTemplates(*ZipLibrary::Open(JoinPath(InstalledPacksFolder(), file)), language.texts);

    // Also those that only code puts on a screen.
    Text& text = Twin(kCanvas);
    for (const auto& [id, entry] : language.texts) {
      ShowText(text, id);
      EXPECT_FALSE(text.HasMissingGlyph()) << entry.place.ToString();
    }
  }
}

}  // namespace
}  // namespace tovin
