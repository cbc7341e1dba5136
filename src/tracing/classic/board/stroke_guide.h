#pragma once

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

// The row of dots that shows the way along the stroke to be traced, and the hand that goes along it once.
class StrokeGuide : public Component {
 public:
  static void Describe(Schema& schema);

  // In place of any dots that are there.
  void DotPlaceAndHandAnim(const LetterStroke& stroke, int number, float dotScale);
  void CheckForDisableDots(Vec2 point, float radius);
  void HideHand() { HandObjNew->SetActive(false); }
  void Clear();

 private:
  void StartHand(const std::vector<Vec2>& path);

  Ref<Object> HandObjNew;
  Template dotOnModel, dotOnBoard, arrow;
  Ref<Object> stepDots;
};

}  // namespace tovin
