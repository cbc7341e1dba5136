/*
 * Plays the balloon reward from the lion's entrance to the handover at the end. The base class
 * reaches it through Show, which returns StartAnimation; that routine brings the lion in and sets
 * the idle movement, the rise and the idle timer going. Taps through RewardBalloon and the
 * automatic popping meet in RightBalloonPop, which keeps the pop count and the idle counter. When
 * the count reaches the number of balloons, OnCloseClick clears the lion's part and hands back.
 */
#include "rewards/balloons/balloon_pop_reward.h"

#include "app/audio/bg_music_controller.h"
#include "characters/lion/shared_lion.h"
#include "characters/lion/transition_lion.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "home/flow/lion_host.h"

namespace tovin {
namespace {

constexpr const char* kPicture = "imgBalloon";
constexpr float kRiseSeconds = 4;
constexpr float kBubbleSoundDelay = 4.8f;
constexpr float kBubbleBurstDelay = 4.9f;
// A pop sets the count of ticks back, so ten must pass in a row without one.
constexpr int kPatientTicks = 10;
constexpr float kAutoPopGap = 0.2f;

bool MakesLionLook(int pop) { return pop == 4 || pop == 10; }
LionHost& Host() { return *LionHost::Instance; }

}  // namespace

TOVIN_COMPONENT(BalloonPopReward);

void BalloonPopReward::Describe(Schema& schema) {
  schema.Field("BalloonParent", &BalloonPopReward::BalloonParent)
      .Field("correctParticle", &BalloonPopReward::correctParticle)
      .Field("lstPopSounds", &BalloonPopReward::lstPopSounds)
      .Handler("OnCloseClick", &BalloonPopReward::OnCloseClick)
      .Handler("closeAfterDelay", &BalloonPopReward::OnCloseClick);
}

void BalloonPopReward::OnFirstFrame() {
  RewardScreen::OnFirstFrame();
  for (const Ref<Object>& balloon : BalloonParent->Children()) tween::Scale(balloon->At(kPicture), 1, 0.5f);
  // The lion's bubble has its own sound and burst, timed from this event and not from any pop of a
  // balloon.
  SharedLion::BubbleStarted().Add(this, &BalloonPopReward::PlayDefaultBalloonSound);
}

// The calls are cancelled before the lion is given back, so that a delayed burst can't still be
// shown on it.
void BalloonPopReward::OnDeactivate() {
  RewardScreen::OnDeactivate();
  CancelCalls();
  LionHost::TakeLionBackFrom(Self());
  LeaveLionRoom();
}

Routine BalloonPopReward::StartAnimation() {
  if (!IsInLionRoom()) co_await Seconds(1);
  // The lion has to be set up in this screen's board before the Play call below gives it its
  // animation.
  Host().OnInitCharacterInSpecificScreen_Tovin(SharedLionUse::BalloonPop,
                                               Self().At("ModeGameplay/Main-Board"));
  Start(&BalloonPopReward::SetBalloonIdleAnimation);
  Host()._TovinMain().Play("Intro/Tv_Woow_Pop_Bubble");
  // The parent is moved, not the balloons, so they rise together and keep their places. The rise
  // begins slowly after half a second and ends at 4.5 s.
  tween::MoveY(BalloonParent, 0, kRiseSeconds).Delay(0.5f).Ease(Ease::InSine);
  CallEvery(2, 1, &BalloonPopReward::IdleTimerUpdate);
}

std::vector<Ref<Object>> BalloonPopReward::ShuffledBalloons() const {
  std::vector<Ref<Object>> balloons = BalloonParent->Children();
  // Shuffles a copy of the list; the order of the children in the scene stays as it is.
  Random::Shuffle(balloons);
  return balloons;
}

Routine BalloonPopReward::SetBalloonIdleAnimation() {
  co_await Seconds(0.5f);
  const std::vector<Ref<Object>> balloons = ShuffledBalloons();
  for (const Ref<Object>& balloon : balloons) {
    co_await Seconds(0.1f);
    balloon->Get<Animator>(kPicture)->SetEnabled(true);
  }
}

void BalloonPopReward::PlayDefaultBalloonSound() {
  // Borrows the clip that the next pop would play. The pop count isn't raised, so the bubble
  // doesn't use up a turn.
  PlayClip(NextPopSound(), kBubbleSoundDelay);
  CallAfter(kBubbleBurstDelay, &BalloonPopReward::SpawnCorrectParticle);
}

void BalloonPopReward::SpawnCorrectParticle() {
  ShowEffect(correctParticle, *SharedLion::Instance->BalloonPop);
}

void BalloonPopReward::IdleTimerUpdate() {
  if (++idleCounter < kPatientTicks) return;
  // Cancelled first, because ticks that went on during the automatic popping could start a second
  // round of it.
  CancelCall(&BalloonPopReward::IdleTimerUpdate);
  Start(AutoPopAllBalloons());
}

Routine BalloonPopReward::AutoPopAllBalloons() {
  const std::vector<Ref<Object>> balloons = ShuffledBalloons();
  for (const Ref<Object>& balloon : balloons) {
    // The wait comes before each pop, so a full set of twelve takes about 12 * 0.2 = 2.4 s, and
    // the child can still tap in between.
    co_await Seconds(kAutoPopGap);
    RightBalloonPop(*balloon, true);
  }
}

void BalloonPopReward::RightBalloonPop(Object& balloon, bool isAuto) {
  Object& picture = balloon.At(kPicture);
  // A balloon whose picture is hidden has been popped already. Leaving here keeps
  // poppedBalloonsCount at one per balloon, which the test for the end relies on.
  if (!picture.IsActiveSelf()) return;
  picture.SetActive(false);
  balloon.Get<Button>()->SetEnabled(false);
  // On the shared effects channel: the last pops would die with this screen, and the twelfth, which closes
  // it, would never start.
  BgMusicController::playAudio(NextPopSound(), SoundType::_SFX);
  ShowEffect(correctParticle, balloon);
  idleCounter = 0;
  ++poppedBalloonsCount;
  // Automatic pops raise the count but never turn the lion's head, so a look needs the fourth or
  // tenth pop to be a tap.
  if (!isAuto && MakesLionLook(poppedBalloonsCount)) Host()._TovinMain().ClearAndPlay("Intro/Tv_Look_Bubble");
  // Works because a pop only hides the picture and the balloon itself remains a child, which keeps
  // the total constant.
  if (poppedBalloonsCount == BalloonParent->ChildCount()) OnCloseClick();
}

// Reached from the last pop and also by name, through either of the two handlers in Describe, so
// it can come while balloons are still up.
void BalloonPopReward::OnCloseClick() {
  if (!IsInLionRoom() && TransitionLion::instance) TransitionLion::instance->SetCanvasEnabled(true);
  // A burst that is still playing would otherwise go on in the lion's next show.
  SharedLion::Instance->BalloonPop->DestroyChildren();
  Host().BoneRoot().SetActive(false);
  Host().DisableTovin();
  HandBack();
}

// A balloon of the reward above: it hands the reward its touch, and clears its own burst.
TOVIN_COMPONENT(RewardBalloon);

void RewardBalloon::Describe(Schema& schema) {
  schema.Field("blastParticle", &RewardBalloon::blastParticle)
      .Handler("OnPointerDown", &RewardBalloon::OnPointerDown)
      .Handler("OnBurstShown", &RewardBalloon::OnBurstShown);
}

void RewardBalloon::OnPointerDown() {
  if (const auto screen = Self().GetInParents<BalloonPopReward>()) screen->RightBalloonPop(Self(), false);
}

// Hides the balloon's picture at once and destroys the burst a second later, so the particles can
// finish.
void RewardBalloon::OnBurstShown() {
  if (const Ref<Image> picture = Self().Get<Image>("Image")) picture->SetEnabled(false);
  CallAfter(1, [this] { Destroy(blastParticle); });
}

void RewardBalloon::OnDeactivate() { tween::Kill(Self()); }

}  // namespace tovin
