/*
 * Runs pointer clicks and submits through OnSubmit, which flashes a usable button and then raises
 * onClick.
 */
#include "engine/ui/button.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(Button);

void Button::Describe(Schema& schema) {
  Selectable::Describe(schema);
  schema.Field("onClick", &Button::onClick);
}

void Button::OnSubmit() {
  if (!IsUsable()) return;
  Flash();
  onClick();
}

}  // namespace tovin
