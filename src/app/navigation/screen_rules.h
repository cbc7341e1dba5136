#pragma once

#include <functional>
#include <string_view>

namespace tovin {

class Object;

// How the stack and the back key treat the screen of one name. A screen's own room fills in what differs
// from "pop and destroy" when it is wired:
//   ScreenRules::For("FindLetter").exitGame = [](Object& screen) { ... };
struct ScreenRules {
  using Action = std::function<void(Object& screen)>;

  // In place of StackManager::close's pop and destroy.
  Action close;
  // In place of the back key's pop and destroy.
  Action back;
  // Asked on a real key press only; true means that the press has been dealt with.
  std::function<bool(Object& screen)> interceptBackKey;
  // Makes the screen a game: it is left by a second back press, which runs this.
  Action exitGame;
  // Run on a game when the certificate popup above it has closed.
  Action nextRound;

  static ScreenRules& For(std::string_view screenName);
  // The way out for a popup that is kept for next time.
  static void PopAndHide(Object& popup);
};

}  // namespace tovin
