/*
 * Runs a reward in which balloons rise and are popped, while the shared lion is on the screen and
 * blows a bubble. StartAnimation borrows the lion, then starts the balloons' idle movement, their
 * rise and the idle timer. A touch goes from BalloonExplosionCC up to RightBalloonPop, which
 * AutoPopAllBalloons also calls once the child has stopped popping. The last pop leads to
 * OnCloseClick, which puts the lion away and hands control back; OnDeactivate then cancels what is
 * still pending.
 */
#include "rewards/balloons/balloon_pop.h"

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
// Both delays count from the start of the lion's bubble, so the sound comes 0.1 s ahead of the
// burst.
constexpr float kBubbleSoundDelay = 4.8f;
constexpr float kBubbleBurstDelay = 4.9f;
constexpr int kPatientTicks = 10;
constexpr float kAutoPopGap = 0.2f;

// Compared with the count after the pop has been added, so these are the fourth and the tenth
// balloon.
bool MakesLionLook(int pop) { return pop == 4 || pop == 10; }
LionHost& Host() { return *LionHost::Instance; }

}  // namespace

TOVIN_COMPONENT(TovinBalloonPopScreen);

void TovinBalloonPopScreen::Describe(Schema& schema) {
  schema.Field("BalloonParent", &TovinBalloonPopScreen::BalloonParent)
      .Field("correctParticle", &TovinBalloonPopScreen::correctParticle)
      .Field("lstPopSounds", &TovinBalloonPopScreen::lstPopSounds)
      .Handler("OnCloseClick", &TovinBalloonPopScreen::OnCloseClick)
      .Handler("closeAfterDelay", &TovinBalloonPopScreen::OnCloseClick);
}

void TovinBalloonPopScreen::OnFirstFrame() {
  RewardScreen::OnFirstFrame();
  for (const Ref<Object>& balloon : BalloonParent->Children()) tween::Scale(balloon->At(kPicture), 1, 0.5f);
  SharedLion::OnBubbleStarted.Add(this, &TovinBalloonPopScreen::PlayDefaultBalloonSound);
}

void TovinBalloonPopScreen::OnDeactivate() {
  RewardScreen::OnDeactivate();
  // Stops the idle timer and a bubble burst that is still waiting, so neither is called on a
  // screen that has gone.
  CancelCalls();
  LionHost::TakeLionBackFrom(Self());
  LeaveLionRoom();
}

Routine TovinBalloonPopScreen::StartAnimation() {
  // Outside the lion room the lion is fetched only after a second; inside it the show starts at
  // once.
  if (!IsInLionRoom()) co_await Seconds(1);
  Host().OnInitCharacterInSpecificScreen_Tovin(SharedLionUse::BalloonPop,
                                               Self().At("ModeGameplay/Main-Board"));
  Start(&TovinBalloonPopScreen::SetBalloonIdleAnimation);
  Host()._TovinMain().Play("Intro/Tv_Woow_Pop_Bubble");
  tween::MoveY(BalloonParent, 0, kRiseSeconds).Delay(0.5f).Ease(Ease::InSine);
  CallEvery(2, 1, &TovinBalloonPopScreen::IdleTimerUpdate);
}

std::vector<Ref<Object>> TovinBalloonPopScreen::ShuffledBalloons() const {
  std::vector<Ref<Object>> balloons = BalloonParent->Children();
  Random::Shuffle(balloons);
  return balloons;
}

// Starts the balloons one by one in random order, so that they don't sway in step. With twelve of
// them the last begins about 0.5 + 12 * 0.1 = 1.7 s in.
Routine TovinBalloonPopScreen::SetBalloonIdleAnimation() {
  co_await Seconds(0.5f);
  const std::vector<Ref<Object>> balloons = ShuffledBalloons();
  for (const Ref<Object>& balloon : balloons) {
    co_await Seconds(0.1f);
    balloon->Get<Animator>(kPicture)->SetEnabled(true);
  }
}

void TovinBalloonPopScreen::PlayDefaultBalloonSound() {
  PlayClip(NextPopSound(), kBubbleSoundDelay);
  CallAfter(kBubbleBurstDelay, &TovinBalloonPopScreen::SpawnCorrectParticle);
}

void TovinBalloonPopScreen::SpawnCorrectParticle() {
  ShowEffect(correctParticle, *SharedLion::Instance->BalloonPop);
}

// Counts ticks since the last pop, as RightBalloonPop sets the counter back to zero. The tenth
// tick without a pop cancels the timer before the automatic popping starts, so that routine is
// started just once.
void TovinBalloonPopScreen::IdleTimerUpdate() {
  if (++idleCounter < kPatientTicks) return;
  CancelCall(&TovinBalloonPopScreen::IdleTimerUpdate);
  Start(AutoPopAllBalloons());
}

Routine TovinBalloonPopScreen::AutoPopAllBalloons() {
  // The list is fixed before the first wait and still holds balloons popped by hand.
  // RightBalloonPop skips those, though each takes its 0.2 s gap.
  const std::vector<Ref<Object>> balloons = ShuffledBalloons();
  for (const Ref<Object>& balloon : balloons) {
    co_await Seconds(kAutoPopGap);
    RightBalloonPop(*balloon, true);
  }
}

void TovinBalloonPopScreen::RightBalloonPop(Object& balloon, bool isAuto) {
  Object& picture = balloon.At(kPicture);
  // The picture's active flag doubles as the mark of a popped balloon. Without this test a balloon
  // reached by both a tap and the automatic popping would count twice, and the screen would close
  // with one still up.
  if (!picture.IsActiveSelf()) return;
  picture.SetActive(false);
  balloon.Get<Button>()->SetEnabled(false);
  // On the shared effects channel: the last pops would die with this screen, and the twelfth, which closes
  // it, would never start.
  BgMusicController::playAudio(NextPopSound(), SoundType::_SFX);
  ShowEffect(correctParticle, balloon);
  idleCounter = 0;
  ++popedBalloonsCount;
  // The lion looks only at taps; if the fourth pop is an automatic one, that look is left out.
  if (!isAuto && MakesLionLook(popedBalloonsCount)) Host()._TovinMain().ClearAndPlay("Intro/Tv_Look_Bubble");
  // Popped balloons must stay children of BalloonParent. If they were removed, the child count
  // would fall as the pops rise, and of twelve balloons the sixth pop would already end the show.
  if (popedBalloonsCount == BalloonParent->ChildCount()) OnCloseClick();
}

void TovinBalloonPopScreen::OnCloseClick() {
  // Outside the lion room the transition lion's canvas is switched on again here; the instance may
  // be absent.
  if (!IsInLionRoom() && TransitionLion::instance) TransitionLion::instance->SetCanvasEnabled(true);
  // A burst that is still playing would otherwise go on in the lion's next show.
  SharedLion::Instance->BalloonPop->DestroyChildren();
  Host().BoneRoot().SetActive(false);
  Host().DisableTovin();
  HandBack();
}

TOVIN_COMPONENT(BalloonExplosionCC);

void BalloonExplosionCC::Describe(Schema& schema) {
  schema.Field("blastParticle", &BalloonExplosionCC::blastParticle)
      .Handler("OnPointerDown", &BalloonExplosionCC::OnPointerDown)
      .Handler("correntBlastParticleShow", &BalloonExplosionCC::correntBlastParticleShow);
}

void BalloonExplosionCC::OnPointerDown() {
  // The screen is looked up among the parents on each touch, and a balloon without one above it
  // ignores the touch.
  if (const auto screen = Self().GetInParents<TovinBalloonPopScreen>())
    screen->RightBalloonPop(Self(), false);
}

void BalloonExplosionCC::correntBlastParticleShow() {
  if (const Ref<Image> picture = Self().Get<Image>("Image")) picture->SetEnabled(false);
  // The blast object outlives the hidden picture by a second, which leaves its particles time to
  // play.
  CallAfter(1, [this] { Destroy(blastParticle); });
}

void BalloonExplosionCC::OnDeactivate() { tween::Kill(Self()); }

}  // namespace tovin
