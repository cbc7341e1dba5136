/*
 * Passes the screen's AnimateLettersAndBG event on as one of two animator triggers, listening only
 * between activation and deactivation.
 */
#include "games/coloring/screen/letter_coloring_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "games/coloring/screen/letter_coloring_manager.h"

namespace tovin {

TOVIN_COMPONENT(LetterColoringAnimation);

void LetterColoringAnimation::Describe(Schema& schema) {
  schema.Field("animator", &LetterColoringAnimation::animator);
}

void LetterColoringAnimation::OnCreate() {
  // An animator that is already set is kept; an empty reference falls back to the object's own.
  if (!animator) animator = Self().Get<Animator>();
}

void LetterColoringAnimation::OnActivate() {
  screen_ = Self().GetInParents<LetterColoringManager>();
  if (screen_) screen_->AnimateLettersAndBG.Add(this, &LetterColoringAnimation::AnimateLettersAndBG);
}

void LetterColoringAnimation::OnDeactivate() {
  // Matches the Add above, made on the same screen_.
  if (screen_) screen_->AnimateLettersAndBG.Remove(this);
}

void LetterColoringAnimation::AnimateLettersAndBG(bool animate) {
  if (animator) animator->SetTrigger(animate ? kPlay : kIdle);
}

}  // namespace tovin
