/*
 * Ties a character to its skeleton and voice. The skeleton's signals for ended animations and for
 * cues become virtual calls, in which a subclass can choose what comes next. Sounds run as
 * routines of their own, so a delayed sound holds up no animation.
 */
#include "characters/character.h"

#include "app/settings/child_settings.h"
#include "characters/lion/lion_moves.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"

namespace tovin {

void Character::Describe(Schema& schema) {
  schema.Field("skeleton", &Character::skeleton).Field("voice", &Character::voice);
}

void Character::OnCreate() {
  if (!skeleton) skeleton = Self().GetInChildren<Skeleton>();
  if (!voice) voice = Self().Get<AudioSource>();
  // A skeleton must have been found by now, whereas a missing voice only mutes the character. Both
  // listeners ignore signals while the component is disabled, so an animation ending then starts
  // no follow-up.
  skeleton->completed.Add(this, [this](const std::string& finished) {
    if (IsEnabled()) OnAnimationEnd(finished);
  });
  skeleton->cued.Add(this, [this](const std::string& event, const std::string&) {
    if (IsEnabled()) OnAnimationEvent(event);
  });
}

void Character::PlayOnce(std::string_view animation) { skeleton->ClearAndPlay(animation); }

bool Character::IsPlaying(std::string_view animation) const {
  // Part of a name is enough: "Jump" matches "Happy_Jumping".
  return Contains(skeleton->Current(), animation);
}

Routine Character::PlayClip(AudioClip clip, float delay) {
  if (!ChildSettings::SoundIsOn()) co_return;
  if (delay != 0) co_await Seconds(delay);
  if (voice) voice->PlayOneShot(clip);
}

void Character::Sound(const AudioClip& clip, float delay) { Start(PlayClip(clip, delay)); }

bool Character::KeepDancing(std::string_view finished) {
  if (finished != lion::kDancePose && finished != lion::kDanceLoop) return false;
  PlayOnce(lion::kDanceLoop);
  return true;
}

}  // namespace tovin
