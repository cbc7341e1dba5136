/*
 * Sets and reads an object's canvas order; setting adds a missing canvas, while reading without
 * one gives 0.
 */
#include "garden/core/garden_places.h"

#include "engine/render/canvas.h"

namespace tovin {

void SetGardenSortingOrder(Object& object, int order) {
  object.GetOrAdd<Canvas>().sorting = Sorting::At(order, SortingLayer::NewCC);
}

int GardenSortingOrder(const Object& object) {
  const Ref<Canvas> canvas = object.Get<Canvas>();
  return canvas ? canvas->sorting.order : 0;
}

}  // namespace tovin
