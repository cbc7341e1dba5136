// Every offered language is complete, and can be read on every screen.
#include <cctype>
#include <map>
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
  using Letters = std::vector<std::pair<std::string, std::string>>;
  // Some of each language's letters, capital and small.
  const std::map<std::string, Letters> alphabets = {
      {"TR", {{"I", "ı"}, {"İ", "i"}}},
      // A Latin i typed for the Cyrillic і is the same letter.
      {"UK", {{"І", "i"}, {"Ї", "ї"}}},
      {"RU", {{"Е", "е"}, {"Ё", "ё"}, {"И", "и"}, {"Й", "й"}}},
      {"HU",
       {{"C", "c"},
        {"Cs", "cs"},
        {"D", "d"},
        {"Dz", "dz"},
        {"Dzs", "dzs"},
        {"E", "e"},
        {"É", "é"},
        {"S", "s"},
        {"Sz", "sz"}}},
      {"CS", {{"C", "c"}, {"Č", "č"}, {"H", "h"}, {"Ch", "ch"}}},
      {"NL", {{"I", "i"}, {"IJ", "ij"}, {"J", "j"}}},
      {"VI",
       {{"A", "a"}, {"Ă", "ă"}, {"Â", "â"}, {"D", "d"}, {"Đ", "đ"}, {"Ê", "ê"}, {"U", "u"}, {"Ư", "ư"}}},
      {"ES", {{"N", "n"}, {"Ñ", "ñ"}}},
      {"HI", {{"क", ""}, {"क्ष", ""}}},
      {"EN", {{"A", "a"}}},
  };
  // A language, a word, and the capital (or only form) of its letter: empty for none.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"TR", "ılık", "I"},
      {"TR", "Irmak", "I"},
      {"TR", "inek", "İ"},
      {"TR", "İnek", "İ"},
      {"UK", "іграшка", "І"},
      {"UK", "Іграшка", "І"},
      {"UK", "їжак", "Ї"},
      {"RU", "ёжик", "Ё"},
      {"RU", "ель", "Е"},
      {"RU", "йогурт", "Й"},
      {"HU", "csiga", "Cs"},
      {"HU", "cukor", "C"},
      {"HU", "dzsungel", "Dzs"},
      {"HU", "dzéta", "Dz"},
      {"HU", "dió", "D"},
      {"HU", "Szék", "Sz"},
      {"HU", "éj", "É"},
      {"CS", "chleba", "Ch"},
      {"CS", "cibule", "C"},
      {"CS", "čepice", "Č"},
      {"NL", "ijsje", "IJ"},
      {"NL", "iglo", "I"},
      // A tone is no part of its letter: ấm is â with a rising tone, then m.
      {"VI", "ấm", "Â"},
      {"VI", "áo", "A"},
      {"VI", "ăn", "Ă"},
      {"VI", "ếch", "Ê"},
      {"VI", "đèn", "Đ"},
      {"VI", "dừa", "D"},
      {"VI", "ửng", "Ư"},
      // Composed or not, ñ is one letter.
      {"ES", "n\u0303u", "Ñ"},
      {"HI", "किताब", "क"},
      {"HI", "क्षत्रिय", "क्ष"},
      {"EN", "ball", ""},
  };
  for (const auto& [code, word, expected] : cases) {
    tool::Language language;
    language.code = code;
    for (const auto& [capital, small] : alphabets.at(code))
      language.alphabet.letters.push_back({capital, small});
    EXPECT_EQ(NameOf(tool::FirstLetterOf(word, language)), expected.empty() ? NameOf(nullptr) : expected)
        << code << " " << word;
  }
}

// Vietnamese speaks to a child as "con" and of one as "bé": a grown-up reading "con" would take the text to
// be the child's. "con bạn" (your child) and "con dấu" (a stamp) are other words.
TEST(Translations, VietnameseForGrownUpsSpeaksOfTheChildAsBe) {
  const std::set<std::string> forGrownUps = {"for_parents", "story",   "panel_home", "grownup",
                                             "worksheets",  "parents", "onboarding", "profiles",
                                             "promotion",   "feedback"};
  for (const auto& [id, text] : tool::ReadTexts(LanguagesFolder() / "vi")) {
    if (!forGrownUps.contains(text.place.file.stem())) continue;
    const std::vector<std::string> words = Split(Replace(text.words, "\n", " "), ' ');
    // A word less its punctuation, and whether it had any: "con:" ends a phrase.
    const auto bare = [](std::string word) {
      const bool marked = std::erase_if(word, [](unsigned char c) { return std::ispunct(c); }) > 0;
      return std::pair(ToLower(word), marked);
    };
    for (size_t i = 0; i < words.size(); ++i) {
      const auto [word, endsPhrase] = bare(words[i]);
      const std::string next = i + 1 < words.size() ? bare(words[i + 1]).first : "";
      const bool other = !endsPhrase && (next == "bạn" || next == "dấu");
      EXPECT_FALSE(word == "con" && !other) << text.place.ToString() << ": " << text.words;
    }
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
      twin.font = LocaleManager::InterfaceLocale()->LanguageFont;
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
