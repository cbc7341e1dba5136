#pragma once

#include <span>
#include <string_view>

#include "garden/core/garden_types.h"

namespace tovin {

// An animation event of the intro and the clip that it plays; `dust` also puffs the skid's dust.
struct IntroCue {
  std::string_view event;
  std::string_view clip;
  bool dust = false;
};

// What sets the lion and the rabbit apart in the garden. Everything else about them is the same code.
struct CharacterTraits {
  CharacterName name = CharacterName::None;
  // The skeleton's own names, where the rabbit's is not just the lion's with "Px_".
  std::string_view braveAnimation;
  // The clips of the idle chain's greeting, the pick-up and the jump of "Toy_Garden/Happy_Jumping".
  std::string_view helloClip, pickUpClip, pickUpList, jumpClip;
  // The order the character is drawn at beside the tube, and the one it takes while it overlaps it.
  int tubeOrder = 16, tubeOverlapOrder = 17;
  // How far below the near floor's top a gentle release settles.
  float layer1Drop = 0;
  // Walk speeds in world units a second: toward smaller x ("right") and toward larger x ("left").
  float happyRightSpeed = 2, plainRightSpeed = 1, happyLeftSpeed = 2, plainLeftSpeed = 1;
  bool firstWalkHappy = true;
  // The lion's drag steps and arrow taps wait while input is locked; the rabbit's do not.
  bool honoursInputLock = false;
  // The lion walks toward larger x only once the first-visit hand hint has ended.
  bool leftWalkWaitsForHint = false;
  // The rabbit may walk once her first "Idle" has played; the lion once his entrance has scrolled the garden.
  bool introEndsAtFirstIdle = true;
  // Sideways jump off the balloon stand, in anchored units.
  float balloonJumpOff = 100;
  std::span<const IntroCue> introCues;
};

inline constexpr IntroCue kLionIntroCues[] = {
    {"Tovin_Entry In Garden", "Tovin_Entry_In_Garden"},
    {"Lag_1", "Lag_1"},
    {"Lag_2", "Lag_2"},
    {"Tovin_running_break_skid_1", "Tovin_running_break_skid_1", true},
    {"Hi I am tovin", "Hi_i_am_Tovin"},
    {"Game/Numvale/Garden/Hey_Pella", "Hey_Pella"},
    {"Game/Numvale/Garden/Lets_have_some_fun", "Lets_have_some_fun"},
};

inline constexpr IntroCue kRabbitIntroCues[] = {
    {"Tovin_Entry In Garden", "Tovin_Entry_In_Garden"},
    {"Lag_1", "Lag_1"},
    {"Lag_2", "Lag_2"},
    {"Tovin_running_break_skid_1", "Tovin_running_break_skid_1", true},
    {"Game/Numvale/Garden/yes_Tovin _PELLA", "yes_Tovin _PELLA"},
    {"Hi I am tovin", "Px_Hi i am Pella"},
};

inline constexpr CharacterTraits kLionTraits{
    .name = CharacterName::Tovin,
    .braveAnimation = "Tv_Brave",
    .helloClip = "Hello4",
    .pickUpClip = "Tovin_Pick_up",
    .pickUpList = "TovinpickUpSounds",
    .jumpClip = "Tovin_Jump",
    .tubeOrder = 15,
    .tubeOverlapOrder = 16,
    .layer1Drop = 15,
    .happyRightSpeed = 2.2f,
    .plainRightSpeed = 1.2f,
    .firstWalkHappy = false,
    .honoursInputLock = true,
    .leftWalkWaitsForHint = true,
    .introEndsAtFirstIdle = false,
    .balloonJumpOff = -100,
    .introCues = kLionIntroCues,
};

inline constexpr CharacterTraits kRabbitTraits{
    .name = CharacterName::Pella,
    .braveAnimation = "Brave",
    .helloClip = "Px_Hello4",
    .pickUpClip = "Px_Pick_up",
    .pickUpList = "Px_pickUpSounds",
    .jumpClip = "Px_Jump",
    .introCues = kRabbitIntroCues,
};

}  // namespace tovin
