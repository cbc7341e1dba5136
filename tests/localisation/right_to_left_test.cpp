/*
 * Checks how right-to-left languages are drawn, from single letters up to whole mirrored objects.
 * The early tests call the joining and reversing functions directly on strings; the later ones
 * build labels in a scene, change the language and compare what ShownText gives with the stored
 * words. Expected strings are written in drawn order, left to right, so a correct Arabic word
 * looks backwards here. In many tables a "*" stands for an Arabic word and is replaced just before
 * use. The last tests turn to placement, where components must mirror an object once and undo it
 * again.
 */
#include <algorithm>
#include <utility>

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/languages.h"
#include "localisation/locale_manager.h"
#include "localisation/right_to_left/arabic_language_controller.h"
#include "localisation/right_to_left/arabic_text_core.h"
#include "localisation/right_to_left/joining.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

// "Door" as it is stored and as it is drawn.
const std::string kDoor = "باب";
// The stored letters are beh, alef, beh. The first beh joins the alef and takes its initial form
// FE91, the alef its final form FE8E, and the last beh stands isolated as FE8F because alef never
// joins onward. Drawn from the left, that order is turned round.
const std::string kDoorShown = "\uFE8F\uFE8E\uFE91";

class RightToLeft : public LanguageTest {
 protected:
  // Both languages get the same line for "hello", so a test can tell them apart by their digits
  // alone.
  RightToLeft() {
    languages.Offer("FA", "Noto Sans Arabic", "hello=در 47");
    languages.Offer("UR", "Noto Naskh Arabic", "hello=در 47");
    StartManagers();
  }

  // The attributes go inside the Text element, while `more` becomes sibling elements on the same
  // object, which is how a test adds a LocaleText beside the text.
  Text& Label(const std::string& attributes, const std::string& more = "") {
    return *Build(fmt::format(R"(<object size="300,900"><Text bestFit="false" {}/>{}</object>)", attributes,
                              more))
                .Get<Text>();
  }
};

TEST_F(RightToLeft, LettersTakeTheFormsTheirNeighboursCallFor) {
  // Joining keeps the stored order; reversing is CorrectString's work. The first row shows the
  // four forms of beh: initial, medial, final and, after the space, isolated. The result can be
  // shorter than the input: in the third row lam and alef merge into one character, so four
  // letters become three.
  const std::pair<std::u32string, std::u32string> cases[] = {
      {U"ببب ب", U"\uFE91\uFE92\uFE90 \uFE8F"},
      {U"دار", U"\uFEA9\uFE8D\uFEAD"},                  // None of these joins the next.
      {U"سلام لأ", U"\uFEB3\uFEFC\uFEE1 \uFEF7"},       // Lam with alef.
      {U"ب\u064Eب", U"\uFE91\u064E\uFE90"},             // A vowel sign does not part letters,
      {U"ب\u200Cب", U"\uFE8F\u200C\uFE8F"},             // but a non-joiner does.
      {U"پچی ٹے", U"\uFB58\uFB7D\uFBFD \uFB68\uFBAF"},  // Persian and Urdu.
  };
  for (const auto& [stored, joined] : cases) EXPECT_EQ(ToUtf8(JoinArabicLetters(stored)), ToUtf8(joined));
}

TEST_F(RightToLeft, ALineIsReversedButItsNumbersLatinWordsAndTagsAreNot) {
  // `digits` picks the set of numerals: 0 leaves them as they are, 1 gives Arabic ones, 3 the pair
  // that Urdu also shows below, and the unknown 9 changes nothing. A number keeps its own order
  // even when its digits are replaced. Brackets are swapped as well as moved: "(*) 1" reversed
  // plainly would be "1 )*(", and turning each bracket gives "1 (*)". Each line is reversed by
  // itself, and a tag pair still opens before it closes.
  const struct {
    const char* stored;
    int digits;
    const char* shown;
  } cases[] = {{"* 2024", 0, "2024 *"},
               {"* 2024", 1, "\u0662\u0660\u0662\u0664 *"},
               {"47", 3, "\uA001\uA002"},
               {"47", 9, "47"},
               {"* Tovin's 3.5!", 0, "!Tovin's 3.5 *"},
               {"(*) 1", 0, "1 (*)"},
               {"* 1\n* 2", 0, "1 *\n2 *"},
               {"1 < *", 0, "* > 1"},
               {"<color=red>* <b>1</b></color> 2", 0, "2 <color=red><b>1</b> *</color>"}};
  for (const auto& line : cases) {
    EXPECT_EQ(ArabicTextCore::CorrectString(Replace(line.stored, "*", kDoor), line.digits),
              Replace(line.shown, "*", kDoorShown));
  }
  // Tag names are matched by case, so `</B>` does not close `<b>`. The caller then gets no result
  // at all, which it must test for before using the text.
  EXPECT_FALSE(ArabicTextCore::CorrectString("<b>" + kDoor + "</B>"));
}

TEST_F(RightToLeft, ALatinNameKeepsItsWordsInOrderWhereverItStands) {
  // A number after a Latin name belongs to the name, but one before it does not, so "* Tovin's
  // Letters 2" and "* 2 Tovin's Letters" are drawn alike. Two bare numbers are separate words and
  // change places: "12 3" becomes "3 12", each with its digits in order.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"* Tovin's Letters *", "* Tovin's Letters *"},
               {"Tovin's Letters *", "* Tovin's Letters"},
               {"* Tovin's Letters.", ".Tovin's Letters *"},
               {"* Tovin's Letters 2", "Tovin's Letters 2 *"},
               {"* 2 Tovin's Letters", "Tovin's Letters 2 *"},
               {"* Tovin's Letters 2 and 3 *", "* Tovin's Letters 2 and 3 *"},
               {"* (Tovin's Letters) *", "* (Tovin's Letters) *"},
               {"* 12 3 *", "* 3 12 *"}};
  for (const auto& line : cases) {
    EXPECT_EQ(ArabicTextCore::CorrectString(Replace(line.stored, "*", kDoor)),
              Replace(line.shown, "*", kDoorShown))
        << line.stored;
  }
}

TEST_F(RightToLeft, WrappedLinesKeepReadingOrderAtEveryWidth) {
  LocaleManager::ChangeLocale("AR");
  Text& label = Label("");
  // The numbers mark the reading order. They are single digits because the check below reads bytes
  // backwards, and a 12 would come out as 21.
  label.text = Replace("* 1 * 2 <b>* 3 * 4 * 5 * 6</b> * 7\n8 *", "*", "مستشفيات");
  Text& named = Label("");
  named.text = Replace("* * * Tovin's Letters * * *", "*", "مستشفيات");
  for (float width = 220; width < 700; width += 40) {
    label.Self().sizeDelta.x = named.Self().sizeDelta.x = width;
    // Read as a child would: lines downwards, and the Latin words of each from the left.
    std::vector<std::string> name;
    // Wrapping may put the two Latin words on different lines, so they are gathered line by line
    // from the top before being compared.
    for (const std::string& line : Split(named.ShownText(), '\n'))
      std::ranges::copy_if(Split(line, ' '), std::back_inserter(name),
                           [](const std::string& word) { return word == "Tovin's" || word == "Letters"; });
    EXPECT_EQ(Join(name, " "), "Tovin's Letters") << width;
    const std::vector<std::string> lines = Split(label.ShownText(), '\n');
    std::string read;
    // Walking the bytes from the right follows an Arabic reader. Going byte by byte is sound here
    // because no byte of a multi-byte UTF-8 character can equal an ASCII digit.
    for (const std::string& line : lines)
      std::copy_if(line.rbegin(), line.rend(), std::back_inserter(read),
                   [](char c) { return c >= '0' && c <= '9'; });
    EXPECT_EQ(read, "12345678") << width;
    // The stored line break alone makes two lines, so a third proves that wrapping took place.
    EXPECT_GT(lines.size(), 2u);
    // The stored break before 8 must survive wrapping, so 7 may not slip down into the last line.
    EXPECT_FALSE(Contains(lines.back(), "7")) << width;
    EXPECT_FALSE(label.Overflows() || label.HasMissingGlyph()) << width;
  }
}

TEST_F(RightToLeft, TextsConvertThemselvesUnlessToldNotTo) {
  // These labels are built before the language changes, so they must convert themselves when it
  // does.
  Text& plain = Label(R"(id="hello")");
  Text& english = Label(R"(id="hello")", R"(<LocaleText englishText="true"/>)");
  Text& story = Label(R"(id="hello")", R"(<LocaleText isAboutUs="true"/>)");
  Text& empty = Label(R"(id="bye")");
  Text& untranslated = Label(R"(text="Two words")");
  LocaleManager::ChangeLocale("AR");
  EXPECT_EQ(plain.ShownText(), "12 " + kDoorShown);
  // With englishText the stored order and the unjoined letters come through untouched, which also
  // shows what the other labels started from.
  EXPECT_EQ(english.ShownText(), kDoor + " 12");
  EXPECT_EQ(story.ShownText(), "\u0661\u0662 " + kDoorShown);
  EXPECT_EQ(empty.ShownText(), "");
  EXPECT_EQ(untranslated.ShownText(), "Two words");
  ShowWords(untranslated, "1 " + kDoorShown);
  EXPECT_EQ(untranslated.ShownText(), "1 " + kDoorShown);

  // Persian and Urdu write their own digits only where asked to, as Arabic does.
  for (const auto& [code, digits] : {std::pair{"FA", "\u06F4\u06F7"}, {"UR", "\uA001\uA002"}}) {
    LocaleManager::ChangeLocale(code);
    // Dal and reh do not join, so both stay isolated and just change places.
    EXPECT_EQ(plain.ShownText(), "47 \uFEAD\uFEA9") << code;
    EXPECT_EQ(story.ShownText(), digits + std::string(" \uFEAD\uFEA9")) << code;
  }

  LocaleManager::ChangeLocale("IW");
  EXPECT_EQ(plain.ShownText(), "ABC 12 םולש");
  // A label built after the change must convert too, without a further change to prompt it.
  EXPECT_EQ(Label(R"(id="txt_tagus")").ShownText(), "םולש");
  LocaleManager::ChangeLocale("EN");
  EXPECT_EQ(plain.ShownText(), "Hello");
}

TEST_F(RightToLeft, ANameReadsProperlyInAnEnglishInterface) {
  Text& label = Label("");
  // The sentence is English, so its question mark stays at the right end. The inserted name is
  // turned as one piece, which swaps its two words as well as their letters.
  ShowText(label, "ask", kDoor + " שם");
  EXPECT_EQ(label.ShownText(), "Delete םש " + kDoorShown + "?");

  // Here the line begins with a Hebrew word and the whole of it is turned, taking the exclamation
  // mark to the left end.
  ShowWords(label, "<b>שלום</b> Mia!");
  EXPECT_EQ(label.ShownText(), "!Mia <b>םולש</b>");

  ShowWords(label, kDoor);
  // Caret positions count bytes of the stored text, so the end is 6 for three letters. It lies
  // left of the start, and a point on it must lead back to the same index.
  const Rect end = label.CaretAt(kDoor.size());
  EXPECT_LT(end.min.x, label.CaretAt(0).min.x);
  EXPECT_EQ(label.IndexAt(end.Centre()), kDoor.size());
}

TEST_F(RightToLeft, ADelayedTextAlwaysReappearsEvenIfItCannotBeConverted) {
  LocaleManager::ChangeLocale("AR");
  for (const char* more : {"", R"(isAboutUs="true")"}) {
    Text& label = Label("", fmt::format(R"(<LocaleText delayedLoad="0.5" isFadeOutColor="true" {}/>)", more));
    // The tag is never closed, so the text cannot be converted and must appear as stored.
    label.text = "<b>" + kDoor;
    Pass(0.75f);
    // After 0.75 s the ordinary text is still invisible, while the isAboutUs one is already back;
    // by 1.25 s both are.
    EXPECT_EQ(label.colour.a, *more ? 1 : 0);
    Pass(0.5f);
    EXPECT_EQ(label.colour.a, 1);
    EXPECT_EQ(label.ShownText(), "<b>" + kDoor);
  }
}

TEST_F(RightToLeft, NumbersAreWrittenAsEachLanguageDoes) {
  // Tamil is written by place: 25 is two, ten, five. A leading one is dropped, so 15 is "tenfive"
  // and 100 just "hundred", and a zero writes nothing, so 20 is "twoten".
  const char* cases[][3] = {{"AR", "25", "\u0662\u0665"}, {"FA", "4", "\u06F4"},
                            {"UR", "47", "\uA001\uA002"}, {"FR", "7", "7"},
                            {"HI", "34", "३४"},           {"TA", "25", "twotenfive"},
                            {"TA", "15", "tenfive"},      {"TA", "20", "twoten"},
                            {"TA", "100", "hundred"},     {"PA", "34", "੩੪"}};
  for (const auto& [code, number, written] : cases)
    EXPECT_EQ(ArabicLanguageController::NumberConvertToArabic(number, code), written);
  Text& sum = Label(R"(text="3 + 4")");
  // This changes the stored text itself, not just what is shown, and takes its language from the
  // argument. Characters other than digits are kept.
  ArabicLanguageController::SetTablenamelocalization(sum, "HI");
  EXPECT_EQ(sum.text, "३ + ४");
}

// A game pack stored by an older build names the mirroring components as they were called then.
TEST_F(RightToLeft, StoredPacksFindTheMirroringComponentsByTheirFormerNames) {
  for (const auto& [former, now] : {std::pair{"LTR_RTL_Arabic", "MirrorPlacement"},
                                    std::pair{"MirrorDirectionForSingleObject", "MirrorWholeObject"}}) {
    const ComponentType* stored = ComponentType::Named(former);
    const ComponentType* current = ComponentType::Named(now);
    ASSERT_TRUE(stored && current) << former;
    // Comparing the schema functions shows that both names lead to the same component, even if
    // each has an entry of its own.
    EXPECT_EQ(stored->GetSchema, current->GetSchema) << former;
  }
}

TEST_F(RightToLeft, ObjectsAreMirroredExactlyWhileTheLanguageIsArabic) {
  // In the first row x goes from 40 to -40 as anchor and pivot swap sides. With IsDirectionChange
  // the scale of -1 would flip the object across its pivot, so x also moves by the width of 200:
  // -40 - 200 = -240, or -40 + 200 = 160 from the other side. A centred object keeps its x of 40.
  // Alignment 3 is the left given in the XML, and 5 is its mirror.
  const struct {
    const char* placement;
    const char* component;
    const char* mirrored;  // Anchor, pivot, position, scale, alignment.
  } cases[] = {
      {R"(anchor="left" pivot="left")", "MirrorPlacement", "1 1 -40 1 3"},
      {R"(anchor="left" pivot="left")", R"(MirrorPlacement IsDirectionChange="true")", "1 1 -240 -1 3"},
      {R"(anchor="right" pivot="right")", R"(MirrorPlacement IsDirectionChange="true")", "0 0 160 -1 3"},
      {R"(anchor="top-left")", R"(MirrorPlacement IsTextDirectionChange="true" isChangeinText="true")",
       "1 0.5 -40 1 5"},
      {R"(anchor="top-right")", R"(MirrorPlacement IsTextDirectionChange="true")", "0 0.5 -40 1 3"},
      {"", R"(MirrorPlacement IsTextDirectionChange="true")", "0.5 0.5 40 1 5"},
      {R"(anchor="fill")", "MirrorPlacement", "0 0.5 40 1 3"},
      {"", "MirrorChildren", "0.5 0.5 40 -1 3"},
      {"", "MirrorWholeObject", "0.5 0.5 40 -1 3"}};
  // Not a plain read: each call steps the scene first. Only horizontal values are compared.
  const auto state = [](const Object& object) {
    Step(2);
    return fmt::format("{} {} {} {} {}", object.anchorMin.x, object.pivot.x, object.anchoredPosition.x,
                       object.scale.x, static_cast<int>(object.Get<Text>()->align));
  };
  for (const auto& row : cases) {
    const std::string xml =
        fmt::format(R"(<object at="40,10" size="200" {}><Text align="left"/><{}/></object>)", row.placement,
                    row.component);
    SCOPED_TRACE(xml);
    Object& object = Build(xml);
    const std::string unmirrored = state(object);
    // Hebrew turns its text but leaves the layout alone, so it belongs with French here.
    for (const char* code : {"FR", "IW"}) {
      LocaleManager::ChangeLocale(code);
      EXPECT_EQ(state(object), unmirrored);
    }
    // From one right-to-left language to another, the mirror stays.
    for (const char* code : {"FA", "UR", "AR"}) {
      LocaleManager::ChangeLocale(code);
      EXPECT_EQ(state(object), row.mirrored) << code;
    }
    EXPECT_EQ(state(Build(xml)), row.mirrored);
    // The source is already mirrored, so a copy that mirrored itself again would land back in the
    // unmirrored place.
    EXPECT_EQ(state(object.Copy(nullptr)), row.mirrored);

    object.SetActive(false);
    // The object is inactive during the change and must catch up once it is active again. Ending
    // in English also matters to the next row, whose unmirrored state is read before any change of
    // language.
    LocaleManager::ChangeLocale("EN");
    object.SetActive(true);
    EXPECT_EQ(state(object), unmirrored);
  }
}

}  // namespace
}  // namespace tovin
