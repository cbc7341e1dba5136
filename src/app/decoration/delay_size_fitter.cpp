#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"

namespace tovin {
namespace {

// Holds a size fitter back until its content has settled.
class DelaySizeFitter : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("thiscontent", &DelaySizeFitter::fitter).Field("delay", &DelaySizeFitter::delay);
  }

 private:
  void OnActivate() override {
    if (!fitter) return;
    fitter->SetEnabled(false);
    CallAfter(delay, [this] { fitter->SetEnabled(true); });
  }

  Ref<SizeFitter> fitter;
  float delay = 0.5f;
};
TOVIN_COMPONENT(DelaySizeFitter);

}  // namespace
}  // namespace tovin
