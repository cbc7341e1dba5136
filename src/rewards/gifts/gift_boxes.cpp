/*
 * Gives the box screens built on it their common plumbing. Animation events reach OnBoxEvent
 * between activation and deactivation; it handles "Entry" itself and passes other names to the
 * subclass. The trigger helpers drive the boxes' animators at once or one by one.
 */
#include "rewards/gifts/gift_boxes.h"

#include "characters/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace tovin {

void GiftBoxScreen::Describe(Schema& schema) {
  schema.Field("AllBoxParent", &GiftBoxScreen::AllBoxParent)
      .Field("hand_clickParent", &GiftBoxScreen::hand_clickParent)
      .Field("Gift_Entry", &GiftBoxScreen::Gift_Entry)
      .Field("Gift_Shake", &GiftBoxScreen::Gift_Shake);
}

void GiftBoxScreen::OnActivate() { AnimationEventRelay::Fired().Add(this, &GiftBoxScreen::OnBoxEvent); }

void GiftBoxScreen::OnDeactivate() {
  RewardScreen::OnDeactivate();
  AnimationEventRelay::Fired().Remove(this);
}

void GiftBoxScreen::OnBoxEvent(const std::string& name) {
  // Each box sends "Entry", but the flag is never reset, so the sound plays once in the screen's
  // life.
  if (name != "Entry") return OnAnimationEventFire(name);
  // All three report it.
  if (!std::exchange(isEntrySoundPlayed, true)) PlayClip(Gift_Entry);
}

std::vector<Ref<Object>> GiftBoxScreen::ShuffledBoxes() const {
  std::vector<Ref<Object>> boxes = Boxes();
  Random::Shuffle(boxes);
  return boxes;
}

void GiftBoxScreen::Trigger(const Ref<Object>& box, const std::string& trigger) {
  box->Get<Animator>()->SetTrigger(trigger);
}

void GiftBoxScreen::TriggerAll(const std::string& trigger) const {
  for (const Ref<Object>& box : Boxes()) Trigger(box, trigger);
}

// Takes the trigger by value because the routine outlives the caller's argument. The order is
// drawn once, before the first wait, so no box is repeated or skipped.
Routine GiftBoxScreen::TriggerOneByOne(std::string trigger, float gap) {
  const std::vector<Ref<Object>> boxes = ShuffledBoxes();
  for (const Ref<Object>& box : boxes) {
    co_await Seconds(gap);
    Trigger(box, trigger);
  }
}

}  // namespace tovin
