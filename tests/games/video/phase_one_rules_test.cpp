// The plain rules of the lesson's first phase: which letters bring an interlude, which clip says a letter,
// how the cards are placed and scaled, and how patterns and motions take turns.
#include <gtest/gtest.h>

#include "engine/core/colour.h"
#include "games/video/common/bg_pattern_info.h"
#include "games/video/common/video_letters.h"
#include "games/video/phase_one/card_layout.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> letters;
  for (int i = 1; i <= count; ++i) letters.push_back(std::to_string(i));
  return letters;
}

TEST(VideoLetters, FriendsDanceAfterEveryFourthLetterAndAfterTheLast) {
  // Twenty-six letters give every fourth up to X, and Z as the last; with 24 the last is also a
  // fourth and is listed once.
  EXPECT_EQ(InterludeLetters(CharactersManager::char_upper_en),
            (std::vector<std::string>{"D", "H", "L", "P", "T", "X", "Z"}));
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {24, {"4", "8", "12", "16", "20", "24"}}, {5, {"4", "5"}}, {4, {"4"}}, {1, {"1"}}, {0, {}}};
  for (const auto& [count, expected] : cases) EXPECT_EQ(InterludeLetters(Numbered(count)), expected) << count;
}

TEST(VideoLetters, EachLanguageSaysALetterFromItsOwnClip) {
  // The Hindi number is the letter's place in this static list, counted from 1, so the list must
  // be set before the lookup: ग is third and gives con3.
  CharactersManager::char_upper_show = {"क", "ख", "ग"};
  const std::vector<std::tuple<const char*, const char*, bool, const char*>> cases = {
      {"B", "EN", true, "b_videoMode"},
      {"Ñ", "ES", false, "Ñ"},
      {"ग", "HI", false, "con3"},
      {"ज़", "HI", false, "con0"},  // Not among the shown letters.
  };
  for (const auto& [letter, language, fromPack, name] : cases) {
    const LetterClipSource source = LetterClipFor(letter, language, kPhaseOneClipSuffix);
    EXPECT_EQ(source.fromVideoPack, fromPack) << letter;
    EXPECT_EQ(source.name, name) << letter;
  }
  // Only the suffix separates the two phases' clips of an English letter.
  EXPECT_EQ(LetterClipFor("Z", "EN", kPhaseTwoClipSuffix).name, "z_videoMode2");
}

TEST(VideoLetters, TheSecondWordIsTakenOnlyWhereThereIsOne) {
  const std::vector<PictureWord> two = {{"ball"}, {"bat"}};
  EXPECT_EQ(ChooseLetterWord(two, false).id, "ball");
  EXPECT_EQ(ChooseLetterWord(two, true).id, "bat");
  EXPECT_EQ(ChooseLetterWord({{"ball"}}, true).id, "ball");
  EXPECT_EQ(ChooseLetterWord({}, true).id, "");
}

TEST(LetterCards, TheLetterGrowsByThePreferenceButNeverBelowItsBase) {
  // The scale is the preference times a base that depends on language and letter, 1.4 for A, 1.25
  // for क and 1.1 for അ and CH: 1.4 × 1.25 = 1.75. A preference of 0.5 counts as 1, so it gives
  // 1.4 and not 0.7.
  const std::vector<std::tuple<const char*, const char*, float, float>> cases = {
      {"EN", "A", 1.4f, 1.96f},  {"HI", "क", 1.4f, 1.75f}, {"ML", "അ", 1.4f, 1.54f},
      {"ES", "CH", 1.4f, 1.54f}, {"EN", "A", 1.f, 1.4f},   {"EN", "A", 0.5f, 1.4f}};
  for (const auto& [language, letter, preference, scale] : cases) {
    EXPECT_FLOAT_EQ(
        PlaceCards({.language = language, .letter = letter, .scalePreference = preference}).letterScale,
        scale)
        << language << " " << letter << " " << preference;
  }
}

TEST(LetterCards, EachMotionPlacesTheCardsForTheScreenShape) {
  struct Case {
    int motion;
    float aspect;
    // An empty value means that the placement does not set that coordinate, which is not the same
    // as 0: motion 1 gives no areaX at 1.78 but 0 at 1.33.
    std::optional<float> areaX, letterX, pictureX;
    float posXText, posXImage;
  };
  // An English letter at the default 1.4: the area shifts by (1.96 - 1.4) x 250 / 1.4 = 100.
  const std::vector<Case> cases = {
      {0, 1.78f, 100.f, {}, {}, -200, 200},     {0, 1.33f, 100.f, {}, {}, -170, 170},
      {1, 1.78f, {}, -250.f, 250.f, -250, 250}, {1, 1.33f, 0.f, -250.f, 250.f, -250, 250},
      {2, 1.78f, 50.f, {}, {}, -190, 190},      {2, 1.33f, {}, {}, {}, -170, 170},
      {3, 1.78f, 0.f, {}, {}, -150, -150},      {3, 1.33f, 0.f, {}, {}, -150, -150}};
  for (const Case& c : cases) {
    const CardPlacement place =
        PlaceCards({.language = "EN", .letter = "A", .aspect = c.aspect, .motion = c.motion});
    const std::string label = "motion " + std::to_string(c.motion) + " at " + std::to_string(c.aspect);
    // Whether a value is there is compared first; the two are read only when both exist, since
    // reading an empty optional is undefined.
    EXPECT_EQ(place.areaX.has_value(), c.areaX.has_value()) << label;
    if (place.areaX && c.areaX) {
      EXPECT_NEAR(*place.areaX, *c.areaX, 1e-3) << label;
    }
    EXPECT_EQ(place.letterX, c.letterX) << label;
    EXPECT_EQ(place.pictureX, c.pictureX) << label;
    EXPECT_EQ(place.posXText, c.posXText) << label;
    EXPECT_EQ(place.posXImage, c.posXImage) << label;
  }
}

TEST(LetterCards, AWidePictureIsShownLargerAndAtBaseScaleBySteps) {
  // Wider pictures take the smaller step: at preference 1 the widths 256, 290 and 320 get 1.5, 1.4
  // and 1.3, which brings them to 384, 406 and 416. The result can also be empty, as for 200 at
  // 1.78 with preference 1.4.
  const auto pictureScale = [](float preference, float aspect, float width) {
    return PlaceCards({.language = "EN",
                       .letter = "A",
                       .scalePreference = preference,
                       .aspect = aspect,
                       .pictureWidth = width})
        .pictureScale;
  };
  EXPECT_EQ(pictureScale(1.4f, 1.78f, 256), 1.3f);
  EXPECT_EQ(pictureScale(1.4f, 1.33f, 256), 1.2f);
  EXPECT_EQ(pictureScale(1.4f, 1.33f, 200), 1.3f);
  EXPECT_EQ(pictureScale(1.4f, 1.78f, 200), std::nullopt);
  EXPECT_EQ(pictureScale(1, 1.78f, 320), 1.3f);
  EXPECT_EQ(pictureScale(1, 1.78f, 290), 1.4f);
  EXPECT_EQ(pictureScale(1, 1.78f, 256), 1.5f);
  // At preference 1 the letter has its base size, so the area shift is (1.4 - 1.4) × 250 / 1.4 =
  // 0, and the text stands further out than the -200 it has at 1.4.
  const CardPlacement atBase =
      PlaceCards({.language = "EN", .letter = "A", .scalePreference = 1, .motion = 0});
  EXPECT_EQ(atBase.areaX, 0.f);
  EXPECT_EQ(atBase.posXText, -250);
}

TEST(LetterCards, TheCardAreaShrinksOnSquarerScreensAndForLargerScripts) {
  // The screen's scale is multiplied by one for the language: on Tall, English keeps 0.95 and
  // Hindi gets 0.95 × 0.9 = 0.855.
  const std::vector<std::tuple<ScreenType, const char*, float>> cases = {
      {ScreenType::Tall, "HI", 0.855f},      {ScreenType::Tall, "EN", 0.95f},
      {ScreenType::NearSquare, "EN", 0.75f}, {ScreenType::Normal, "EN", 0.95f},
      {ScreenType::NormalTall, "RU", 0.81f}, {ScreenType::Wide, "DE", 1.f},
      {ScreenType::Unclassified, "ES", 0.9f}};
  for (const auto& [screen, language, scale] : cases)
    EXPECT_FLOAT_EQ(CardAreaScale(screen, language), scale) << language;
}

TEST(LetterCards, PatternsRunThroughOnceThenCycleWithoutTheFirst) {
  std::vector<int> shown;
  // Starting from -1 makes the first result 0; each result is fed back in, and after 4 comes 1, so
  // pattern 0 appears once.
  int index = -1;
  for (int letter = 0; letter < 10; ++letter) shown.push_back(index = NextPatternIndex(index, 5));
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 1, 2, 3, 4, 1}));
  EXPECT_EQ(NextPatternIndex(NextPatternIndex(-1, 1), 1), 0);  // A lone pattern serves every letter.

  std::vector<int> motions;
  // Motions go back to 0 after 3, unlike the patterns above.
  index = -1;
  for (int letter = 0; letter < 6; ++letter) motions.push_back(index = NextMotionIndex(index));
  EXPECT_EQ(motions, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST(LetterCards, ColoursAreWrittenInHexWithHalvesToEven) {
  EXPECT_EQ(ToHexRGB(Colour(1, 0.5f, 0)), "#FF8000");
  EXPECT_EQ(ToHexRGB(Colour(0.5f / 255, 1.5f / 255, 0.2f)), "#000233");
}

}  // namespace
}  // namespace tovin
