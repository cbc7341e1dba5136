// The caterpillar's head, its segments' wave, its sounds and the effects of a drop.
#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"

namespace tovin {
namespace {

constexpr float kBlinkMin = 2, kBlinkMax = 4, kBlinkSeconds = 0.12f;
constexpr float kAntennaSwing = 2.5f, kAntenna1Seconds = 1.25f, kAntenna2Seconds = 1.4f,
                kAntenna2Delay = 0.12f;
constexpr float kHappyEyesAfter = 0.15f, kHappyEyesClosed = 0.12f, kHappySettle = 0.1f;
constexpr float kNodUp = 8, kNodDown = -6, kNodUpSeconds = 0.18f, kNodDownSeconds = 0.2f,
                kNodBackSeconds = 0.15f;
constexpr float kCheerTilt = 4, kCheerTiltSeconds = 0.25f;
constexpr float kCheerMouthOpen = 0.2f, kCheerMouthShut = 0.08f, kCheerEyesShut = 0.08f,
                kCheerEyesOpen = 0.35f;
constexpr float kWaveGrow = 1.2f, kWaveLift = 10, kWaveTilt = 8, kWaveUp = 0.1f, kWaveBack = 0.12f,
                kWaveStagger = 0.06f;
constexpr const char* kDefaultRightDrop = "Particles/balloon_select_effect";
constexpr float kShortestEffect = 1.2f, kEffectTail = 0.2f;

// Accepts null so that a head without one of its optional parts still animates the rest.
void Show(const Ref<Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Finds the parts once per body: a head already set ends the call, so Gameplay has to null the
// pointers before the next body is searched. An exact "Head" wins over the first child whose name
// merely contains it. The search ends with the eyes open and the mouth shut.
void CaterpillarMode::InitializeHeadParts() {
  if (!bodyObj || _headTransform) return;
  _headTransform = bodyObj->Find("Head");
  if (!_headTransform) {
    for (const Ref<Object>& child : bodyObj->Children()) {
      if (child && child->name.find("Head") != std::string::npos) {
        _headTransform = child;
        break;
      }
    }
  }
  if (!_headTransform) return;
  _eyeCloseLeft = _headTransform->Find("Eye_close_Left");
  _eyeCloseRight = _headTransform->Find("Eye_close_Right");
  _mouthOpen = _headTransform->Find("Mouth_open");
  _antenna1 = _headTransform->Find("Antenna_1");
  _antenna2 = _headTransform->Find("Antenna_2");
  SetEyesClosed(false);
  SetMouthOpen(false);
}

void CaterpillarMode::SetEyesClosed(bool closed) {
  Show(_eyeCloseLeft, closed);
  Show(_eyeCloseRight, closed);
}

void CaterpillarMode::SetMouthOpen(bool open) { Show(_mouthOpen, open); }

// Ends the face routines, including the two that loop without end, and the tilt and sway tweens.
// Gameplay calls it before a new level and OnDeactivate when the screen goes.
void CaterpillarMode::StopHead() {
  Stop(&CaterpillarMode::HeadIdleRoutine);
  Stop(&CaterpillarMode::LevelCompleteFaceRoutine);
  Stop(&CaterpillarMode::HappyFaceOnCorrectDropRoutine);
  Stop(&CaterpillarMode::HappyFaceOnButtonResetRoutine);
  _headCelebrateTween.Kill();
  StopAntennaWindSway();
}

// --- Idle ---

void CaterpillarMode::PlayHeadIdleAnimation() {
  InitializeHeadParts();
  if (!_headTransform) return;
  // Stopping first keeps a single blink loop, since the happy faces call this again each time they
  // finish.
  Stop(&CaterpillarMode::HeadIdleRoutine);
  Start(&CaterpillarMode::HeadIdleRoutine);
  StartAntennaWindSway();
}

Routine CaterpillarMode::HeadIdleRoutine() {
  InitializeHeadParts();
  if (!_headTransform) co_return;
  for (;;) {
    co_await Seconds(Random::Range(kBlinkMin, kBlinkMax));
    // A stop during these 0.12 s leaves the eyes shut. That is why the happy and level-end
    // routines open them before doing anything else with the face.
    SetEyesClosed(true);
    co_await Seconds(kBlinkSeconds);
    SetEyesClosed(false);
  }
}

// The antennae turn opposite ways with different periods, 1.25 s and 1.4 s, and the second starts
// 0.12 s late, so they do not move in step.
void CaterpillarMode::StartAntennaWindSway() {
  StopAntennaWindSway();
  if (_antenna1) {
    _antennaTween1 = tween::Rotate(_antenna1, _antenna1->rotation + kAntennaSwing, kAntenna1Seconds)
                         .Ease(Ease::InOutSine)
                         .Yoyo();
  }
  if (_antenna2) {
    _antennaTween2 = tween::Rotate(_antenna2, _antenna2->rotation - kAntennaSwing, kAntenna2Seconds)
                         .Ease(Ease::InOutSine)
                         .Delay(kAntenna2Delay)
                         .Yoyo();
  }
}

void CaterpillarMode::StopAntennaWindSway() {
  _antennaTween1.Kill();
  _antennaTween2.Kill();
}

// --- Happy faces ---

// The two happy faces share one slot: a new one replaces the running one.
void CaterpillarMode::PlayHappyFaceOnCorrectDrop() {
  Stop(&CaterpillarMode::HappyFaceOnButtonResetRoutine);
  Stop(&CaterpillarMode::HappyFaceOnCorrectDropRoutine);
  Start(&CaterpillarMode::HappyFaceOnCorrectDropRoutine);
  PlayRandomHappySound();
}

// The mouth opens at once, the eyes shut at 0.15 s, both return at 0.27 s, and idling resumes at
// 0.37 s.
Routine CaterpillarMode::HappyFaceOnCorrectDropRoutine() {
  InitializeHeadParts();
  if (!_headTransform) co_return;
  Stop(&CaterpillarMode::HeadIdleRoutine);
  SetMouthOpen(true);
  SetEyesClosed(false);
  co_await Seconds(kHappyEyesAfter);
  SetEyesClosed(true);
  co_await Seconds(kHappyEyesClosed);
  SetEyesClosed(false);
  SetMouthOpen(false);
  co_await Seconds(kHappySettle);
  // The last letter of a level starts this face and then the level-end one, which loops. Without
  // the check, blinking and sway would start again on top of the cheering.
  if (!IsRunning(&CaterpillarMode::LevelCompleteFaceRoutine) && bodyObj) PlayHeadIdleAnimation();
}

// The letter that uses up a batch starts the drop face and then this one within the same call, so
// the nod replaces the drop face.
void CaterpillarMode::PlayHappyFaceOnButtonReset() {
  PlayRandomHappySound();
  Stop(&CaterpillarMode::HappyFaceOnCorrectDropRoutine);
  Stop(&CaterpillarMode::HappyFaceOnButtonResetRoutine);
  Start(&CaterpillarMode::HappyFaceOnButtonResetRoutine);
}

Routine CaterpillarMode::HappyFaceOnButtonResetRoutine() {
  InitializeHeadParts();
  if (!_headTransform) co_return;
  Stop(&CaterpillarMode::HeadIdleRoutine);
  SetMouthOpen(true);
  SetEyesClosed(false);
  // The three turns are measured from this angle, +8, then -6, then back to it, so a finished nod
  // leaves the head as it was. They take 0.18 + 0.2 + 0.15 = 0.53 s, with the mouth open
  // throughout.
  const float start = _headTransform->rotation;
  const Tween nod =
      tween::Sequence(_headTransform)
          .Append(tween::Rotate(_headTransform, start + kNodUp, kNodUpSeconds).Ease(Ease::OutSine))
          .Append(tween::Rotate(_headTransform, start + kNodDown, kNodDownSeconds).Ease(Ease::InOutSine))
          .Append(tween::Rotate(_headTransform, start, kNodBackSeconds).Ease(Ease::OutSine));
  co_await nod;
  SetMouthOpen(false);
  if (!IsRunning(&CaterpillarMode::LevelCompleteFaceRoutine) && bodyObj) PlayHeadIdleAnimation();
}

// --- The level end ---

void CaterpillarMode::PlayLevelCompleteFaceCelebration() {
  InitializeHeadParts();
  if (!_headTransform) return;
  Stop(&CaterpillarMode::HeadIdleRoutine);
  Stop(&CaterpillarMode::LevelCompleteFaceRoutine);
  _headCelebrateTween.Kill();
  Start(&CaterpillarMode::LevelCompleteFaceRoutine);
  // Stays on through both waves; TaskComplete switches it off before the next level.
  if (endLevelParticlePrefab) endLevelParticlePrefab->SetActive(true);
  PlayCaterpillarSound(End_Happy_Chaterpiller_Wave);
  PlayCaterpillarSound(Confetti_Blast);
  PlayCaterpillarSound(Kids_Cheers);
}

// Has no end of its own: a round of mouth and eyes takes 0.91 s and repeats over the swinging tilt
// until StopHead, which Gameplay calls for the next level.
Routine CaterpillarMode::LevelCompleteFaceRoutine() {
  SetEyesClosed(false);
  _headCelebrateTween =
      tween::Rotate(_headTransform, _headTransform->rotation + kCheerTilt, kCheerTiltSeconds)
          .Ease(Ease::InOutSine)
          .Yoyo();
  for (;;) {
    SetMouthOpen(true);
    co_await Seconds(kCheerMouthOpen);
    SetMouthOpen(false);
    co_await Seconds(kCheerMouthShut);
    SetMouthOpen(true);
    co_await Seconds(kCheerMouthOpen);
    SetEyesClosed(true);
    co_await Seconds(kCheerEyesShut);
    SetEyesClosed(false);
    co_await Seconds(kCheerEyesOpen);
  }
}

void CaterpillarMode::PlaySegmentWaveAnimation() {
  if (!bodyObj) return;
  for (int index = 0; index < activeSegmentCount; ++index) {
    const Ref<Object> segment = GetSegmentTransform(*bodyObj, index);
    if (!segment || !segment->IsActive()) continue;
    // Place and angle are read before the rise and captured for the way back, because by then the
    // segment has moved. A second wave must therefore wait until the first has settled, or it
    // would take a raised place as the resting one.
    const Vec2 place = segment->anchoredPosition;
    const float angle = segment->rotation;
    const float delay = index * kWaveStagger;
    // The resting size comes from the level's scale, not from the segment, which may still be
    // popping in.
    const float rest = tempSegmentScale;
    tween::Scale(segment, rest * kWaveGrow, kWaveUp).Delay(delay).Then(segment, [segment, rest] {
      tween::Scale(segment, rest, kWaveBack).Ease(Ease::OutBack);
    });
    tween::Move(segment, place + Vec2{0, kWaveLift}, kWaveUp).Delay(delay).Then(segment, [segment, place] {
      tween::Move(segment, place, kWaveBack).Ease(Ease::OutBack);
    });
    tween::Rotate(segment, angle + kWaveTilt, kWaveUp).Delay(delay).Then(segment, [segment, angle] {
      tween::Rotate(segment, angle, kWaveBack).Ease(Ease::OutBack);
    });
  }
}

// --- Sounds and effects ---

void CaterpillarMode::PlayCaterpillarSound(const AudioClip& clip) {
  if (clip) BgMusicController::playAudio(clip, SoundType::_SFX);
}

void CaterpillarMode::PlayRandomHappySound() {
  if (!HappySounds.empty()) PlayCaterpillarSound(HappySounds[Random::Index(HappySounds.size())]);
}

// A right drop falls back on the default template when no prefab is set, whereas a wrong drop
// without a prefab shows no effect.
void CaterpillarMode::PlayCorrectDropParticle(Ref<Object> target) {
  SpawnDropParticle(_rightDropParticlePrefab ? _rightDropParticlePrefab : Template(kDefaultRightDrop),
                    target);
}

void CaterpillarMode::PlayWrongDropParticle(Ref<Object> target) {
  Log("PlayWrongDropParticle: {}", target ? target->name : std::string());
  SpawnDropParticle(_wrongDropParticlePrefab, target);
}

void CaterpillarMode::SpawnDropParticle(const Template& particle, Ref<Object> target) {
  if (!particle || !target) return;
  const Ref<Object> effect = particle.Instantiate(target);
  // Clears whatever placement the template was saved with, so the effect takes its place from the
  // target, its parent.
  effect->scale = {1, 1};
  effect->rotation = 0;
  effect->anchoredPosition = {};
  effect->SetActive(true);
  // The effect lives as long as its longest system, but at least 1.2 s, plus 0.2 s. Systems of 0.8
  // s and 2 s give 2.2 s; none at all gives 1.4 s.
  float longest = kShortestEffect;
  for (const Ref<Particles>& system : effect->GetAllInChildren<Particles>()) {
    system->Play();
    longest = std::max(longest, system->TotalSeconds());
  }
  effect->DestroyAfter(longest + kEffectTail);
}

}  // namespace tovin
