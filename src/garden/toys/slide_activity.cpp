/*
 * Carries the character to the top with a tween, then through the sit, slide and stand-up
 * animations. Enter starts the climb and listens for a pick-up; SitDown hands over to OnCompleted,
 * which starts each animation along with the tween that moves the character. OnPickedUp covers the
 * climb, before the slide's animations play, and OnExit drops its listener.
 */
#include "garden/toys/slide_activity.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "garden/toys/ride_toy_routines.h"

namespace tovin {

namespace {

// On the platform at the top of the chute, from the slide's left edge and middle.
constexpr Vec2 kTopOfTheSlide = {195, 63};
// Coming down toward the garden, the friend grows from its size at the top to its full size at the foot.
constexpr float kAtTheFoot = 1;
constexpr float kClimbSeconds = 0.1f;
constexpr float kSlideSeconds = 0.53f;
constexpr float kStepOffSeconds = 0.1f;
constexpr int kLandedOrder = 17;

}  // namespace

TOVIN_COMPONENT(SlideActivity);

void SlideActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("_sliderFront", &SlideActivity::_sliderFront)
      .Field("_slideAnimationEndPos", &SlideActivity::_slideAnimationEndPos)
      .Field("_slideAnimationEndPos2", &SlideActivity::_slideAnimationEndPos2);
}

// The rail draws with the slide until a slide begins.
void SlideActivity::OnCreate() {
  ToyActivity::OnCreate();
  SetFrontRailOwnOrder(false);
}

void SlideActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  Object& rider = *character.CharacterTransform();
  rider.SetParent(&Self());
  rider.scale = Vec2::All(_tovinActivityScale);
  if (const Ref<Skeleton> skeleton = character.CharacterSkeleton()) skeleton->Clear();
  SetFrontRailOwnOrder(true);
  character.SetCharacterBeginDragStatus().Add(this, &SlideActivity::OnPickedUp);
  // The tween is held so that an interruption kills it, and kept in climb_ so that OnPickedUp can
  // tell whether the climb is still running.
  climb_ = Hold(tween::Move(rider, kTopOfTheSlide, kClimbSeconds)
                    .Ease(Ease::Linear)
                    .Then(this, &SlideActivity::SitDown));
  Self().scale = Vec2::All(1);
}

void SlideActivity::SitDown() {
  if (IsActivityFree) return;
  // EnterState sets this status once Enter has returned, before the climb ends. A different one by
  // now means the character has gone on to something else, so the toy is freed without playing.
  if (Character().CurrentStatus() != Status::SlideActivity) return ExitState();
  PlayStep(routines::slide::kSitDown);
}

void SlideActivity::OnPickedUp() {
  // Once the slide's animations play, taking the character away interrupts them instead.
  if (IsActivityFree || !climb_.IsAlive()) return;
  climb_.Kill();
  ExitState();
}

bool SlideActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::slide::kSitDown)) {
    // Both tweens last 0.53 seconds, so the character reaches full size just as it reaches the
    // foot.
    Hold(tween::Move(CharacterObject(), _slideAnimationEndPos, kSlideSeconds).Ease(LineareaseType));
    Hold(tween::Scale(CharacterObject(), kAtTheFoot, kSlideSeconds).Ease(LineareaseType));
    PlayStep(routines::slide::kDown);
    SetSlideActivitySound();
  } else if (Is(finished, routines::slide::kDown)) {
    Hold(tween::Move(CharacterObject(), _slideAnimationEndPos2, kStepOffSeconds).Ease(LineareaseType));
    PlayStep(routines::slide::kUp);
  } else if (Is(finished, routines::slide::kUp)) {
    Character().UpdateCharacterTimeStatus();
    PlayStep(routines::kIdle);
    // The idle has just begun; detaching in the same call keeps its completion from coming back
    // here. ExitState leaves _character set, and the lines below rely on that.
    ExitState();
    SetAlternateParent(true, _character.Get());
    SetCharacterOrder(kLandedOrder);
    Character().SetCurrentStatus(Status::Idle);
    SetFrontRailOwnOrder(false);
  } else {
    return false;
  }
  return true;
}

void SlideActivity::SetSlideActivitySound() {
  if (alternateSoundForSlide == 1) {
    Say("Tv_Slide_1", "Px_Slide_1", 0, true);
  } else {
    Say("Tv_Slide_2", "Px_Slide_2", 0, true);
  }
  // Starting from 0, the clips run 2, 1, 2, 1; a value other than 1 counts as 0.
  alternateSoundForSlide = alternateSoundForSlide == 1 ? 0 : 1;
}

void SlideActivity::OnExit() {
  if (_character) _character->SetCharacterBeginDragStatus().Remove(this);
}

void SlideActivity::SetFrontRailOwnOrder(bool on) const {
  if (!_sliderFront) return;
  if (const Ref<Canvas> canvas = _sliderFront->Get<Canvas>()) canvas->sorting.overrides = on;
}

}  // namespace tovin
