/*
 * Plays a reaction on lionSkeleton when one of the lion's areas is pressed, and then the voice
 * clip filed under the same reaction name. Each press feeds lstPlayedAnim, from which
 * ChooseTouchReaction tells repeated touches from new ones.
 */
#include "characters/room/touchable_lion.h"

#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "characters/lion/lion_state.h"
#include "characters/room/touch_reactions.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace tovin {

TOVIN_COMPONENT(TouchableLion);

void TouchableLion::Describe(Schema& schema) {
  schema.Field("lionSkeleton", &TouchableLion::lionSkeleton)
      .Field("voice", &TouchableLion::voice_)
      .List("cue", &TouchableLion::voices_)
      .Handler("OnPointerDown", &TouchableLion::OnPointerDown);
}

void TouchableLion::OnPointerDown(const PointerEvent& event) {
  // Presses during a reaction's input lock are dropped here and so do not enter the history.
  if (InputLock::canInput() && event.hit) CallAnimationClip(event.hit->name);
}

void TouchableLion::CallAnimationClip(const std::string& area) {
  Preferences::SetInt("TovinTouch", 1);
  const TouchReaction reaction = ChooseTouchReaction(area, lstPlayedAnim);
  lstPlayedAnim.push_back(reaction.name);
  // Most reactions carry 0 seconds and set no lock, so another touch may follow at once.
  if (reaction.lockSeconds > 0) InputLock::DisableInputForDelay(reaction.lockSeconds);

  const std::string animation = kTouchReactions + reaction.name;
  if (!lionSkeleton->HasAnimation(animation)) return;
  lionSkeleton->Play(animation);
  // The sound setting silences only the voice; the animation plays regardless.
  if (ChildSettings::SoundIsOn()) voice_->Play(SoundCue::Find(voices_, reaction.name));
}

}  // namespace tovin
