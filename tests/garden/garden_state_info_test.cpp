/*
 * Checks the helpers that the garden's toys share: the animation name a character plays, the
 * drawing order a toy gets from its height, and the changes of parent and scale around a visit.
 * The first two are plain lookups tested from tables. The last needs a built scene, with its
 * viewport and content published through GardenPlaces.
 */
#include "garden/core/garden_state_info.h"

#include "engine/render/canvas.h"
#include "garden/core/garden_places.h"
#include "stand_in_character.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

TEST(GardenNames, TheRabbitPlaysTheLionsNamesWithHerOwnPrefixAndNobodyElsePlaysAny) {
  struct Case {
    CharacterName who;
    const char* name;
    const char* played;
  };
  // Each Tv_ in a name is exchanged for the rabbit, not just the first: Tv_Swing_Tv_Jump becomes
  // Px_Swing_Px_Jump. A name without the prefix passes through unchanged, and a character named
  // None gets an empty string.
  constexpr Case kCases[] = {
      {CharacterName::Tovin, "Toy_Garden/Tv_Hanging_R", "Toy_Garden/Tv_Hanging_R"},
      {CharacterName::Pella, "Toy_Garden/Tv_Hanging_R", "Toy_Garden/Px_Hanging_R"},
      {CharacterName::Pella, "swing- plane1/Tv_Swing_Tv_Jump", "swing- plane1/Px_Swing_Px_Jump"},
      {CharacterName::Pella, "Idle", "Idle"},
      {CharacterName::Tovin, "Idle", "Idle"},
      {CharacterName::None, "Idle", ""},
  };
  for (const Case& c : kCases) {
    StandInCharacter character;
    character.name = c.who;
    EXPECT_EQ(GardenStateInfo::GetActivityWithPrefix(&character, c.name), c.played) << c.name;
  }
  EXPECT_EQ(GardenStateInfo::GetActivityWithPrefix(static_cast<ICharacter*>(nullptr), "Idle"), "");
}

TEST(GardenNames, AToysDrawingOrderFollowsItsHeightAndABandsEdgeKeepsTheTemplates) {
  constexpr int kTemplate = 7;
  // The lower a toy stands, the higher its order, from 5 at y 40 up to 24 at -300. No band yields
  // 7, so a 7 can only be the value passed in, handed back on a band's edge or below the lowest
  // band.
  constexpr std::pair<float, int> kCases[] = {{-300, 24},      {-200, 15},        {-50, 13},
                                              {40, 5},         {-100, kTemplate}, {-235, kTemplate},
                                              {10, kTemplate}, {-323, kTemplate}, {-400, kTemplate}};
  for (const auto& [y, order] : kCases)
    EXPECT_EQ(GardenStateInfo::ActivityLayerOrder(y, kTemplate), order) << y;
}

class GardenActivityBase : public SceneTest {};

TEST_F(GardenActivityBase,
       AToyTakesItsOrderOnTheGardensLayerPopsBackAndACharacterChangesParentWhereItStands) {
  // The content is shifted by -700 against the viewport, so a change of parent that kept the local
  // position would visibly move the figure.
  Object& garden = Build(R"(<object name="Garden" size="1136,640">
      <object name="Viewport" anchor="fill">
        <object name="Content" anchor="left" pivot="left" size="4000,640" at="-700,0">
          <object name="Swing" anchor="left" pivot="bottom" at="900,40" size="200"><Canvas sorting="NewCC 9"/></object>
          <object name="Figure" anchor="left" at="1000,-300" size="100"/>
        </object>
      </object>
    </object>)");
  GardenPlaces::Publish({.viewport = garden.FindBelow("Viewport"), .content = garden.FindBelow("Content")});
  Object& swing = *garden.FindBelow("Swing");
  GardenStateInfo::SetActivityLayer(swing);
  EXPECT_EQ(swing.Get<Canvas>()->sorting.order, 5);
  EXPECT_EQ(swing.Get<Canvas>()->sorting.layer, SortingLayer::NewCC);

  StandInCharacter& character = garden.FindBelow("Figure")->Add<StandInCharacter>();
  IdleWalkingLeftActivity& activity = swing.Add<IdleWalkingLeftActivity>();
  Step();
  const Vec2 where = character.Self().WorldPosition();
  activity.SetAlternateParent(false, &character);
  EXPECT_EQ(character.Self().Parent().Get(), garden.FindBelow("Viewport").Get());
  EXPECT_NEAR((character.Self().WorldPosition() - where).Length(), 0, 1e-4f);
  activity.SetAlternateParent(true, &character);
  EXPECT_EQ(character.Self().Parent().Get(), garden.FindBelow("Content").Get());
  EXPECT_NEAR((character.Self().WorldPosition() - where).Length(), 0, 1e-4f);
  // With no character there is nothing to move; the call only has to return.
  activity.SetAlternateParent(true, nullptr);

  // A toy that was put away pops back from nothing, whatever its scale was.
  swing.SetActive(false);
  swing.scale = {0.3f, 0.3f};
  // The pop must still be under 0.6 after 0.05 s and exactly at full size after 0.2 s.
  activity.ReSpawnObjects(Status::SwingActivity, swing, 1);
  EXPECT_TRUE(swing.IsActiveSelf());
  Pass(0.05f);
  EXPECT_LT(swing.scale.x, 0.6f);
  Pass(0.15f);
  EXPECT_EQ(swing.scale, Vec2(1, 1));
}

}  // namespace
}  // namespace tovin
