/*
 * Plays the throw of a paper plane with two objects, one at rest on the carpet and one in flight.
 * OnCompleted hides the resting plane when the pick-up step ends, and the release cue inside the
 * throw step shows the flying one. The end of the jump swaps them back and hands the character
 * over. A reset restores the same pair of states from wherever the throw had got to.
 */
#include "garden/toys/carpet_activity.h"

#include "engine/scene/schema.h"
#include "garden/toys/play_toy_routines.h"

namespace tovin {

namespace {

constexpr float kHopDistance = 200;
constexpr float kHopY = -45;
constexpr float kHopDelay = 0.3f;
constexpr float kHopSeconds = 0.2f;
constexpr std::string_view kRelease = "Paper_plain_Release";

constexpr EventSound kSounds[] = {
    {"Hummmm", "Hummmm", ""},
    {kRelease, "Paper_plain_Release", ""},
    {"Paper_Plane_woohhoooo", "Paper_Plane_woohhoooo", "Px_Paper_Plane_woohhoooo"},
    {"Tovin_Jump", "Tovin_Jump", "Px_Jump"},
};

}  // namespace

TOVIN_COMPONENT(CarpetActivity);

void CarpetActivity::Describe(Schema& schema) {
  ToyActivity::Describe(schema);
  schema.Field("CarpetPos", &CarpetActivity::CarpetPos)
      .Field("_Plane", &CarpetActivity::_Plane)
      .Field("_planeAnimator", &CarpetActivity::_planeAnimator);
}

std::span<const EventSound> CarpetActivity::EventSounds() const { return kSounds; }

void CarpetActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  Object& thrower = *character.CharacterTransform();
  thrower.SetParent(Self());
  if (CarpetPos) thrower.anchoredPosition = CarpetPos->anchoredPosition;
  thrower.scale = Vec2::All(_tovinActivityScale);
  PlayStep(routines::kHanging_R);
}

bool CarpetActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::kHanging_R)) {
    if (_Plane) _Plane->SetActive(false);
    PlayStep(routines::carpet::kThrow);
    return true;
  }
  if (Is(finished, routines::carpet::kThrow)) {
    // Ray casts to the character stay off from the start of the hop until after HandBack.
    Character().SetRayCastStatus(false);
    PlayStep(routines::kHappyJumping);
    const Vec2 at = CharacterObject().anchoredPosition;
    // The move waits 0.3 s into the jump step and takes 0.2 s, so the character lands 0.5 s after
    // the step begins.
    Hold(tween::Move(CharacterObject(), {JumpOffX(at.x, kHopDistance), kHopY}, kHopSeconds)
             .Delay(kHopDelay)
             .Ease(LineareaseType));
    return true;
  }
  if (Is(finished, routines::kHappyJumping)) {
    ExitState();
    PopBack(Character().CurrentStatus(), _Plane, 1);
    if (_planeAnimator) _planeAnimator->SetActive(false);
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
    HandBack();
    Character().SetRayCastStatus(true);
    return true;
  }
  return false;
}

void CarpetActivity::OnCue(std::string_view event) {
  // The event that shows the plane is also listed in kSounds, so renaming it touches both uses;
  // kRelease keeps them the same.
  if (event == kRelease && _planeAnimator) _planeAnimator->SetActive(true);
}

void CarpetActivity::ResetCarpetActivity() {
  // The throw may have been broken off with either plane showing, so both are set regardless of
  // the step reached.
  ReSpawnObjects(Status::CarpetActivity, _Plane, 1);
  if (_planeAnimator) _planeAnimator->SetActive(false);
}

}  // namespace tovin
