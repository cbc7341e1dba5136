/*
 * Checks the scale and the drop of a character against values worked out from the canvas aspect
 * and the character's role.
 */
#include "games/video/characters/character_scale.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tovin {
namespace {

TEST(CharacterScale, NarrowerCanvasesShrinkTheFriendsAndWideOnesKeepTheirSize) {
  // Below an aspect of 1.775 the scales follow aspect / 1.775, so the phase two walk at 1.6 gets
  // 0.9 × 1.6 / 1.775 = 0.811, a little above its 0.8 at 1.8.
  const std::tuple<StageRole, float, const char*, float> cases[] = {
      {StageRole::WalkInPhaseOne, 1.6f, "", 1.6f / 1.775f},
      {StageRole::WalkInPhaseOne, 2.1f, "", 1},
      {StageRole::WalkInPhaseTwo, 1.6f, "", 0.9f * 1.6f / 1.775f},
      {StageRole::WalkInPhaseTwo, 1.8f, "", 0.8f},
      {StageRole::Letters, 1.5f, "Tv_N_Wave_Dance", 1.5f * 0.8f / 1.775f},
      {StageRole::Letters, 1.8f, "Tv_N_Wave_Dance", 0.8f},
      // The hoop reaches wide, so on a wide canvas the hula dancers stand a little smaller.
      {StageRole::Letters, 1.8f, "Px_N_Hulahoop", 0.75f},
      {StageRole::Letters, 1.6f, "Sq_N_Hulahoop", 1.6f * 0.8f / 1.775f},
      {StageRole::Greeting, 1.8f, "", 1.53f},
      {StageRole::Greeting, 1.5f, "", 1.5f * 0.9f / 1.775f * 1.7f},
  };
  for (const auto& [role, aspect, animation, scale] : cases) {
    EXPECT_NEAR(CharacterScale(role, aspect, animation), scale, 1e-4)
        << static_cast<int>(role) << " at " << aspect << " " << animation;
  }
}

TEST(CharacterScale, TheGreetingLionStandsLowerInProportionToHisSize) {
  EXPECT_FLOAT_EQ(GreetingDrop(1.8f, 1.53f), 260);
  // The drop keeps the ratio 260 / 1.53: at 1.5 the scale is about 1.293 and the drop about 219.7.
  const float narrow = CharacterScale(StageRole::Greeting, 1.5f);
  EXPECT_NEAR(GreetingDrop(1.5f, narrow), narrow * 260 / 1.53f, 1e-3);
}

}  // namespace
}  // namespace tovin
