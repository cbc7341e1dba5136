/*
 * Runs the bath from climbing in to landing beside the tub. Enter seats the character and restarts
 * the water layers; OnCompleted counts the splash loops in AnimCounter and then calls FinishBath,
 * whose jump leads back to OnCompleted for the handover. Alongside this, OnCue answers the splash
 * event in the animation by throwing one pair of ball containers and drawing a sound from the
 * bather's bag.
 */
#include "garden/toys/bath_tub_activity.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

// Anchored position of the bather under this toy, set on entry.
constexpr Vec2 kSeat = {175, -30};
// Sorting order while in the tub; _tovinSortingOrder, 16 by default, replaces it at the top of the
// jump out.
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
// Compared exactly in OnCue, so the space after "Bath" must stay.
constexpr std::string_view kSplash = "Bath _tub_Ball_Animation2";

// Starts a layer's frame animation afresh.
void Restart(const Ref<Object>& layer) {
  if (!layer) return;
  // The animator is enabled while the layer is off, so one that had been disabled is ready by the
  // time the layer shows again.
  layer->SetActive(false);
  if (const Ref<Animator> animator = layer->Get<Animator>()) animator->SetEnabled(true);
  layer->SetActive(true);
}

void Throw(const Ref<Object>& container) {
  if (!container) return;
  // The container is switched on before its trigger is set, since it may still be inactive at its
  // first throw.
  container->SetActive(true);
  if (const Ref<Animator> animator = container->Get<Animator>()) animator->SetTrigger(kThrow);
}

}  // namespace

TOVIN_COMPONENT(BathTubActivity);
TOVIN_COMPONENT_FORMERLY(BathTubActivity, BathTubeActivity);

void BathTubActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("Layer3Animator", &BathTubActivity::Layer3Animator)
      .Field("layer5Animator", &BathTubActivity::layer5Animator)
      .Field("layer6Aniamtor", &BathTubActivity::layer6Animator)  // As the published pack spells it.
      .Field("BallContainerLeft", &BathTubActivity::BallContainerLeft)
      .Field("BallContainerLeft1", &BathTubActivity::BallContainerLeft1)
      .Field("BallContainerRight", &BathTubActivity::BallContainerRight)
      .Field("BallContainerRight1", &BathTubActivity::BallContainerRight1)
      .Field("_tovinSortingOrder", &BathTubActivity::_tovinSortingOrder);
}

std::span<const ChainLink> BathTubActivity::Chain() const { return routines::bath::kChain; }

// Needs a character that has a transform. The layers are optional, as Restart passes over an empty
// one.
void BathTubActivity::Enter(ICharacter& character) {
  SetCharacterOrder(kBathOrder);
  Object& bather = *character.CharacterTransform();
  bather.SetParent(Self());
  bather.anchoredPosition = kSeat;
  for (const Ref<Object>& layer : {Layer3Animator, layer5Animator, layer6Animator}) Restart(layer);
  PlayStep(routines::kHanging_R);
  Say("Tv_Bath_Tube_1time", "Px_Bath_Tube_1time");
}

bool BathTubActivity::OnCompleted(std::string_view finished) {
  namespace bath = routines::bath;
  if (Is(finished, bath::kBath)) {
    ++AnimCounter;
    PlayStep(bath::kLoop);
    return true;
  }
  if (Is(finished, bath::kLoop)) {
    // Counting from 0, the first splash makes the counter 1. Loop ends then find 1 and 2, each
    // playing the loop again, and the third finds 3 and finishes: three loops in all.
    if (AnimCounter <= kLastLoop) {
      ++AnimCounter;
      PlayStep(bath::kLoop);
    } else {
      FinishBath();
    }
    return true;
  }
  // The jump started by FinishBath ends here, as does a happy jump; both release the character.
  if (Is(finished, routines::kJumpToIdle) || Is(finished, routines::kHappyJumping)) {
    ExitState();
    HandBack();
    return true;
  }
  return false;
}

// Out of the tub: the balls fly once more, and the character rises over the rim and lands beside it.
void BathTubActivity::FinishBath() {
  // Reset for the next bather, who would otherwise get fewer loops.
  AnimCounter = 0;
  PlayStep(routines::kJumpToIdle);
  Say("Tovin_Jump", {}, kJumpSoundDelay);
  // All three layers go off before any comes back on, so they start again together. Unlike
  // Restart, this leaves the animators' enabled state alone.
  for (const Ref<Object>& layer : {Layer3Animator, layer5Animator, layer6Animator}) {
    if (layer) layer->SetActive(false);
  }
  for (const Ref<Object>& layer : {layer6Animator, layer5Animator, Layer3Animator}) {
    if (layer) layer->SetActive(true);
  }
  ThrowBalls();
  // Worked out before the tweens and captured by value, so the landing spot comes from where the
  // jump began.
  const float landX = JumpOffX(CharacterObject().anchoredPosition.x);
  // Two tweens in sequence: up to y 20 in 0.3 seconds, then across and down to landX and y -90 in
  // 0.5. The sorting order changes between them, at the highest point.
  Hold(tween::MoveY(CharacterObject(), kRiseY, kRiseSeconds).Ease(LineareaseType).Then(this, [this, landX] {
    // The character may have been handed back during the rise; then there is nothing left to move.
    if (!_character) return;
    SetCharacterOrder(_tovinSortingOrder);
    Hold(tween::Move(CharacterObject(), {landX, kLandY}, kLandSeconds).Ease(LineareaseType));
  }));
}

// Triggers both pairs at once, where a splash uses one pair. It does not switch containers on,
// unlike Throw.
void BathTubActivity::ThrowBalls() const {
  for (const Ref<Object>& container :
       {BallContainerLeft, BallContainerRight, BallContainerLeft1, BallContainerRight1}) {
    if (!container) continue;
    if (const Ref<Animator> animator = container->Get<Animator>()) animator->SetTrigger(kThrow);
  }
}

void BathTubActivity::OnCue(std::string_view event) {
  if (event != kSplash) return;
  // The first splash uses Left1 and Right1, the second Left and Right, and so on. The flag is not
  // reset between baths, so after an odd number of splashes the next bath begins with the other
  // pair.
  if (isFIRST) {
    SetBallAnimation(BallContainerLeft1, BallContainerRight1);
  } else {
    SetBallAnimation(BallContainerLeft, BallContainerRight);
  }
  isFIRST = !isFIRST;
  if (GardenSoundBoard::Instance) {
    // The request name settles the source here, because both bag rows have a fixed route, Lion or
    // Rabbit. That is why the same character can be passed for either bather.
    GardenSoundBoard::Instance->SetRandomAudioFromList(IsLion() ? "BathTubActivity" : "Px_BathTubSounds", 0,
                                                       CharacterName::Tovin);
  }
}

void BathTubActivity::SetBallAnimation(Ref<Object> left, Ref<Object> right) {
  Throw(left);
  // This layer stays active and is sent straight to its ball state, whereas the other two are
  // switched off and on to start over.
  if (layer6Animator) {
    if (const Ref<Animator> animator = layer6Animator->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play(kBallsState);
    }
  }
  Restart(Layer3Animator);
  Restart(layer5Animator);
  Throw(right);
}

}  // namespace tovin
