// A garden pack that an older build fetched and stored still opens: its templates name components as they
// were called then.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/schema.h"
#include "garden/screen/garden_scroll_switch.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// Every component that the garden pack's templates named as it was published before its classes were renamed.
constexpr std::string_view kNamedByTheStoredPack[] = {"ActiVityDataManager",
                                                      "Animator",
                                                      "AudioControlNewCC",
                                                      "AudioSource",
                                                      "BackGroundMoving",
                                                      "BallonActivity",
                                                      "BathTubeActivity",
                                                      "BenchActivity",
                                                      "Body",
                                                      "BounceBallActivity",
                                                      "BoxCollider",
                                                      "Button",
                                                      "Canvas",
                                                      "CarActivity",
                                                      "CarpetActivity",
                                                      "DecorLink",
                                                      "DragActivity",
                                                      "FootballActivity",
                                                      "GardenCharacterManager",
                                                      "GardenEggActivity",
                                                      "GardenEggControl",
                                                      "GardenStage",
                                                      "HitArea",
                                                      "HorseActivity",
                                                      "Image",
                                                      "NewActivityCCCheckOrientation",
                                                      "NewCCOrientationControl",
                                                      "Particles",
                                                      "PellaDragControl",
                                                      "PianoActivity",
                                                      "PlaneActivity",
                                                      "PointerEvents",
                                                      "RadioActivity",
                                                      "ScooterActivity",
                                                      "ScrollHandler",
                                                      "SkateRampActivity",
                                                      "Skeleton",
                                                      "SlideActivity",
                                                      "SpawnPartilcleControl",
                                                      "SwingActivity",
                                                      "TexturePainter",
                                                      "TovinDragControl",
                                                      "TrampolineActivity",
                                                      "WoobleToyActivity",
                                                      "ZorurIrovazMusicToys"};

// Adds nothing to SceneTest, whose Build the second test uses to make an object from markup.
class StoredGardenPack : public SceneTest {};

// Asks only whether each name leads to some component type. Nothing is built and the type found is
// not compared with an expected one; the next test does that for one former name.
TEST_F(StoredGardenPack, EveryComponentItNamesIsStillKnown) {
  // The list mixes names that classes still bear, such as Skeleton, with former ones, such as
  // ActiVityDataManager, and both go through the same lookup. An entry taken out of the list is
  // simply no longer checked.
  for (const std::string_view name : kNamedByTheStoredPack) {
    // An expectation rather than an assertion, so the loop goes on past a failure and one run
    // reports every unknown name. The name is streamed because a null pointer alone would not tell
    // which entry failed.
    EXPECT_NE(ComponentType::Named(name), nullptr) << name;
  }
}

// Follows one former name all the way from markup to a live component, including a value set on
// it.
TEST_F(StoredGardenPack, AComponentUnderItsFormerNameIsTheRenamedOneWithItsFields) {
  // The element bears the former class name while the attribute matches the field's present name,
  // so both have to be understood for this to pass.
  Object& garden = Build(R"(<object name="Garden"><ActiVityDataManager SpeedofTovin="2"/></object>)");
  // Fetched by the present class, so a former name that led to some other component would give
  // null here.
  const GardenScrollSwitch* scrollSwitch = garden.Get<GardenScrollSwitch>().Get();
  // Has to stop the test on null, since the next line reads through the pointer.
  ASSERT_NE(scrollSwitch, nullptr);
  // The text "2" in the markup must arrive as the number 2 in the field, which shows that the
  // attributes were applied and not just that the component was created.
  EXPECT_EQ(scrollSwitch->SpeedofTovin, 2);
}

}  // namespace
}  // namespace tovin
