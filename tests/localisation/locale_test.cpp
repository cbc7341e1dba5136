/*
 * Checks how the interface language and the gameplay language are chosen, and what follows each of
 * them. LocaleManager::ChangeLocale moves the interface: texts, fonts, font sizes and decorations.
 * Play moves the gameplay language, on which the letter lists, pickers and letter labels depend;
 * the two can differ, and many checks change one and expect the other's results to stay. The tests
 * share global state such as uiLanguage, Session::gameplayLocale and the static lists of
 * CharactersManager, so the order of calls within a test matters. Most run on the managers alone,
 * with their files and saved values set before StartManagers; the last two start the whole game.
 */
#include <algorithm>

#include "app/display/resolution_detector.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/language/language_download.h"
#include "content/stored_values.h"
#include "engine/render/image.h"
#include "engine/scene/templates.h"
#include "localisation/gameplay_language.h"
#include "localisation/languages.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/stored_values.h"
#include "localisation/text/font_sizes.h"
#include "localisation/text/texts.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"
#include "support/game_test.h"
#include "support/screen_classes.h"

namespace tovin {
namespace {

using Locales = LanguageTest;
using LetterLists = LanguageTest;
using LanguageWidgets = LanguageTest;
using Names = CharactersManager::Names;

// Read as shown while unset, so that only a stored "False" reads false.
constexpr ChildValue<bool> kLetterCaseAskedOrUnset{
    "IsLetterCasePopupShown", true, "Whether she has been asked for capitals or small letters."};

// Changes the gameplay language and leaves the interface alone. The trigger has to come after the
// assignment, because it is what brings the lists and widgets into line with the session.
void Play(const char* language) {
  Session::gameplayLocale = language;
  GameplayLanguage::gameplayLocalizationtrigger();
}

TEST_F(Locales, ChangeOnlyToAnotherOfferedLanguageWithTexts) {
  // The XML breaks off, so MS is offered but has no texts that can be read, and the change to it
  // must be refused.
  languages.TextsOf("MS") = "<resources><string";
  // A string without a name is passed over, one inside a group is found, and inner tags are
  // dropped: "a" becomes "x y".
  languages.TextsOf("FI") =
      R"(<r><string>nameless</string><g><string name="a"><b>x</b> <i>y</i></string></g></r>)";
  // The saved language is not available, so the start falls back on English.
  kSavedUiLanguage.Set("DE");
  StartManagers();
  EXPECT_EQ(LocaleManager::GetTextFromID("hello"), "Hello");

  Names seen;
  LocaleManager::OnLocaleChangedEvent.Add(
      this, [&](const Locale&) { seen.push_back(uiLanguage + Localised("hello") + Localised("a")); });
  // Just two of these lead to a change. EN is already in use, DE is unavailable, "fr" is in the
  // wrong case, the empty code is no language, the second FR repeats the first and MS can't be
  // read.
  for (const char* code : {"EN", "DE", "fr", "", "FI", "FR", "FR", "MS"}) LocaleManager::ChangeLocale(code);
  // Each entry is the code, then "hello", then "a". Finnish has no "hello" and French no "a", so
  // those parts are empty.
  EXPECT_EQ(seen, (Names{"FIx y", "FRBonjour"}));
  EXPECT_EQ(kSavedUiLanguage.Get(), "FR");
  // A lookup by code accepts small letters, unlike the change of language above.
  EXPECT_EQ(LocaleManager::GetTextFromIDByLocaleCode("hello", "hi"), "नमस्ते");
}

TEST_F(Locales, DeviceLanguageCountsOnlyIfKnownAndOffered) {
  StartManagers();
  // The region does not matter for fr_CA. Hebrew is offered as IW and still gives EN here, as does
  // German, which is unavailable.
  for (const auto& [device, code] : {std::pair{"fr_CA", "FR"},
                                     {"ml_IN", "ML"},
                                     {"ms_MY", "MS"},
                                     {"gu_IN", "GU"},
                                     {"bn_BD", "BN"},
                                     {"fi_FI", "FI"},
                                     {"zh_CN", "ZHsi"},
                                     {"he_IL", "EN"},
                                     {"de_DE", "EN"}}) {
    Device::Current().locale = DeviceLocale::Parse(device);
    EXPECT_EQ(LocaleManager::getSystemLanguageCode(), code) << device;
  }
  EXPECT_EQ(LocaleManager::GetFontFromLocale("hi").Name(), "Noto Sans Devanagari");
  // No locale is listed for ZU, so the default font is returned.
  EXPECT_EQ(LocaleManager::GetFontFromLocale("ZU"), LocaleManager::kDefaultFont);
}

TEST_F(Locales, EachDeviceLanguageFindsItsOwnCode) {
  // ET is offered on purpose: et_EE is still expected to give EN, which shows that being offered
  // is not enough.
  for (const char* code :
       {"ZHtr", "JA", "KO", "UR", "FA", "PT", "IN", "SW", "VI", "TR", "UZ", "IT", "PL", "NL", "UK",
        "RO",   "AF", "CS", "SV", "HU", "KK", "MR", "NO", "ET", "TE", "TA", "KN", "OD", "PA", "SI"})
    languages.Offer(code, "", "");
  StartManagers();
  // The device's locale and the language that it gives.
  const std::pair<const char*, const char*> cases[] = {
      {"zh_SG", "ZHsi"}, {"zh_TW", "ZHtr"}, {"zh_HK", "ZHtr"}, {"zh", "EN"},    {"ja_JP", "JA"},
      {"ko_KR", "KO"},   {"ur_PK", "UR"},   {"fa_IR", "FA"},   {"pt_BR", "PT"}, {"pt_PT", "PT"},
      {"fr_BE", "FR"},   {"id_ID", "IN"},   {"in_ID", "IN"},   {"sw_KE", "SW"}, {"vi_VN", "VI"},
      {"tr_TR", "TR"},   {"uz_UZ", "UZ"},   {"ms_MY", "MS"},   {"it_IT", "IT"}, {"pl_PL", "PL"},
      {"nl_BE", "NL"},   {"uk_UA", "UK"},   {"ro_RO", "RO"},   {"af_ZA", "AF"}, {"cs_CZ", "CS"},
      {"sv_SE", "SV"},   {"hu_HU", "HU"},   {"kk_KZ", "KK"},   {"mr_IN", "MR"}, {"ne_NP", "NE"},
      {"nb_NO", "NO"},   {"nn_NO", "NO"},   {"et_EE", "EN"},   {"be_BY", "EN"}, {"te_IN", "TE"},
      {"ta_IN", "TA"},   {"ta_LK", "TA"},   {"kn_IN", "KN"},   {"bn_IN", "BN"}, {"or_IN", "OD"},
      {"pa_IN", "PA"},   {"si_LK", "SI"}};
  // Chinese depends on the region: SG gives ZHsi, TW and HK give ZHtr, and zh without a region
  // gives EN. Different device codes can also meet in one language, as id and in do in IN, or nb
  // and nn in NO.
  for (const auto& [device, code] : cases) {
    Device::Current().locale = DeviceLocale::Parse(device);
    EXPECT_EQ(LocaleManager::getSystemLanguageCode(), code) << device;
  }
}

TEST_F(Locales, OnlyPacksAfterTheFirstChangeTheGameplayLanguage) {
  // The language to adopt is read from this value, so it must be set before each pack is adopted.
  kLanguageAfterDownload.Set("HI");
  StartManagers();
  LocaleManager::AdoptLanguagePack("sound_hi");
  // The first pack moves the interface to Hindi and leaves the gameplay language English; the
  // second one, below, moves both.
  EXPECT_EQ(uiLanguage + Session::gameplayLocale, "HIEN");
  kLanguageAfterDownload.Set("FR");
  LocaleManager::AdoptLanguagePack("sound_fr");
  EXPECT_EQ(uiLanguage + GameplayLanguage::kStored.Get(), "FRFR");
  EXPECT_EQ(kLanguagePackInUse.Get(), "sound_fr");
  kLanguageAfterDownload.Set("AR");  // It teaches the English letters.
  LocaleManager::AdoptLanguagePack("sound_ar");
  EXPECT_EQ(uiLanguage + GameplayLanguage::kStored.Get(), "AREN");
}

TEST_F(Locales, TextsFollowTheLanguageByThemselves) {
  StartManagers();
  Object& screen = Build(R"(<object>
    <repeat as="id" values="hello, bye, ask"><object name="{id}"><Text id="{id}" font="Noto Sans"/></object></repeat>
    <object name="name"><Text id="hello"/></object></object>)");
  // Joins the texts in the order of the tree, so that an empty text shows as two bars side by
  // side.
  const auto words = [](const Object& root) {
    Names all;
    for (const auto& text : root.GetAllInChildren<Text>()) all.push_back(text->text);
    return Join(all, "|");
  };
  ShowText(*screen.Get<Text>("ask"), "ask", "Mia");
  // An unknown id leaves the text with its words and its own id: "Bye" stays, and the later change
  // to French still finds "bye".
  ShowText(*screen.Get<Text>("bye"), "unknown");
  ShowWords(*screen.Get<Text>("name"), "Mia");
  EXPECT_EQ(words(screen), "Hello|Bye|Delete Mia?|Mia");

  LocaleManager::ChangeLocale("HI");
  // Hindi has a text for "hello" alone, so the others keep their English words. The last text was
  // given plain words, which cuts it loose from the "hello" it was made with.
  EXPECT_EQ(words(screen), "नमस्ते|Bye|Delete Mia?|Mia");
  // The font changes even where the words could not.
  EXPECT_EQ(screen.Get<Text>("bye")->font.Name(), "Noto Sans Devanagari");

  // The copy is made while Hindi is shown and stays active. The first screen is switched off
  // during the change and has to catch up when it is switched on again.
  const Object& copy = screen.Copy(nullptr);
  screen.SetActive(false);
  LocaleManager::ChangeLocale("FR");
  screen.SetActive(true);
  for (const Object* root : {&std::as_const(screen), &copy}) {
    // The French "bye" is "@", which shows as nothing, and the name put into "ask" is kept through
    // the change. The font returns to the one the text was made with, as French names none.
    EXPECT_EQ(words(*root), "Bonjour||Supprimer Mia ?|Mia");
    EXPECT_EQ(root->Get<Text>("bye")->font.Name(), "Noto Sans");
  }
}

TEST_F(Locales, FontSizesFollowTheLanguage) {
  for (const char* code : {"ZHtr", "JA", "KO"}) languages.Offer(code, "", "");
  StartManagers();
  // Builds a new label in the current language and then changes to the given one. The calls that
  // go back to EN between the checks make the next label start from English again.
  const auto sizesIn = [&](const char* code) {
    Object& label = Build(R"(<object><Text fontSize="40"/><FontSizes IsForparentstext="true">
      <size Language="HI" FontSizeMin="12" FontSizeMax="30"/><size Language="HI"/><size Language="OTHER"/>
      </FontSizes></object>)");
    LocaleManager::ChangeLocale(code);
    const Text& text = *label.Get<Text>();
    return fmt::format("{} {} {}", text.fontSize, text.minSize, text.bestFit);
  };
  // The three values are the size, the smallest size and whether the text is fitted. English has
  // no entry in the list, so 40 stays.
  EXPECT_EQ(sizesIn("EN"), "40 2 true");
  EXPECT_EQ(sizesIn("ZHsi"), "27 27 true");
  // With this popup set, the same language gives other sizes: 25 without fitting where it was 27
  // with it.
  FontSizes::onboardingPopup = Object::Create("Popup");
  EXPECT_EQ(sizesIn("ZHsi"), "25 2 false");
  LocaleManager::ChangeLocale("EN");
  EXPECT_EQ(sizesIn("ZHtr"), "30 2 false");
  LocaleManager::ChangeLocale("EN");
  EXPECT_EQ(sizesIn("JA"), "40 20 true");
  EXPECT_EQ(sizesIn("KO"), "40 2 true");
  LocaleManager::ChangeLocale("EN");
  // HI is listed twice. The first entry, 12 to 30, counts, and the second one without sizes does
  // not undo it.
  EXPECT_EQ(sizesIn("HI"), "30 12 true");
}

TEST_F(LetterLists, HindiIsTracedWholeButPlayedWithoutItsWordlessLetters) {
  StartManagers();
  LocaleManager::ChangeLocale("HI");
  EXPECT_EQ(CharactersManager::char_upper_show, (Names{"क", "ङ", "ञ", "ण", "ग"}));
  EXPECT_EQ(CharactersManager::char_upper_load, (Names{"ka", "nga", "nya", "na", "ga"}));
  // A change of the interface loads the Hindi lists for tracing, but the letters in play stay
  // English until the gameplay language changes.
  EXPECT_EQ(CharactersManager::totalLetterLstFunModes, CharactersManager::char_upper_en);
  EXPECT_EQ(CharactersManager::WordsOf("A").at(1).id, "ant");

  Play("HI");
  // Of the five letters, the three nasals ङ, ञ and ण are taken out for play.
  EXPECT_EQ(CharactersManager::totalLetterLstFunModes, (Names{"क", "ग"}));
  // The digit after the word's last underscore becomes the flag: kamal_0 gives false, kite_1 gives
  // true.
  EXPECT_EQ(CharactersManager::WordsOf("क"), (std::vector<PictureWord>{{"kamal", false}, {"kite", true}}));
  // The number is the place in the whole list of five, not in the shortened list, where ग would be
  // second.
  EXPECT_EQ(CharactersManager::Find("ग")->number, 5);
  LocaleManager::ChangeLocale("EN");
  // The interface is English again, yet the small letters are still those of the gameplay
  // language.
  EXPECT_EQ(CharactersManager::char_lower_nontracing, Names{"अ"});
}

TEST_F(LetterLists, OnlyAScriptThatListsEachLetterTwiceHasNoCaseToChoose) {
  StartManagers();
  // Tamil lists the same letters as capitals and as small ones. Hindi has different letters in its
  // two lists, and Swahili has true pairs.
  for (const auto& [language, caseless] : {std::pair{"TA", true}, {"HI", false}, {"SW", false}}) {
    LocaleManager::ChangeLocale(language);
    EXPECT_EQ(CharactersManager::SmallsAreCapitals(language), caseless) << language;
    EXPECT_FALSE(CharactersManager::SmallsAreCapitals("EN")) << language;
  }
}

TEST_F(LetterLists, BengaliLosesItsSignsAndTwoPlaces) {
  // Six letters to be dropped by what they are, the last two also wrapped in joiners and a space,
  // followed by numbers that show which places are dropped.
  Names letters{"ঙ", "ঞ", "ৎ", "ং", "\u200D\u0983", "\u200D \u200D\u0981"};
  for (int i = 0; i < 37; ++i) letters.push_back(std::to_string(i));
  RemoveUnplayableLetters(letters, "BN");
  // Without the six signs, "0" to "36" stand at the indexes of the same value. After index 33
  // comes "36", so 34 and 35 are gone, and 35 entries remain. Had fewer than 32 been left, the
  // first iterator would be out of range.
  EXPECT_EQ(Names(letters.begin() + 32, letters.end()), (Names{"32", "33", "36"}));
}

TEST_F(LetterLists, NoLetterIsRepeatedUntilTheBagIsEmpty) {
  StartManagers();
  const auto drawAll = [](auto pick) {
    // There are 26 English letters, so one call empties the bag exactly once.
    Names drawn(26);
    std::ranges::generate(drawn, pick);
    return drawn;
  };
  const Names& alphabet = CharactersManager::char_upper_en;
  // The first round of the fun modes comes in alphabetical order.
  EXPECT_EQ(drawAll(CharactersManager::GetLetterForFunMode), alphabet);
  for (const auto pick :
       {CharactersManager::GetLetterForFunMode, CharactersManager::GetLetterForCollectLetterMode}) {
    const Names drawn = drawAll(pick);
    // From here the order is mixed: the fun modes are in their second round, while the collecting
    // mode is mixed from its first. The permutation check below shows that no letter came twice.
    EXPECT_NE(drawn, alphabet);
    EXPECT_TRUE(std::ranges::is_permutation(drawn, alphabet));
  }
  drawAll([] { return CharactersManager::GetLetterForRecogniseMode(false, false, false); });
  // Twenty-six draws leave 26 used letters, so none was drawn again before the rest.
  EXPECT_EQ(CharactersManager::usedLetterLstFunModes.size(), 26u);
}

TEST_F(LetterLists, PickersStepPastSignsAndFallBackOnEnglish) {
  StartManagers();
  for (const auto& [letters, first] : {std::pair{Names{}, "A"}, {{"ং", "ঁ"}, "A"}, {{"ং", "ঃ", "ক"}, "ক"}}) {
    // The list is put in by hand before Play, which prepares what the pickers draw from. An empty
    // list and one with signs alone both fall back on "A"; in the third, two signs are passed over
    // and ক is found.
    CharactersManager::char_upper_nontracing = letters;
    Play("BN");
    EXPECT_EQ(CharactersManager::GetLetterForRecogniseMode(false, false, true), first);
    EXPECT_EQ(CharactersManager::GetLetterForFunMode(), first);
  }
}

TEST_F(LanguageWidgets, TheScriptButtonShowsWordsOrToggles) {
  StartManagers();
  LocaleManager::ChangeLocale("FR");
  Object& button = Build(R"(<object is="Widgets/ScriptButton"/>)");
  // The button offers the language that is not being played: in English its caption is
  // learn_Latin, and once French is played it is learn_English.
  EXPECT_EQ(button.Get<Text>("Face/Words")->text, "Nos lettres");
  Play("FR");
  EXPECT_EQ(button.Get<Text>("Face/Words")->text, "Anglais");

  LocaleManager::ChangeLocale("HI");
  // Hindi comes twice so that each mark is seen both switching on and switching off.
  for (const char* language : {"HI", "EN", "HI"}) {
    Play(language);
    EXPECT_EQ(button.At("Face/Scripts/EN/On").IsActive(), Session::gameplayLocale == "EN");
    EXPECT_EQ(button.At("Face/Scripts/Other/On").IsActive(), Session::gameplayLocale == "HI");
  }
  EXPECT_FALSE(button.At("Face/Words").IsActive());
}

TEST_F(LanguageWidgets, ALetterThatTheLanguageDoesNotTeachGivesWayToItsOwnAtThatPlace) {
  StartManagers();
  LocaleManager::ChangeLocale("SW");  // A B Ch: it has no C.
  // C is third in English, and the third Swahili letter is Ch; the small c finds ch in the small
  // list. B is taught and stays. Z is at place 26, beyond the three Swahili letters, so it stays
  // as well.
  for (const auto& [english, language, shown] : {std::tuple{"C", "SW", "Ch"},
                                                 {"c", "SW", "ch"},
                                                 {"B", "SW", "B"},
                                                 {"Z", "SW", "Z"},
                                                 {"C", "EN", "C"}}) {
    Play(language);
    const Object& button =
        Build(fmt::format(R"(<object><Text/><LetterLabel EnglishChar="{}"/></object>)", english));
    EXPECT_EQ(button.Get<Text>()->text, shown) << english << " in " << language;
  }
}

TEST_F(LanguageWidgets, DecorationsFollowTheLanguageAndTheScreen) {
  StartManagers();
  Build(kScreenDetector);
  ShapeScreenAs(ScreenType::Tall);
  // The remaining decorations all point at "Rest", so that just one of them can move "Egg" and its
  // position can be checked.
  Object& decor = Build(R"(<object><object name="Egg"/><object name="Rest"/>
    <ObjectsByScript EnglisItemList="Egg" NonEnglishItemList="Rest"/>
    <HomeEasterDecorations Egg1="Egg" Egg2="Rest" Flower="Rest" Basket="Rest" Bunny="Rest" Bunny_cloud="Rest"/></object>)");
  EXPECT_TRUE(decor.At("Egg").IsActive() && !decor.At("Rest").IsActive());
  EXPECT_EQ(decor.At("Egg").anchoredPosition, Vec2(-45, 175));

  // The objects are not built again: both changes have to reach those already there. "Egg" is
  // hidden by now and is still moved.
  LocaleManager::ChangeLocale("HI");
  ShapeScreenAs(ScreenType::Normal);
  EXPECT_TRUE(!decor.At("Egg").IsActive() && decor.At("Rest").IsActive());
  EXPECT_EQ(decor.At("Egg").anchoredPosition, Vec2(-48, 137));
}

// Runs the whole game on the small languages. The library is put in place from beforeStart, since
// the game is not started until the test calls Start.
class GameInLanguages : public GameTest {
 protected:
  GameInLanguages() {
    options.firstScene = [] { Scene::Load("Scenes/Main"); };
    options.beforeStart = [this] {
      UseLanguageData(languages);
      Settings().developmentMode = true;
    };
  }

  TestLanguages languages;
};

TEST_F(GameInLanguages, AButtonsLetterAndPictureFollowTheGameplayLanguage) {
  // An attribute such as char_HI_MR_NE gives one letter to several languages; EnglishChar is used
  // where none fits.
  languages.files["templates/button.xml"] = R"(<object>
    <Text font="Andika"/><LetterLabel EnglishChar="A" char_HI_MR_NE="क" char_RU="Я"/>
    <object name="Picture"><Image sprite="kit/ring"/><LetterWordPicture thisImage="."/></object>
    <object name="Planes"><LanguagePictures/><object name="EN"/><object name="HI"/></object></object>)";
  Start();
  const Object& button = *Template("button", languages).Instantiate(nullptr);
  // Waits before reading, so that the button has time to take up the last change.
  const auto shown = [&] {
    Wait(1);
    return fmt::format("{} {} {} {}", button.Get<Text>()->text, button.Get<Text>()->font.Name(),
                       button.Get<Image>("Picture")->sprite.Name(), button.At("Planes/HI").IsActive());
  };
  EXPECT_EQ(shown(), "A Andika apple false");
  LocaleManager::ChangeLocale("HI");
  // The interface is Hindi, but nothing on the button moves until Hindi is played.
  EXPECT_EQ(shown(), "A Andika apple false");
  Play("HI");
  EXPECT_EQ(shown(), "क Noto Sans Devanagari ring true");  // No Hindi pack is loaded.
  Play("RU");
  EXPECT_TRUE(shown().ends_with("ring false"));
  // NE is named in the attribute with HI. KK is not named and takes the Russian letter, and UZ is
  // not named and gets the English one.
  for (const auto& [language, letter] : {std::pair{"NE", "क"}, {"KK", "Я"}, {"UZ", "A"}}) {
    Play(language);
    EXPECT_TRUE(shown().starts_with(letter + std::string(" "))) << language;
  }
}

TEST_F(GameInLanguages, TheStepperGoesRoundAndTheChoiceOutlastsARestart) {
  Start();
  Step();
  EXPECT_EQ(TextOf("LanguageChangeHandler/Bar/Name"), "LangEN") << "named from the first frame";
  kLetterCaseAskedOrUnset.Set(true);
  // One step back from the first offered language goes round to the last, which is ZHsi. The
  // unavailable DE is stepped over.
  Tap("btnPreviousLanguage");
  EXPECT_EQ(TextOf("LanguageChangeHandler/Bar/Name"), "LangZHsi");
  // A new language clears the answer about capitals, so she is asked again.
  EXPECT_FALSE(kLetterCaseAskedOrUnset.Get());
  // From ZHsi the three steps lead round to EN, then FR, then AR.
  for (int i = 0; i < 3; ++i) Tap("btnNextLanguage");
  // Set again because the steps have cleared it; the restart must then keep it.
  kLetterCaseAskedOrUnset.Set(true);

  Restart();
  EXPECT_EQ(uiLanguage, "AR");
  // The caption is stored ready for drawing: the three letters of باب in their joined forms and in
  // reverse order, with the final letter first.
  EXPECT_EQ(kLoadingCaption.Get(), "\uFE8F\uFE8E\uFE91");
  EXPECT_TRUE(ChildSettings::letterCaseAsked);
}

}  // namespace
}  // namespace tovin
