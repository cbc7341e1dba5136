// The lion in the boat: what follows each of its animations, the sounds of its animations and their events,
// the whale's push on the boat, and the bubbles that rise in turn.
#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/settings/child_settings.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/arcade/fishing/fishing_mode.h"

namespace tovin {
namespace {

// The callbacks compare these names with what the skeleton reports, so they must match its
// animations to the letter.
constexpr const char* kCaught = "Fish/Tv_N_Collect_Right_R";
constexpr const char* kReeling = "Fish/Tv_N_Collect_Right_Loop";
constexpr const char* kAfterSpecial[] = {"Fish/Tv_N_BigFish_Push", "Fish/Tv_N_Crab", "Fish/Tv_N_Water_Face"};
constexpr int kHappySounds = 6;
constexpr float kBubblesFirst = 2;
constexpr float kBubblesEvery = 4;
constexpr float kPushDistance = 20;
constexpr float kPushSeconds = 1;

const char* Coin(const char* heads, const char* tails) { return Random::CoinToss() ? heads : tails; }

}  // namespace

void FishingContent::OnActivate() {
  SpineLion->started.Add(this, &FishingContent::LionAnimationsStartCallbacks);
  SpineLion->completed.Add(this, &FishingContent::LionAnimationsCompleteCallbacks);
  SpineLion->cued.Add(this, &FishingContent::LionAnimationsEventCallbacks);
  CallEvery(kBubblesFirst, kBubblesEvery, &FishingContent::ManageBubbleParticle);
}

// The lion may already be gone when this runs, and then there is nothing to unhook.
void FishingContent::OnDeactivate() {
  if (!SpineLion) return;
  SpineLion->started.Remove(this);
  SpineLion->completed.Remove(this);
  SpineLion->cued.Remove(this);
}

void FishingContent::PlayLion(const std::string& animation, bool loop) {
  if (SpineLion) SpineLion->ClearAndPlay(animation, loop);
}

void FishingContent::PlayLoopAnimation() { PlayLion(kReeling, Skeleton::kLoop); }

// The clip is taken by value, so the routine still owns it after the wait; a reference could
// outlive its caller's clip. The sound setting is read before the wait, so switching sound off
// during it does not stop the clip. A delay of 0 plays without giving up the frame.
Routine FishingContent::PlayClip(AudioClip clip, float delay) {
  if (!clip || !ChildSettings::SoundIsOn()) co_return;
  Log("FishMode Content PlayClip:{}", clip.Name());
  if (delay != 0) co_await Seconds(delay);
  AudioPlayer::PlayOneShotAudio(SpineLion->Self().Get<AudioSource>(), clip);
}

void FishingContent::LionAnimationsStartCallbacks(const std::string& animation) {
  const Ref<FishingMode> screen = FishingMode::Instance;
  if (animation == kCaught && screen) {
    // The upper end is excluded, hence the + 1: Fish_Happy_1 to Fish_Happy_6.
    const std::string happy = "Fish_Happy_" + std::to_string(Random::Range(1, kHappySounds + 1));
    Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle(happy), 0.f);
  }
  if (!AudioRopeLoop || !ChildSettings::SoundIsOn()) return;
  const bool reeling = animation == kReeling;
  // Every animation that starts passes here, so the rope sound goes off as soon as anything but
  // reeling begins.
  AudioRopeLoop->SetEnabled(reeling);
  // A loop that is already sounding is not started over.
  if (reeling && !AudioRopeLoop->IsPlaying()) AudioRopeLoop->Play();
}

// The screen's idle cycle takes the rest.
void FishingContent::LionAnimationsCompleteCallbacks(const std::string& animation) {
  // None of the animations played from here is itself waited for in this method, so the chain ends
  // after one step and the idle cycle, reset each time, goes on from there.
  if (animation == kCaught) {
    PlayLion(Coin("Fish/Tv_N_Right", "Common/Tv_N_Yes"));
    FishingMode::Instance->ResetLionIdle();
    return;
  }
  if (std::find(std::begin(kAfterSpecial), std::end(kAfterSpecial), animation) != std::end(kAfterSpecial)) {
    PlayLion(Coin("Common/Tv_N_Laugh", "Common/Tv_N_Idle"));
    FishingMode::Instance->ResetLionIdle();
  }
}

void FishingContent::LionAnimationsEventCallbacks(const std::string& event, const std::string&) {
  if (event == "BigFish_Push") {
    if (const Ref<Animator> animator = SpineLion->Self().Get<Animator>()) animator->SetTrigger("push");
    BoatPushAnim();
  }
  // An event's name is also its clip's name, so the whale's push sounds through here as well.
  if (const Ref<FishingMode> screen = FishingMode::Instance)
    Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle(event), 0.f);
}

// Pushes the lion right unless an unmirrored fish is level with it or to its left. With
// BoatPosition.x at 100 such a fish gives 80; any other, or no fish, gives 120. A mirrored fish
// has a negative scale and skips the comparison.
void FishingContent::BoatPushAnim() {
  Log("==>boat Push Animation");
  // Measured from BoatPosition and not from where the lion stands, so a push during another does
  // not add its distance to the first.
  float target = BoatPosition.x + kPushDistance;
  if (currentClickedobject && currentClickedobject->scale.x >= 0) {
    const Vec2 fish = currentClickedobject->WorldPosition();
    const Vec2 lion = SpineLion->Self().WorldPosition();
    Log("({}, {})::({}, {})", fish.x, fish.y, lion.x, lion.y);
    if (fish.x <= lion.x) target = BoatPosition.x - kPushDistance;
  }
  tween::MoveX(SpineLion->Self(), target, kPushSeconds);
}

// Shows at most one bubble at a time. Each round hides them all, shuffles the list itself and
// shows the new first, so the same one may come twice running. If the first entry is empty, none
// shows until the next round.
void FishingContent::ManageBubbleParticle() {
  if (lstBubbles.empty()) return;
  for (const Ref<Object>& bubble : lstBubbles) {
    if (bubble) bubble->SetActive(false);
  }
  Random::Shuffle(lstBubbles);
  if (lstBubbles.front()) lstBubbles.front()->SetActive(true);
}

}  // namespace tovin
