#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "games/catch_and_seek/collect/catching_lion.h"
#include "games/catch_and_seek/collect/collect_content.h"
#include "profiles/user_data_manager.h"
#include "support/action_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "CollectLetterMode";
constexpr const char* kContent = "CollectLetterMode/SafeArea/MainContent";
constexpr float kLevelPatience = 240;

class CollectLetters : public ActionGameTest {
 protected:
  void Open(const std::string& language = "EN") {
    OpenFunMode("CollectLetterButton", kGame, language);
    Until([this] { return !Chocolates().empty(); });
  }

  Object& Content() const { return Get(kContent); }
  Object& Lion() const { return Content().At("Lion"); }
  std::vector<Ref<Object>> Chocolates() const { return Content().At("QuestionPanel").Children(); }

  // What a child sees on a chocolate or on the big letter: its picture, else its letter.
  static std::string LookOf(const Object& holder) {
    const Ref<Object> picture = holder.Find("Image");
    if (picture && picture->IsActive()) return picture->Get<Image>()->sprite.Name();
    const Ref<Object> text = holder.Find("OtherLanguageLetterText");
    return text ? text->At("Glyph").Get<Text>()->text : "";
  }
  // In its frame once it has flown there.
  std::string Target() const {
    const Ref<Object> framed = Content().Find("TargetFrame/Frame/TargetLetter");
    return LookOf(framed ? *framed : Content().At("TargetLetter"));
  }

  // The lowest falling chocolate that is (or is not) the letter, power items aside.
  Ref<Object> Lowest(bool right) const {
    Ref<Object> lowest;
    const std::string target = Target();
    for (const Ref<Object>& chocolate : Chocolates()) {
      if (chocolate->name.starts_with("Chocolate_-") || !chocolate->Get<FallingChocolate>()) continue;
      if ((LookOf(*chocolate) == target) != right) continue;
      if (chocolate->WorldPosition().y < Lion().WorldPosition().y) continue;
      if (!lowest || chocolate->WorldPosition().y < lowest->WorldPosition().y) lowest = chocolate;
    }
    return lowest;
  }

  // Holds the lion and carries him under the chocolates, frame by frame, until `done`.
  void Chase(bool right, const std::function<bool()>& done, float seconds = kLevelPatience) {
    Vec2 finger = PixelOf(Lion().WorldPosition());
    Down(finger);
    Until(
        [&] {
          if (const Ref<Object> next = Lowest(right)) {
            finger.x = PixelOf(next->WorldPosition()).x;
            Move(finger);
          }
          return done();
        },
        seconds);
    Up();
  }
  // On the screen that is open; none once it has closed.
  static int Caught() { return CollectContent::Instance ? CollectContent::Instance->Caught() : 0; }
};

TEST_F(CollectLetters, IsWonAndPlayedOnAndLeftInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    Open(language);
    // The first play holds the chocolates still until the lion is touched.
    if (CollectContent::kHelpShown.Get() == "0") {
      Wait(5);
      EXPECT_TRUE(IsVisible(std::string(kContent) + "/HandHelp")) << "no hand on the first play";
    }
    TakeHeard();
    Chase(false, [this] { return Heard("Mode_12Object_Put_Smaller"); });
    EXPECT_EQ(CollectContent::kHelpShown.Get(), "1");
    const std::string first = Target();
    Chase(true, [this] { return IsTappable("btnFindNext"); });
    EXPECT_EQ(Caught(), kCatchesPerLevel);
    PressNext();
    Until([&] { return Caught() == 0 && !Chocolates().empty(); });
    EXPECT_NE(Target(), first) << "the letter came again";
    LeaveByHandle(kGame);
  });
}

// However wide the window, Next comes up clear of the lion dancing where the last catch left him, even at
// either end of his way, under a corner of the screen.
TEST_F(CollectLetters, NextComesUpClearOfTheDancingLionInEveryShape) {
  struct Case {
    int width, height;
    const char* end;
  };
  for (const Case& shape :
       {Case{1136, 640, "BoundRight"}, {1024, 768, "BoundLeft"}, {2340, 1080, "BoundRight"}}) {
    SCOPED_TRACE(shape.width);
    options.width = shape.width;
    options.height = shape.height;
    options.returning = true;
    Start();
    Open();
    Chase(true, [] { return Caught() == kCatchesPerLevel; });
    Object& end = Content().At(shape.end);
    Lion().anchoredPosition.x = Content().ToLocal(end.WorldPosition()).x;
    Until([this] { return IsTappable("btnFindNext"); }, 20);
    Until([this] { return !tween::IsTweening(Get("panel_Next")); });
    // The lion as drawn is wider than his basket, by a quarter of it on each side.
    const Rect lion = RectOf(Lion());
    const Rect button = RectOf(Get("btnFindNext"));
    const float reach = lion.size.x / 4;
    EXPECT_TRUE(button.Max().x < lion.min.x - reach || button.min.x > lion.Max().x + reach)
        << "the button at " << button.min.x << " and the lion from " << lion.min.x << " to " << lion.Max().x;
    Stop();
  }
}

// The letter to catch, once in its frame, fills it, in the letters' pictures and in another script.
TEST_F(CollectLetters, TheLetterToCatchFillsItsFrame) {
  for (const char* language : {"EN", "HI"}) {
    SCOPED_TRACE(language);
    Stop();
    Open(language);
    const Ref<Object> framed = Content().Find("TargetFrame/Frame/TargetLetter");
    ASSERT_TRUE(framed);
    Until([&] { return !tween::IsTweening(*framed); }, 5);
    const Rect frame = RectOf(Content().At("TargetFrame/Frame"));
    const Rect letter = RectOf(*framed);
    EXPECT_GT(letter.size.y, frame.size.y * 0.8f) << letter.size.y << " in " << frame.size.y;
    EXPECT_LT(letter.size.y, frame.size.y * 1.1f);
  }
}

// Read from the right, the frame stands at the right, clear of the close handle, and its bar fills from
// there.
TEST_F(CollectLetters, InArabicTheLettersFrameStandsOnTheRightClearOfTheCloseHandle) {
  Open("AR");
  const Rect frame = RectOf(Content().At("TargetFrame"));
  const Rect close = RectOf(Get("Close_Right"));
  EXPECT_GT(frame.min.x, WindowSize().x / 2);
  EXPECT_TRUE(frame.min.y >= close.Max().y || frame.Max().x <= close.min.x) << "under the close handle";
  EXPECT_EQ(Content().At("TargetFrame/Bar/Fill").Get<Image>()->fillOrigin, 1);
}

TEST_F(CollectLetters, ASecondFingerDoesNotTakeTheLion) {
  Open();
  const Vec2 lion = PixelOf(Lion().WorldPosition());
  Down(lion, 0);
  Step();
  Down(lion + Vec2{40, 0}, 1);
  Move(lion + Vec2{300, 0}, 1);
  Step(5);
  EXPECT_NEAR(PixelOf(Lion().WorldPosition()).x, lion.x, 1);
  Move(lion + Vec2{200, 0}, 0);
  Step(2);
  EXPECT_GT(PixelOf(Lion().WorldPosition()).x, lion.x + 100);
  Up(1);
  Up(0);
}

TEST_F(CollectLetters, TheArrowKeysCarryTheLionAndABackPressMidDragLeavesCleanly) {
  Open();
  const float start = PixelOf(Lion().WorldPosition()).x;
  for (int press = 0; press < 10; ++press) PressKey("Right");
  Step(10);
  EXPECT_GT(PixelOf(Lion().WorldPosition()).x, start);
  Down(PixelOf(Lion().WorldPosition()));
  Move(PixelOf(Lion().WorldPosition()) - Vec2{200, 0});
  PressBackTwice();
  Step();
  Up();
  ExpectHome(kGame);
  // The next visit starts afresh, with the lion free to move.
  Open();
  EXPECT_EQ(Caught(), 0);
  EXPECT_FALSE(Lion().Get<CatchingLion>()->IsCelebrating());
}

TEST_F(CollectLetters, AResizeAPauseAndDoubleTapsLeaveItPlayable) {
  Open();
  const Vec2 lion = PixelOf(Lion().WorldPosition());
  for (int tap = 0; tap < 2; ++tap) Tap(lion);
  Resize(1024, 768);
  Step(2);
  Pause();
  Step(30);
  Resume();
  Resize(2340, 1080);
  Step(2);
  Chase(true, [] { return Caught() >= 2; });
  EXPECT_GE(Caught(), 2);
  // Held past a resize, he still follows the finger and stays within his bounds.
  Down(PixelOf(Lion().WorldPosition()));
  Move({0, PixelOf(Lion().WorldPosition()).y});
  Step(2);
  EXPECT_NEAR(Lion().WorldPosition().x, Content().At("BoundLeft").WorldPosition().x, 0.01f);
  Up();
  LeaveByHandle(kGame);
}

}  // namespace
}  // namespace tovin
