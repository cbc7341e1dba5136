// After a reward, the next letter is introduced to a child who can hear it: once the reward has gone, to the
// end of its clip, and with no other voice over it. Played by pointer and keys from the home screen.
#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "home/flow/reward_rotation.h"
#include "support/game_test.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/stroke_engine.h"
#include "tracing/common/letter_clips.h"
#include "tracing/finger.h"

namespace tovin {
namespace {

// The first test walks this list and pairs it by index with its four letters, so a new reward
// needs a new letter there.
constexpr const char* kRewards[] = {"TovinBalloonPopScreen", "StickerScreen", "TovinSpecialScreen",
                                    "GoodJob"};

// What became of one clip on the voice channel.
struct Hearing {
  // Below zero means that the clip has not started. Listen relies on this to tell the time before
  // the clip from the time after it.
  double startedAt = -1;
  bool rewardWasUp = false;
  bool cut = false;
  std::vector<std::string> spokenOver;
  std::vector<std::string> later;  // Everything that started after it.
};

class LetterAfterAReward : public GameTest {
 protected:
  LetterAfterAReward() { options.returning = true; }

  // From now on, follows `clip` from the frame it starts until it should have ended.
  void Listen(const AudioClip& clip) {
    hearing_ = {};
    // The callback runs long after this call has returned, so it takes its own copy of the clip.
    OnEachFrame([this, clip] {
      const double now = Time();
      for (const std::string& heard : TakeHeard()) {
        // This comes before the start is noted, so the clip's own start is not listed in `later`,
        // while a second start of it would be.
        if (hearing_.startedAt >= 0) hearing_.later.push_back(heard);
        if (heard == clip.Name() && hearing_.startedAt < 0) {
          hearing_.startedAt = now;
          hearing_.rewardWasUp = RewardIsUp();
        } else if (hearing_.startedAt >= 0 && now < hearing_.startedAt + clip.Length() && IsVoice(heard)) {
          hearing_.spokenOver.push_back(heard);
        }
      }
      // The last two steps are not checked, since the channel may fall silent a frame or so before
      // the computed end.
      const bool due = hearing_.startedAt >= 0 && now < hearing_.startedAt + clip.Length() - 2 * Clock::kStep;
      // This only asks whether the channel plays at all. Another voice that takes it over keeps it
      // playing, and is caught by `spokenOver` instead.
      if (due && !BgMusicController::_instance->_Vocal->IsPlaying()) hearing_.cut = true;
    });
  }
  void ExpectHeardWhole(const std::string& reward) {
    SCOPED_TRACE(reward);
    // A clip that never started leaves the other fields at their defaults, and those would pass,
    // so this check is needed first.
    EXPECT_GE(hearing_.startedAt, 0) << "never started";
    EXPECT_FALSE(hearing_.rewardWasUp);
    EXPECT_FALSE(hearing_.cut);
    // The name after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(hearing_.spokenOver.empty()) << hearing_.spokenOver.front();
  }

  void OpenTracingAt(const std::string& letter) {
    TapWhenReady("TraceButton");
    Until("LetterSelection");
    TapWhenReady("Letters/" + letter);
    Until("GamePlay");
    // The helpers for strokes use these two references, so a test must come through here before it
    // traces.
    engine_ = Get("GamePlay").Get<StrokeEngine>();
    board_ = Get("GamePlay").GetInChildren<LetterBoard>();
  }
  void UntilStrokeOpen(int stroke) {
    Until([&] { return engine_->OpenStroke() == stroke; }, 40);
  }
  void TraceByFinger() {
    const LetterLayout& layout = board_->Letter()->layout;
    for (int stroke = 1; stroke <= board_->Letter()->StrokeCount(); ++stroke) {
      // Strokes are numbered from 1 but stored from 0. A stroke can be traced only once it is
      // open, hence the wait before each one.
      UntilStrokeOpen(stroke);
      TraceStroke(*this, board_->Surface(), layout.strokes[stroke - 1], layout.penWidth);
    }
  }
  // The rotation's next turn is this reward.
  static void Due(const std::string& reward) {
    // All nine places get the same reward, so the position in the rotation does not matter. This
    // has to happen before Next is pressed, as that press leads to the reward.
    RewardRotation::Instance->ScreenNamesforGame.assign(9, reward);
    RewardRotation::Instance->completedLevels = 3;
  }
  // As a child does: pops, picks, or watches, until the reward hands back.
  void PlayThrough(const std::string& reward) {
    // The balloons and the sticker need the child's hand. The other two rewards end by themselves,
    // so for them only the waits apply.
    Until([&] { return Top() == reward; });
    if (reward == "TovinBalloonPopScreen") {
      Wait(6);
      for (int balloon = 1; balloon <= 12; ++balloon) Tap(CentreOf("Balloon_" + std::to_string(balloon)));
    } else if (reward == "StickerScreen") {
      // The board accepts no drag before the hand appears, so an earlier one would be lost.
      Until([&] { return IsVisible("HandAnimSticker"); });
      Drag(CentreOf("StickerParent/93"), {640, 280});
      TapWhenReady("StickerScreen/panel_Next/btnNext");
    }
    Until([&] { return !RewardIsUp(); }, 60);
  }

  // The whole stack is searched, so a reward that lies under another screen still counts as
  // present.
  bool Holds(std::string_view screen) const { return std::ranges::count(Stack(), screen) > 0; }
  bool RewardIsUp() const {
    return std::ranges::any_of(kRewards, [this](const char* reward) { return Holds(reward); });
  }
  // Spoken clips end in the language, and these tests run in English. Effects and music have other
  // names and may sound over the letter.
  static bool IsVoice(const std::string& clip) { return clip.ends_with("_EN"); }

  Hearing hearing_;
  Ref<StrokeEngine> engine_;
  Ref<LetterBoard> board_;
};

TEST_F(LetterAfterAReward, TracingSaysTheNextLetterWholeAfterEachReward) {
  Start();
  Until("MainScreen");
  SelectAlphabet(Session::kEnglishCapitals);
  OpenTracingAt("C");
  const char* letters[] = {"D", "E", "F", "G"};
  for (size_t round = 0; round < std::size(kRewards); ++round) {
    TraceByFinger();
    Due(kRewards[round]);
    TapWhenReady("btnNext");
    // Listening starts before the reward is played, so a letter spoken too early, while the reward
    // is still up, is caught as well. Tracing C announces D, which is then the letter traced in
    // the next round.
    Listen(LetterClips::Of(letters[round]).letter);
    PlayThrough(kRewards[round]);
    UntilStrokeOpen(1);
    Wait(1);
    ExpectHeardWhole(kRewards[round]);
  }
}

TEST_F(LetterAfterAReward, AKeyboardChildWhoPressesAtOnceHearsTheLetterBeforeItsSound) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Start();
  Wait(5);
  // Whatever still covers the main screen after the start is closed, or the letter screen could
  // not be reached.
  if (Top() != "MainScreen") StackManager::close();
  SelectAlphabet(Session::kEnglishCapitals);
  OpenTracingAt("R");
  UntilStrokeOpen(1);
  for (int stroke = 1; stroke <= board_->Letter()->StrokeCount(); ++stroke) {
    UntilStrokeOpen(stroke);
    PressKey("Return");
  }
  Due("StickerScreen");
  UntilTappable("btnNext");
  PressKey("Return");
  Listen(LetterClips::Of("S").letter);
  Until("StickerScreen");
  // Return again and again: the sticker, Next, and the new letter as soon as it is there.
  Until(
      [&] {
        // The key is pressed inside the condition, so it is pressed again each time the condition
        // is tested, including the moment the new letter appears.
        PressKey("Return");
        return Top() == "GamePlay" && engine_->OpenStroke() == 1 && hearing_.startedAt >= 0;
      },
      40);
  Wait(1);
  ExpectHeardWhole("StickerScreen");
  // The early presses must neither swallow the sound of the letter nor repeat it, so it is
  // expected exactly once after the letter's name.
  EXPECT_EQ(std::ranges::count(hearing_.later, LetterClips::Of("S").phonic.Name()), 1);
}

TEST_F(LetterAfterAReward, WritingSaysTheNextLetterWholeAfterTheLionsShow) {
  Start();
  Until("MainScreen");
  TapWhenReady("FunModesButton");
  Until("FunModesScreen");
  TapWhenReady("LetterWritingButton");
  Until("LetterSelection");
  TapWhenReady("Letters/B");
  Until("LetterWritingMode");
  Wait(2);
  const Rect page = RectOf(Get("PaintingArea"));
  while (!Holds("TovinSpecialScreen")) {
    // One line across the middle, from 20 to 80 percent of the width, is enough writing for Next
    // to appear.
    Drag(page.At({0.2f, 0.5f}), page.At({0.8f, 0.5f}), 0.2f);
    TapWhenReady("NextButton");
    // Next must first stop reacting, or the show must be there. Otherwise the loop could press the
    // button of the page just finished a second time.
    Until([&] { return Holds("TovinSpecialScreen") || !IsTappable("NextButton"); });
    Wait(4.5f);
  }
  Listen(LetterClips::Of("E").letter);  // After B, C and D.
  PlayThrough("TovinSpecialScreen");
  // The clip may still be playing when the show has gone, so it gets time to end before it is
  // judged.
  Wait(3);
  ExpectHeardWhole("TovinSpecialScreen");
}

}  // namespace
}  // namespace tovin
