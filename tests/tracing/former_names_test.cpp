#include <gtest/gtest.h>

#include "engine/scene/schema.h"

namespace tovin {
namespace {

// A game pack fetched and stored by an older build names its components as they were called then.
TEST(TracingPacks, StoredTemplatesFindTheirComponentsByTheirFormerNames) {
  const struct {
    const char* former;
    const char* now;
  } cases[] = {
      {"SplineMovement", "SplineMover"},       {"FunTracingVechilesAudioControl", "VehicleSounds"},
      {"PlaneTrailControl", "VehicleTrail"},   {"FunTracingMaskcontrol", "MarkerMask"},
      {"Path_Movement_Spline", "VehicleRide"}, {"FunTracingDrag", "TouchSurface"},
      {"FuntracingSO", "ExtraPoints"},         {"LW_Painting", "Painting"},
      {"LW_PlayerInput", "BrushInput"},        {"LW_AudioManager", "WritingSounds"},
      {"LW_Manager", "WritingScreen"},         {"LW_LoadLetter", "ModelLetter"},
  };
  for (const auto& [former, now] : cases) {
    const ComponentType* stored = ComponentType::Named(former);
    const ComponentType* current = ComponentType::Named(now);
    ASSERT_TRUE(stored && current) << former;
    EXPECT_EQ(stored->GetSchema, current->GetSchema) << former;
  }
}

}  // namespace
}  // namespace tovin
