/*
 * Runs a bath as a chain of animation steps: Enter seats the character in the tub, OnCompleted
 * counts the bathing loops, and FinishBath sends it out in two tweened moves. Splash cues from the
 * animation arrive separately through OnCue, which restarts the water layers and throws one of two
 * pairs of ball containers in turn. AnimCounter carries the loop count between completions and
 * goes back to 0 when the bath finishes. The character is handed back when the jump step
 * completes, not when the tweens end.
 */
#include "garden/toys/bath_tube_activity.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "garden/sound/audio_control_new_cc.h"
#include "garden/toys/toys_a_routines.h"

namespace tovin {

namespace {

constexpr Vec2 kSeat = {175, -30};
constexpr int kBathOrder = 10;
// The loop plays until the counter, raised once by the first splash, has passed this.
constexpr int kLastLoop = 2;
constexpr float kJumpSoundDelay = 0.2f;
constexpr float kRiseY = 20;
constexpr float kRiseSeconds = 0.3f;
constexpr float kLandY = -90;
constexpr float kLandSeconds = 0.5f;
constexpr const char* kThrow = "balloonThrow";
constexpr const char* kBallsState = "BallsMovingInside";
constexpr std::string_view kSplash = "Bath _tub_Ball_Animation2";

// Starts a layer's frame animation afresh.
void Restart(const Ref<Object>& layer) {
  if (!layer) return;
  // The animator is enabled while the layer is off, so it is already running when the layer comes
  // back on.
  layer->SetActive(false);
  if (const Ref<Animator> animator = layer->Get<Animator>()) animator->SetEnabled(true);
  layer->SetActive(true);
}

void Throw(const Ref<Object>& container) {
  if (!container) return;
  container->SetActive(true);
  if (const Ref<Animator> animator = container->Get<Animator>()) animator->SetTrigger(kThrow);
}

}  // namespace

TOVIN_COMPONENT(BathTubeActivity);

void BathTubeActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("Layer3Animator", &BathTubeActivity::Layer3Animator)
      .Field("layer5Animator", &BathTubeActivity::layer5Animator)
      .Field("layer6Aniamtor", &BathTubeActivity::layer6Aniamtor)
      .Field("BallContainerLeft", &BathTubeActivity::BallContainerLeft)
      .Field("BallContainerLeft1", &BathTubeActivity::BallContainerLeft1)
      .Field("BallContainerRight", &BathTubeActivity::BallContainerRight)
      .Field("BallContainerRight1", &BathTubeActivity::BallContainerRight1)
      .Field("_tovinSortingOrder", &BathTubeActivity::_tovinSortingOrder);
}

std::span<const ChainLink> BathTubeActivity::Chain() const { return routines::bath::kChain; }

void BathTubeActivity::Enter(ICharacter& character) {
  SetCharacterOrder(kBathOrder);
  Object& bather = *character.CharacterTransform();
  // The tub becomes the parent before kSeat is set, since the seat is an offset within the tub.
  bather.SetParent(Self());
  bather.anchoredPosition = kSeat;
  for (const Ref<Object>& layer : {Layer3Animator, layer5Animator, layer6Aniamtor}) Restart(layer);
  PlayStep(routines::kHanging_R);
  Say("Tv_Bath_Tube_1time", "Px_Bath_Tube_1time");
}

bool BathTubeActivity::OnCompleted(std::string_view finished) {
  namespace bath = routines::bath;
  if (Is(finished, bath::kBath)) {
    ++AnimCounter;
    PlayStep(bath::kLoop);
    return true;
  }
  if (Is(finished, bath::kLoop)) {
    // Counting from 0, the end of kBath makes the counter 1 and starts the first loop. Loop ends
    // that find 1 and 2 start another; the one that finds 3 finishes the bath, so the loop plays
    // three times.
    if (AnimCounter <= kLastLoop) {
      ++AnimCounter;
      PlayStep(bath::kLoop);
    } else {
      FinishBath();
    }
    return true;
  }
  if (Is(finished, routines::kJumpToIdle) || Is(finished, routines::kHappyJumping)) {
    ExitState();
    HandBack();
    return true;
  }
  return false;
}

// Out of the tub: the balls fly once more, and the character rises over the rim and lands beside it.
void BathTubeActivity::FinishBath() {
  AnimCounter = 0;
  PlayStep(routines::kJumpToIdle);
  Say("Tovin_Jump", {}, kJumpSoundDelay);
  // The three layers are switched off together before the first comes back on, and they return in
  // the reverse order.
  for (const Ref<Object>& layer : {Layer3Animator, layer5Animator, layer6Aniamtor}) {
    if (layer) layer->SetActive(false);
  }
  for (const Ref<Object>& layer : {layer6Aniamtor, layer5Animator, Layer3Animator}) {
    if (layer) layer->SetActive(true);
  }
  ThrowBalls();
  const float landX = JumpOffX(CharacterObject().anchoredPosition.x);
  // From the seat at y -30 the character rises to 20 in 0.3 s, then drops to -90 in 0.5 s. It
  // keeps the tub's order during the rise and takes _tovinSortingOrder at the top. landX is worked
  // out before the rise and captured by value; the character may be gone when the callback runs,
  // hence the check.
  Hold(tween::MoveY(CharacterObject(), kRiseY, kRiseSeconds).Ease(LineareaseType).Then(this, [this, landX] {
    if (!_character) return;
    SetCharacterOrder(_tovinSortingOrder);
    Hold(tween::Move(CharacterObject(), {landX, kLandY}, kLandSeconds).Ease(LineareaseType));
  }));
}

// Unlike Throw, this triggers the four containers without activating them, so one that is hidden
// is not brought into view here.
void BathTubeActivity::ThrowBalls() const {
  for (const Ref<Object>& container :
       {BallContainerLeft, BallContainerRight, BallContainerLeft1, BallContainerRight1}) {
    if (!container) continue;
    if (const Ref<Animator> animator = container->Get<Animator>()) animator->SetTrigger(kThrow);
  }
}

void BathTubeActivity::OnCue(std::string_view event) {
  // The match is exact, including the space before the underscore in the event's name.
  if (event != kSplash) return;
  // The flag flips on each splash, so the pair thrown last time rests while the other one flies.
  if (isFIRST) {
    SetBallAnimation(BallContainerLeft1, BallContainerRight1);
  } else {
    SetBallAnimation(BallContainerLeft, BallContainerRight);
  }
  isFIRST = !isFIRST;
  if (AudioControlNewCC::Instance) {
    AudioControlNewCC::Instance->SetRandomAudioFromList(IsLion() ? "BathTubActivity" : "Px_BathTubSounds", 0,
                                                        CharacterName::Tovin);
  }
}

void BathTubeActivity::SetBallAnimation(Ref<Object> left, Ref<Object> right) {
  Throw(left);
  if (layer6Aniamtor) {
    // This layer is not switched off and on like the other two: its animator is sent straight to
    // the named state.
    if (const Ref<Animator> animator = layer6Aniamtor->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play(kBallsState);
    }
  }
  Restart(Layer3Animator);
  Restart(layer5Animator);
  Throw(right);
}

}  // namespace tovin
