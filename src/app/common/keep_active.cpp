#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Marks an object that is to stay active once it has been activated.
class KeepActive : public Component {
  void OnActivate() override { Self().SetActive(true); }
};
TOVIN_COMPONENT(KeepActive);

}  // namespace
}  // namespace tovin
