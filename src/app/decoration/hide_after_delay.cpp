#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Hides its object a while after each time it is shown.
class HideAfterDelay : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("delay", &HideAfterDelay::delay); }

 private:
  void OnActivate() override {
    CallAfter(delay, [this] { Self().SetActive(false); });
  }

  float delay = 1;
};
TOVIN_COMPONENT(HideAfterDelay);

}  // namespace
}  // namespace tovin
