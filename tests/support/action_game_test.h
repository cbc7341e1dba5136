// The fixture of the action games' end-to-end tests: the steps that are the same in every one, done as a
// player does them.
#pragma once

#include <functional>

#include "support/round_game_test.h"

namespace tovin {

class ActionGameTest : public RoundGameTest {
 protected:
  // Starts the game in that language, if it is not running, and opens the game from the home screen's
  // fun-modes popup by its button ("CannonButton", "SubmarineButton", "FishButton").
  void OpenFunMode(const std::string& button, const std::string& screen, const std::string& language = "EN");
  // Until the game is in place; where it asks for a choice first, the first is taken.
  void TakeFirstChoice(const std::string& screen);
  // Opens the fun-modes popup, and brings that game's tile into view.
  void ShowFunModeTile(const std::string& button);
  // Drags the close handle home, and waits through the curtain for a fresh home screen.
  void LeaveByHandle(const std::string& screen);
  // Starts a returning child with too little room for packs to come unasked; then makes room.
  void StartShortOfRoomForPacks();
  static void MakeRoomForPacks();
  // For a game in a pack: starts a returning child with too little room for packs to come unasked, makes
  // room, presses the game's button in the fun modes, sees its progress shown until the pack is in, and opens
  // the game.
  void OpenAfterFetchingItsPack(const std::string& button, const std::string& progressIcon,
                                const std::string& screen);
  // Runs the body once in each offered language, each on a fresh start.
  void InEveryLanguage(const std::function<void(const std::string& language)>& body);
};

}  // namespace tovin
