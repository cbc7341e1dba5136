/*
 * Carries a reward screen from its entry show to the return to the game. BeginShow starts the
 * subclass's Show once, the helpers serve sounds, effects and the next button meanwhile, and
 * HandBack passes control to RewardRotation. The back key is off from the first frame until the
 * screen is deactivated.
 */
#include "rewards/reward_screen.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "home/flow/lion_host.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr const char* kNextButton = "panel_Next/btnNext";
constexpr float kNextRaisedY = 160;
constexpr float kNextRiseDelay = 1.2f;
constexpr float kNextRiseSeconds = 0.7f;
constexpr float kPulsePause = 2;

struct PulseStep {
  float scale;
  float seconds;
};
// One beat takes 1.7 seconds and ends at scale 1, so the loop starts over without a jump.
constexpr PulseStep kPulse[] = {{1.25f, 0.25f}, {1, 0.25f}, {1.15f, 0.35f}, {1, 0.85f}};

}  // namespace

void RewardScreen::BeginShow(const Ref<Object>& screen) {
  const Ref<RewardScreen> reward = screen ? screen->Get<RewardScreen>() : nullptr;
  if (reward && !std::exchange(reward->begun_, true)) reward->Start(reward->Show());
}

void RewardScreen::PlayClip(const AudioClip& clip, float delay) {
  if (!ChildSettings::SoundIsOn()) return;
  // The delayed call comes back with no delay and checks the setting again, so a sound switched
  // off in the meantime stays silent.
  if (delay > 0) return CallAfter(delay, [this, clip] { PlayClip(clip); });
  Self().GetOrAdd<AudioSource>().PlayOneShot(clip);
}

Object& RewardScreen::ShowEffect(const Template& effect, Object& parent, Vec2 position) {
  Object& shown = *effect.Instantiate(parent);
  shown.anchoredPosition = position;
  return shown;
}

bool RewardScreen::IsInLionRoom() { return LionHost::Instance && LionHost::Instance->isFromDemoScreen; }

void RewardScreen::LeaveLionRoom() {
  // A screen whose show has not begun is kept, so hiding it before then does not destroy it.
  if (begun_ && IsInLionRoom()) Self().Destroy();
}

void RewardScreen::OnFirstFrame() {
  StackManager::Push(Self());
  StackManager::AllowBackKey(false);
}

void RewardScreen::OnDeactivate() { StackManager::AllowBackKey(true); }

void RewardScreen::ShowNextButton() {
  Object& button = Self().At(kNextButton);
  // Ends an earlier rise or pulse, which would otherwise compete with the new ones for the same
  // button.
  tween::Kill(button);
  button.SetActive(true);
  tween::MoveLocalY(button, kNextRaisedY, kNextRiseSeconds).Delay(kNextRiseDelay).Ease(Ease::Linear).Snap();
  KeyboardMode::Focus(button);
  // The rise is over after 1.9 seconds (1.2 + 0.7), just before the first beat at 2.
  const Tween pulse = tween::Sequence(button).AppendWait(kPulsePause);
  for (const PulseStep& step : kPulse) pulse.Append(tween::Scale(button, step.scale, step.seconds));
  pulse.Loops();
}

void RewardScreen::HideNextButton() {
  Object& button = Self().At(kNextButton);
  tween::Kill(button);
  button.SetActive(false);
}

void RewardScreen::HandBack() {
  // The flag is set even when there is no rotation to return to, so a later call does nothing
  // either.
  if (std::exchange(handedBack_, true) || !RewardRotation::Instance) return;
  KeyboardMode::ResetHighlightImageProperties();
  RewardRotation::Instance->OnCloseButtonPressed();
}

}  // namespace tovin
