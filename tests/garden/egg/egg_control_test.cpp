// The egg answers touches with her four reactions in turn, ignores touches until a reaction is over, says
// each reaction's sound once however often its middle part repeats, and is silent while she is off the
// screen.
#include <algorithm>

#include "egg_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "garden/egg/egg_names.h"

namespace tovin {
namespace {

using EggControl = EggTest;

long Count(const std::vector<std::string>& heard, std::string_view clip) {
  return std::ranges::count(heard, clip);
}

TEST_F(EggControl, TouchesGetTheFourReactionsInTurnAndNoneWhileOneRuns) {
  const std::string_view expected[] = {egg::kDance.opening, egg::kDizzy.opening, egg::kJumpHappy,
                                       egg::kFunnyFace, egg::kDance.opening};
  for (const std::string_view reaction : expected) {
    Tap(*egg);
    EXPECT_EQ(EggPlays(), reaction);
    EXPECT_FALSE(control->TakesTouches());
    // A touch in the middle of it does not start the next one.
    Step(30);
    const std::string playing = EggPlays();
    Tap(Vec2());
    EXPECT_EQ(EggPlays(), playing);
    ASSERT_TRUE(BackInIdle()) << reaction << " never ends";
    EXPECT_TRUE(control->TakesTouches()) << "after " << reaction;
  }
}

TEST_F(EggControl, AReactionsOwnSoundPlaysOnceThoughItsMiddlePartRepeats) {
  Tap(*egg);
  std::vector<std::string> loops;
  eggSkeleton->started.Add(this, [&](const std::string& animation) { loops.push_back(animation); });
  ASSERT_TRUE(BackInIdle());
  EXPECT_EQ(std::ranges::count(loops, std::string(egg::kDance.loop)), 3);
  std::vector<std::string> heard = Heard();
  EXPECT_EQ(Count(heard, "dance_2_hand_1") + Count(heard, "dance_2_hand_2"), 1);
  EXPECT_EQ(Count(heard, "hi_2_hand"), 1);

  Tap(*egg);
  ASSERT_TRUE(BackInIdle());
  heard = Heard();
  EXPECT_EQ(Count(heard, "dizziling"), 1);
}

TEST_F(EggControl, IsSilentOffScreenAndHeardAgainWithinASecondOfComingBack) {
  const Ref<AudioSource> voice = egg->Get<AudioSource>();
  // Her rectangle is 200 wide: at the edge plus 90 a strip of it is still on the screen.
  const float edge = kReferenceSize.y / 2 * MainCamera().Aspect();
  for (const auto& [x, volume] : {std::pair(3000.f, 0.f), std::pair(0.f, 1.f), std::pair(-edge - 90, 1.f),
                                  std::pair(-edge - 110, 0.f), std::pair(edge + 90, 1.f)}) {
    egg->anchoredPosition = {x, 0};
    EXPECT_TRUE(WaitFor([&] { return voice->volume == volume; }, 1.05f)) << "at " << x;
  }
}

TEST_F(EggControl, IdlesFourTimesBetweenHerExtras) {
  std::vector<std::string> played;
  eggSkeleton->started.Add(this, [&](const std::string& animation) { played.push_back(animation); });
  Pass(2 * 9 + 2.8f * 2 + 0.5f);
  const std::vector<std::string> expected = {
      "Garden/Red_Egg_Idle", "Garden/Red_Egg_Idle", "Garden/Red_Egg_Idle", "Garden/Red_Egg_Idle_EB",
      "Garden/Red_Egg_Idle", "Garden/Red_Egg_Idle", "Garden/Red_Egg_Idle", "Garden/Red_Egg_Idle"};
  ASSERT_GE(played.size(), expected.size());
  EXPECT_EQ(std::vector(played.begin(), played.begin() + expected.size()), expected);
}

}  // namespace
}  // namespace tovin
