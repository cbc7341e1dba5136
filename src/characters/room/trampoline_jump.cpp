/*
 * Runs three things side by side from InitLionAndTrampolineAnim: the lion's jump animation, the
 * slide from trampoline to trampoline, and a timer. The timer's OnAnimComplete deactivates this
 * object, and OnDeactivate then returns the lion to LionHost, so hiding the object early cleans up
 * in the same way. While lion_ is set, further starts are ignored.
 */
#include "characters/room/trampoline_jump.h"

#include "app/settings/child_settings.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"

namespace tovin {
namespace {

constexpr const char* kJump = "Intro/Tv_Trampoline_Jump";
constexpr float kStuntSeconds = 9;
constexpr float kFirstHopSeconds = 0.7f;
constexpr float kHopSeconds = 0.9f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kVoiceDelay = 0.2f;
constexpr int kLionOrder = 4;
// In world units.
constexpr float kRunUp = 5;
constexpr float kRunOut = 8;
constexpr float kBedHeight = 0.9f;

}  // namespace

TOVIN_COMPONENT(TrampolineJump);

void TrampolineJump::Describe(Schema& schema) {
  schema.Field("trampolines", &TrampolineJump::trampolines_)
      .Field("_audio_src", &TrampolineJump::_audio_src)
      .Field("audio_clip_bg", &TrampolineJump::audio_clip_bg)
      .Field("_trampolineJump", &TrampolineJump::_trampolineJump)
      .Field("_tovinJump", &TrampolineJump::_tovinJump)
      .Handler("InitLionAndTrampolineAnim", &TrampolineJump::InitLionAndTrampolineAnim)
      .Handler("ResetTrampolineAnimation", &TrampolineJump::ResetTrampolineAnimation);
}

void TrampolineJump::InitLionAndTrampolineAnim() {
  if (lion_) return;
  Self().SetActive(true);
  lion_ = LionHost::Instance->_TovinMain();
  PlaceLion();
  // The jump's own cues trigger the voices, so the listener has to be in place before the clip
  // plays.
  lion_->cued.Add(this, &TrampolineJump::OnLionEvent);
  lion_->ClearAndPlay(kJump);
  Play(audio_clip_bg);
  CallAfter(kStuntSeconds, &TrampolineJump::OnAnimComplete);
  Start(&TrampolineJump::StartMoveAnimation);
}

void TrampolineJump::ResetTrampolineAnimation() {
  if (lion_) tween::Kill(lion_);
}

void TrampolineJump::PlaceLion() {
  Object& lion = lion_->Self();
  const Vec2 first = trampolines_.front()->Self().WorldPosition();
  // The local position is kept here, so the world position must be set afterwards.
  lion.SetParent(Self(), Keep::Local);
  // Starts him 5 units to the right of the first trampoline, which must exist.
  lion.SetWorldPosition({first.x + kRunUp, first.y + (first.y < 0 ? kBedHeight : -kBedHeight)});
  lion.scale = Vec2::All(1);
  lion.GetOrAdd<Canvas>().sorting.order = kLionOrder;
  lion.SetActive(true);
  lion_->SetEnabled(true);
}

Routine TrampolineJump::StartMoveAnimation() {
  float seconds = kFirstHopSeconds;
  float x = 0;
  for (const Ref<Skeleton>& trampoline : trampolines_) {
    x = trampoline->Self().WorldPosition().x;
    // Waits for him to land before the trampoline and its sound play. The first hop takes 0.7 s,
    // later ones 0.9 s.
    co_await tween::MoveWorldX(lion_, x, seconds).Ease(Ease::Linear);
    trampoline->Play("Trampoline_Jump");
    Play(Random::Pick(_trampolineJump));
    seconds = kHopSeconds;
    co_await Seconds(kBounceSeconds);
  }
  // Not awaited: he runs 8 units past the last trampoline while the routine ends.
  tween::MoveWorldX(lion_, x - kRunOut, seconds).Ease(Ease::Linear);
}

void TrampolineJump::OnLionEvent(const std::string&, const std::string& animation) {
  // Any cue of the jump brings a random voice 0.2 s later; cues of other animations are ignored.
  if (animation == kJump) CallAfter(kVoiceDelay, [this] { Play(Random::Pick(_tovinJump)); });
}

void TrampolineJump::Play(const AudioClip& clip) {
  if (ChildSettings::SoundIsOn()) _audio_src->PlayOneShot(clip);
}

void TrampolineJump::OnDeactivate() {
  CancelCalls();
  // The lion outlives the stunt, so a listener left on him would still call this object. Clearing
  // lion_ allows the next start.
  if (lion_) lion_->cued.Remove(this);
  lion_ = nullptr;
  LionHost::TakeLionBackFrom(Self());
}

}  // namespace tovin
