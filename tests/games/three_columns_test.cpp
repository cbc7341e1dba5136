/*
 * Plays the game of joining capitals, pictures and small letters with lines, by finger and by
 * keys, and tests the choice of letters for a level on its own. The helpers find the right card
 * from what the board shows at that moment, so no test depends on the order of the cards.
 * UntilDealt must come first after a start or a finished level, or the lookups may read a board
 * that is still changing. Joins are then judged by the lines, sounds, helping hand and completed
 * levels.
 */
#include <algorithm>
#include <cmath>

#include "app/common/letter_case.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "games/common/voices.h"
#include "games/matching/three_columns/level_letters.h"
#include "games/matching/three_columns/three_columns_mode.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "profiles/user_data_manager.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = ThreeColumnsMode::kName;
constexpr const char* kButton = "UppercaseLowercaseAndObjectsButton";

class ThreeColumns : public RoundGameTest {
 protected:
  void Begin(const std::string& language = "EN") {
    OpenFromHome({"FunModesButton", kButton}, kGame, language);
    UntilDealt();
  }
  void UntilDealt() {
    // Waits for the first letter to vanish before waiting for it at full size; the old board's
    // letter is at full size too and would satisfy the second wait at once.
    Until([this] { return Get("Left1").scale.x == 0; });
    Until([this] { return Get("Left1").scale.x == 1; });
    Wait(1.2f);
  }
  static std::string Capital(int row) { return "Left" + std::to_string(row); }
  std::string Capitals() { return TextOf("Left1") + TextOf("Left2") + TextOf("Left3"); }
  // The id of the word, beginning with that row's capital, that the card shows; empty if it shows another.
  std::string WordOn(const std::string& card, int row) {
    for (const PictureWord& word : CharactersManager::WordsOf(TextOf(Capital(row)))) {
      if (Get(card + "/Item/Icon").Get<Image>()->sprite.Name() == WordPicture(word).Name()) return word.id;
    }
    return "";
  }
  std::string Picture(int row, bool right = true) {
    for (const char* card : {"Middle1", "Middle2", "Middle3"}) {
      // A card matches when WordOn finds a word for this row. With right set to false the
      // comparison turns round, and the first card that belongs to another row is returned.
      if (WordOn(card, row).empty() != right) return card;
    }
    throw DriverError("no such picture");
  }
  std::string Small(int row) {
    for (const char* name : {"Right1", "Right2", "Right3"}) {
      if (TextOf(name) == CaseConversion::CustomLower(TextOf(Capital(row)))) return name;
    }
    throw DriverError("no such small letter");
  }
  void Join(const std::string& from, const std::string& to) { Drag(CentreOf(from), CentreOf(to)); }
  void PlayByKeys() {
    options.keyboard = true;
    options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  }
  void JoinByKeys(const std::string& from, const std::string& to) {
    SteerTo(from);
    PressKey("Return");
    SteerTo(to);
    PressKey("Return");
  }
  void FinishLevel() {
    for (int row = 1; row <= 3; ++row) {
      Join(Capital(row), Picture(row));
      // Small throws when there is no small letter to find, so boards with two columns must skip
      // it.
      if (IsVisible("Right1")) Join(Small(row), Picture(row));
    }
  }
  int Lines() { return Count("Line(Clone)"); }
  static int Completed() { return ThreeColumnsMode::kCompletedLevels.Get(); }
  void ExpectHandDraws(const std::string& from, const std::string& to) {
    Until([this] { return IsVisible("ClickHint") && Count("HandLine") == 0; }, 2);
    EXPECT_LT(Distance(CentreOf("ClickHint"), CentreOf(from)), 15) << from;
    Until([this] { return Count("HandLine") == 1; }, 1);
    // The hand's last place can still be read after it hides, and shows where the line ended.
    Until([this] { return !IsVisible("ClickHint"); }, 2);
    EXPECT_LT(Distance(CentreOf("ClickHint"), CentreOf(to)), 15) << to;
  }
};

TEST_F(ThreeColumns, IsPlayedIntoTheNextLevelAndLeftInEveryLanguage) {
  // Counts on over all languages, since the total of completed levels is shared, while the place
  // in the alphabet is kept for each set of letters.
  int levels = 0;
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    StartIn(*this, language);
    EXPECT_EQ(Completed(), levels);
    TapWhenReady("FunModesButton");
    UntilTappable(kButton);
    // A language that borrows the English letters plays as English does, and carries on from its levels.
    const bool english = LocaleManager::LettersOf(language) == "EN";
    const bool freshLevels = LocaleManager::LettersOf(language) == language;
    EXPECT_EQ(IsVisible("IndianObjectC"), !english);
    if (english) {
      EXPECT_EQ(TextOf("OtherObjectC/Capital") + TextOf("OtherObjectC/Small"), "Cc");
    } else {
      EXPECT_EQ(Get("IndianObjectC/Picture").scale.x, 0.17f);
    }
    Tap(kButton);
    Until(kGame);
    UntilDealt();

    const Letters pool = LetterPool();
    // A script without case, however it lists its letters, has no small letters to show.
    const bool twoColumns =
        !LanguageTraits::IsLatin(language) || CharactersManager::SmallsAreCapitals(language);
    EXPECT_EQ(IsVisible("Right1"), !twoColumns);
    for (int row = 1; row <= 3 && !twoColumns; ++row) {
      EXPECT_FALSE(Contains(Capitals(), TextOf("Right" + std::to_string(row))))
          << "a small letter repeats a capital";
    }
    if (freshLevels) {
      EXPECT_EQ(Capitals(), pool[0] + pool[1] + pool[2]);
    }
    if (!twoColumns) {  // Whatever the letters, the instruction is in the interface's language.
      UntilHeard(language == "EN" ? "ColumnsInstruction" : Phrase("match_the_same_letter").Name(), 5);
      EXPECT_EQ(Heard("ColumnsInstruction"), language == "EN");
    }
    const std::string third = TextOf(Capital(3));
    Join(Capital(1), Picture(1, false));
    EXPECT_EQ(Lines(), 0);
    FinishLevel();
    EXPECT_EQ(Lines(), twoColumns ? 3 : 6);
    UntilHeard(Voice(WordOn(Picture(3), 3)).Name());
    EXPECT_TRUE(Heard(LetterVoice(third).Name()));

    UntilDealt();
    if (freshLevels) {
      EXPECT_EQ(Capitals(), pool[3] + pool[4] + pool[5]);
    }
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Completed(), ++levels);
    DragHandle();
    ExpectHome(kGame);
  }
}

// Whichever letter a card belongs to, the line to it must not pass under another card on the way and seem to
// end there.
TEST_F(ThreeColumns, NoLineThatCouldBeDrawnRunsUnderAnotherPictureOnEveryShape) {
  constexpr float kLineWidth = 28;
  const struct { int width, height; } kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
  for (const char* language : {"EN", "HI"}) {
    Stop();
    Begin(language);
    for (const auto& [width, height] : kShapes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", language, width, height));
      Resize(width, height);
      Step(2);
      // The line is 28 wide on a board 780 wide and scales with it: on a board drawn 390 wide,
      // half the line is 14 * 390 / 780 = 7.
      const float half = kLineWidth / 2 * RectOf(Get("Board")).size.x / 780;
      for (const char* letters : {"Left", "Right"}) {
        for (int row = 1; row <= 3; ++row) {
          const std::string letter = letters + std::to_string(row);
          if (!IsVisible(letter)) continue;
          for (int end = 1; end <= 3; ++end) {
            const Vec2 from = CentreOf(letter), to = CentreOf("Middle" + std::to_string(end));
            for (int other = 1; other <= 3; ++other) {
              if (other == end) continue;
              const Rect card = RectOf(Get("Middle" + std::to_string(other) + "/Item"));
              for (float share = 0; share <= 1; share += 0.01f) {
                const Vec2 point = Lerp(from, to, share);
                // The distance from the point to the card on each axis, 0 where the point lies
                // within its span. For a card from x 100 to 200, a point at x 90 and level with
                // the card gives (10, 0), so a line with half width 14 touches it.
                const Vec2 outside(std::max({0.f, card.min.x - point.x, point.x - card.Max().x}),
                                   std::max({0.f, card.min.y - point.y, point.y - card.Max().y}));
                if (std::hypot(outside.x, outside.y) >= half) continue;
                ADD_FAILURE() << letter << " to Middle" << end << " passes under Middle" << other;
                break;
              }
            }
          }
        }
      }
    }
  }
}

TEST_F(ThreeColumns, TheHandDrawsForANewcomerAfterThreeMistakesAndWhenIdle) {
  Begin();
  UntilHeard("ColumnsInstruction", 1);
  Until([this] { return IsVisible("ClickHint"); });
  // Lets the showing already under way pass, so that ExpectHandDraws sees the next one from its
  // start.
  Until([this] { return !IsVisible("ClickHint"); });
  ExpectHandDraws(Picture(1), Small(1));
  ExpectHandDraws(Capital(1), Picture(1));

  Join(Capital(2), Small(2));  // Not without its picture.
  // A tap counts as the second mistake, after the capital joined straight to its small letter; the
  // wrong picture below is the third and brings the hand.
  Tap(Capital(2));
  EXPECT_FALSE(IsVisible("ClickHint"));
  Join(Capital(2), Picture(2, false));
  EXPECT_EQ(Lines(), 0);
  ExpectHandDraws(Capital(2), Picture(2));

  // A line may be drawn from either end. With the capital's line in place, the hand turns to what
  // is left of the row.
  Join(Picture(1), Capital(1));
  // The hand must stay away for 14.5 idle seconds and then appear within the next 2.
  Wait(14.5f);
  EXPECT_FALSE(IsVisible("ClickHint"));
  ExpectHandDraws(Picture(1), Small(1));

  // A value of 1 turns the hand off, both after three mistakes and after idling.
  ChildSettings::showHelp = 1;
  for (int mistake = 0; mistake < 3; ++mistake) Join(Picture(1), Capital(1));  // It has its line already.
  EXPECT_EQ(Lines(), 1);
  Wait(15.2f);
  EXPECT_FALSE(IsVisible("ClickHint"));
}

TEST_F(ThreeColumns, SurvivesTwoFingersAPauseAResizeAndLeavingDuringTheCelebration) {
  Begin();
  Down(CentreOf(Capital(1)));
  Down(CentreOf(Capital(2)), 1);
  // The second finger makes a right answer, but no line may come of it while the first holds one.
  // The first is never lifted, so the pause has to drop its line too.
  Move(CentreOf(Picture(2)), 1);
  Up(1);
  Pause();
  Resume();
  Step();
  EXPECT_EQ(Lines(), 0);

  // Let go 110 to the right of the picture's centre, the line must still be tied to that centre.
  DragAlong({CentreOf(Capital(1)), CentreOf(Picture(1)), CentreOf(Picture(1)) + Vec2(110, 0)}, 0.5f);
  Resize(1024, 768);
  Wait(1);
  // After the resize the line's middle must lie halfway between the two centres: for (100, 300)
  // and (500, 200) that is (300, 250), within 2.
  EXPECT_LT(Distance(CentreOf("Lines/Line"), (CentreOf(Capital(1)) + CentreOf(Picture(1))) / 2), 2);
  FinishLevel();
  PressBackTwice();
  ExpectHome(kGame);
  EXPECT_EQ(Completed(), 1);

  Begin();
  EXPECT_NE(Capitals(), "DEF");
  EXPECT_FALSE(IsVisible("ClickHint"));
}

TEST_F(ThreeColumns, IsPlayedByKeyboardInTwoColumnsAndThree) {
  PlayByKeys();
  int levels = 0;
  for (const std::string language : {"EN", "HI"}) {
    SCOPED_TRACE(language);
    Stop();
    Begin(language);
    EXPECT_EQ(Framed(), Capital(1));
    // The line held by keys runs to the framed slot.
    SteerTo(Capital(1));
    PressKey("Return");
    SteerTo(Picture(1, false));
    SteerTo(Picture(1));
    const Vec2 middle = (CentreOf(Capital(1)) + CentreOf(Picture(1))) / 2;
    EXPECT_LT(Distance(CentreOf("Lines/Line"), middle), 2);
    PressKey("Return");
    EXPECT_EQ(Lines(), 1);
    SteerTo(Capital(1));
    PressKey("Return");  // A capital with its line takes no other.
    EXPECT_EQ(Lines(), 1);

    const bool small = IsVisible("Right1");
    // Row 1 is joined from the picture and the others from the small letter, so both directions
    // are tried.
    if (small) JoinByKeys(Picture(1), Small(1));
    for (int row = 2; row <= 3; ++row) {
      JoinByKeys(Capital(row), Picture(row));
      if (small) JoinByKeys(Small(row), Picture(row));
    }
    EXPECT_EQ(Lines(), small ? 6 : 3);
    EXPECT_EQ(Framed(), "") << "the keys rest during the celebration";
    PressKey("Down");
    EXPECT_EQ(Framed(), "");
    UntilDealt();
    EXPECT_EQ(Framed(), Capital(1));
    EXPECT_EQ(Completed(), ++levels);
  }
}

TEST_F(ThreeColumns, AWrongPairByKeysIsRefusedAsAFingersIs) {
  PlayByKeys();
  Begin();
  TakeHeard();
  JoinByKeys(Capital(2), Small(2));
  EXPECT_EQ(Lines(), 0);
  EXPECT_TRUE(Heard("wrong"));
  Wait(0.6f);  // Until the shake has settled.
  // Passing the right picture is not enough: the last slot entered is the one judged.
  SteerTo(Capital(1));
  PressKey("Return");
  SteerTo(Picture(1));
  SteerTo(Picture(1, false));
  PressKey("Return");
  EXPECT_EQ(Lines(), 0);
  Wait(0.6f);
  SteerTo(Capital(3));
  PressKey("Return");
  PressKey("Return");  // A tap, and the third mistake in a row.
  EXPECT_EQ(Lines(), 0);
  ExpectHandDraws(Capital(3), Picture(3));
}

TEST(LevelLetters, FixedLevelsWrapRoundASmallPoolAndRandomOnesAvoidWhatWasShown) {
  const auto letters = [](std::string_view names) {
    Letters pool;
    for (const char name : names) pool.emplace_back(1, name);
    return pool;
  };
  // A fixed level starts at level * 3 in the pool and wraps round: ABCD at level 1 starts at index
  // 3 and gives D, A, B; ABCDEFG at level 2 starts at 6 and gives G, A, B. Fewer than three
  // letters give none.
  const std::tuple<const char*, int, const char*> fixed[] = {{"ABCDEFGHI", 2, "GHI"}, {"ABC", 2, "ABC"},
                                                             {"ABCD", 1, "DAB"},      {"ABCDEF", 2, "ABC"},
                                                             {"ABCDEFG", 2, "GAB"},   {"AB", 0, ""}};
  for (const auto& [pool, level, expected] : fixed) {
    Letters used;
    EXPECT_EQ(Join(ChooseLevelLetters(letters(pool), level, used), ""), expected) << pool;
  }

  // At level 4 the choice is random among unused letters. Just E, F and G are left, so only their
  // order can vary.
  Letters used = letters("ABCD");
  EXPECT_TRUE(std::ranges::is_permutation(ChooseLevelLetters(letters("ABCDEFG"), 4, used), letters("EFG")));
  // All seven letters are used by now, so the record starts afresh and holds only the three new
  // ones.
  const Letters afresh = ChooseLevelLetters(letters("ABCDEFG"), 4, used);
  EXPECT_EQ(used, afresh);
}

}  // namespace
}  // namespace tovin
