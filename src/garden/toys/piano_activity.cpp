#include "garden/toys/piano_activity.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/lively_toy_routines.h"

namespace tovin {
namespace {

namespace names = routines::piano;
using Move = PianoActivity::MovementConfig;

// The steps from each start marker. Over a whole jump the key changes add up to zero, so the character ends
// on the key it began on and never leaves keys 1 to 7.
constexpr std::array<Move, 6> kFromLeft = {
    {{2, +1, 80}, {3, +1, 60}, {4, +1, 50}, {6, -1, -20}, {8, -1, -70}, {9, -1, -100}}};
constexpr std::array<Move, 6> kFromRight = {
    {{2, -1, -115}, {3, +1, 60}, {4, +1, 50}, {6, -1, -60}, {7, -1, -60}, {8, +1, 115}}};
constexpr std::array<Move, 6> kDefault = {
    {{2, -1, -100}, {3, +1, 60}, {4, +1, 50}, {6, -1, -60}, {7, -1, -60}, {8, +1, 115}}};

struct StartKey {
  std::string_view marker;
  int key;
};
constexpr StartKey kLeftStart = {"PianoPosLeft", 1};
constexpr StartKey kMiddleStart = {"PianoPosMiddle", 4};
constexpr StartKey kRightStart = {"PianoPosRight", 6};
// How far from the middle a drop must land to start at an end of the keyboard.
constexpr float kEndBand = 100;

// The jump animation plays twice: its completions while the count is at most this start it again.
constexpr int kLastRepeat = 1;
constexpr float kFirstSlideSeconds = 0.5f;
// The jump off the piano: down to the grass in front and a step to the side.
constexpr float kEndDelay = 0.35f;
constexpr float kLandY = -240;
constexpr float kHopY = -75;
constexpr float kLandSeconds = 0.5f;  // From the start of the hop.
constexpr float kHopSeconds = 0.2f;
// The other character, standing where the piano would cover it, is raised in front.
constexpr int kCoveredOrder = 17;
constexpr int kRaisedOrder = 19;

}  // namespace

TOVIN_COMPONENT(PianoActivity);

void PianoActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

const PianoActivity::MovementConfig* PianoActivity::FindMove(std::string_view position, int jumpCount) {
  const std::span<const Move> moves = position == kLeftStart.marker    ? std::span<const Move>(kFromLeft)
                                      : position == kRightStart.marker ? std::span<const Move>(kFromRight)
                                                                       : std::span<const Move>(kDefault);
  const auto found = std::ranges::find(moves, jumpCount, &Move::JumpCount);
  return found == moves.end() ? nullptr : &*found;
}

void PianoActivity::Enter(ICharacter& /*character*/) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder);
  PianoActivityFun(&Self());
  RaiseOtherCharacter();
}

void PianoActivity::PianoActivityFun(Ref<Object> toy) {
  jumpCount = 0;
  FirstJump = true;
  Object& player = CharacterObject();
  player.SetParent(toy);
  player.scale = Vec2::All(_tovinActivityScale);

  const float x = player.anchoredPosition.x;
  const float half = toy->Size().x / 2;
  const StartKey& start = x > half + kEndBand ? kRightStart : x < half - kEndBand ? kLeftStart : kMiddleStart;
  KeyCount = start.key;
  TempObjpos = toy->Find(start.marker);
  if (TempObjpos) player.anchoredPosition = TempObjpos->anchoredPosition;

  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopContentBackgroundMusic();
  Say(BgPianoSound1 ? "BgPianoSound1" : "BgPianoSound2", {}, 0, true);
  BgPianoSound1 = !BgPianoSound1;

  PianoMusicParticle = toy->Find("Music_note_infinite");
  ShowMusicNotes(true);
  PlayStep(routines::kHanging_R);
}

// A character standing where the piano would cover it is drawn in front, while it is played and after.
void PianoActivity::RaiseOtherCharacter() {
  const Ref<Object> other =
      IsLion() ? (PellaDragControl::Instance ? &PellaDragControl::Instance->Self() : nullptr)
               : (TovinDragControl::Instance ? &TovinDragControl::Instance->Self() : nullptr);
  if (other && GardenSortingOrder(*other) == kCoveredOrder) SetGardenSortingOrder(*other, kRaisedOrder);
}

bool PianoActivity::OnCompleted(std::string_view finished) {
  if (Is(finished, routines::kHanging_R)) {
    ++AnimCounter;
    PlayStep(names::kJump);
  } else if (Is(finished, names::kJump) && AnimCounter <= kLastRepeat) {
    ++AnimCounter;
    jumpCount = 0;
    PlayStep(names::kJump);
  } else if (Is(finished, names::kJump)) {
    Character().SetRayCastStatus(false);
    PlayStep(routines::kHappyJumping);
    CancelCall(&PianoActivity::SetPianoEndAnimation);
    CallAfter(kEndDelay, &PianoActivity::SetPianoEndAnimation);
    if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StartBackgroundAudioClip();
    ShowMusicNotes(false);
    AnimCounter = 0;
    if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->PianoLight().Release();
  } else if (Is(finished, routines::kHappyJumping)) {
    SetCharacterOrder(thisActivitiesCanvasSortingOrder + 2);
    ExitState();
    HandBack();
    Character().SetRayCastStatus(true);
  } else {
    return false;
  }
  return true;
}

void PianoActivity::OnCue(std::string_view event) {
  if (event != "Play_Audio") return;
  if (GardenSoundBoard::Instance) {
    GardenSoundBoard::Instance->SetRandomAudioFromList("PianoActivity", 0, Character().characterName());
  }
  // The key lights under the character before its step for this hit moves it on.
  if (SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->PianoLight().Light(CharacterObject().Parent(), KeyCount, true);
  }
  CheckforTime();
}

void PianoActivity::CheckforTime() {
  ++jumpCount;
  const float now = static_cast<float>(Clock::Now());
  DiffTime = FirstJump ? kFirstSlideSeconds : now - oldTime;
  FirstJump = false;
  oldTime = now;
  HandlePianoMovement(TempObjpos ? std::string_view(TempObjpos->name) : std::string_view(), jumpCount);
}

void PianoActivity::HandlePianoMovement(std::string_view position, int hit) {
  const MovementConfig* move = FindMove(position, hit);
  if (!move) return;
  KeyCount += move->KeyCountChange;
  Object& player = CharacterObject();
  _pianoJumpTween = Hold(tween::MoveX(player, player.anchoredPosition.x + move->PositionChange, DiffTime)
                             .Ease(Ease::InOutQuart));
}

// A hop to the side and off the keys, then down onto the grass in front, under the garden again. The fall
// goes on in the garden's own units, so that the change of parent does not make the character jump.
void PianoActivity::SetPianoEndAnimation() {
  Object& player = CharacterObject();
  const Vec2 at = player.anchoredPosition;
  tween::Move(player, {JumpOffX(at.x), kHopY}, kHopSeconds).Ease(LineareaseType).Then(this, [this] {
    SetAlternateParent(true, _character.Get());
    tween::MoveY(CharacterObject(), kLandY, kLandSeconds - kHopSeconds).Ease(LineareaseType);
  });
}

void PianoActivity::ShowMusicNotes(bool on) {
  if (PianoMusicParticle) PianoMusicParticle->SetActive(on);
}

void PianoActivity::ResetPianoActivity() {
  _pianoJumpTween.Kill();
  _pianoJumpTween = {};
  if (GardenSoundBoard::Instance) {
    GardenSoundBoard::Instance->StartBackgroundAudioClip();
    GardenSoundBoard::Instance->StopAudioloop();
  }
  ShowMusicNotes(false);
  AnimCounter = 0;
  if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->PianoLight().Release();
}

}  // namespace tovin
