/*
 * Describes the group's fields and works out whether nested groups let a control react.
 */
#include "engine/render/fade_group.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(FadeGroup);

void FadeGroup::Describe(Schema& schema) {
  schema.Field("alpha", &FadeGroup::alpha)
      .Field("blocksPresses", &FadeGroup::blocksPresses)
      .Field("interactable", &FadeGroup::interactable);
}

bool FadeGroup::AllowsInteraction(const Object& object) {
  // Starts at the object itself; one enabled group that forbids interaction settles it, whatever
  // the others say.
  for (const Object* holder = &object; holder; holder = holder->ParentPointer()) {
    const FadeGroup* group = holder->Pointer<FadeGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace tovin
