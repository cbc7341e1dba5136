// Lays a popup's panel out from the right while the interface reads that way.
#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "localisation/right_to_left/mirroring.h"

namespace tovin {
namespace {

// Read from the right, what comes first stands on the right, and the friend who acts the message stands after
// it, turned towards it. Parts that are anchored to an edge cross over by themselves.
class MirroredPanel : public Component {
  void OnFirstFrame() override {
    if (!LanguageTraits::IsArabicScript()) return;
    for (const Ref<Object>& part : Self().At("Panel").Children()) {
      if (!part->Get<MirrorPlacement>()) part->anchoredPosition.x *= -1;
    }
    if (const Ref<Object> friendOfTheMessage = Self().Find("Panel/Friend")) friendOfTheMessage->scale.x *= -1;
  }
};
TOVIN_COMPONENT(MirroredPanel);

}  // namespace
}  // namespace tovin
