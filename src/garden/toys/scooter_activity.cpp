/*
 * Runs a ride in which the garden scrolls past while the rider stays on a copy of the scooter.
 * EnterState locks input, attaches to the character's skeleton and calls ScooterActivityFun, which
 * sets up the copy and starts MoveContent. From then on two things run side by side: MoveContent
 * shifts the content for a set time, and each completed clip asks chain_ for the next move until
 * it answers with the jump off. Landed then starts DestroyScooter, which removes the copy and
 * shows the real scooter. ExitState and the interruption callback both go through GiveBack, which
 * returns scrolling, input and music.
 */
#include "garden/toys/scooter_activity.h"

#include "app/navigation/input_lock.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "garden/screen/back_ground_moving.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/ride_toy_routines.h"

namespace tovin {

namespace {

// The copy sits this far below the real scooter, in world units.
constexpr float kCopyDrop = 2.2f;
constexpr Vec2 kCopyScooterAt = {178, 103};
constexpr Vec2 kCopyScooterScale = {0.55f, 0.55f};
constexpr Vec2 kRiderAt = {378, 31};
// The rider faces the way the garden comes from.
constexpr Vec2 kRiderFacing = {0, 180};
constexpr Vec2 kJumpTo = {444, -10};
constexpr float kJumpSeconds = 0.2f;
constexpr float kInputBackAfter = 1.75f;
constexpr float kBeforePuff = 0.5f;
constexpr float kPuffSeconds = 0.3f;
constexpr float kBackButtonAfter = 1;

GardenSoundBoard* Sound() { return GardenSoundBoard::Instance.Get(); }

// What turns the rider round: its figure, so that the character's own object, which its body moves, is never
// mirrored.
Object& FacingOf(ICharacter& character) {
  // Without a skeleton the character's own object is turned after all.
  const Ref<Skeleton> skeleton = character.CharacterSkeleton();
  return skeleton ? skeleton->Self() : *character.CharacterTransform();
}

}  // namespace

TOVIN_COMPONENT(ScooterActivity);

void ScooterActivity::Describe(Schema& schema) {
  GardenStateInfo::Describe(schema);
  schema.Field("_scooter", &ScooterActivity::_scooter)
      .Field("curve", &ScooterActivity::curve)
      .Field("_scooterAnimDuration", &ScooterActivity::_scooterAnimDuration)
      .Field("durationScooter", &ScooterActivity::durationScooter);
}

void ScooterActivity::OnCreate() {
  GardenStateInfo::OnCreate();
  _travelDistance = scooter_ride::TravelDistanceFor(ResolutionDetector::ScreenClass());
  if (const Ref<Canvas> canvas = Self().Get<Canvas>())
    thisActivitiesCanvasSortingOrder = canvas->sorting.order;
  IsActivityFree = true;
}

// The toy is the parent of _scooter, so hiding _scooter during the ride leaves the toy itself
// active.
Object* ScooterActivity::ScooterToy() const { return _scooter ? _scooter->ParentPointer() : nullptr; }

void ScooterActivity::EnterState(ICharacter& character) {
  _character = character;
  IsActivityFree = false;
  rideTimeOver_ = false;
  if (const Ref<Object> back = BackGroundMoving::BackButtonGameObject()) back->SetActive(false);
  InputLock::DisableInput();
  // Marks that this ride still owes a release of the input lock. GiveBack pays it with a delay of
  // 1.75 seconds, OnDeactivate at once, and each clears the flag so that it is not paid twice.
  holdsInput_ = true;
  Scooter_Name_Idle = GetActivityWithPrefix(&character, routines::scooter::kRide);
  Scooter_Name_Idle_EB = GetActivityWithPrefix(&character, routines::scooter::kSpecial);
  Scooter_Name_Paddle = GetActivityWithPrefix(&character, routines::scooter::kPaddle);
  // Has to come before ScooterActivityFun: Play goes through attachedTo_ and does nothing while it
  // is empty.
  Attach(character);
  SetRiderOrder(thisActivitiesCanvasSortingOrder);
  if (attachedTo_) attachedTo_->Clear();
  if (const Object* toy = ScooterToy()) _scooterPosition = toy->WorldPosition();
  character.SetCurrentStatus(Status::ScooterActivity);
  ScooterActivityFun();
}

void ScooterActivity::ScooterActivityFun() {
  Object* toy = ScooterToy();
  if (!toy || !_character) return;
  Object& copy = toy->Copy(_Viewport);
  TempScooter = &copy;
  if (const Ref<BoxCollider> collider = copy.Get<BoxCollider>()) collider->SetEnabled(false);
  SetRiderOrder(scooter_ride::kRiderOrder);
  BackGroundMoving::EnableDisableScrollHandle(false);
  _scooter->SetActive(false);
  Object& rider = *_character->CharacterTransform();
  rider.SetParent(&copy);
  rider.anchoredPosition = {0, 0};
  // A scooter at world y 5 gets its copy at 2.8. The rider is already a child of the copy and
  // moves along with it.
  copy.SetWorldPosition({_scooterPosition.x, _scooterPosition.y - kCopyDrop});
  if (const Ref<Object> board = copy.Find("Scooter")) {
    board->SetActive(true);
    board->anchoredPosition = kCopyScooterAt;
    board->scale = kCopyScooterScale;
  }
  rider.scale = Vec2::All(1);
  rider.anchoredPosition = kRiderAt;
  FacingOf(*_character).tilt = kRiderFacing;
  Start(&ScooterActivity::MoveContent);
  if (Sound()) {
    Sound()->StopContentBackgroundMusic();
    const bool lion = _character->characterName() == CharacterName::Tovin;
    Sound()->SetSpecificAudio(lion ? "scooter_ride" : "Px_Scooter Ride", 0, _character->characterName());
  }
}

Routine ScooterActivity::MoveContent() {
  const Ref<Object> content = _Content;
  if (!content || !_Viewport) co_return;
  Diff = scooter_ride::TargetX(content->Size().x, _Viewport->Size().x, _travelDistance);
  co_await EndOfFrame();
  Play(ScooterMove::Paddle);
  // The time is raised before the step, so the first one is taken at kStep and not at 0. Each step
  // starts from the content's present x, so anything else that moved the content meanwhile would
  // carry into the ride. The content is tested every time round because it may go while the
  // routine waits.
  for (float elapsed = 0; elapsed < _scooterAnimDuration;) {
    elapsed += Clock::kStep;
    if (!content) co_return;
    content->anchoredPosition.x =
        RideStepX(content->anchoredPosition.x, Diff, elapsed, durationScooter, curve);
    co_await EndOfFrame();
  }
  // The clip being played is not cut off: the flag is read at its completion, where chain_ decides
  // what follows.
  rideTimeOver_ = true;
  FreeWhenClear();
}

void ScooterActivity::TovinEvent_Complete_CallBack(const std::string& animation) {
  if (!_character) return;
  if (animation == GetActivityWithPrefix(_character.Get(), routines::kHappyJumpingHalf)) {
    if (Sound()) {
      Sound()->StopAudioloop();
      Sound()->StartBackgroundAudioClip();
    }
    chain_.Finished();
    _character->SetRayCastStatus(true);
    Play(routines::kIdle);
    ExitState();
    return;
  }
  // These names were resolved for this character in EnterState and are compared as they are, by
  // reference.
  const std::pair<const std::string&, ScooterMove> moves[] = {{Scooter_Name_Idle, ScooterMove::Plain},
                                                              {Scooter_Name_Idle_EB, ScooterMove::Special},
                                                              {Scooter_Name_Paddle, ScooterMove::Paddle}};
  for (const auto& [name, move] : moves) {
    if (animation != name) continue;
    const ScooterRideChain::Step step = chain_.Completed(move, rideTimeOver_);
    if (step.next == ScooterRideChain::Next::JumpOff) {
      JumpOff();
    } else {
      Play(step.move);
    }
    return;
  }
}

// The tween and the clip end independently: the first calls Landed, the second leads to ExitState.
// The target is in the copy's space, as the rider is still its child, so from kRiderAt the jump
// goes 66 sideways and 41 down.
void ScooterActivity::JumpOff() {
  Play(routines::kHappyJumpingHalf);
  jump_ = tween::Move(_character->CharacterTransform(), kJumpTo, kJumpSeconds)
              .Ease(LineareaseType)
              .Then(this, &ScooterActivity::Landed);
}

void ScooterActivity::Landed() {
  Self().scale = Vec2::All(1);
  if (TempScooter) Start(&ScooterActivity::DestroyScooter, TempScooter);
  if (!_character) return;
  SetAlternateParent(true, _character.Get());
  FacingOf(*_character).tilt = {};
}

// The copy goes 0.8 seconds after the start, 0.5 before the puff and 0.3 for it, and the back
// button returns at 1.8. Copy and rider may change during a wait, so they are tested again after
// it.
Routine ScooterActivity::DestroyScooter(Ref<Object> copy) {
  co_await Seconds(kBeforePuff);
  if (copy) {
    if (const Ref<Object> puff = copy->Find("CarParticle")) {
      puff->anchoredPosition = kCopyScooterAt;
      puff->SetActive(true);
      if (Sound()) Sound()->SetSpecificAudio("Car_Change", 0, CharacterName::Tovin);
    }
  }
  co_await Seconds(kPuffSeconds);
  if (_character) {
    // A rider still on board would go with the copy.
    if (copy && _character->CharacterTransform()->IsInside(*copy)) SetAlternateParent(true, _character.Get());
    FacingOf(*_character).tilt = {};
  }
  if (copy) copy->Destroy();
  if (_scooter) _scooter->SetActive(true);
  FreeWhenClear();
  co_await Seconds(kBackButtonAfter);
  if (const Ref<Object> back = BackGroundMoving::BackButtonGameObject()) back->SetActive(true);
}

// Both conditions are needed and either may be met last, so MoveContent and DestroyScooter each
// call this. In a full ride the time runs out first and the copy goes later; after an early
// interruption the copy can go while the content is still moving. Nothing here clears TempScooter,
// so the test relies on the reference reading empty once the copy is destroyed.
void ScooterActivity::FreeWhenClear() {
  if (rideTimeOver_ && !TempScooter) IsActivityFree = true;
}

void ScooterActivity::GiveBack() {
  BackGroundMoving::EnableDisableScrollHandle(true);
  if (holdsInput_) InputLock::DisableInputForDelay(kInputBackAfter);
  holdsInput_ = false;
  if (Sound()) Sound()->StartBackgroundAudioClip();
  if (_character) _character->SetRayCastStatus(true);
  Detach();
}

void ScooterActivity::ExitState() {
  if (_character) {
    _character->SetCurrentStatus(Status::Idle);
    Play(routines::kIdle);
    _character->UpdateCharacterTimeStatus();
  }
  // Comes last because Detach empties attachedTo_, after which the idle clip could not be played.
  GiveBack();
}

void ScooterActivity::TovinAnimation_Interrupt_Callback(const std::string& /*animation*/) {
  ResetScooterActivity();
  // The child holds the character now: it keeps the carried pose and status.
  GiveBack();
}

void ScooterActivity::ResetScooterActivity() {
  // The jump must not go on moving a character that has been picked up. MoveContent is left
  // running and still sets rideTimeOver_ at its end.
  jump_.Kill();
  if (_character) _character->SetRayCastStatus(true);
  if (TempScooter) Start(&ScooterActivity::DestroyScooter, TempScooter);
}

// The garden closing mid-ride takes the ride's routines with it: the lock must not outlive them.
void ScooterActivity::OnDeactivate() {
  if (holdsInput_) InputLock::EnableInput();
  holdsInput_ = false;
  GardenStateInfo::OnDeactivate();
}

void ScooterActivity::Attach(ICharacter& character) {
  // Kept so that Detach removes the callbacks from the same skeleton they were added to.
  attachedTo_ = character.CharacterSkeleton();
  if (!attachedTo_) return;
  attachedTo_->completed.Add(this, &ScooterActivity::TovinEvent_Complete_CallBack);
  attachedTo_->interrupted.Add(this, &ScooterActivity::TovinAnimation_Interrupt_Callback);
}

void ScooterActivity::Detach() {
  if (attachedTo_) {
    attachedTo_->completed.Remove(this);
    attachedTo_->interrupted.Remove(this);
  }
  attachedTo_ = nullptr;
}

void ScooterActivity::Play(ScooterMove move) {
  switch (move) {
    case ScooterMove::Plain: return Play(Scooter_Name_Idle);
    case ScooterMove::Special: return Play(Scooter_Name_Idle_EB);
    case ScooterMove::Paddle: return Play(Scooter_Name_Paddle);
  }
}

void ScooterActivity::Play(std::string_view name) {
  // Moves arrive here with resolved names and the shared routines with plain ones; both pass
  // through GetActivityWithPrefix.
  if (attachedTo_) attachedTo_->ClearAndPlay(GetActivityWithPrefix(_character.Get(), name));
}

void ScooterActivity::SetRiderOrder(int order) const {
  if (!_character) return;
  if (const Ref<Canvas> canvas = _character->CharacterTransform()->Get<Canvas>())
    canvas->sorting.order = order;
}

}  // namespace tovin
