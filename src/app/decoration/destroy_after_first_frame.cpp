#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Destroys its object `Delay` seconds after its first frame.
class DestroyAfterFirstFrame : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("Delay", &DestroyAfterFirstFrame::Delay); }

 private:
  void OnFirstFrame() override { Self().DestroyAfter(Delay); }

  float Delay = 0;
};
TOVIN_COMPONENT(DestroyAfterFirstFrame);
TOVIN_COMPONENT_FORMERLY(DestroyAfterFirstFrame, DeleteObject);

}  // namespace
}  // namespace tovin
