// A quieter way of showing the lion, which a home screen's template may use in place of the usual one.
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Picks one of two idles for a lion that is moved by an animator, whose clips call these handlers.
class AnimatedHomeLion : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("currentAnimator", &AnimatedHomeLion::currentAnimator)
        .Handler("setAnimVariable", &AnimatedHomeLion::setAnimVariable)
        .Handler("ResetAnimVariable", &AnimatedHomeLion::ResetAnimVariable);
  }

 private:
  void OnActivate() override { setAnimVariable(); }
  void setAnimVariable() { currentAnimator->SetInt("AnimState", Random::Range(1, 3)); }
  void ResetAnimVariable() { currentAnimator->SetInt("AnimState", 0); }

  Ref<Animator> currentAnimator;
};
TOVIN_COMPONENT(AnimatedHomeLion);

}  // namespace
}  // namespace tovin
