/*
 * Turns a press on a named area of the lion into an animation and a matching voice clip.
 * OnPointerDown passes the name of the object hit to CallAnimationClip, which asks
 * ChooseTouchReaction for an answer based on the reactions kept in lstPlayedAnim.
 */
#include "characters/room/lion_touch.h"

#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
#include "characters/lion/lion_state.h"
#include "characters/room/touch_reactions.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace tovin {

TOVIN_COMPONENT(TovinTouchController);

void TovinTouchController::Describe(Schema& schema) {
  schema.Field("TovinCCSkelton", &TovinTouchController::TovinCCSkelton)
      .Field("voice", &TovinTouchController::voice_)
      .List("cue", &TovinTouchController::voices_)
      .Handler("OnPointerDown", &TovinTouchController::OnPointerDown);
}

void TovinTouchController::OnPointerDown(const PointerEvent& event) {
  if (InputLock::canInput() && event.hit) CallAnimationClip(event.hit->name);
}

void TovinTouchController::CallAnimationClip(const std::string& area) {
  Preferences::SetInt("TovinTouch", 1);
  const TouchReaction reaction = ChooseTouchReaction(area, lstPlayedAnim);
  // Recorded before the animation is looked up, so a reaction without an animation still breaks a
  // run of touches alike.
  lstPlayedAnim.push_back(reaction.name);
  if (reaction.lockSeconds > 0) InputLock::DisableInputForDelay(reaction.lockSeconds);

  const std::string animation = kTouchReactions + reaction.name;
  // Without an animation he stays silent too.
  if (!TovinCCSkelton->HasAnimation(animation)) return;
  TovinCCSkelton->Play(animation);
  if (Constants::SoundIsOn()) voice_->Play(SoundCue::Find(voices_, reaction.name));
}

}  // namespace tovin
