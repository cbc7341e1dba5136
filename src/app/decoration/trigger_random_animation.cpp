#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Sets one of its animator's triggers, by chance, each time it is shown.
class TriggerRandomAnimation : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("lstTriggerNames", &TriggerRandomAnimation::lstTriggerNames);
  }

 private:
  void OnActivate() override {
    const Ref<Animator> animator = Self().Get<Animator>();
    if (animator && !lstTriggerNames.empty()) animator->SetTrigger(Random::Pick(lstTriggerNames));
  }

  std::vector<std::string> lstTriggerNames;
};
TOVIN_COMPONENT(TriggerRandomAnimation);

}  // namespace
}  // namespace tovin
