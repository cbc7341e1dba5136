#pragma once

#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace tovin {

// Gives everything under its object a place in the drawing order. Disabling it hides the whole subtree.
//   <Canvas sorting="UI 5"/>      canvas->sorting = Sorting::At(5, SortingLayer::UI);
class Canvas : public Component {
 public:
  // A canvas that overrides the order also escapes the masks above it.
  Sorting sorting;
  // Off: nothing under it takes presses.
  bool takesPresses = true;

  static void Describe(Schema& schema);
};

// Keeps its object, a root, exactly over the camera's view, sized in canvas units.
//   <CanvasScaler match="1" referenceSize="1136,640"/>
class CanvasScaler : public Component {
 public:
  static void Describe(Schema& schema);

  // 0 keeps the reference width, 1 the reference height; in between blends the two.
  float Match() const { return match_; }
  void SetMatch(float match);
  Vec2 ReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vec2 size);
  // Display pixels to a canvas unit.
  float ScaleFactor() const;

 private:
  void OnCreate() override;
  void Fit();

  float match_ = 1;
  Vec2 referenceSize_ = kReferenceSize;
};

}  // namespace tovin
