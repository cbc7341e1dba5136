// A few small languages to stand in for the shipped ones.
#pragma once

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "localisation/language_data.h"
#include "support/scene_test.h"

namespace tovin {

// Keeps the language files in memory and writes them from short calls to Offer. A test may add
// languages or overwrite a file, but should do so before the managers are started.
class TestLanguages : public MemoryLibrary {
 public:
  TestLanguages() {
    // The ### in "ask" is the place where a name is put in.
    Offer("EN", "Andika",
          "hello=Hello|bye=Bye|ask=Delete ###?|txtloading=Loading...|learn_Latin=Own|learn_English=English");
    // "hello" stands twice to show that the first text counts, and "@" is a text that shows as
    // nothing.
    Offer(
        "FR", "",
        "hello=Bonjour|hello=Salut|bye=@|ask=Supprimer ### ?|learn_Latin=Nos lettres|learn_English=Anglais");
    // Arabic takes its letters from English, so choosing it for the interface leaves English as
    // the language to play in.
    Offer("AR", "Noto Sans Arabic", "hello=باب 12|bye=@|txtloading=باب", R"(lettersFrom="EN")");
    Offer("IW", "Noto Sans Hebrew", "hello=שלום ABC 12|txt_tagus=םולש");
    Offer("HI", "Noto Sans Devanagari", "hello=नमस्ते|txt_3=३|txt_4=४");
    Offer("SW", "Andika", "hello=Jambo");
    Offer("TA", "", "txt_2=two|txt_5=five|txt_10=ten|txt_100=hundred");
    for (const char* code : {"ML", "MS", "GU", "BN", "FI", "NE", "ZHsi"}) Offer(code, "", "");
    // Three Hindi entries are meant to be dropped: one without a slash, one without an underscore,
    // and one that repeats क. The remaining five keep their order.
    files["data/alphabets.xml"] = R"(<AlphabetsData>
      <Alphabets localeCode="EN"><char_upper_info>A_A/apple_0,ant_0</char_upper_info></Alphabets>
      <Alphabets localeCode="HI">
        <char_upper_info>ka_क/kamal_0,kite_1</char_upper_info> <char_upper_info>nga_ङ/ganga_0</char_upper_info>
        <char_upper_info>no words half</char_upper_info> <char_upper_info>nameless/x_0</char_upper_info>
        <char_upper_info>again_क/x_0</char_upper_info> <char_upper_info>nya_ञ/pancha_0</char_upper_info>
        <char_upper_info>na_ण/NA</char_upper_info> <char_upper_info>ga_ग/gamla_0</char_upper_info>
        <char_lower_info>a_अ/anar_0</char_lower_info>
      </Alphabets>
      <Alphabets localeCode="SW">
        <char_upper_info>A_A/x_0</char_upper_info> <char_upper_info>B_B/x_0</char_upper_info>
        <char_upper_info>Ch_Ch/x_0</char_upper_info> <char_lower_info>a_a/x_0</char_lower_info>
        <char_lower_info>b_b/x_0</char_lower_info> <char_lower_info>ch_ch/x_0</char_lower_info>
      </Alphabets>
      <Alphabets localeCode="TA">
        <char_upper_info>அ_அ/x_0</char_upper_info> <char_upper_info>க_க/x_0</char_upper_info>
        <char_lower_info>அ_அ/x_0</char_lower_info> <char_lower_info>க_க/x_0</char_lower_info>
      </Alphabets></AlphabetsData>)";
  }

  // `texts` is "id=words|id=words".
  void Offer(const std::string& code, const std::string& font, std::string_view texts,
             std::string_view attributes = "") {
    // The list of locales grows with each call and the whole file is written again, so a change
    // made to it by hand is lost at the next Offer. Offering a code again adds a second entry but
    // replaces its texts.
    locales_ += fmt::format(R"(<Locale languageName="Lang{0}" languageLocale="{0}" LanguageFont="{1}" {2}/>)",
                            code, font, attributes);
    files["data/locale.xml"] = "<LocaleData>" + locales_ + "</LocaleData>";
    std::string xml;
    for (const std::string& text : SplitList(texts, '|')) {
      // Nothing is escaped, so a text can hold no '|', no '=' and no bare XML signs.
      xml += fmt::format(R"(<string name="{}">{}</string>)", Split(text, '=')[0], Split(text, '=')[1]);
    }
    TextsOf(code) = "<resources>" + xml + "</resources>";
  }

  // Gives the text file itself, so that a test can put broken or nested XML in its place.
  std::string& TextsOf(std::string_view code) {
    return files["data/locales/strings-" + ToLower(code) + ".xml"];
  }

 private:
  // DE is known but not available, for the tests that must see it refused.
  std::string locales_ = R"(<Locale languageLocale="DE" isAvailable="false"/>)";
};

class LanguageTest : public SceneTest {
 protected:
  // The member is complete before this body runs, so the library is already filled when it is
  // handed over.
  LanguageTest() { UseLanguageData(languages); }

  // Builds the four managers in one scene. Tests call it once their languages and saved values are
  // set.
  void StartManagers() {
    Build(
        "<object><LocaleManager/><ArabicLanguageController/><CharactersManager/><GameplayLanguage/"
        "></object>");
  }

  TestLanguages languages;
};

}  // namespace tovin
