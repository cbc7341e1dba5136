#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace tovin {

// The light on the piano key under a friend's feet, in a colour not used since the bag of colours was last
// refilled, so that all six show before one comes again.
class PianoKeyLight {
 public:
  // The light is copied from `model`; `keyPlaces` holds its place on each key, the first key first. Both
  // are the template's, read whenever a key lights.
  PianoKeyLight(const Ref<Object>& model, const std::vector<Vec2>& keyPlaces);
  PianoKeyLight(const PianoKeyLight&) = delete;
  PianoKeyLight& operator=(const PianoKeyLight&) = delete;

  // `key` counts from 1; the light stands in from the piano's left edge or its right.
  void Light(const Ref<Object>& piano, int key, bool fromLeft);
  void Release();

  Ref<Object> Shown() const { return shown_; }
  int ColoursLeft() const { return static_cast<int>(unused_.size()); }

 private:
  Colour NextColour();

  const Ref<Object>& model_;
  const std::vector<Vec2>& keyPlaces_;
  std::vector<Colour> unused_;
  std::vector<Colour> used_;
  Ref<Object> shown_;
};

}  // namespace tovin
