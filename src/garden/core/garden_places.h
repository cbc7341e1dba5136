#pragma once

#include <utility>

#include "engine/core/run.h"
#include "engine/scene/object.h"
#include "garden/core/garden_types.h"

namespace tovin {

// Where things stand in the open garden: its fixed viewport, the content that scrolls under it and the four
// floors. The garden screen fills it in as it opens; activities and characters read it. Every floor's
// anchored y is its height in the content.
struct GardenPlaces {
  Ref<Object> viewport;
  Ref<Object> content;
  Ref<Object> layer1, layer2, layer4, bglayer;

  Ref<Object> Layer(ActivityLayer layer) const {
    switch (layer) {
      case ActivityLayer::layer1: return layer1;
      case ActivityLayer::layer2: return layer2;
      case ActivityLayer::layer4: return layer4;
      case ActivityLayer::bglayer: return bglayer;
    }
    return nullptr;
  }

  // Those of the garden that opened last.
  static const GardenPlaces& Current() { return current_; }
  static void Publish(GardenPlaces places) { current_ = std::move(places); }

 private:
  static inline GardenPlaces& current_ = PerRun<GardenPlaces>();
};

// Every canvas of the garden draws on the garden's own sorting layer, so that the orders that the Parts
// give (5 for a far toy, 25 for a carried character) sort the toys, the characters and the backdrop.
void SetGardenSortingOrder(Object& object, int order);
int GardenSortingOrder(const Object& object);

}  // namespace tovin
