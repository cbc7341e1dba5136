/*
 * Plays the real garden screen, opened afresh by each test, rather than a small scene built for
 * the purpose. One test taps the decor in turn and reads back the animator state and the pooled
 * particle; the other checks how the balloon stand is wired to the effects control without
 * starting a ride.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/effects/particles.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden_test.h"
#include "scroll_into_view.h"

namespace tovin {
namespace {

using GardenDecorVisit = GardenTest;

// Each piece of decor with the animator state its tap plays and the particle it shakes out, if any.
struct DecorCase {
  const char* decor;
  const char* animator;  // The object whose animator plays.
  const char* state;
  const char* particle;
};

TEST_F(GardenDecorVisit, EveryPieceOfDecorAnswersATap) {
  OpenGarden();
  const DecorCase cases[] = {
      {"BackTree", "BackTree", "ScaleAnimation", "Tree_Shaking_Leaf_"},
      {"MushRoom", "MushRoom", "ScaleAnimation", nullptr},
      {"Flower", "ButterFly", "ButterFly_Touch", nullptr},
      {"FrontTree", "FrontTree", "ScaleAnimation", "Snow falling Tree"},
      {"Bushes", "Bushes", "ScaleAnimation", "Bushes_Shaking"},
      {"ThemeTree", "ThemeTree", "ScaleAnimation", nullptr},
      {"BirdHouse", "BirdHouse", "BirdHouse", nullptr},
      {"Leaf", "Leaf", "ScaleAnimation", nullptr},
  };
  for (const DecorCase& c : cases) {
    ASSERT_TRUE(ScrollIntoView(*this, c.decor)) << c.decor;
    // A tap can lock input for a moment, as the flower pot's does, so the next piece waits its
    // turn or its tap could be lost.
    UntilInputAllowed();
    Tap(c.decor);
    Wait(0.7f);
    EXPECT_EQ(Get(c.animator).Get<Animator>()->StateName(), c.state) << c.decor;
    // This tree's particle is an object of the scene, so it is checked here and its row has no
    // pooled name.
    if (std::string_view(c.decor) == "ThemeTree") {
      EXPECT_TRUE(Get("ShakeParticle").Get<Particles>()->IsPlaying());
    }
    if (!c.particle) continue;
    const auto& names = SpawnParticleControl::Instance->Pool().Names();
    // A prefix is enough because some names end in a number: Tree_Shaking_Leaf_1 answers for
    // Tree_Shaking_Leaf_.
    EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) {
      return name.starts_with(c.particle);
    })) << c.decor;
  }
}

TEST_F(GardenDecorVisit, TheBalloonsHangOnSixRopesFromTheStandWithOneMoreThatPopsByItself) {
  OpenGarden();
  const SpawnParticleControl& effects = *SpawnParticleControl::Instance;
  ASSERT_TRUE(effects.BalloonStand && effects.BalloonStandParent && effects._FirstPopBalloon);
  EXPECT_EQ(effects.BalloonStand->name, "BallonStand");
  EXPECT_EQ(effects.BalloonStandParent->Parent(), effects.BalloonStand);
  EXPECT_EQ(effects.Balloons.size(), 6u);
  EXPECT_TRUE(std::ranges::find(effects.Balloons, effects._FirstPopBalloon) == effects.Balloons.end());
  std::vector<Ref<Object>> ropes;
  for (const Ref<Object>& balloon : effects.Balloons) ropes.push_back(balloon->Parent());
  std::ranges::sort(ropes, {}, [](const Ref<Object>& rope) { return rope.Get(); });
  // Sorting by address puts equal ropes side by side. The range that unique returns begins where
  // the distinct ropes stop, so it begins at the end only if no two balloons share a rope.
  EXPECT_EQ(std::ranges::unique(ropes, {}, [](const Ref<Object>& rope) { return rope.Get(); }).begin(),
            ropes.end())
      << "a rope to each balloon";
  EXPECT_EQ(effects.BalloonStandParent->ChildCount(), 6);
  EXPECT_TRUE(IsVisible("FirstPopBallon"));
}

}  // namespace
}  // namespace tovin
