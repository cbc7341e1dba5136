/*
 * Binds the template's handler names to methods that pass each event on to the garden's effects or
 * its scroll view. Both Forward overloads take a member function pointer and call it on the
 * current Instance, looked up anew for each event, so this component keeps no reference to either.
 */
#include "garden/effects/decor_link.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(DecorLink);

void DecorLink::Describe(Schema& schema) {
  // The fields and handlers are named as the published pack's templates name them, misspelt or not.
  schema.Handler("OnFrontTreeAnimation", &DecorLink::OnFrontTreeAnimation)
      .Handler("BackTreeAnimation", &DecorLink::BackTreeAnimation)
      .Handler("OnBushesScaleAnimation", &DecorLink::OnBushesScaleAnimation)
      .Handler("OnMushRoomButtonClick", &DecorLink::OnMushRoomButtonClick)
      .Handler("OnleafButtonClick", &DecorLink::OnleafButtonClick)
      .Handler("OnThemsTreeAnimation", &DecorLink::OnThemeTreeAnimation)
      .Handler("OnFlowerPotClicked", &DecorLink::OnFlowerPotClicked)
      .Handler("OnHouseShoesButtonClick", &DecorLink::OnHouseShoesButtonClick)
      .Handler("OnPointerDown", &DecorLink::OnPointerDown)
      .Handler("ObjectBeginDragging", &DecorLink::ObjectBeginDragging)
      .Handler("ObjectDrgging", &DecorLink::ObjectDragging)
      .Handler("ObjectEndDrag", &DecorLink::ObjectEndDrag);
}

// With no instance in place the tap is simply dropped. The local Ref makes sure that the instance
// tested is also the one called.
void DecorLink::Forward(void (Reactions::*reaction)(Ref<Object>), Ref<Object> decor) {
  if (const Ref<SpawnParticleControl> effects = SpawnParticleControl::Instance) ((*effects).*reaction)(decor);
}

void DecorLink::Forward(void (BackGroundMoving::*handler)(const PointerEvent&), const PointerEvent& event) {
  if (const Ref<BackGroundMoving> garden = BackGroundMoving::Instance) ((*garden).*handler)(event);
}

}  // namespace tovin
