/*
 * Starts a window's transition where it has one, and returns an object's scale, size delta and
 * local position to neutral values.
 */
#include "app/common/helpers.h"

#include "app/popups/window_transition.h"
#include "engine/scene/object.h"

namespace tovin {

bool Helpers::OnWindowSpawned(Object& window) {
  const Ref<WindowTransition> transition = window.Get<WindowTransition>();
  if (transition) transition->OnWindowSpawn();
  return static_cast<bool>(transition);
}

void Helpers::ResetRectTransform(Object& object) {
  object.scale = {1, 1};
  object.sizeDelta = {};
  object.SetLocalPosition({});
}

}  // namespace tovin
