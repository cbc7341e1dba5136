/*
 * Checks two seasonal parts of the room: decorations that show or hide by the active theme, on a
 * small scene built from markup, and the cupboard whose light a tap toggles, on objects put
 * together by hand in a started game.
 */
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "localisation/seasons/theme_visibility.h"
#include "playroom/screen/halloween_cupboard.h"
#include "support/game_test.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

using RoomDecorations = SceneTest;

TEST_F(RoomDecorations, ADecorationShowsOnlyInTheSeasonsItIsMarkedFor) {
  struct Case {
    Themes theme;
    bool regular, winter, easter;
  };
  const Case cases[] = {{Themes::WinterTheme, false, true, false},
                        {Themes::Regular, true, false, false},
                        {Themes::Easter, false, false, true}};
  for (const Case& c : cases) {
    // Set before Build, so that the new objects meet this theme from the start.
    Session::ActiveTheme = c.theme;
    Object& room = Build(R"(
      <object name="Room">
        <object name="Plain"><ThemeVisibility/></object>
        <object name="Snowman"><ThemeVisibility Regular_isActive="false" WinterTheme_isActive="true"/></object>
        <object name="Egg"><ThemeVisibility Regular_isActive="false" EasterTheme_isActive="true"/></object>
      </object>)");
    // Plain carries no attributes and so shows the defaults: shown in the regular season, hidden
    // in winter and at Easter.
    EXPECT_EQ(room.At("Plain").IsActiveSelf(), c.regular) << static_cast<int>(c.theme);
    EXPECT_EQ(room.At("Snowman").IsActiveSelf(), c.winter) << static_cast<int>(c.theme);
    EXPECT_EQ(room.At("Egg").IsActiveSelf(), c.easter) << static_cast<int>(c.theme);
    room.Destroy();
  }
}

using HalloweenCupboardTest = GameTest;

TEST_F(HalloweenCupboardTest, ATapTogglesItsLightAndMakesItHopWhenItHasNoAnimation) {
  options.returning = true;
  Start();
  Until("MainScreen");
  Object& room = Object::Create("Room");
  Object& light = Object::Create("Light", &room);
  light.SetActive(false);
  Object& tapped = Object::Create("Cupboard", &room);
  HalloweenCupboard& cupboard = room.Add<HalloweenCupboard>();
  cupboard.Hal_Light = &light;
  cupboard.PoseY1 = 30;

  cupboard.LightUpHalloween(&tapped);
  EXPECT_TRUE(light.IsActiveSelf());
  // The hop is near its top of 30 at 0.1 seconds and is over by 0.25, with the scale back from
  // 0.95 to 1.
  Wait(0.1f);
  EXPECT_TRUE(Heard("click"));
  EXPECT_NEAR(tapped.anchoredPosition.y, 30, 1);
  EXPECT_NEAR(tapped.scale.x, 0.95f, 0.01f);
  Wait(0.15f);
  EXPECT_NEAR(tapped.anchoredPosition.y, 0, 1);
  EXPECT_NEAR(tapped.scale.x, 1, 0.01f);
  cupboard.LightUpHalloween(&tapped);
  EXPECT_FALSE(light.IsActiveSelf());

  // The light is off at this point, so a tap that got through the lock would turn it on and be
  // noticed.
  InputLock::DisableInputForDelay(1);
  cupboard.LightUpHalloween(&tapped);
  EXPECT_FALSE(light.IsActiveSelf()) << "not while input is locked";
}

}  // namespace
}  // namespace tovin
