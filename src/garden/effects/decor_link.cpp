#include "garden/effects/decor_link.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(DecorLink);

void DecorLink::Describe(Schema& schema) {
  schema.Handler("OnFrontTreeAnimation", &DecorLink::OnFrontTreeAnimation)
      .Handler("BackTreeAnimation", &DecorLink::BackTreeAnimation)
      .Handler("OnBushesScaleAnimation", &DecorLink::OnBushesScaleAnimation)
      .Handler("OnMushRoomButtonClick", &DecorLink::OnMushRoomButtonClick)
      .Handler("OnleafButtonClick", &DecorLink::OnleafButtonClick)
      .Handler("OnThemsTreeAnimation", &DecorLink::OnThemsTreeAnimation)
      .Handler("OnFlowerPotClicked", &DecorLink::OnFlowerPotClicked)
      .Handler("OnHouseShoesButtonClick", &DecorLink::OnHouseShoesButtonClick)
      .Handler("OnPointerDown", &DecorLink::OnPointerDown)
      .Handler("ObjectBeginDragging", &DecorLink::ObjectBeginDragging)
      .Handler("ObjectDrgging", &DecorLink::ObjectDrgging)
      .Handler("ObjectEndDrag", &DecorLink::ObjectEndDrag);
}

void DecorLink::Forward(void (Reactions::*reaction)(Ref<Object>), Ref<Object> decor) {
  if (const Ref<SpawnPartilcleControl> effects = SpawnPartilcleControl::Instance)
    ((*effects).*reaction)(decor);
}

void DecorLink::Forward(void (BackGroundMoving::*handler)(const PointerEvent&), const PointerEvent& event) {
  if (const Ref<BackGroundMoving> garden = BackGroundMoving::Instance) ((*garden).*handler)(event);
}

}  // namespace tovin
