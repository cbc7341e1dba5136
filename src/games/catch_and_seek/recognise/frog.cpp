// The frog's answer to a press: its eyes turn to the letter, it croaks, turns its head and shoots its tongue;
// the question letter is eaten and any other shaken off. Then it comes back to rest.
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/catch_and_seek/recognise/recognise_letter_mode.h"

namespace tovin {
namespace {

constexpr float kEyeTurnSeconds = 0.35f, kPupilMoveSeconds = 0.25f;
constexpr float kAimAfter = 0.1f;
constexpr float kWrongReactionsAfter = 0.35f;
constexpr float kHeadBackSeconds = 0.2f;
constexpr float kRestAfterTongue = 0.8f;

// The flying letter that a press landed on, if any: the press may land on a part of it.
Ref<LetterBehaviour> LetterUnder(const Ref<Object>& hit) {
  for (Object* object = hit.Get(); object; object = object->ParentPointer())
    if (const Ref<LetterBehaviour> letter = object->Get<LetterBehaviour>()) return letter;
  return nullptr;
}

float WorldRotationOf(const Object& object) { return object.WorldMatrix().xAxis.Angle(); }

}  // namespace

// A press that finds no letter free to take it changes nothing, so the frog stays ready for the next one.
void RecogniseLetterMode::OnPointerDown(const PointerEvent& eventData) {
  if (!IsReadyForPress()) return;
  if (!eventData.hit) {
    LogWarning("OnPointerDown: pointerCurrentRaycast.gameObject is null.");
    return;
  }
  TakePress(LetterUnder(eventData.hit));
}

void RecogniseLetterMode::TakePress(const Ref<LetterBehaviour>& letter) {
  if (!IsReadyForPress() || !letter || !letter->TakesPress()) return;

  canClick = false;
  // The preference first, so that the restarted hint timer waits its 15 s.
  if (isShowModeHelp) {
    isShowModeHelp = false;
    OnHelpStatusUpdate(false, letter->Self().name);
    kHelpShown.Set(1);
    RestartSpawning();
  }
  RestartHintTimer();
  TurnEyes(letter->Self().WorldPosition());
  if (!_frogLookSounds.empty()) PlayClip(_frogLookSounds[Random::Index(_frogLookSounds.size())], 0);
  letter->OnLetterClicked();
  pressedLetter = letter;
  if (_frogHeadAnimator) _frogHeadAnimator->SetEnabled(false);
  CallAfter(kAimAfter, &RecogniseLetterMode::AimStep);
}

void RecogniseLetterMode::TurnEyes(Vec2 target) {
  if (_leftEyeBall) TurnEye(*_leftEyeBall, target);
  if (_rightEyeBall) TurnEye(*_rightEyeBall, target);
}

void RecogniseLetterMode::TurnEye(Object& eye, Vec2 target) {
  const recognise::EyeAim aim = recognise::AimEye(eye.WorldPosition(), target);
  tween::Rotate(eye, aim.angle, kEyeTurnSeconds);
  tween::MoveLocal(eye, aim.offset, kPupilMoveSeconds);
}

void RecogniseLetterMode::AimStep() {
  if (_woodenAnimator) _woodenAnimator->SetTrigger("Catch");
  // A letter gone before the aim (the screen closed around it) leaves the frog to come back to rest.
  if (!pressedLetter) return ReturnToRest();
  targetWorldPos = pressedLetter->Self().WorldPosition();
  const recognise::HeadAim aim =
      recognise::AimHead(_headNormal->WorldPosition(), targetWorldPos, maxLookAngle, frogRotationFraction,
                         tongueRotationFraction);
  tongueAngle = aim.tongue;
  tween::Rotate(_headNormal, aim.head, 0).Then(this, &RecogniseLetterMode::TongueStep);
}

void RecogniseLetterMode::TongueStep() {
  const Ref<Object> parent = _tongue->Parent();
  _tongue->rotation = tongueAngle - (parent ? WorldRotationOf(*parent) : 0);
  const Vec2 target = parent ? parent->ToLocal(targetWorldPos) : targetWorldPos;
  _tongueMiddle->SetSize(
      {_tongueMiddle->Size().x, recognise::TongueMiddleHeight(_tongue->LocalPosition(), target)});
  _tongue->SetActive(true);
  if (!pressedLetter) return ReturnToRest();
  if (pressedLetter->Letter() == _correctLetter) {
    PlayClip(_rightCatchSound, 0);
    CallAfter(_rightCatchSound.Length(), [this] { PlayLetterAudio(_correctLetter); });
    pressedLetter->OnRightLetterClicked(_tongueUpPart);
    return;
  }
  PlayClip(_wrongCatchSound, 0);
  pressedLetter->OnWrongLetterClicked();
  CallAfter(kWrongReactionsAfter, &RecogniseLetterMode::WrongReactions);
}

void RecogniseLetterMode::WrongReactions() {
  if (_woodenAnimator) _woodenAnimator->SetTrigger("Wrong");
  if (_frogHeadAnimator) {
    _frogHeadAnimator->SetEnabled(true);
    _frogHeadAnimator->SetTrigger("HeadWrong");
  }
  if (_questionLetterAnimator) _questionLetterAnimator->PlayFrom("Wrong", 0);
}

void RecogniseLetterMode::ReturnToRest() {
  pressedLetter = nullptr;
  tween::Rotate(_headNormal, 0, kHeadBackSeconds).Then(this, &RecogniseLetterMode::TongueBack);
  for (const Ref<Object>& eye : {_leftEyeBall, _rightEyeBall}) {
    if (!eye) continue;
    tween::Kill(eye);
    eye->SetLocalPosition({});
    eye->rotation = 0;
  }
}

void RecogniseLetterMode::TongueBack() {
  _tongueMiddle->SetSize({_tongueMiddle->Size().x, 0});
  _tongue->SetActive(false);
  CallAfter(kRestAfterTongue, [this] { canClick = true; });
}

}  // namespace tovin
