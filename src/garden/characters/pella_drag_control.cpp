/*
 * Adds the rabbit's entrance to the shared character code. PellaIntroIntoGarden places her and
 * sets the Intro status, and from then on each completed animation is looked up in a small table
 * that names the next. The table has a gap in which she waits for a greeting started from outside
 * it. Reaching "Idle" ends the intro and hands her to the common idle chain.
 */
#include "garden/characters/pella_drag_control.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {

TOVIN_COMPONENT(PellaDragControl);

namespace {

constexpr Vec2 kIntroPlace{900, -325};

struct IntroStep {
  // An empty `next` means that nothing follows by itself.
  std::string_view completed, next;
};

// She looks right toward the lion, holds the pose until he greets her, and answers.
constexpr IntroStep kIntroChain[] = {
    {"Look_Right/Px_N_Look_Right_P", "Look_Right/Px_N_Look_Right_EB"},
    {"Look_Right/Px_N_Look_Right_EB", "Look_Right/Px_N_Look_Right"},
    {"Look_Right/Px_N_Look_Right", "Look_Right/Px_N_Look_Right_R"},
    {"Look_Right/Px_N_Look_Right_R", ""},
    {"Vocals/Px_Hey_Pella", "Vocals/Px_yes_Tovin _PELLA"},
    {"Vocals/Px_yes_Tovin _PELLA", "Idle"},
};

}  // namespace

PellaDragControl::PellaDragControl() : CharacterDragControl(kRabbitTraits) {}

Ref<AudioSource> PellaDragControl::VoiceSource() const {
  // Her own source wins over the sound board's; with neither, the result is null.
  if (const Ref<AudioSource> own = Self().Get<AudioSource>()) return own;
  return GardenSoundBoard::Instance ? GardenSoundBoard::Instance->pellaAudioSource : nullptr;
}

void PellaDragControl::Describe(Schema& schema) { CharacterDragControl::Describe(schema); }

void PellaDragControl::OnCreate() {
  if (!Instance) Instance = this;
  CharacterDragControl::OnCreate();
}

void PellaDragControl::PellaIntroIntoGarden() {
  characterStatus_ = Status::Intro;
  if (characterSkeleton_) characterSkeleton_->Clear();
  Self().SetAnchors({0, 0.5f});
  Self().anchoredPosition = kIntroPlace;
  Self().scale = {1, 1};
  UpdateCharacterTimeStatus();
  // Raised last, after the skeleton was cleared, so that IntroReady cannot be true while a cue
  // could still be wiped.
  introPlaced_ = true;
}

bool PellaDragControl::OnIntroCompleted(const std::string& completed) {
  for (const IntroStep& step : kIntroChain) {
    if (completed != step.completed) continue;
    // Returning true without playing anything holds the pose and keeps the idle chain out until
    // "Vocals/Px_Hey_Pella" completes.
    if (step.next.empty()) return true;
    ClearAndPlay(step.next);
    if (step.next == "Idle") {
      // Only here does she start to take presses, once her answer is over.
      SetRayCastStatus(true);
      characterStatus_ = Status::Idle;
    }
    return true;
  }
  return false;
}

void PellaDragControl::PlayPellaAnimation(std::string_view animationName) {
  if (characterSkeleton_) characterSkeleton_->Play(animationName);
}

void PellaDragControl::BalloonCompleteAnimation() { JumpOffBalloons(); }

void PellaDragControl::KIllIntroHandHelp() { kHandHintDone.Set(1); }

}  // namespace tovin
