// Where the friends room puts its dancers on each shape of screen. Plain values, so they can be tested alone.
#pragma once

#include "app/display/resolution_detector.h"

namespace tovin {

struct FriendsLayout {
  float scale = 1;       // Of the friends, the toy chair and the lion.
  float quindleX = 350;  // The bear's place in the room.
  float lionX = 870;     // The lion's, while he is in this room.
  float pellaX = -80;
  // On the tallest screens the room leaves Quindle alone while the lion is elsewhere.
  bool placesQuindleOnlyWhenHere = false;
};

constexpr FriendsLayout FriendsLayoutFor(ScreenType type) {
  switch (type) {
    case ScreenType::NearSquare:
      return {.scale = 0.8f, .quindleX = 290, .lionX = 954, .pellaX = -43, .placesQuindleOnlyWhenHere = true};
    case ScreenType::ExtraTall:
      return {.scale = 0.8f, .quindleX = 290, .lionX = 954, .pellaX = -35, .placesQuindleOnlyWhenHere = true};
    case ScreenType::Tall:
    case ScreenType::NormalTall: return {.scale = 0.8f, .quindleX = 290, .lionX = 964, .pellaX = -35};
    default: return {};
  }
}

}  // namespace tovin
