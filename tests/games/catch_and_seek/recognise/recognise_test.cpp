#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/keyboard/keyboard_mode.h"
#include "app/settings/session.h"
#include "engine/input/selection.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/catch_and_seek/recognise/letter_behaviour.h"
#include "games/catch_and_seek/recognise/recognise_letter_mode.h"
#include "games/common/voices.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"
#include "support/action_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "RecogniseLetterMode_GamePlay";
constexpr int kCatchesPerRound = 10;
// The edges of the lake that a finger can reach, in canvas units from the middle.
constexpr float kReachX = 420, kReachLow = -60, kReachHigh = 250;

class RecogniseLetters : public ActionGameTest {
 protected:
  void Open(const std::string& language = "EN") { OpenFunMode("RecogniseLetterButton", kGame, language); }
  static RecogniseLetterMode& Screen() { return *RecogniseLetterMode::Instance; }

  // The question letter as a child reads it on the bar.
  std::string Asked() const {
    const Object& letter = Get("QuestionLetter");
    return letter.IsActive() ? TextOf("QuestionLetter/Glyph") : std::string();
  }
  // What a flying letter shows: the picture's letter on wings, or the text in a bubble.
  static std::string Shown(const Object& flying) {
    if (const Ref<Object> glyph = flying.Find("Glyph")) return glyph->Get<Text>()->text;
    const std::string picture = flying.At("Picture").Get<Image>()->sprite.Name();
    const size_t number = picture.rfind('_');
    return std::string(1, static_cast<char>('A' - 1 + std::stoi(picture.substr(number + 1))));
  }
  // Letters in reach that a finger may take, right or wrong ones.
  std::vector<Ref<Object>> Flying(bool right) const {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& flying : Get("Letters").Children()) {
      const Vec2 at = Get("Letters").ToLocal(flying->WorldPosition());
      const Ref<LetterBehaviour> letter = flying->Get<LetterBehaviour>();
      if (!letter || !letter->TakesPress() || at.x < -kReachX || at.x > kReachX || at.y < kReachLow ||
          at.y > kReachHigh)
        continue;
      if ((Shown(*flying) == Asked()) == right) found.push_back(flying);
    }
    return found;
  }
  void UntilQuestionLanded() {
    Until([this] { return !Asked().empty() && Get("QuestionLetter").Parent()->name == "LetterSpot"; }, 30);
  }
  // Taps a letter in reach, as soon as there is one and the frog is ready.
  void Catch(bool right) {
    Until([&] { return Screen().CanClick() && !Flying(right).empty(); }, 30);
    Tap(*Flying(right).front());
    Step();
  }
  // Steers the frame onto a letter in reach and presses return on it; the letter, or none if it got away.
  Ref<Object> PressByKeys(bool right) {
    for (int tries = 0; tries < 10; ++tries) {
      Until([&] { return !Flying(right).empty(); }, 30);
      const Ref<Object> letter = Flying(right).front();
      if (!Selection::Current()) PressKey("Right");
      SteerTo(letter->name);
      if (letter && Selection::Current() == letter && letter->Get<LetterBehaviour>()->TakesPress()) {
        PressKey("Return");
        Step();
        return letter;
      }
    }
    return nullptr;
  }
};

TEST_F(RecogniseLetters, IsPlayedThroughARoundIntoTheNextAndLeftInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    Open(language);
    UntilQuestionLanded();
    const std::string first = Asked();
    // After the instruction, which can outlast the letter's flight to the bar.
    if (LetterVoice(first)) Until([&] { return Heard(LetterVoice(first).Name()); }, 10);
    // Letters fly on wings where the game plays the English capitals, in bubbles elsewhere.
    const bool winged = Session::gameplayLocale == "EN";
    Until([this] { return Get("Letters").ChildCount() > 0; });
    EXPECT_EQ(Get("Letters").Child(0).Find("WingLeft") != nullptr, winged);

    // A wrong letter is spat out and counts for nothing.
    TakeHeard();
    Catch(false);
    Until([this] { return Heard("WrongCatch"); }, 3);
    Until([this] { return Screen().CanClick(); }, 5);
    EXPECT_EQ(Screen().CorrectLettersCaughtCount(), 0);

    for (int catches = 1; catches <= kCatchesPerRound; ++catches) {
      SCOPED_TRACE(catches);
      Catch(true);
      EXPECT_FALSE(Screen().CanClick());
      Until([&] { return Screen().CorrectLettersCaughtCount() == catches; }, 6);
    }
    EXPECT_TRUE(Screen().IsLevelComplete());
    Until([this] { return Heard("Cheers"); }, 6);
    Until([this] { return IsVisible("TovinContainer/Lion"); }, 3);
    // The next round asks for another letter on the same screen.
    Until([&] { return !Asked().empty() && Asked() != first && Screen().CanClick(); }, 30);
    UntilQuestionLanded();
    EXPECT_FALSE(Screen().IsLevelComplete());
    EXPECT_EQ(RecogniseLetterMode::kHelpShown.Get(), 1);
    LeaveByHandle(kGame);
  });
}

// Two flying letters may cross, but never lie on top of each other for more than a moment, hints included.
TEST_F(RecogniseLetters, TwoLettersNeverLieOnTopOfEachOther) {
  Open();
  UntilQuestionLanded();
  int together = 0, longest = 0;
  OnEachFrame([&] {
    const std::vector<Ref<Object>> letters = Get("Letters").Children();
    bool any = false;
    for (size_t i = 0; i < letters.size(); ++i) {
      for (size_t j = i + 1; j < letters.size(); ++j)
        any = any || Distance(PixelOf(letters[i]->WorldPosition()), PixelOf(letters[j]->WorldPosition())) < 8;
    }
    together = any ? together + 1 : 0;
    longest = std::max(longest, together);
  });
  for (int catches = 0; catches < 3; ++catches) {
    Wait(15);
    Catch(true);
  }
  Wait(30);
  OnEachFrame({});
  EXPECT_LE(longest, 6);
}

// However wide the window, a letter anywhere on any path, out or back, clears the frog's eyes and head, the
// bar and the close handle.
TEST_F(RecogniseLetters, EveryPathPassesClearOfTheFrogsFaceAndTheControlsInEveryShape) {
  constexpr int kStepsPerLeg = 40;
  const std::pair<int, int> shapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
  for (const auto& [width, height] : shapes) {
    SCOPED_TRACE(width);
    options.width = width;
    options.height = height;
    options.returning = true;
    Start();
    Open();
    Until([this] { return Get("Letters").ChildCount() > 0; }, 30);
    const Vec2 letter = RectOf(Get("Letters").Child(0).At("Picture")).size;
    const std::pair<const char*, Rect> kept[] = {{"the head", RectOf(Get("Frog/HeadNormal"))},
                                                 {"an eye", RectOf(Get("HeadNormal/EyeLeft"))},
                                                 {"an eye", RectOf(Get("HeadNormal/EyeRight"))},
                                                 {"the bar", RectOf(Get("Bar"))},
                                                 {"the handle", RectOf(Get("Close_Right"))}};
    for (const Ref<Object>& direction : Get("Paths").Children()) {
      for (const Ref<Object>& path : direction->Children()) {
        const std::vector<Ref<Object>> points = path->Children();
        for (size_t leg = 1; leg < points.size(); ++leg) {
          const Vec2 from = PixelOf(points[leg - 1]->WorldPosition()),
                     to = PixelOf(points[leg]->WorldPosition());
          for (int step = 0; step <= kStepsPerLeg; ++step) {
            const Vec2 at = from + (to - from) * (static_cast<float>(step) / kStepsPerLeg);
            const Rect seen{at - letter / 2, letter};
            for (const auto& [name, part] : kept)
              EXPECT_FALSE(part.Overlaps(seen)) << direction->name << "/" << path->name << " over " << name;
          }
        }
      }
    }
    Stop();
  }
}

// In a bubble the letter is drawn over the bubble's sheen, which would pale it.
TEST_F(RecogniseLetters, ABubblesLetterIsDrawnOverItsSheen) {
  Open("HI");
  Until([this] { return !Flying(false).empty() || !Flying(true).empty(); }, 30);
  std::vector<std::string> drawn;
  for (const Sighting& seen : Tree("Letters")) drawn.push_back(seen.path);
  const auto at = [&](std::string_view ending) {
    return std::ranges::find_if(drawn, [&](const std::string& path) { return PathEndsWith(path, ending); });
  };
  ASSERT_NE(at("Glyph"), drawn.end());
  ASSERT_NE(at("Bubble"), drawn.end());
  EXPECT_GT(at("Glyph"), at("Bubble"));
}

// After the lion's show the game goes on with no idle encouragement, whether the child catches or waits.
TEST_F(RecogniseLetters, TheSecondRoundHasNoIdleEncouragement) {
  Open();
  UntilQuestionLanded();
  for (int catches = 1; catches <= kCatchesPerRound; ++catches) {
    Catch(true);
    Until([&] { return Screen().CorrectLettersCaughtCount() == catches; }, 6);
  }
  const std::string first = Asked();
  Until([&] { return !Asked().empty() && Asked() != first && Screen().CanClick(); }, 30);
  TakeHeard();
  for (int catches = 1; catches <= 3; ++catches) {
    Catch(true);
    Wait(20);
  }
  Wait(40);
  const std::vector<std::string> heard = TakeHeard();
  for (const char* encouragement : {"you_can_do_it", "i_believe_in_you"}) {
    EXPECT_FALSE(std::ranges::any_of(heard, [&](const std::string& clip) {
      return clip.starts_with(encouragement);
    })) << encouragement;
  }
}

// The press restarts the hint timer only after the preference says the hint was seen, so the next hint is
// 15 s away, not due at once.
TEST_F(RecogniseLetters, AfterTheFirstHintTheNextWaitsFifteenSeconds) {
  Open();
  UntilQuestionLanded();
  Until([this] { return IsVisible("hand_click"); }, 20);
  Catch(true);
  EXPECT_FALSE(Screen().IsShowModeHelp());
  Wait(14);
  EXPECT_FALSE(Screen().IsShowModeHelp());
  Wait(2);
  EXPECT_TRUE(Screen().IsShowModeHelp());
}

// A press on the lake or the sky is no letter: the frog stays ready and nothing is counted.
TEST_F(RecogniseLetters, APressOnNoLetterChangesNothing) {
  Open();
  UntilQuestionLanded();
  TakeHeard();
  Tap(CentreOf("ReedsLeft"));
  Step();
  EXPECT_TRUE(Screen().CanClick());
  EXPECT_FALSE(Heard("Look_1") || Heard("Look_2") || Heard("Look_3"));
  Catch(true);
  Until([this] { return Screen().CorrectLettersCaughtCount() == 1; }, 6);
}

// The head turns part of the way and the tongue the rest, so that its tip reaches the letter that was
// touched, wherever it flies.
TEST_F(RecogniseLetters, TheTongueReachesTheTouchedLetter) {
  Open();
  UntilQuestionLanded();
  for (int press = 0; press < 4; ++press) {
    SCOPED_TRACE(press);
    Until([&] { return Screen().CanClick() && !Flying(press % 2 == 0).empty(); }, 30);
    const Ref<Object> letter = Flying(press % 2 == 0).front();
    Tap(*letter);
    Wait(0.15f);
    ASSERT_TRUE(letter);
    const Object& letters = Get("Letters");
    const float apart =
        Distance(letters.ToLocal(Get("Tip").WorldPosition()), letters.ToLocal(letter->WorldPosition()));
    // The tip stops just short of the letter, which flies on at half speed meanwhile.
    EXPECT_LT(apart, 70);
    Until([this] { return Screen().CanClick(); }, 6);
  }
}

// By keyboard the arrows frame a letter in flight and return takes it as a tap would: a wrong one is spat
// out once, the keys take nothing while the frog is busy, and the right one is eaten.
TEST_F(RecogniseLetters, TheKeysFrameALetterInFlightAndTheFrogAnswersItAsATap) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Open();
  UntilQuestionLanded();
  ASSERT_TRUE(KeyboardMode::IsOn());
  TakeHeard();
  const Ref<Object> wrong = PressByKeys(false);
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(Screen().CanClick());

  // Busy: return again on the held letter, then on another one, is refused.
  PressKey("Return");
  PressKey("Right");
  const Ref<Object> other = Selection::Current();
  PressKey("Return");
  Step();
  if (other && other != wrong) {
    EXPECT_TRUE(other->Get<LetterBehaviour>()->TakesPress());
  }
  Until([this] { return Screen().CanClick(); }, 6);
  EXPECT_EQ(std::ranges::count(TakeHeard(), "WrongCatch"), 1);
  EXPECT_EQ(Screen().CorrectLettersCaughtCount(), 0);

  ASSERT_TRUE(PressByKeys(true));
  EXPECT_FALSE(Screen().CanClick());
  Until([this] { return Screen().CorrectLettersCaughtCount() == 1; }, 6);
  EXPECT_TRUE(KeyboardMode::HighlightImage) << "the eaten letter takes no frame away with it";
}

// The arrows frame only letters wholly in sight: not the one that has just come in at the edge, nor one half
// gone, whatever the frame was on before; with none in sight, nothing.
TEST_F(RecogniseLetters, TheArrowsFrameOnlyLettersWhollyOnTheScreen) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Open();
  UntilQuestionLanded();
  const auto wholly = [](const Object& letter) {
    const Rect seen = MainCamera().WorldRect();
    const Rect bounds = letter.WorldBounds();
    return seen.Contains(bounds.min) && seen.Contains(bounds.Max());
  };
  Until([this] { return Get("Letters").ChildCount() > 0; });
  ASSERT_FALSE(wholly(Get("Letters").Child(0))) << "a letter comes in from beyond the edge";
  PressKey("Right");
  EXPECT_FALSE(Selection::Current() && Selection::Current()->IsInside(Get("Letters")));

  int framed = 0;
  for (int press = 0; press < 40; ++press) {
    const Ref<Object> before = Selection::Current();
    const Ref<Object>& frame = KeyboardMode::HighlightImage;
    const bool wasShown = frame && frame->IsActive();
    PressKey(press % 5 == 4 ? "Escape" : press % 2 ? "Left" : "Right");
    // A letter framed while wholly in sight keeps the frame as it flies off; a press moves it on.
    const Ref<Object> current = Selection::Current();
    const bool onLetter = current && current->IsInside(Get("Letters")) && current->IsActive();
    if (onLetter && frame->IsActive() && (current != before || !wasShown)) {
      EXPECT_TRUE(wholly(*current)) << current->name << " framed at press " << press;
      ++framed;
    }
    Wait(0.4f);
  }
  EXPECT_GT(framed, 10);
}

// Two fingers on two letters: the frog answers the first and refuses the second, as it refuses a press while
// it is busy. A pause and a new size in the middle of a catch leave the game playing.
TEST_F(RecogniseLetters, TwoFingersAPauseAndAResizeNeverLeaveItStuck) {
  Open();
  UntilQuestionLanded();
  Until([this] { return Screen().CanClick() && Flying(false).size() + Flying(true).size() >= 2; }, 30);
  std::vector<Ref<Object>> both = Flying(true);
  for (const Ref<Object>& wrong : Flying(false)) both.push_back(wrong);
  Down(PixelOf(both[0]->WorldPosition()));
  Down(PixelOf(both[1]->WorldPosition()), 1);
  Up();
  Up(1);
  Step();
  EXPECT_FALSE(Screen().CanClick());
  EXPECT_FALSE(both[0]->Get<LetterBehaviour>()->TakesPress());
  EXPECT_TRUE(!both[1] || both[1]->Get<LetterBehaviour>()->TakesPress());

  Pause();
  Wait(2);
  Resume();
  Resize(1024, 768);
  Until([this] { return Screen().CanClick(); }, 6);
  const int before = Screen().CorrectLettersCaughtCount();
  Catch(true);
  Until([&] { return Screen().CorrectLettersCaughtCount() == before + 1; }, 6);
  Resize(1136, 640);
}

// The back key in the middle of a catch, while the tongue is out, leaves for home with nothing of the game
// left running.
TEST_F(RecogniseLetters, BackDuringACatchGoesHome) {
  Open();
  UntilQuestionLanded();
  Catch(true);
  Wait(0.2f);
  PressBackTwice();
  ExpectHome(kGame);
  EXPECT_FALSE(RecogniseLetterMode::Instance);
}

// The game comes in its own pack: asked for from the fun modes, it is fetched with its progress shown, and
// then opens.
TEST_F(RecogniseLetters, ItsPackIsFetchedWithItsProgressShownAndThenOpens) {
  OpenAfterFetchingItsPack("RecogniseLetterButton", "ProgressIconRecogniseLetterMode", kGame);
  UntilQuestionLanded();
  Catch(true);
}

}  // namespace
}  // namespace tovin
