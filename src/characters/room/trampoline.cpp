/*
 * Borrows the lion from MainScreen_Tovin, moves him along a row of trampolines while his jump
 * animation plays, and gives him back on deactivation. The jump, the sideways movement and the 9 s
 * call run side by side from InitTovinAndTrempolineAnim, and only their durations keep them in
 * step. A set lion_ marks a stunt under way.
 */
#include "characters/room/trampoline.h"

#include "app/settings/constants.h"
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

TOVIN_COMPONENT(TrempolineJump);

void TrempolineJump::Describe(Schema& schema) {
  schema.Field("trampolines", &TrempolineJump::trampolines_)
      .Field("_audio_src", &TrempolineJump::_audio_src)
      .Field("audio_clip_bg", &TrempolineJump::audio_clip_bg)
      .Field("_trempolineJump", &TrempolineJump::_trempolineJump)
      .Field("_tovinJump", &TrempolineJump::_tovinJump)
      .Handler("InitTovinAndTrempolineAnim", &TrempolineJump::InitTovinAndTrempolineAnim)
      .Handler("ResetTrampolineAnimation", &TrempolineJump::ResetTrampolineAnimation);
}

void TrempolineJump::InitTovinAndTrempolineAnim() {
  if (lion_) return;
  Self().SetActive(true);
  lion_ = MainScreen_Tovin::Instance->_TovinMain();
  PlaceLion();
  // Listens before the jump starts, so that none of its cues is missed.
  lion_->cued.Add(this, &TrempolineJump::OnLionEvent);
  lion_->ClearAndPlay(kJump);
  Play(audio_clip_bg);
  CallAfter(kStuntSeconds, &TrempolineJump::OnAnimComplete);
  Start(&TrempolineJump::StartMoveAnimation);
}

void TrempolineJump::ResetTrampolineAnimation() {
  // Stops only his sideways movement; he stays borrowed, and the 9 s call still stands.
  if (lion_) tween::Kill(lion_);
}

void TrempolineJump::PlaceLion() {
  Object& lion = lion_->Self();
  // Needs at least one trampoline, since front() on an empty list is undefined.
  const Vec2 first = trampolines_.front()->Self().WorldPosition();
  lion.SetParent(Self(), Keep::Local);
  // Set after SetParent, which keeps the local position and so may shift him in the world. A first
  // trampoline at height -2 puts him at -1.1, one at 2 puts him at 1.1.
  lion.SetWorldPosition({first.x + kRunUp, first.y + (first.y < 0 ? kBedHeight : -kBedHeight)});
  lion.scale = Vec2::All(1);
  lion.GetOrAdd<Canvas>().sorting.order = kLionOrder;
  lion.SetActive(true);
  lion_->SetEnabled(true);
}

// For n trampolines this takes about 0.7 + 1.1n seconds, run-out included: 4 s for three. Seven
// take 8.4 s and still fit into kStuntSeconds; eight would not.
Routine TrempolineJump::StartMoveAnimation() {
  float seconds = kFirstHopSeconds;
  float x = 0;
  for (const Ref<Skeleton>& trampoline : trampolines_) {
    x = trampoline->Self().WorldPosition().x;
    co_await tween::MoveWorldX(lion_, x, seconds).Ease(Ease::Linear);
    trampoline->Play("Trampoline_Jump");
    Play(Random::Pick(_trempolineJump));
    seconds = kHopSeconds;
    co_await Seconds(kBounceSeconds);
  }
  tween::MoveWorldX(lion_, x - kRunOut, seconds).Ease(Ease::Linear);
}

void TrempolineJump::OnLionEvent(const std::string&, const std::string& animation) {
  if (animation == kJump) CallAfter(kVoiceDelay, [this] { Play(Random::Pick(_tovinJump)); });
}

void TrempolineJump::Play(const AudioClip& clip) {
  if (Constants::SoundIsOn()) _audio_src->PlayOneShot(clip);
}

void TrempolineJump::OnDeactivate() {
  // Drops the 9 s call and any waiting voice, which could otherwise fall into a later stunt.
  CancelCalls();
  if (lion_) lion_->cued.Remove(this);
  lion_ = nullptr;
  MainScreen_Tovin::TakeLionBackFrom(Self());
}

}  // namespace tovin
