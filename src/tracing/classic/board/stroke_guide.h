#pragma once

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

// The row of dots that shows the way along the stroke to be traced, and the hand that goes along it and then
// waits where the stroke begins.
class StrokeGuide : public Component {
 public:
  static void Describe(Schema& schema);

  // In place of any dots that are there.
  void DotPlaceAndHandAnim(const LetterStroke& stroke, int number, float dotScale);
  void CheckForDisableDots(Vec2 point, float radius);
  // Goes along the stroke once more, if help is on and the hand is not on its way already.
  void ShowTheWayAgain();
  void HideHand() { HandObjNew->SetActive(false); }
  void Clear();

 private:
  void StartHand();
  void RestAtStart();

  Ref<Object> HandObjNew;
  Template dotOnModel, dotOnBoard, arrow;
  Ref<Object> stepDots;
  std::vector<Vec2> path_;
};

}  // namespace tovin
