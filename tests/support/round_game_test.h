// The fixture of the games' end-to-end tests: the steps that are the same in every game, done as a player
// does them.
#pragma once

#include "support/game_test.h"

namespace tovin {

class RoundGameTest : public GameTest {
 protected:
  // Starts the game in that language, if it is not running, and opens "UIPrefab/<screen>" in place of the
  // home screen.
  void OpenGame(const std::string& screen, const std::string& language = "EN");
  // The same by the player's road: taps those buttons in turn.
  void OpenFromHome(const std::vector<std::string>& buttons, const std::string& screen,
                    const std::string& language = "EN");
  // The buttons from home into Find the letter, with the game running in its language: the case chooser
  // comes between only where the script has case.
  static std::vector<std::string> FindTheLetterRoad();
  // Until the playing field takes taps.
  void UntilPlayable();
  // Waits for the Next button to rise, and taps it; more taps land where it was, as a double tap does.
  void PressNext(int taps = 1);
  // From Next until `screen` is back in place, through whatever reward comes between.
  void UntilNextRound(const std::string& screen);
  // Drags the close handle's knob that many pixels to the left and lets go.
  void DragHandle(float pixels = 620);
  void PressBackTwice();
  // Until the curtain has lifted on a fresh home screen, with nothing of the game left.
  void ExpectHome(const std::string& screen);
  // Two fingers land on both together and lift in that order. Gives what was heard meanwhile.
  std::vector<std::string> TapTogether(const std::string& first, const std::string& second);
  // With the round won: the finishing sound comes back every so often until Next, and not after it.
  void ExpectRepeatsUntilNext(const std::string& screen, std::string_view sound, float period = 8);
  // By arrow keys, up or down first, until that object is selected; gives up after a few moves.
  void SteerTo(const std::string& name);
  // The name of the object that the keyboard frame is on; empty while it is hidden.
  static std::string Framed();
  // How many objects of that name are in the scene, hidden ones too.
  int Count(std::string_view name) const;
};

}  // namespace tovin
