/*
 * Plays the caterpillar game by dragging letter buttons onto the gaps in its body, and checks
 * levels, help, extra fingers, interruptions and keys. The fixture finds the first gap from the
 * segments whose letter is hidden, takes the alphabet's letter for it and looks for the button
 * that bears it. Only the first gap accepts an answer, so playing means asking for it again after
 * each drop. Buttons must be at rest before a drag, because their places are read from the screen.
 */
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/settings/child_settings.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"
#include "games/catch_and_seek/caterpillar/drag_answer.h"
#include "games/common/voices.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/action_game_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = "CaterpillarMode";
constexpr const char* kButton = "CaterpillarButton";

class CaterpillarGame : public ActionGameTest {
 protected:
  // The mode must be open, since its instance is used without a test; the helpers below all go
  // through it.
  static CaterpillarMode& Game() { return *CaterpillarMode::Instance; }
  static Object& Segment(int index) { return *CaterpillarMode::GetSegmentTransform(*Game().Body(), index); }
  static Text& LetterOf(int index) { return *Segment(index).Get<Text>("Text"); }
  static int SegmentCount() { return static_cast<int>(Game().Alphabet().size()); }
  // A gap is a segment whose text object is inactive; the text itself is not looked at.
  static bool Shows(int index) { return LetterOf(index).Self().IsActive(); }

  // What a child works out: the first gap, and the letter that the alphabet puts there.
  static int FirstGap() {
    for (int index = 0; index < SegmentCount(); ++index)
      if (!Shows(index)) return index;
    // No gap is left, which ends the loops that fill a level.
    return -1;
  }
  static std::vector<Ref<Object>> Buttons() {
    std::vector<Ref<Object>> buttons;
    for (const Ref<Object>& child : Game().BottomPanel()->Children())
      if (child && child->name.starts_with("Btn_")) buttons.push_back(child);
    return buttons;
  }
  // Gives an empty reference if no button fits, so callers test it where a missing button is
  // possible.
  static Ref<Object> ButtonWith(const std::function<bool(const std::string&)>& wanted) {
    for (const Ref<Object>& button : Buttons())
      if (wanted(button->Get<Text>("Txt")->text)) return button;
    return nullptr;
  }
  void UntilButtonsRest() {
    Until([this] {
      const std::vector<Ref<Object>> buttons = Buttons();
      // An empty list would pass all_of, so it is ruled out first. Buttons are at rest at full
      // scale. Once the last gap is filled there are none, so this must be called while a gap is
      // open.
      return !buttons.empty() &&
             std::ranges::all_of(buttons, [](const Ref<Object>& b) { return b->scale.x == 1; }) &&
             InputAllowed();
    });
  }
  void DragOnto(Object& button, int segment) {
    Drag(RectOf(button).Centre(), RectOf(Segment(segment)).Centre());
  }

  // Fills the caterpillar, with a wrong letter first and a letter that already shows dropped where it shows.
  void PlayOneLevel() {
    // Each kind of mistake is tried once, on the way to a full caterpillar, and each must give the
    // sound, leave the gap open and keep the button.
    UntilButtonsRest();
    bool triedWrong = false, triedShown = false;
    for (int gap = FirstGap(); gap >= 0; gap = FirstGap()) {
      UntilButtonsRest();
      const std::string& needed = Game().Alphabet()[gap];
      if (!triedWrong) {
        const Ref<Object> wrong = ButtonWith([&](const std::string& letter) { return letter != needed; });
        ASSERT_TRUE(wrong);
        // The place is noted before the drag, to compare with after the 0.5 s in which the button
        // shakes back.
        const Vec2 home = wrong->anchoredPosition;
        TakeHeard();
        DragOnto(*wrong, gap);
        Wait(0.5f);
        EXPECT_TRUE(Heard("wrong_place"));
        EXPECT_FALSE(Shows(gap));
        EXPECT_EQ(wrong->anchoredPosition, home) << "it shakes back to its place";
        triedWrong = true;
        // The next gap's letter, while this gap is open, comes back too.
        int next = gap + 1;
        while (Shows(next)) ++next;
        const Ref<Object> early =
            ButtonWith([&](const std::string& letter) { return letter == Game().Alphabet()[next]; });
        ASSERT_TRUE(early);
        TakeHeard();
        DragOnto(*early, next);
        Wait(0.5f);
        EXPECT_TRUE(Heard("wrong_place"));
        EXPECT_FALSE(Shows(next));
      }
      // Such a button is not there at every gap, so the mistake is tried at the first gap that
      // offers one.
      const Ref<Object> shown = ButtonWith([&](const std::string& letter) {
        const auto at = std::ranges::find(Game().Alphabet(), letter);
        return letter != needed && at != Game().Alphabet().end() &&
               Shows(static_cast<int>(at - Game().Alphabet().begin()));
      });
      if (!triedShown && shown) {
        const int where = static_cast<int>(
            std::ranges::find(Game().Alphabet(), shown->Get<Text>("Txt")->text) - Game().Alphabet().begin());
        TakeHeard();
        DragOnto(*shown, where);
        Wait(0.5f);
        EXPECT_TRUE(Heard("wrong_place")) << "a letter that shows is no answer";
        EXPECT_TRUE(shown) << "and the button stays";
        triedShown = true;
      }
      const Ref<Object> right = ButtonWith([&](const std::string& letter) { return letter == needed; });
      ASSERT_TRUE(right) << needed << " is offered while its blank is the first";
      // Emptied just before the drop, so the sound and the letter's voice must come from this
      // answer.
      TakeHeard();
      DragOnto(*right, gap);
      Step();
      EXPECT_TRUE(Shows(gap));
      EXPECT_TRUE(Heard("block_put") && Heard(LetterVoice(needed).Name())) << "and the letter is said";
    }
    // The buttons go with the last gap, not only when the next level starts.
    EXPECT_TRUE(Buttons().empty());
  }
};

TEST_F(CaterpillarGame, IsPlayedThroughALevelIntoTheNextAndLeftInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    OpenFunMode(kButton, kScreen, language);
    UntilButtonsRest();
    EXPECT_TRUE(Heard("entry") && Heard("buttons_appear"));
    const Ref<Object> firstBody = Game().Body();
    // Alphabets of more than 26 letters use the longer body; the first and last segments show
    // their letters from the start.
    EXPECT_EQ(Game().BodyName(), SegmentCount() > 26 ? "Body_35" : "Body_26");
    EXPECT_TRUE(Shows(0) && Shows(SegmentCount() - 1));
    PlayOneLevel();
    EXPECT_TRUE(Heard("wave") && Heard("confetti") && Heard("cheer"));
    // A missing body does not count as the new level; it must be there and differ from the one
    // just filled.
    Until([&] { return Game().Body() && Game().Body() != firstBody; }, 6);
    UntilButtonsRest();
    EXPECT_GE(FirstGap(), 1) << "a new level with new blanks, and no Next";
    EXPECT_EQ(Count("panel_Next"), 0);
    LeaveByHandle(kScreen);
  });
}

TEST_F(CaterpillarGame, ComesInItsPackFetchedWithProgressByOnePressAndOpenedByTheNext) {
  options.returning = true;
  // Too little room at the start for the packs to be fetched unasked.
  options.beforeStart = [] {
    Settings().installedPacksDelivered = false;
    // With so little room the pack is not fetched at the start, so the download icon is still
    // there to press.
    Device::Current().pretendedFreeBytes = 100'000'000;
  };
  Start();
  TapWhenReady("FunModesButton");
  UntilTappable(kButton);
  EXPECT_TRUE(IsVisible("DownloadIconCaterpillarMode"));
  // Room is made before the press, so that this press can fetch the pack.
  Device::Current().pretendedFreeBytes = 9'000'000'000;
  // The first press only starts the download: the progress icon takes the place of the download
  // icon, and the game list stays on top.
  Get(kButton).Get<Button>()->OnSubmit();
  EXPECT_TRUE(IsVisible("ProgressIconCaterpillarMode"));
  EXPECT_FALSE(IsVisible("DownloadIconCaterpillarMode"));
  Until([this] { return !IsVisible("ProgressIconCaterpillarMode"); });
  EXPECT_EQ(Stack().back(), "FunModesScreen") << "the pack arrives; the game waits for the next press";
  TapWhenReady(kButton);
  Until(kScreen);
  EXPECT_TRUE(Game().Body());
}

TEST_F(CaterpillarGame, BackDuringTheCelebrationGoesHomeWithoutStartingAnotherLevel) {
  OpenFunMode(kButton, kScreen);
  // Right answers only, as the celebration is what matters here; the gap is worked out again for
  // each drag.
  while (FirstGap() >= 0) {
    UntilButtonsRest();
    DragOnto(*ButtonWith([](const std::string& letter) { return letter == Game().Alphabet()[FirstGap()]; }),
             FirstGap());
  }
  UntilHeard("wave");
  PressBackTwice();
  // One step on the way out gives a pending next level the chance to start, which it must not
  // take.
  Step();
  ExpectHome(kScreen);
}

TEST_F(CaterpillarGame, TheFirstPlayShowsTheMoveAfterTwoSecondsUntilADragStarts) {
  OpenFunMode(kButton, kScreen);
  UntilHeard("buttons_appear");
  // Brackets the two seconds: no help after 1.8 s, and one copy after 2.2 s.
  Wait(1.8f);
  EXPECT_EQ(Count("HelpClone"), 0);
  Wait(0.4f);
  ASSERT_EQ(Count("HelpClone"), 1);
  EXPECT_TRUE(IsVisible("HelpHand"));
  // The copy is paler than a real button, at 0.6, and bears the letter of the first gap, so it
  // shows a right answer.
  EXPECT_FLOAT_EQ(Get("HelpClone").Get<Text>("Txt")->colour.a, 0.6f);
  EXPECT_EQ(TextOf("HelpClone"), Game().Alphabet()[FirstGap()]);

  const Ref<Object> button = Buttons().front();
  Down(RectOf(*button).Centre());
  // A press alone is not yet a drag; the move is what takes the help away and stores that it was
  // shown.
  Move(RectOf(*button).Centre() + Vec2{40, 60});
  Step();
  EXPECT_EQ(Count("HelpClone"), 0);
  EXPECT_EQ(CaterpillarMode::kStartHelpShown.Get(), 1);
  Up();
  // Later only the idle help comes, 15 s after the last drag.
  Wait(14);
  EXPECT_EQ(Count("HelpClone"), 0);
  // 14 s and then 1.5 s enclose the 15 s mark.
  Wait(1.5f);
  EXPECT_EQ(Count("HelpClone"), 1);
}

TEST_F(CaterpillarGame, WithHelpSwitchedOffNoHandComes) {
  OpenFunMode(kButton, kScreen);
  ChildSettings::showHelp = 1;
  UntilButtonsRest();
  // Longer than both the 2 s of the first help and the 15 s of the idle one, so neither has come.
  Wait(16);
  EXPECT_EQ(Count("HelpClone"), 0);
  EXPECT_FALSE(IsVisible("HelpHand"));
}

TEST_F(CaterpillarGame, ASecondFingerMovesNoOtherButton) {
  OpenFunMode(kButton, kScreen);
  UntilButtonsRest();
  const std::vector<Ref<Object>> buttons = Buttons();
  const Vec2 first = RectOf(*buttons[0]).Centre(), second = RectOf(*buttons[1]).Centre();
  const Vec2 secondHome = buttons[1]->anchoredPosition;
  Down(first, 0);
  Move(first + Vec2{0, 120}, 0);
  // The second finger goes down while the first holds its button, and only one button can be
  // dragged at a time.
  Down(second, 1);
  Move(second + Vec2{30, 160}, 1);
  Step();
  EXPECT_EQ(buttons[1]->anchoredPosition, secondHome);
  EXPECT_EQ(DragCaterpillarAnswer::Dragged(), buttons[0]->Get<DragCaterpillarAnswer>());
  // The second finger is lifted first, so the drag must end with the finger that began it.
  Up(1);
  Up(0);
  Step();
  EXPECT_EQ(DragCaterpillarAnswer::DraggingFinger(), DragCaterpillarAnswer::kNoPointer);
}

TEST_F(CaterpillarGame, APauseAResizeOrClosingDuringADragLeaveNothingHeld) {
  OpenFunMode(kButton, kScreen);
  UntilButtonsRest();
  Ref<Object> button = Buttons().front();
  const Vec2 home = button->anchoredPosition;
  Down(RectOf(*button).Centre());
  Move(RectOf(*button).Centre() + Vec2{0, 150});
  // The pause takes the finger away.
  Pause();
  Resume();
  Resize(1024, 768);
  Step(2);
  // The button must be back at its place after the window has changed too, not left where the
  // finger was.
  EXPECT_EQ(button->anchoredPosition, home);
  EXPECT_EQ(DragCaterpillarAnswer::DraggingFinger(), DragCaterpillarAnswer::kNoPointer);
  UntilButtonsRest();

  button = Buttons().front();
  Down(RectOf(*button).Centre());
  Move(RectOf(*button).Centre() + Vec2{0, 150});
  PressBackTwice();
  ExpectHome(kScreen);
  // The finger is lifted only after the screen has closed. The dragged answer is kept outside the
  // screen, so closing must clear it, or the late release would find it still held.
  Up();
  Step();
  EXPECT_FALSE(DragCaterpillarAnswer::Dragged());
}

// Return on a button needs no target: the answer goes to the first gap by itself.
TEST_F(CaterpillarGame, ByKeyboardTheChosenLetterGoesToTheFirstBlank) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  OpenFunMode(kButton, kScreen);
  UntilButtonsRest();
  const int gap = FirstGap();
  // Copied before the answer, so the button is sought by the letter that was due at the start.
  const std::string needed = Game().Alphabet()[gap];
  const Ref<Object> right = ButtonWith([&](const std::string& letter) { return letter == needed; });
  ASSERT_TRUE(right);
  // The first key press brings the selection onto the screen, and SteerTo then moves it to the
  // button by name.
  PressKey("Right");
  Wait(0.3f);
  SteerTo(right->name);
  PressKey("Return");
  Step();
  EXPECT_TRUE(Shows(gap));
}

}  // namespace
}  // namespace tovin
