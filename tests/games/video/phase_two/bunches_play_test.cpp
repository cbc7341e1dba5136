// The bunches played from the home screen, as a child and a parent would watch and touch them.
#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// The longest a letter, a friend's entrance or a dance keeps the show from its next letter.
constexpr float kLongestStep = 12;

std::string SpineName(SpineCharacter character) { return fmt::format("Spine{}", NameOf(character)); }

// The panel is named by the bunch's size and the slot by the letter's place, as in
// Align_-1/LetterPanel_7/3. Two bunches of the same size and alignment therefore use the same
// panel.
std::string SlotOf(const VideoLettersInfo& letter) {
  return fmt::format("VideoContent/Align_{}/LetterPanel_{}/{}/CurrentLetter", letter.spineAlignment,
                     letter.BunchId, letter.LetterPlaceId);
}

// Opens the show through the home screen's button and keeps hold of its bunches. Tests follow
// progress by index into the plan rather than by time, since the length of a letter depends on its
// clip.
class BunchesFromHome : public ActionGameTest {
 protected:
  void Open(const std::string& language = "EN") {
    StartIn(*this, language);
    TapWhenReady("VideoButton");
    Until(AutoMode::kScreenName);
    bunches_ = AutoMode::Instance->objContent2;
    // A failed ASSERT leaves only this helper, not the test that called it, so the accessors below
    // must still cope with no bunches.
    ASSERT_TRUE(bunches_);
  }
  // The place in the plan of the letter shown, -1 before the first.
  int Shown() const {
    if (!bunches_) return -1;
    const VideoLettersInfo* shown = bunches_->CurrentRecord();
    // CurrentRecord points into the plan's own storage, so the distance from its first element is
    // the index.
    return shown ? static_cast<int>(shown - bunches_->Plan().data()) : -1;
  }
  void UntilShown(int index) {
    // At least, not exactly, so a letter passed over ends the wait and the caller can compare the
    // index, instead of waiting for one that will not come back.
    Until([&] { return Shown() >= index; }, kLongestStep);
  }
  // Friends stand behind the tap that calls the button, so they are looked for, not tapped.
  bool OnStage(const std::string& name) const { return Get(name).IsActive(); }
  void PressPlayPause() {
    // While the show plays, the button hides itself after a moment and a tap on the stage brings
    // it back. While paused it stays up, so the tap is left out.
    if (!IsVisible("btnPlayPause")) Tap("TapArea");
    Tap("btnPlayPause");
    Wait(0.35f);  // The press's bounce.
  }

  Ref<AutoModeMainContentPhase2> bunches_;
};

TEST_F(BunchesFromHome, EachBunchComesLetterByLetterWithItsFriendThenAnotherDancesInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    Open(language);
    // A copy, so the letters stay readable when the bunches are gone at the end of the show.
    const std::vector<VideoLettersInfo> plan = bunches_->Plan();
    ASSERT_FALSE(plan.empty());
    if (language == "EN") {
      EXPECT_TRUE(Heard("Hey friends lets learn ABCs"));
      EXPECT_TRUE(OnStage("SpineTovin")) << "the lion greets";
      std::vector<int> sizes;
      for (const VideoLettersInfo& letter : plan) {
        // Place 1 opens a bunch, so each bunch gives its size once.
        if (letter.LetterPlaceId == 1) sizes.push_back(letter.BunchId);
      }
      EXPECT_EQ(sizes, (std::vector<int>{7, 7, 8, 4}));
    }
    for (size_t i = 0; i < plan.size(); ++i) {
      const VideoLettersInfo& letter = plan[i];
      SCOPED_TRACE(letter.curLetter);
      UntilShown(static_cast<int>(i));
      ASSERT_EQ(Shown(), static_cast<int>(i)) << "a letter was passed over";
      Step();
      EXPECT_EQ(Get(SlotOf(letter)).Get<Text>("Center_Spawn/Image/Text")->text, letter.curLetter);
      EXPECT_TRUE(IsVisible("BG_1"));
      if (letter.LetterPlaceId == 1) {
        EXPECT_TRUE(OnStage(SpineName(letter.objLetterSpineAnimationInfo.charType)));
        // Only the first letter has come, so the later slots must be empty; a panel used by an
        // earlier bunch could still hold that bunch's letters.
        for (int place = 2; place <= letter.BunchId; ++place) {
          EXPECT_FALSE(IsVisible(fmt::format("LetterPanel_{}/{}/CurrentLetter", letter.BunchId, place)))
              << "the bunch before left a letter in the panel";
        }
      }
      // The closing letter of a bunch is followed by the dance: the letters and their friend
      // leave, and the second background comes with the dancer.
      if (letter.isNextMotivation) {
        Until([&] { return IsVisible("BG_2"); }, kLongestStep);
        EXPECT_FALSE(IsVisible("VideoContent"));
        EXPECT_TRUE(OnStage(SpineName(letter.objDanceSpineAnimationInfo.charType)));
        EXPECT_FALSE(OnStage(SpineName(letter.objLetterSpineAnimationInfo.charType)));
      }
    }
    Until([] { return static_cast<bool>(AutoMode::Instance->objContent); }, kLongestStep);
    EXPECT_FALSE(AutoMode::Instance->objContent2) << "the letters one by one follow the last dance";
    EXPECT_FALSE(HasFaults());
  });
}

TEST_F(BunchesFromHome, APauseFreezesVoiceLettersAndFriendAndTheShowGoesOnMidClip) {
  Open();
  UntilShown(2);
  Tap("TapArea");
  EXPECT_TRUE(IsVisible("btnPlayPause"));
  EXPECT_TRUE(IsVisible("Circle/pause"));
  // Just past the 1.2 s and 0.4 s together, which make 1.6 s.
  Wait(1.7f);
  EXPECT_FALSE(IsVisible("btnPlayPause")) << "the button stays up 1.2 s and fades in 0.4 s";

  // The press takes effect after its bounce: press as a clip begins, and the pause comes in its middle.
  Tap("TapArea");
  Until(
      [&] {
        return bunches_->audioSourceSound->IsPlaying() && bunches_->audioSourceSound->Position() < 0.1f;
      },
      kLongestStep);
  PressPlayPause();
  ASSERT_FALSE(bunches_->isVideoPlaying);
  const int held = Shown();
  // For "C" the clip is "c_videoMode2".
  const std::string clip = ToLower(bunches_->Plan()[static_cast<size_t>(held)].curLetter) + "_videoMode2";
  const Ref<Skeleton> friendSkeleton = bunches_->CurrentCharacter()->Self().Get<Skeleton>();
  const float pose = friendSkeleton->Time();
  const float spoken = bunches_->audioSourceSound->Position();
  // Empties the record of what was heard, so that the count at the end covers only what is said
  // from the pause on. The letter's clip had already begun before it.
  TakeHeard();
  Wait(4);
  EXPECT_EQ(Shown(), held);
  EXPECT_FLOAT_EQ(friendSkeleton->Time(), pose);
  EXPECT_FLOAT_EQ(bunches_->audioSourceSound->Position(), spoken);
  EXPECT_FALSE(bunches_->audioSourceMusic->IsPlaying());
  for (const Ref<Animator>& card : bunches_->VideoContent->GetAllInChildren<Animator>()) {
    EXPECT_EQ(card->speed, 0) << card->Self().Path();
  }
  EXPECT_TRUE(IsVisible("Circle/play")) << "paused, the button stays";

  PressPlayPause();
  EXPECT_TRUE(bunches_->isVideoPlaying);
  EXPECT_TRUE(bunches_->audioSourceSound->IsPlaying()) << "the letter's clip goes on where it stopped";
  // PressPlayPause waits 0.35 s after its tap, time enough for the resumed clip to move on.
  EXPECT_GT(bunches_->audioSourceSound->Position(), spoken);
  UntilShown(held + 1);
  EXPECT_EQ(std::ranges::count(TakeHeard(), clip), 0) << "the paused letter was said again";
}

TEST_F(BunchesFromHome, APausedDanceHoldsItsStepAndGoesOnToTheNextBunch) {
  Open();
  Until([&] { return IsVisible("BG_2"); }, 40);
  // Lets the dance get under way, so the pause catches it in the middle and not at its start.
  Wait(0.5f);
  const Ref<AutoModeSpineCharacterController> dancer = bunches_->CurrentCharacter();
  PressPlayPause();
  const Vec2 at = dancer->Self().anchoredPosition;
  Wait(3);
  EXPECT_EQ(dancer->Self().anchoredPosition, at);
  EXPECT_TRUE(IsVisible("BG_2"));
  PressPlayPause();
  // Index 7 is the eighth letter, the first one after the opening bunch of seven.
  UntilShown(7);
  EXPECT_TRUE(IsVisible("BG_1"));
}

TEST_F(BunchesFromHome, BackTwiceDuringTheGreetingOrADanceLeavesForHome) {
  Open();
  PressBackTwice();
  ExpectHome(AutoMode::kScreenName);
  TapWhenReady("VideoButton");
  Until(AutoMode::kScreenName);
  // The screen was closed and opened again, so the bunches held from the first visit are no longer
  // the ones playing.
  bunches_ = AutoMode::Instance->objContent2;
  Until([&] { return IsVisible("BG_2"); }, 40);
  PressBackTwice();
  ExpectHome(AutoMode::kScreenName);
  EXPECT_FALSE(HasFaults());
}

TEST_F(BunchesFromHome, ANewWindowSizeKeepsTheFriendBesideItsLetters) {
  Open();
  UntilShown(1);
  // A canvas of aspect 1.5 brings the friend in to 1.5 x 352 / 1.775 from the middle.
  const struct {
    int width, height;
    float distance;
  } sizes[] = {{1024, 768, 264.3f}, {1500, 1000, 297.46f}, {2340, 1080, 352}, {1136, 640, 352}};
  for (const auto& size : sizes) {
    Resize(size.width, size.height);
    Wait(0.3f);  // The canvas is measured a moment after the window.
    // Read afresh for each size, because the show plays on and may reach another letter, or
    // another bunch with another alignment.
    const VideoLettersInfo& letter = *bunches_->CurrentRecord();
    const Object& friendOnStage = bunches_->CurrentCharacter()->Self();
    // The alignment gives the side: -1 puts the friend at minus the distance, 0 in the middle.
    // 1024 by 768 has an aspect of 1.333 and gives about 264; from 1.775 upwards the distance
    // stays at 352.
    EXPECT_NEAR(friendOnStage.anchoredPosition.x, size.distance * static_cast<float>(letter.spineAlignment),
                0.5f)
        << size.width;
    const Rect friendRect = RectOf(friendOnStage);
    const Rect letterRect = RectOf(Get(SlotOf(letter)));
    // A friend in the middle has no side to compare.
    if (letter.spineAlignment != 0) {
      EXPECT_EQ(friendRect.Centre().x < letterRect.Centre().x, letter.spineAlignment < 0) << size.width;
    }
    EXPECT_LT(letterRect.Max().x, WindowSize().x) << size.width;
    EXPECT_GT(letterRect.min.x, 0) << size.width;
  }
}

}  // namespace
}  // namespace tovin
