#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tovin {

// What a tool that plays the game has to know and cannot see on the screen. MakeProbe fills it in.
struct GameProbe {
  // The names of the open screens, bottom first.
  std::function<std::vector<std::string>()> stack = [] { return std::vector<std::string>(); };
  // False while the input lock is closed or the curtain is down.
  std::function<bool()> inputAllowed = [] { return true; };
  // Opens a screen as the game would, from a template that exists. False if the game cannot just now.
  std::function<bool(const std::string& folder, const std::string& name)> open = [](auto&, auto&) {
    return false;
  };
  // The name of a grown-up screen that is showing although no gate was answered; normally empty.
  std::function<std::string()> gateBreach = [] { return std::string(); };
  // Ends of the paths of objects that the monkey must leave alone, with all that is inside them.
  std::vector<std::string> neverTap;
};

// Called once a run, before the first scene loads, so it may subscribe to the game's events.
GameProbe MakeProbe();

}  // namespace tovin
