/*
 * Tells the active images and skeletons under an object to prepare, at its present scale or at one
 * lent for the call.
 */
#include "engine/animation/prepare_shown.h"

#include <utility>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/image.h"

namespace tovin {

void PrepareShown(const Object& object) {
  for (const Ref<Image>& image : object.GetAllInChildren<Image>()) {
    if (image->IsActive()) image->Prepare();
  }
  // Before its first frame a skeleton has yet to start its animation.
  for (const Ref<Skeleton>& skeleton : object.GetAllInChildren<Skeleton>()) {
    if (!skeleton->IsActive()) continue;
    skeleton->Prepare(skeleton->Current().empty() ? skeleton->StartingAnimation() : skeleton->Current());
  }
}

void PrepareShownAt(Object& object, Vec2 scale) {
  // The scale has to be in place while PrepareShown runs, and the old one returns afterwards.
  const Vec2 standing = std::exchange(object.scale, scale);
  PrepareShown(object);
  object.scale = standing;
}

}  // namespace tovin
