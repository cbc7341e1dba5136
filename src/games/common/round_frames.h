// The values in which the games that share the round frame differ.
#pragma once

#include "games/common/leave_game.h"
#include "games/common/next_panel.h"
#include "home/flow/game_table.h"

namespace tovin {

// Read from two sides: RoundGame::Register hands part of it to GameTable, and a running RoundGame
// keeps a reference to the whole. A frame must therefore outlive its screen, as the constants
// below do. They use designated initialisers, which C++ wants in the order of declaration, so
// moving a member here means moving it in the frames too.
struct RoundFrame {
  const char* screenName;
  // The same string goes to GameTable, to CloseHandle::Spawn and to the reward rotation, so a
  // change here reaches all three.
  const char* closeKey;  // Also its RewardRotation::CurrentLocation.
  int location;
  const char* instruction;
  Rabbits rabbits = Rabbits::None;
  // Handed to LeaveGame when the screen closes; it plays no part between rounds.
  Backdrop closingBackdrop = Backdrop::Gameplay;
  bool keepsLion = false;  // One lion, "LionModel", for the whole visit; otherwise a new "Lion" each round.
  // Switched off in OnActivate, and given back at Next and in OnDeactivate.
  bool ownsArrowKeys = false;  // The engine's own keyboard navigation is off during a round.

  NextPanel::Timing next = {};
  // A press on Next that brings up a pending certificate starts no round change, so the handle
  // would stay up. With this flag it is hidden, not destroyed.
  bool hidesHandleForCertificate = false;
  bool silencesAtNext = false;
  // A frame that leaves this out gets 0. Closing the screen within this time cancels the
  // hand-over.
  float handOverDelay;  // From Next to the gameplay background.

  float sceneryDelay = 0.85f;
  RoundChange::Pace gamePace = {1.8f, 1.74f};
  RoundChange::Pace rewardPace = {1.8f, 1.64f};
  float slideInHookDelay = 0;
  bool preparesBehindReward = false;  // SetCollectPopup also runs when a reward screen has come in.
};

inline constexpr RoundFrame kFindLetterFrame = {.screenName = "FindLetter",
                                                .closeKey = "Find",
                                                .location = 1,
                                                .instruction = "touch_letter",
                                                .rabbits = Rabbits::Both,
                                                .ownsArrowKeys = true,
                                                .next = {.inputLock = 0.9f},
                                                .hidesHandleForCertificate = true,
                                                .silencesAtNext = true,
                                                .handOverDelay = 0.45f,
                                                .preparesBehindReward = true};

// The hand-over comes 0.33 s after Next. As keepsLion is left false, the lion is destroyed then
// and made anew for the next round.
inline constexpr RoundFrame kBalloonPopFrame = {
    .screenName = "BalloonMode",
    .closeKey = "BalloonMode",
    .location = 5,
    .instruction = "touch_letter",
    .rabbits = Rabbits::Both,
    .next = {.inputLock = 1.2f, .focusDelay = 1.35f, .pulsesWithoutRest = true},
    .silencesAtNext = true,
    .handOverDelay = 0.33f,
    .slideInHookDelay = 0.24f,
    .preparesBehindReward = true};

// With keepsLion the hand-over at 0.4 s only hides the lion, and the next round finds the same
// object.
inline constexpr RoundFrame kFillTheBlankFrame = {.screenName = "FillTheBlankMode",
                                                  .closeKey = "FillTheBlank",
                                                  .location = 7,
                                                  .instruction = "fill_in_the_blank",
                                                  .rabbits = Rabbits::GoodJob,
                                                  .keepsLion = true,
                                                  .ownsArrowKeys = true,
                                                  .next = {.focusDelay = 3.3f},
                                                  .hidesHandleForCertificate = true,
                                                  .handOverDelay = 0.4f,
                                                  .gamePace = {1.84f, 1.55f},
                                                  .rewardPace = {1.84f, 1.62f}};

inline constexpr RoundFrame kMatchLetterFrame = {.screenName = "MatchLetter",
                                                 .closeKey = "Match",
                                                 .location = 2,
                                                 .instruction = "match_the_same_letter",
                                                 .rabbits = Rabbits::GoodJob,
                                                 .keepsLion = true,
                                                 .next = {.inputLock = 3.3f, .focusDelay = 0.9f},
                                                 .handOverDelay = 0.4f,
                                                 .sceneryDelay = 0.74f,
                                                 .gamePace = {1.84f, 1.55f},
                                                 .rewardPace = {1.84f, 1.62f},
                                                 .slideInHookDelay = 0.4f};

// With the hand-over at 0.63 s, another 0.33 s pass between the end of the shrinking and the
// gameplay background.
inline constexpr RoundFrame kMemoryCardFrame = {
    .screenName = "MemoryCard",
    .closeKey = "MemoryMatch",
    .location = 6,
    .instruction = "tap_the_card",
    .closingBackdrop = Backdrop::Home,
    .ownsArrowKeys = true,
    .next =
        {.inputLock = 1, .riseDelay = 0, .riseSeconds = 0.2f, .focusDelay = 1.1f, .pulsesWithoutRest = true},
    .handOverDelay = 0.63f,  // The cards shrink for the first 0.3 s.
    .slideInHookDelay = 0.2f};

}  // namespace tovin
