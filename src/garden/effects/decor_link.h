#pragma once

#include "engine/scene/component.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/screen/back_ground_moving.h"

namespace tovin {

// Sits on a piece of decor, whose template cannot reach the garden's effects or its scroll view, and hands
// taps on to SpawnParticleControl::Instance and the drags of the mushroom and the flower to
// BackGroundMoving::Instance, under their own handler names: <Button onClick="OnBushesScaleAnimation"/>.
class DecorLink : public Component {
 public:
  static void Describe(Schema& schema);

  void OnFrontTreeAnimation(Ref<Object> decor) { Forward(&Reactions::OnFrontTreeAnimation, decor); }
  void BackTreeAnimation(Ref<Object> decor) { Forward(&Reactions::BackTreeAnimation, decor); }
  void OnBushesScaleAnimation(Ref<Object> decor) { Forward(&Reactions::OnBushesScaleAnimation, decor); }
  void OnMushRoomButtonClick(Ref<Object> decor) { Forward(&Reactions::OnMushRoomButtonClick, decor); }
  void OnleafButtonClick(Ref<Object> decor) { Forward(&Reactions::OnleafButtonClick, decor); }
  void OnThemeTreeAnimation(Ref<Object> decor) { Forward(&Reactions::OnThemeTreeAnimation, decor); }
  void OnFlowerPotClicked(Ref<Object> decor) { Forward(&Reactions::OnFlowerPotClicked, decor); }
  void OnHouseShoesButtonClick(Ref<Object> decor) { Forward(&Reactions::OnHouseShoesButtonClick, decor); }

  void OnPointerDown(const PointerEvent& event) { Forward(&BackGroundMoving::OnPointerDown, event); }
  void ObjectBeginDragging(const PointerEvent& event) {
    Forward(&BackGroundMoving::ObjectBeginDragging, event);
  }
  void ObjectDragging(const PointerEvent& event) { Forward(&BackGroundMoving::ObjectDragging, event); }
  void ObjectEndDrag(const PointerEvent& event) { Forward(&BackGroundMoving::ObjectEndDrag, event); }

 private:
  using Reactions = SpawnParticleControl;
  static void Forward(void (Reactions::*reaction)(Ref<Object>), Ref<Object> decor);
  static void Forward(void (BackGroundMoving::*handler)(const PointerEvent&), const PointerEvent& event);
};

}  // namespace tovin
