#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace tovin {

class Object;

// Small helpers that many screens share.
struct Helpers {
  template <class List>
  static void Shuffle(List& list) {
    Random::Shuffle(list);
  }
  // Centres the object on its parent at scale 1, with no size beyond what its anchors span.
  static void ResetRectTransform(Object& object);
  // Starts the window's WindowTransition, and tells whether it has one.
  static bool OnWindowSpawned(Object& window);
  static int TryParseInt(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }
  static float TryParseFloat(std::string_view text, float fallback) {
    return ParseFloat(text).value_or(fallback);
  }
};

}  // namespace tovin
