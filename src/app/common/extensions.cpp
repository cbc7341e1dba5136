#include "app/common/extensions.h"

#include "app/popups/window_transition.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Marks an object that is to stay active once it has been activated.
class ForcefullyDisable : public Component {
  void OnActivate() override { Self().SetActive(true); }
};
TOVIN_COMPONENT(ForcefullyDisable);

}  // namespace

bool ExtentionMenthods::OnWindowSpawned(Object& window) {
  const Ref<WindowTransition> transition = window.Get<WindowTransition>();
  if (transition) transition->OnWindowSpawn();
  return static_cast<bool>(transition);
}

void ExtentionMenthods::ResetRectTransform(Object& object) {
  object.scale = {1, 1};
  object.sizeDelta = {};
  object.SetLocalPosition({});
}

}  // namespace tovin
