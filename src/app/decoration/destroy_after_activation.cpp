#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Destroys its object `Delay` seconds after it last became active.
class DestroyAfterActivation : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("Delay", &DestroyAfterActivation::Delay); }

 private:
  void OnActivate() override {
    Stop(&DestroyAfterActivation::DespawnObject);
    Start(&DestroyAfterActivation::DespawnObject);
  }
  Routine DespawnObject() {
    co_await Seconds(Delay * Waits());
    Self().Destroy();
  }
  virtual int Waits() const { return 1; }

  float Delay = 0;
};
TOVIN_COMPONENT(DestroyAfterActivation);

// The same, after twice the delay.
class DestroyAfterDoubleDelay : public DestroyAfterActivation {
  int Waits() const override { return 2; }
};
// Lives here because it is the class above with its delay doubled.
TOVIN_COMPONENT(DestroyAfterDoubleDelay);

}  // namespace
}  // namespace tovin
