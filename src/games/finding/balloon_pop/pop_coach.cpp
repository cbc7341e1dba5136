/*
 * Times the lion's gestures and the letter's voice to what happens to the balloons. PlayLetter
 * stores the lion and the clip that the other methods use and clears the counts, so it has to come
 * first in a pass. Pops and misses then arrive as single calls, which start short routines once a
 * count is reached.
 */
#include "games/finding/balloon_pop/pop_coach.h"

#include "app/audio/bg_music_controller.h"
#include "characters/lion/game_lion.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"

namespace tovin {
namespace {

constexpr float kLetterDelay = 0.2f;
constexpr float kStepOutSeconds = 1;
constexpr float kQuietAfterLetter = 1;
constexpr int kPopsPerThumbsUp = 3;
constexpr int kLastThumbsUp = 6;
constexpr int kMissesBeforeMotivation = 4;
constexpr float kMotivationDelay = 1;

}  // namespace

TOVIN_COMPONENT(PopCoach);

void PopCoach::OnCreate() {
  // After one smile the lion ignores wrong pops until this event allows him another.
  GameLion::WrongBlastMissed().Add(this, [this] { hasSmiledAtMistake_ = false; });
}

void PopCoach::PlayLetter(Ref<GameLion> lion, AudioClip letter) {
  lion_ = lion;
  clip_LetterPhonic = std::move(letter);
  isIntroLetterCompleted = hasSmiledAtMistake_ = false;
  CurrentBlastCount = idleTime = 0;
  Start(&PopCoach::NameLetter);
}

Routine PopCoach::NameLetter() {
  Start(lion_->ShowingAlphabets());
  co_await Seconds(kLetterDelay);
  PlayVoice(clip_LetterPhonic);
}

Routine PopCoach::SayingHI(AudioClip clip_Title, float delay) {
  lion_->TovinIntroRunning = true;
  co_await Seconds(delay);
  Start(lion_->ShowingAlphabets());
  co_await Say(clip_Title);
  PlayVoice(clip_LetterPhonic);
  // Until now RightBalloonPop keeps the letter silent, so that a quick pop does not talk over the
  // title.
  isIntroLetterCompleted = true;
  lion_->TovinIntroRunning = false;
}

Routine PopCoach::moveLionOutside() {
  lion_->SideStepOut();
  co_await Seconds(kStepOutSeconds);
  lion_->setSideEntryFlag();
}

void PopCoach::RightBalloonPop() {
  ForgetMisses();
  // Thumbs up come at the third and sixth right pops; the ninth is past kLastThumbsUp.
  if (++CurrentBlastCount % kPopsPerThumbsUp == 0 && CurrentBlastCount <= kLastThumbsUp)
    Start(lion_->showProperBalloonBlastAnim());
  // The routine includes a second of quiet, so pops in quick succession name the letter once and
  // do not pile up.
  if (isIntroLetterCompleted && !IsRunning(&PopCoach::PlayLetterSoundOnTap))
    Start(&PopCoach::PlayLetterSoundOnTap);
}

Routine PopCoach::PlayLetterSoundOnTap() { co_await Say(clip_LetterPhonic, kQuietAfterLetter); }

void PopCoach::WrongBalloonPop() {
  if (!std::exchange(hasSmiledAtMistake_, true)) Start(lion_->showWrongBalloonBlastAnim());
}

void PopCoach::idleCheck() {
  // The fourth miss in a row sets him off; a right pop in between starts the count again.
  if (++idleTime < kMissesBeforeMotivation) return;
  ForgetMisses();
  Start(&PopCoach::showMotivationAnimation);
}

// By turns: the letter, "you can do it", the letter, "I believe in you".
Routine PopCoach::showMotivationAnimation() {
  co_await Seconds(kMotivationDelay);
  Start(lion_->showEntry_Pointing());
  // PlayLetter leaves both counters alone, so the turns carry on from one pass to the next.
  if (++showIntroCount % 2 == 1) {
    PlayVoice(clip_LetterPhonic);
  } else {
    const char* line = ++LionMotivation % 2 == 1 ? "you_can_do_it" : "i_believe_in_you";
    BgMusicController::playAudio(Phrase(line), SoundType::_Motivation);
  }
}

}  // namespace tovin
