#include <algorithm>
#include <set>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "content/joining_word.h"
#include "engine/input/selection.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "games/catch_and_seek/ispy/i_spy_mode.h"
#include "games/common/voices.h"
#include "home/flow/close_handle.h"
#include "localisation/letters/characters_manager.h"
#include "profiles/user_data_manager.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "ISpyMode";

class ISpy : public ActionGameTest {
 protected:
  void Open(const std::string& language = "EN") { OpenFunMode("ISpyButton", kGame, language); }

  std::string Letter() const { return TextOf("Letter/Glyph"); }
  std::vector<Ref<Button>> Pictures() const { return Get("MainBoard/Pictures").GetAllInChildren<Button>(); }
  static std::string PictureOn(const Object& picture) { return picture.Get<Image>()->sprite.Name(); }
  static bool IsTicked(const Object& picture) { return picture.At("Right").Get<Image>()->fillAmount > 0; }

  // Whether the letter's words name the picture, as a child who knows them would tell.
  bool BeginsWithLetter(const Object& picture) const {
    for (const PictureWord& word : CharactersManager::WordsOf(Letter()))
      if (word.id == PictureOn(picture)) return true;
    return false;
  }
  std::vector<Ref<Object>> Choices(bool right) const {
    std::vector<Ref<Object>> found;
    for (const Ref<Button>& picture : Pictures()) {
      if (picture->interactable && BeginsWithLetter(picture->Self()) == right)
        found.push_back(Ref(&picture->Self()));
    }
    return found;
  }
  // Until every picture has popped onto the board and the letter has been said.
  void UntilBoard() {
    Until([this] { return !Letter().empty() && Pictures().size() >= 3; });
    Wait(1);
    UntilInputAllowed();
  }
  void TapPicture(const Ref<Object>& picture) {
    UntilInputAllowed();
    Tap(*picture);
    Step();
  }
  // Finds every right picture, after a wrong one when there is one. Gives the right words in board order.
  void Win() {
    if (const auto wrong = Choices(false); !wrong.empty()) {
      TakeHeard();
      TapPicture(wrong.front());
      EXPECT_TRUE(Heard("Wrong"));
      EXPECT_FALSE(IsTicked(*wrong.front()));
    }
    const std::vector<Ref<Object>> right = Choices(true);
    ASSERT_FALSE(right.empty()) << Letter();
    for (const Ref<Object>& picture : right) {
      TapPicture(picture);
      Wait(0.3f);
      EXPECT_TRUE(IsTicked(*picture));
      EXPECT_FALSE(picture->Get<Button>()->interactable);
    }
  }
};

TEST_F(ISpy, IsWonTwiceAndLeftInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    Open(language);
    std::set<std::string> letters;
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      UntilBoard();
      const std::string letter = Letter();
      EXPECT_TRUE(letters.insert(letter).second) << letter << " came twice in a pass";
      // After the instruction, which in some languages outlasts the dealing of the board.
      Until([&] { return Heard(LetterVoice(letter).Name()); }, 10);
      const size_t rights = Choices(true).size();
      EXPECT_EQ(Pictures().size(), rights == 1 ? 3u : 5u) << letter;
      const std::string firstWord = PictureOn(*Choices(true).front());
      Win();
      // The found pictures line up beside the letter, and the first is spoken.
      UntilTappable("btnFindNext");
      EXPECT_EQ(Get("FinalRow").ChildCount(), static_cast<int>(rights));
      PressNext();
      EXPECT_TRUE(Heard(Voice(firstWord).Name()) || !Voice(firstWord)) << firstWord;
      EXPECT_TRUE(Heard("Cheer"));
      // Elsewhere than in English, "B, is for, ball", or a breath where the language says no "is for".
      const JoiningWord isFor = JoiningWord::In(Session::gameplayLocale);
      EXPECT_TRUE(Session::gameplayLocale == "EN" ||
                  (isFor.clip ? Heard(isFor.clip.Name()) : isFor.breath > 0));
      // The walk of the gameplay background, and no reward screen.
      Until([this] { return Count("GamePlayBG") > 0; });
      EXPECT_EQ(Top(), kGame);
      Until([this] { return Letter().empty(); });
    }
    UntilBoard();
    LeaveByHandle(kGame);
    EXPECT_EQ(ISpyMode::kBadge.Get(), 1);
  });
}

// Next deals the next board without giving the arrow keys to the engine's own navigation: with the close
// handle already gone, nothing else would take them back, and the arrows would wander over the walk.
TEST_F(ISpy, NextLeavesTheArrowKeysAsTheGameHadThem) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Open();
  UntilBoard();
  Win();
  UntilTappable("btnFindNext");
  Destroy(CloseHandle::Current());
  ASSERT_FALSE(Selection::Navigation());
  PressNext();
  Step();
  EXPECT_FALSE(Selection::Navigation());
}

// The found pictures in their row beside the letter swell while their words are said, and are still there,
// at their size, when Next comes.
TEST_F(ISpy, TheFoundPicturesSwellWithTheirWordsAndStayInTheRowUntilNext) {
  Open();
  UntilBoard();
  Win();
  float largest = 0;
  Until([&] {
    for (const Ref<Object>& picture : Get("FinalRow").Children())
      largest = std::max(largest, picture->scale.x);
    return IsTappable("btnFindNext");
  });
  EXPECT_GT(largest, 1.1f) << "no picture swelled as its word was said";
  ASSERT_GT(Get("FinalRow").ChildCount(), 0);
  for (const Ref<Object>& picture : Get("FinalRow").Children()) {
    EXPECT_TRUE(IsVisible(picture->name)) << picture->name;
    EXPECT_FLOAT_EQ(picture->scale.x, 1) << picture->name;
  }
}

TEST_F(ISpy, AWordNamedTwiceAndWordsBeyondFiveStillLetTheRoundEnd) {
  StartIn(*this, "EN");
  // Every letter gets the same eight words: seven pictures, the first named twice.
  std::vector<PictureWord> words;
  for (const auto& [letter, itsWords] : CharactersManager::dict_char_upper_data_en) {
    if (words.size() < 7) words.push_back(itsWords.front());
  }
  words.insert(words.begin() + 1, words.front());
  for (auto& [letter, itsWords] : CharactersManager::dict_char_upper_data_en) itsWords = words;
  Open();
  UntilBoard();
  std::set<std::string> shown;
  for (const Ref<Button>& picture : Pictures()) shown.insert(PictureOn(picture->Self()));
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_EQ(Pictures().size(), 5u);
  // All of them are right.
  for (const Ref<Button>& picture : Pictures()) TapPicture(Ref(&picture->Self()));
  UntilTappable("btnFindNext");
  EXPECT_EQ(Get("FinalRow").ChildCount(), 5);
}

TEST_F(ISpy, TheHandShowsANewChildAnUnfoundPictureAndComesBackAfterThreeMistakes) {
  Open();
  UntilBoard();
  const auto handOnUnfound = [this](float within) {
    Until([this] { return Get("HandHelpParent").IsActive(); }, within);
    const Object& picture = *Get("HandHelpParent").Parent();
    EXPECT_TRUE(BeginsWithLetter(picture) && !IsTicked(picture));
  };
  handOnUnfound(2);
  EXPECT_EQ(ISpyMode::kHelp.Get(), "1");
  Until([this] { return !Get("HandHelpParent").IsActive(); });

  const std::vector<Ref<Object>> wrong = Choices(false);
  if (wrong.empty()) GTEST_SKIP() << "a letter with five right pictures";
  for (int mistake = 1; mistake <= 3; ++mistake) TapPicture(wrong.front());
  EXPECT_FALSE(Get("HandHelpParent").IsActive());
  Wait(1.4f);
  EXPECT_FALSE(Get("HandHelpParent").IsActive());
  handOnUnfound(0.2f);
}

TEST_F(ISpy, DoubleTapsTwoFingersAResizeAndAPauseLeaveItPlayable) {
  Open();
  UntilBoard();
  const std::vector<Ref<Object>> right = Choices(true);
  // Two fingers on two pictures at once: one of them counts.
  if (const auto wrong = Choices(false); !wrong.empty()) {
    Down(RectOf(*right.front()).Centre());
    Down(RectOf(*wrong.front()).Centre(), 1);
    Up();
    Up(1);
    Wait(0.3f);
    EXPECT_NE(IsTicked(*right.front()), Heard("Wrong"));
  }
  // A double tap on a right picture counts once.
  UntilInputAllowed();
  const Vec2 at = RectOf(*right.back()).Centre();
  Tap(at);
  Tap(at);
  Resize(2340, 1080);
  Pause();
  Wait(1);
  Resume();
  Resize(1024, 768);
  for (const Ref<Object>& picture : Choices(true)) TapPicture(picture);
  PressNext(2);
  Until([this] { return Letter().empty(); });
  UntilBoard();
  EXPECT_EQ(Get("FinalRow").ChildCount(), 0);
  EXPECT_TRUE(
      std::ranges::none_of(Pictures(), [](const Ref<Button>& picture) { return IsTicked(picture->Self()); }));
}

TEST_F(ISpy, BackLeavesAtAnyMoment) {
  for (const float moment : {0.5f, 3.f, 9.f}) {
    SCOPED_TRACE(moment);
    Stop();
    Open();
    Wait(moment);
    PressBackTwice();
    ExpectHome(kGame);
  }
  // With a finger held on a picture.
  Stop();
  Open();
  UntilBoard();
  Down(RectOf(*Choices(true).front()).Centre());
  PressBackTwice();
  ExpectHome(kGame);
  Up();
  // During the walk to the next round.
  Stop();
  Open();
  UntilBoard();
  for (const Ref<Object>& picture : Choices(true)) TapPicture(picture);
  PressNext();
  Wait(1.5f);
  PressBackTwice();
  ExpectHome(kGame);
}

}  // namespace
}  // namespace tovin
