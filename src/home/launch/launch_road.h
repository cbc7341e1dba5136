#pragma once

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/screen_transitions.h"
#include "engine/scene/component.h"
#include "home/launch/home_game.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Takes a press on a game's button all the way to the game's screen. It sits on the home screen.
class LaunchRoad : public Component {
 public:
  static constexpr DeviceValue<int> kLastFunMode{"LastModeId", 0,
                                                 "The fun mode that the fun-modes button opens, the one "
                                                 "chosen last: 1 the cannon, else the submarine."};
  static FunMode LastFunMode();

  // False if the press is ignored. Without a button the game starts at once.
  bool Press(const HomeGame& game, Ref<Object> button);
  // These two are for the fun-modes button: its popup, or whichever of cannon and submarine was played last.
  bool PressFunModes(Ref<Object> button);
  bool PressLastFunMode(Ref<Object> button);
  bool PressRoom(Ref<Object> button);

  // Replaces the top screen with one from "UIPrefab", behind the curtain.
  static Routine ChangeScreen(std::string screenName);
  Routine OpenMemoryCardSelectionPanel() { return OpenChooser("SelectMemoryCase", kChooserLockSeconds); }
  static void RemoveMainScreenFromStack();

 private:
  static constexpr float kChooserLockSeconds = 0.5f;

  Routine Open(const HomeGame* game);
  Routine OpenChooser(std::string chooser, float lockSeconds);
  // The click and the curtain's opening before a chooser.
  static Routine MakeWayForChooser(float lockSeconds);
  Routine OpenTraceScreen(Game game);
  static Routine OpenPackScreen(const HomeGame* game);
  static Routine OpenBehindPopup(const HomeGame* game);
  static void OpenRoom();
};

}  // namespace tovin
