#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton.h"
#include "garden/egg/garden_egg_activity.h"
#include "garden/egg/garden_egg_control.h"
#include "support/pointer_test.h"

namespace tovin {

// The egg on a canvas of her own, with a voice for every clip that she knows, each named as its field in
// lower case, so that what she says can be told apart.
class EggTest : public PointerTest {
 protected:
  EggTest();

  // Steps until the condition holds or the time is up; says whether it held.
  static bool WaitFor(const std::function<bool()>& condition, float seconds);
  // The clips heard since the last call.
  static std::vector<std::string> Heard();
  // Steps until her skeleton is back in her idle.
  bool BackInIdle(float seconds = 20);
  const std::string& EggPlays() const { return eggSkeleton->Current(); }

  Ref<Object> egg;
  Ref<GardenEggControl> control;
  Ref<GardenEggActivity> activity;
  Ref<Skeleton> eggSkeleton;
};

}  // namespace tovin
