/*
 * Plays bingo by choosing pictures that begin, or do not begin, with the letter in the bubble, and
 * checks rounds, help, mistakes and small boards. The fixture reads the board afresh for each
 * choice: it waits until the cells can be used and the letter is at rest, looks the picture's word
 * up among the words of that letter, and taps it. Win repeats this until Next appears instead of
 * another question. The last test checks the line rule alone, without opening the game.
 */
#include <set>

#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "engine/ui/button.h"
#include "games/common/voices.h"
#include "games/finding/bingo/bingo_mode.h"
#include "games/finding/bingo/bingo_rules.h"
#include "localisation/letters/characters_manager.h"
#include "profiles/user_data_manager.h"
#include "support/language_test.h"
#include "support/round_game_test.h"
#include "support/spoken_times.h"

namespace tovin {
namespace {

constexpr const char* kGame = "BingoMode";

class Bingo : public RoundGameTest {
 protected:
  std::vector<Ref<Button>> Cells() { return Get("Cards").GetAllInChildren<Button>(); }
  static std::string PictureOn(const Object& cell) { return cell.Get<Image>()->sprite.Name(); }
  // One usable cell is enough, since matched cells stay closed while the others open again.
  bool IsOpen() {
    for (const Ref<Button>& cell : Cells()) {
      if (cell->IsUsable()) return true;
    }
    return false;
  }
  void UntilAsked() {
    // The letter must have stopped moving as well, because Cell reads the bubble to decide which
    // pictures are right.
    Until([this] { return IsOpen() && !tween::IsTweening(Get("LetterPanel/Letter")); });
  }
  // The first picture that begins, or does not begin, with the bubble's letter.
  Object& Cell(bool right) {
    // A picture is right if any word of the letter has the id of its sprite. Cells that cannot be
    // used are passed over, so a matched one is not chosen again, and a closed board throws.
    for (const Ref<Button>& cell : Cells()) {
      bool begins = false;
      for (const PictureWord& word : CharactersManager::WordsOf(TextOf("LetterPanel"), wordsFrom))
        begins |= word.id == PictureOn(cell->Self());
      if (cell->IsUsable() && begins == right) return cell->Self();
    }
    throw DriverError("no such picture");
  }
  void Choose(bool right) {
    UntilAsked();
    Tap(Cell(right));
  }
  // Gives the number of right taps that it took.
  int Win() {
    int taps = 0;
    do {
      Choose(true);
      ++taps;
      // After a right tap either the board opens for the next letter or Next appears, and the
      // second ends the loop.
      Until([this] { return IsOpen() || Get("btnFindNext").IsActive(); });
    } while (IsOpen());
    return taps;
  }
  int Winners() {
    int count = 0;
    for (const Ref<Button>& cell : Cells()) count += cell->Self().At("Winner").IsActive();
    return count;
  }

  // Needed where the gameplay language has no words of its own, as in the test without voices.
  std::string wordsFrom;  // The gameplay language, if empty.
};

TEST_F(Bingo, IsWonTwiceAndLeftInEveryLanguage) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    OpenFromHome({"FunModesButton", "BingoButton"}, kGame, language);
    for (int round = 1; round <= 2; ++round) {
      UntilAsked();
      Step();
      EXPECT_TRUE(Heard(LetterVoice(TextOf("LetterPanel")).Name()));
      std::set<std::string> pictures;
      for (const Ref<Button>& cell : Cells()) pictures.insert(PictureOn(cell->Self()));
      EXPECT_EQ(pictures.size(), 9u);
      EXPECT_EQ(Winners(), 0);

      Choose(false);
      UntilAsked();
      Object& cell = Cell(true);
      // Read before the tap, since a matched cell shows "success" in place of its picture.
      const std::string word = Voice(PictureOn(cell)).Name();
      Tap(cell);
      UntilHeard(word);
      Win();
      EXPECT_EQ(PictureOn(cell), "success");
      // Three cells are marked, the length of one line, however many were matched.
      EXPECT_EQ(Winners(), 3);
      Until([this] { return Get("confettiTop").IsActive(); });
      PressNext();
      TakeHeard();
    }
    DragHandle();
    ExpectHome(kGame);
    EXPECT_EQ(BingoMode::kBadge.Get(), 1);
  }
}

TEST_F(Bingo, InMarathiARightPictureIsSaidABreathAfterItsLetter) {
  OpenFromHome({"FunModesButton", "BingoButton"}, kGame, "MR");
  UntilAsked();
  const std::string letter = TextOf("LetterPanel");
  // Listening starts before the choice so that both letter and word are caught; the letter is read
  // earlier still, as the bubble may change after a right tap.
  const SpokenTimes said(*this);
  Choose(true);
  Wait(4);
  ExpectTheWordABreathAfterItsLetter(said, LetterVoice(letter), letter);
}

TEST_F(Bingo, TheHandHelpsANewChildAnIdleOneAndAfterThreeMistakes) {
  // Brackets the moment by 0.2 s on either side: for 15 s there must be no hand at 14.8 s and one
  // on a right picture at 15.2 s.
  const auto handComesAfter = [this](float seconds) {
    Wait(seconds - 0.2f);
    EXPECT_EQ(Count("hand_click"), 0);
    Wait(0.4f);
    const Object& hand = *Get("hand_click").Parent();
    EXPECT_TRUE(hand.Parent() == &Cell(true));
    EXPECT_NEAR(hand.LocalPosition().x, 25, 0.01);
    EXPECT_NEAR(hand.LocalPosition().y, -60, 0.01);
  };
  OpenGame(kGame);
  UntilAsked();
  handComesAfter(1);
  EXPECT_EQ(BingoMode::kHadFirstHelp.Get(), 1);
  Choose(true);
  handComesAfter(15);

  // With this setting the idle hand stays away for 16 s, but three mistakes still bring it 2 s
  // after the last.
  ChildSettings::showHelp = 1;
  Choose(true);
  Wait(16);
  for (int mistake = 0; mistake < 3; ++mistake) {
    Wait(2.5f);
    EXPECT_EQ(Count("hand_click"), 0);
    Object& wrong = Cell(false);
    Tap(wrong);
    EXPECT_TRUE(wrong.Parent()->Get<Outline>()->IsEnabled());
  }
  handComesAfter(2);
}

TEST_F(Bingo, TwoFingersOrADoubleTapOnNextCountOnce) {
  OpenGame(kGame);
  UntilAsked();
  // Found before the first finger goes down, because Cell throws once the board has closed.
  Object& wrong = Cell(false);
  Down(RectOf(Cell(true)).Centre());
  Down(RectOf(wrong).Centre(), 1);
  Up();
  Up(1);
  // A wrong picture gets an outline when it is judged, so its absence shows that the second finger
  // was ignored.
  EXPECT_FALSE(wrong.Parent()->Get<Outline>()->IsEnabled());
  Resize(2340, 1080);
  Pause();
  Resume();
  Win();
  // Two taps on Next must start one round, which can then be won as usual.
  PressNext(2);
  Win();
  PressNext();
  Win();
  PressBackTwice();
  ExpectHome(kGame);
}

TEST_F(Bingo, NextDuringTheLastWordsStartsACleanRound) {
  OpenGame(kGame);
  Win();
  InputLock::EnableInput();
  // Pressed directly as soon as Win sees Next, while the old round is still speaking. No confetti
  // of that round may show in the new one.
  Get("btnFindNext").Get<Button>()->OnSubmit();
  OnEachFrame([this] { EXPECT_FALSE(Get("confettiTop").IsActive()); });
  Choose(true);
  UntilAsked();
}

TEST_F(Bingo, LettersWithoutPicturesAreLeftOutAndASmallBoardEndsWhenMatched) {
  StartIn(*this, "EN");
  for (auto& [letter, words] : CharactersManager::dict_char_upper_data_en) {
    // Leaves pictures to the nine letters A to I, exactly enough for a board.
    if (letter > "I") words = {{"unknown"}};
  }
  EXPECT_EQ(DealBingoPictures().size(), 9u);
  std::erase_if(CharactersManager::dict_char_upper_data_en, [](auto& entry) { return entry.first > "D"; });
  OpenGame(kGame);
  // Four letters, A to D, give four pictures, which is too few for a line. The round ends when all
  // are matched, so it takes four taps.
  EXPECT_EQ(Win(), 4);
}

TEST_F(Bingo, CanBeWonWhenTheVoicesAreMissing) {
  StartIn(*this, "EN");
  Session::gameplayLocale = "XX";
  wordsFrom = "EN";
  // Fills in the letters and one word for each by hand, as this locale brings none; the words are
  // there but have no voice.
  CharactersManager::char_upper_nontracing = CharactersManager::char_upper_en;
  for (const auto& [letter, words] : CharactersManager::dict_char_upper_data_en)
    CharactersManager::dict_char_upper_data[letter] = {{words.front().id, true}};
  OpenGame(kGame);
  EXPECT_FALSE(Voice("apple"));
  // A line needs three matches, so a win cannot take fewer taps.
  EXPECT_GE(Win(), 3);
}

TEST(BingoLines, RowsComeBeforeColumnsAndDiagonals) {
  // Cells are numbered 0 to 8 row by row. The first board holds row 0, 1, 2 and column 0, 3, 6,
  // and the row is given. The second holds column 2, 5, 8 and diagonal 0, 4, 8, and the column is
  // given. Six matches can still hold no line, and a board of four cells has none even when full.
  const std::pair<std::string, std::optional<BingoLine>> cases[] = {{"xxxx..x..", BingoLine{0, 1, 2}},
                                                                    {"x.x.xx..x", BingoLine{2, 5, 8}},
                                                                    {"..x.x.x..", BingoLine{2, 4, 6}},
                                                                    {"xx.x.x.xx", std::nullopt},
                                                                    {"xxxx", std::nullopt}};
  for (const auto& [board, line] : cases) {
    std::vector<bool> matched;
    for (const char cell : board) matched.push_back(cell == 'x');
    EXPECT_EQ(CheckForBingo(matched), line) << board;
  }
}

}  // namespace
}  // namespace tovin
