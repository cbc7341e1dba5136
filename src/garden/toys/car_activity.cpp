/*
 * Drives the character through a ride in a temporary copy of the car while the garden's content
 * scrolls behind it. MoveContent runs the scroll on its own clock, and OnCompleted repeats the
 * drive step until iScarActivityEnd tells it that the scroll is over. The jump out follows, and
 * DestroyCar removes the copy before GiveBackGarden returns what the ride had taken. The input
 * lock is tracked by holdsInput_, so that whichever ending comes first releases it and a later one
 * does not release it again.
 */
#include "garden/toys/car_activity.h"

#include "app/navigation/input_lock.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "garden/core/garden_places.h"
#include "garden/screen/back_ground_moving.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/garden_ride.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

constexpr float kRaise = 15;
constexpr int kCopyOrder = 25;
constexpr int kDriverOrder = 24;
constexpr int kJumpOrder = 25;
constexpr float kEngineDelay = 1.5f;
constexpr float kWheelDelay = 0.8f;
constexpr float kHalfTurnSeconds = 0.5f;
constexpr float kHalfTurn = -180;
constexpr float kStartOff = 0.8f;
// The drive loop that hoots, once a ride.
constexpr int kHornLoop = 3;
constexpr float kJumpY = -157;
constexpr float kJumpSeconds = 0.2f;
// The copy's goodbye: the puff, the copy gone, and everything given back.
constexpr float kBeforePuff = 0.5f;
constexpr float kAfterPuff = 0.3f;
constexpr float kCopyLasts = 0.5f;
constexpr float kBeforeGivingBack = 1;

Ref<Collider> ToyCollider(const Object& toy) { return toy.Get<Collider>(); }

}  // namespace

TOVIN_COMPONENT(CarActivity);

void CarActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("_Car", &CarActivity::_Car)
      .Field("curve", &CarActivity::curve)
      .Field("duration", &CarActivity::duration)
      .Field("_carAnimDuration", &CarActivity::_carAnimDuration);
}

void CarActivity::Enter(ICharacter& character) {
  if (const Ref<Object> back = BackGroundMoving::BackButtonGameObject()) back->SetActive(false);
  InputLock::DisableInput();
  // Records that this ride owns a lock; GiveBackGarden and OnDeactivate release input only while
  // this is set.
  holdsInput_ = true;
  CarActivityFun();
  character.SetIsCharacterCanDrag(false);
}

void CarActivity::CarActivityFun() {
  if (!_Car || !_character) return;
  iScarActivityEnd = false;
  // Copied while the parked car is still showing, and hidden only afterwards.
  TempCar = _Car->Copy(_Car->Parent());
  if (const Ref<Collider> collider = ToyCollider(Self())) collider->SetEnabled(false);
  _Car->SetActive(false);

  Object& driver = CharacterObject();
  driver.SetParent(TempCar, Keep::World);
  driver.scale = Vec2::All(1);
  // The driver is seated before the copy changes parent, position and scale, so that as its child
  // it goes along with those changes.
  if (const Ref<Object> seat = TempCar->Find("CarTovinPos")) driver.SetWorldPosition(seat->WorldPosition());

  // Under the viewport the copy stays put on screen while the content moves. It is then set on the
  // toy's world position and lifted by 15.
  TempCar->SetParent(_Viewport, Keep::Local);
  TempCar->SetWorldPosition(Self().WorldPosition());
  TempCar->anchoredPosition.y += kRaise;
  TempCar->scale = Vec2::All(_tovinActivityScale);
  SetGardenSortingOrder(*TempCar, kCopyOrder);
  SetCharacterOrder(kDriverOrder);

  BackGroundMoving::EnableDisableScrollHandle(false);
  Start(&CarActivity::MoveContent);
  Say("Car_Start");
  Say("Car_Engine_loop", {}, kEngineDelay);
  Character().SetCurrentStatus(Status::CarActivity);
}

Routine CarActivity::MoveContent() {
  const Ref<Object> car = TempCar;
  auto turn = [&](std::string_view wheel) {
    const Ref<Object> tire = car ? car->Find(wheel) : nullptr;
    // A copy without this wheel gets an empty tween, and the ride goes on without it turning.
    if (!tire) return Tween();
    // Half a turn every 0.5 s, added to the last one by the incremental loop, makes one full turn
    // a second after the 0.8 s delay.
    return tween::Rotate(tire, tire->rotation + kHalfTurn, kHalfTurnSeconds)
        .Ease(Ease::Linear)
        .Delay(kWheelDelay)
        .Loops(Tween::kForever, Tween::Loop::Incremental);
  };
  Tire1Tweener = turn("Tire");
  Tire2Tweener = turn("Tire1");
  // Content 3000 wide in a viewport of 1000 gives 2000, so the scroll heads for x = -2000. A
  // missing object counts as width 0.
  Diff = (_Content ? _Content->Size().x : 0) - (_Viewport ? _Viewport->Size().x : 0);
  PlayStep(routines::car::kDrive);
  co_await Seconds(kStartOff);

  timeElapsed = 0;
  // Time advances by one fixed step per pass and a pass takes a frame, so the length of the drive
  // is counted in frames. With the default values it stops at 8 of 500, a curve progress of about
  // 0.016. Losing the content ends the drive early.
  while (timeElapsed < _carAnimDuration && _Content) {
    timeElapsed += Clock::kStep;
    _Content->anchoredPosition.x =
        RideStepX(_Content->anchoredPosition.x, -Diff, timeElapsed, duration, curve);
    co_await EndOfFrame();
  }
  // Must be set before the drive step started below completes: OnCompleted would otherwise take
  // that completion for one more loop and the character would not jump out.
  iScarActivityEnd = true;
  StopWheels();
  if (_Car) _Car->SetActive(true);
  PlayStep(routines::car::kDriveLoop);
}

bool CarActivity::OnCompleted(std::string_view finished) {
  namespace car = routines::car;
  if (Is(finished, car::kDrive)) {
    ++AnimCounter;
    PlayStep(car::kDriveLoop);
    return true;
  }
  if (Is(finished, car::kDriveLoop) && !iScarActivityEnd) {
    ++AnimCounter;
    PlayStep(car::kDriveLoop);
    // Counting from 0, the end of kDrive makes 1 and the first two loop ends make 2 and 3, so the
    // horn sounds as the third loop starts. The counter only climbs during the ride, so equality
    // holds once.
    if (AnimCounter == kHornLoop) Say("Car_Horn_1", "Px_Whoa This car is amazing");
    return true;
  }
  // Reached once the scroll has ended; the character now leaves the car.
  if (Is(finished, car::kDriveLoop)) {
    PlayStep(routines::kHappyJumpingHalf);
    SetCharacterOrder(kJumpOrder);
    Object& driver = CharacterObject();
    Hold(tween::MoveY(driver, kJumpY, kJumpSeconds).Then(this, [this] {
      if (_character) CharacterObject().scale = Vec2::All(1);
    }));
    return true;
  }
  if (Is(finished, routines::kHappyJumpingHalf)) {
    ExitState();
    AnimCounter = 0;
    BackGroundMoving::EnableDisableScrollHandle(true);
    Character().UpdateCharacterTimeStatus();
    PlayStep(routines::kIdle);
    Character().SetCurrentStatus(Status::Idle);
    Character().SetRayCastStatus(true);
    // The driver has been a child of the copy since CarActivityFun, so its parent is dealt with
    // before DestroyCar starts on that copy.
    SetAlternateParent(true, _character.Get());
    if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopAudioloop();
    if (TempCar) {
      Start(&CarActivity::DestroyCar, TempCar);
    } else {
      EndRideWithoutCopy();
    }
    return true;
  }
  return false;
}

Routine CarActivity::DestroyCar(Ref<Object> car) {
  co_await Seconds(kBeforePuff);
  Ref<Object> puff = car ? car->Find("CarParticle") : nullptr;
  if (puff) {
    // The puff moves out to the copy's parent, so that it is not destroyed together with the copy.
    puff->SetParent(car->Parent());
    puff->SetActive(true);
    Say("Car_Change");
  }
  co_await Seconds(kAfterPuff);
  if (car) car->DestroyAfter(kCopyLasts);
  // The copy goes 0.5 s into this wait, so it has gone by the time the garden is given back, 1.8 s
  // after the routine began.
  co_await Seconds(kBeforeGivingBack);
  Destroy(puff);
  if (_character) Character().SetRayCastStatus(true);
  GiveBackGarden();
}

void CarActivity::ResetCarActivity() {
  // Stopped first, or the routine would keep scrolling and later start the drive step again. Its
  // own ending is then skipped, which is why the flag and the wheels are dealt with here.
  Stop(&CarActivity::MoveContent);
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopAudioloop();
  AnimCounter = 0;
  BackGroundMoving::EnableDisableScrollHandle(true);
  iScarActivityEnd = true;
  StopWheels();
  if (TempCar) {
    Start(&CarActivity::DestroyCar, TempCar);
  } else {
    EndRideWithoutCopy();
  }
}

void CarActivity::Interrupted() {
  ResetCarActivity();
  ExitState();
}

void CarActivity::OnExit() {
  // Undoes the drag ban that Enter sets.
  if (_character) Character().SetIsCharacterCanDrag(true);
}

// The wheel tweens loop forever, so they have to be killed when the drive ends or is broken off.
void CarActivity::StopWheels() {
  Tire1Tweener.Kill();
  Tire2Tweener.Kill();
}

// With no copy there is nothing to puff away, so the garden is given back at once instead of after
// DestroyCar's waits.
void CarActivity::EndRideWithoutCopy() {
  LogWarning("The car's copy had gone before its ride ended");
  GiveBackGarden();
}

void CarActivity::GiveBackGarden() {
  if (const Ref<Object> back = BackGroundMoving::BackButtonGameObject()) back->SetActive(true);
  if (_Car) _Car->SetActive(true);
  BackGroundMoving::EnableDisableScrollHandle(true);
  if (const Ref<Collider> collider = ToyCollider(Self())) collider->SetEnabled(true);
  if (holdsInput_) InputLock::EnableInput();
  holdsInput_ = false;
}

// The garden closing mid-ride takes the ride's routines with it: the lock must not outlive them.
void CarActivity::OnDeactivate() {
  // Input is released here because DestroyCar may not live to reach GiveBackGarden; clearing the
  // flag prevents a second release.
  if (holdsInput_) InputLock::EnableInput();
  holdsInput_ = false;
  ToyActivity::OnDeactivate();
}

}  // namespace tovin
