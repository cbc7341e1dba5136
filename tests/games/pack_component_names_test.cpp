// A game pack fetched by an older build keeps its templates on the child's device, and those name some
// components by their former names: each must still make the component of today's name.
#include <gtest/gtest.h>

#include "engine/scene/schema.h"

namespace tovin {
namespace {

TEST(PackComponentNames, AFormerNameInAnOlderPackMakesTheRenamedComponent) {
  const std::pair<const char*, const char*> renamed[] = {
      {"FishModeController", "SwimmingFish"},
      {"FishingModeContent", "FishingContent"},
      {"FishingMode_GamePlay", "FishingMode"},
      {"ChocolateInfo", "FallingChocolate"},
      {"CollectLetterMode_MainContent", "CollectContent"},
      {"TovinDragControl_CollectLetterMode", "CatchingLion"},
      {"RecogniseLetterMode_GamePlay", "RecogniseLetterMode"},
  };
  for (const auto& [former, today] : renamed) {
    const ComponentType* old = ComponentType::Named(former);
    const ComponentType* now = ComponentType::Named(today);
    ASSERT_NE(old, nullptr) << former;
    ASSERT_NE(now, nullptr) << today;
    EXPECT_EQ(old->GetSchema, now->GetSchema) << former << " makes another component than " << today;
  }
}

}  // namespace
}  // namespace tovin
