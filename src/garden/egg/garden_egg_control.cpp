#include "garden/egg/garden_egg_control.h"

#include <array>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/schema.h"
#include "garden/egg/egg_names.h"
#include "garden/egg/garden_egg_activity.h"

namespace tovin {
namespace {

// The idle plays this many times more before its extra.
constexpr int kIdleRepeats = 3;
// A looped reaction's middle part plays this many times.
constexpr int kReactionLoops = 3;
constexpr float kVolumeCheckSeconds = 1;

}  // namespace

TOVIN_COMPONENT(GardenEggControl);

void GardenEggControl::Describe(Schema& schema) {
  schema.Field("_eggSpine", &GardenEggControl::_eggSpine)
      .Field("Egg_N_I_am_so_happy_01", &GardenEggControl::Egg_N_I_am_so_happy_01)
      .Field("Egg_N_I_am_so_happy_02", &GardenEggControl::Egg_N_I_am_so_happy_02)
      .Field("Egg_N_I_am_so_happy_03", &GardenEggControl::Egg_N_I_am_so_happy_03)
      .Field("Egg_N_I_am_so_happy_04", &GardenEggControl::Egg_N_I_am_so_happy_04)
      .Field("Egg_N_I_am_so_happy_05", &GardenEggControl::Egg_N_I_am_so_happy_05)
      .Field("Egg_N_I_am_so_happy_06", &GardenEggControl::Egg_N_I_am_so_happy_06)
      .Field("Wave_Wave_and_say_hello", &GardenEggControl::Wave_Wave_and_say_hello)
      .Field("Jump_HappySmiling_05_6", &GardenEggControl::Jump_HappySmiling_05_6)
      .Field("Px_I_am_so_happy_01", &GardenEggControl::Px_I_am_so_happy_01)
      .Field("Px_I_am_so_happy_02", &GardenEggControl::Px_I_am_so_happy_02)
      .Field("Px_I_am_so_happy_03", &GardenEggControl::Px_I_am_so_happy_03)
      .Field("Px_I_am_so_happy_04", &GardenEggControl::Px_I_am_so_happy_04)
      .Field("Px_I_am_so_happy_05", &GardenEggControl::Px_I_am_so_happy_05)
      .Field("Px_I_am_so_happy_06", &GardenEggControl::Px_I_am_so_happy_06)
      .Field("Px_Wave_Wave_and_say_hello", &GardenEggControl::Px_Wave_Wave_and_say_hello)
      .Field("Px_Hehe_Laugh4", &GardenEggControl::Px_Hehe_Laugh4)
      .Field("Dance_2_Hand_1", &GardenEggControl::Dance_2_Hand_1)
      .Field("Dance_2_Hand_2", &GardenEggControl::Dance_2_Hand_2)
      .Field("Dizziling", &GardenEggControl::Dizziling)
      .Field("Funny_Face_With_Hand", &GardenEggControl::Funny_Face_With_Hand)
      .Field("Funny_Face_With_Hand_R", &GardenEggControl::Funny_Face_With_Hand_R)
      .Field("Hi_1_Hand", &GardenEggControl::Hi_1_Hand)
      .Field("Hi_2_Hand", &GardenEggControl::Hi_2_Hand)
      .Field("Jump_Happy", &GardenEggControl::Jump_Happy);
}

void GardenEggControl::OnCreate() {
  _currentTouchAnimIndex = 0;
  _eggAudioSource = Self().Get<AudioSource>();
  _eggBoxCollider = Self().Get<BoxCollider>();
  _eggRayCaster = Self().Get<Graphic>();
  BuildClipTables();
}

void GardenEggControl::BuildClipTables() {
  const std::string prefix(egg::kEventPrefix);
  const std::array lionSong{&Egg_N_I_am_so_happy_01, &Egg_N_I_am_so_happy_02, &Egg_N_I_am_so_happy_03,
                            &Egg_N_I_am_so_happy_04, &Egg_N_I_am_so_happy_05, &Egg_N_I_am_so_happy_06};
  const std::array rabbitSong{&Px_I_am_so_happy_01, &Px_I_am_so_happy_02, &Px_I_am_so_happy_03,
                              &Px_I_am_so_happy_04, &Px_I_am_so_happy_05, &Px_I_am_so_happy_06};
  for (size_t line = 0; line < lionSong.size(); ++line) {
    const std::string key = prefix + "I_am_so_happy_0" + std::to_string(line + 1);
    AudioClipsData[key] = *lionSong[line];
    AudioClipsData_Pella[key] = *rabbitSong[line];
  }
  for (auto* table : {&AudioClipsData, &AudioClipsData_Pella}) {
    (*table)[prefix + "Funny_Face_With_Hand"] = Funny_Face_With_Hand;
    (*table)[prefix + "Funny_Face_With_Hand_R"] = Funny_Face_With_Hand_R;
  }
  AudioClipsData[prefix + "Hi_1_Hand"] = Hi_1_Hand;
  AudioClipsData[prefix + "Hi_2_Hand"] = Hi_2_Hand;
  AudioClipsData[prefix + "Jump_Happy"] = Jump_Happy;
  AudioClipsData[prefix + "Wave Wave and say hello"] = Wave_Wave_and_say_hello;
  AudioClipsData_Pella[prefix + "Wave Wave and say hello"] = Px_Wave_Wave_and_say_hello;
  AudioClipsData[prefix + "Jump_HappySmiling_05-6"] = Jump_HappySmiling_05_6;
  AudioClipsData_Pella[prefix + "Jump_HappySmiling_05-6"] = Px_Hehe_Laugh4;
}

void GardenEggControl::OnActivate() {
  if (_eggSpine) {
    _eggSpine->completed.Add(this, &GardenEggControl::EggSpineCompleteCallbacks);
    _eggSpine->cued.Add(this, &GardenEggControl::EggSpineEventCallbacks);
  }
  CancelCall(&GardenEggControl::CheckEggVisibilityAndSetVolume);
  CallEvery(kVolumeCheckSeconds, kVolumeCheckSeconds, &GardenEggControl::CheckEggVisibilityAndSetVolume);
}

void GardenEggControl::OnDeactivate() {
  if (!_eggSpine) return;
  _eggSpine->completed.Remove(this);
  _eggSpine->cued.Remove(this);
}

void GardenEggControl::ClearAndPlay(std::string_view animation) {
  if (_eggSpine) _eggSpine->ClearAndPlay(animation);
}

void GardenEggControl::SetRayCaster(bool on) {
  if (_eggRayCaster) _eggRayCaster->takesPresses = on;
}

void GardenEggControl::SetTouchable(bool touchable) {
  if (_eggBoxCollider) _eggBoxCollider->SetEnabled(touchable);
  SetRayCaster(touchable);
}

bool GardenEggControl::TakesTouches() const {
  return (!_eggBoxCollider || _eggBoxCollider->IsEnabled()) &&
         (!_eggRayCaster || _eggRayCaster->takesPresses);
}

void GardenEggControl::OnPointerDown(const PointerEvent& event) {
  if (!event.hit || event.hit->name != "Egg") return;
  _isTouChAnimCounter = 0;
  const std::string_view reaction = egg::kTouchReactions[_currentTouchAnimIndex];
  _currentTouchAnimIndex = (_currentTouchAnimIndex + 1) % std::ssize(egg::kTouchReactions);
  // She ignores touches until the reaction's closing step.
  SetTouchable(false);
  ClearAndPlay(reaction);
}

bool GardenEggControl::FollowLoopedReaction(const std::string& finished) {
  for (const egg::LoopedReaction& reaction : egg::kLoopedReactions) {
    if (finished == reaction.opening) {
      ++_isTouChAnimCounter;
      ClearAndPlay(reaction.loop);
    } else if (finished == reaction.loop) {
      if (_isTouChAnimCounter < kReactionLoops) {
        ++_isTouChAnimCounter;
        ClearAndPlay(reaction.loop);
      } else {
        isEventAlreadyPlaying = false;
        ClearAndPlay(reaction.closing);
      }
    } else if (finished == reaction.closing) {
      _isTouChAnimCounter = 0;
      SetTouchable(true);
      isEventAlreadyPlaying = false;
      ClearAndPlay(egg::kIdle);
    } else {
      continue;
    }
    return true;
  }
  return false;
}

void GardenEggControl::EggSpineCompleteCallbacks(const std::string& animation) {
  if (animation == egg::kIdle) {
    if (AnimCounter < kIdleRepeats) {
      ++AnimCounter;
      ClearAndPlay(egg::kIdle);
    } else {
      AnimCounter = 0;
      ClearAndPlay(egg::kIdleEB);
    }
  } else if (animation == egg::kIdleEB) {
    ClearAndPlay(egg::kIdle);
  } else if (FollowLoopedReaction(animation)) {
  } else if (animation == egg::kFunnyFace) {
    ClearAndPlay(egg::kFunnyFaceClosing);
  } else if (animation == egg::kFunnyFaceClosing) {
    SetTouchable(true);
    isEventAlreadyPlaying = false;
    _isTouChAnimCounter = 0;
    ClearAndPlay(egg::kIdle);
  } else if (animation == egg::kJumpHappy) {
    SetTouchable(true);
    ClearAndPlay(egg::kIdle);
    _character = nullptr;
  } else if (const std::string_view next = egg::NextPart(egg::kHappySong, animation); !next.empty()) {
    ClearAndPlay(next);
  } else if (IsSpecialAnimation(animation)) {
    SetRayCaster(true);
    ClearAndPlay(egg::kIdle);
  }
}

bool GardenEggControl::PlayReactionSound(std::string_view event) {
  if (isEventAlreadyPlaying) return false;
  if (event == egg::kDanceEvent) {
    playClip(Random::Value() < 0.5f ? Dance_2_Hand_1 : Dance_2_Hand_2);
  } else if (event == egg::kDizzyEvent) {
    playClip(Dizziling);
  } else if (event == egg::kJumpEvent) {
    playClip(Jump_Happy);
  } else {
    return false;
  }
  isEventAlreadyPlaying = true;
  return true;
}

const std::map<std::string, AudioClip, std::less<>>& GardenEggControl::ClipsFor(
    const CharacterRef& performer) const {
  return performer && performer->characterName() == CharacterName::Pella ? AudioClipsData_Pella
                                                                         : AudioClipsData;
}

void GardenEggControl::EggSpineEventCallbacks(const std::string& event, const std::string& /*animation*/) {
  // The last friend who sang with her stays her performer after the song.
  if (const Ref<GardenEggActivity> activity = Self().Get<GardenEggActivity>())
    _character = activity->GetCharacter();
  if (PlayReactionSound(event)) return;
  const auto& clips = ClipsFor(_character);
  if (const auto found = clips.find(event); found != clips.end()) playClip(found->second);
}

void GardenEggControl::playClip(const AudioClip& clip) {
  if (clip && _eggAudioSource) _eggAudioSource->PlayOneShot(clip);
}

bool GardenEggControl::IsSpecialAnimation(std::string_view animation) {
  return animation == egg::kHappySong.back() || animation == egg::kWaveSong;
}

void GardenEggControl::OnEnterEggFunActivity(const std::string& tovinAnimName) {
  ClearAndPlay(egg::kIdle);
  const bool wave =
      tovinAnimName == egg::kFriendWaveSong || tovinAnimName == Replace(egg::kFriendWaveSong, "Tv_", "Px_");
  // She cannot be touched while she sings.
  SetRayCaster(false);
  ClearAndPlay(wave ? egg::kWaveSong : egg::kHappySong.front());
}

void GardenEggControl::TriggerInterruption() {
  if (_eggAudioSource) _eggAudioSource->Stop();
  isEventAlreadyPlaying = false;
  _isTouChAnimCounter = 0;
  AnimCounter = 0;
  _currentTouchAnimIndex = 0;
  SetTouchable(true);
  ClearAndPlay(egg::kIdle);
}

void GardenEggControl::ExitState() {
  OnDeactivate();
  TriggerInterruption();
}

void GardenEggControl::CheckEggVisibilityAndSetVolume() {
  if (!_eggAudioSource) return;
  _eggAudioSource->volume = _eggSpine && IsUIElementVisible(_eggSpine->Self()) ? 1.f : 0.f;
}

bool GardenEggControl::IsUIElementVisible(Ref<Object> element) {
  if (!element || !element->IsActive()) return false;
  const Rect rect = element->LocalRect();
  const Matrix toWorld = element->WorldMatrix();
  const Camera& camera = MainCamera();
  const Vec2 screen = camera.DisplaySize();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = camera.WorldToScreen(toWorld.Point(rect.At(corner)));
    if (point.x >= 0 && point.x < screen.x && point.y >= 0 && point.y < screen.y) return true;
  }
  return false;
}

}  // namespace tovin
