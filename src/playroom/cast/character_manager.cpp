#include "playroom/cast/character_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lines.h"
#include "playroom/cast/room_lion.h"

namespace tovin {

TOVIN_COMPONENT(CharacterManager);

void CharacterManager::SpineCharcterInfo::Describe(Schema& schema) {
  schema.Field("skeletonGraphic", &SpineCharcterInfo::skeletonGraphic)
      .Field("AnimatioName", &SpineCharcterInfo::AnimatioName)
      .Field("audioClip", &SpineCharcterInfo::audioClip);
}

std::string CharacterManager::SpineCharcterInfo::ToString() const {
  std::vector<std::string> clips;
  for (const AudioClip& clip : audioClip) clips.push_back(clip ? clip.Name() : "none");
  return fmt::format("{} [{}] [{}]", skeletonGraphic ? skeletonGraphic->Self().name : "none",
                     fmt::join(AnimatioName, "; "), fmt::join(clips, ", "));
}

void CharacterManager::Describe(Schema& schema) {
  schema.List("character", &CharacterManager::_Characters)
      .Field("audioSource", &CharacterManager::audioSource)
      .Handler("ChacterButtonClick", &CharacterManager::ChacterButtonClick)
      .Handler("ChangeSpriteOnButtonClick", &CharacterManager::ChangeSpriteOnButtonClick);
}

void CharacterManager::OnCreate() {
  RegisterCharacters();
  LocaliseTapClips();
}

void CharacterManager::RegisterCharacters() {
  for (SpineCharcterInfo& character : _Characters) {
    // A name may hold a comma, and then the list is written with semicolons, perhaps ending in one.
    std::erase(character.AnimatioName, std::string());
    if (!character.skeletonGraphic) continue;
    characterInfoDictionary.try_emplace(character.skeletonGraphic->Self().name, &character);
  }
}

void CharacterManager::LocaliseTapClips() {
  for (SpineCharcterInfo& character : _Characters) {
    for (AudioClip& clip : character.audioClip) {
      if (clip) clip = RoomLine(clip.Name(), clip).Clip();
    }
  }
}

void CharacterManager::OnFirstFrame() {
  if (TovinRoomCharacterAnimations::Instance)
    DefaultTovinSkeleton = TovinRoomCharacterAnimations::Instance->TovinCCSkelton;
  if (!DefaultTovinSkeleton) return;
  for (SpineCharcterInfo& character : _Characters) {
    if (character.skeletonGraphic) continue;
    character.skeletonGraphic = DefaultTovinSkeleton;
    characterInfoDictionary.try_emplace(DefaultTovinSkeleton->Self().name, &character);
  }
}

void CharacterManager::ChacterButtonClick(Ref<Object> obj) {
  const std::string name = obj ? obj->name : "";
  const auto found = characterInfoDictionary.find(name);
  Log("==>{}::{}::{}", name, found != characterInfoDictionary.end() ? "True" : "False",
      characterInfoDictionary.size());
  if (found == characterInfoDictionary.end()) {
    Log("<color=yellow> No SpineCharcater info|</color>{}", characterInfoDictionary.size());
    for (const auto& [key, info] : characterInfoDictionary) Log("{}::{}", key, info->ToString());
    return;
  }
  SpineCharcterInfo& info = *found->second;
  if (!info.AnimatioName.empty()) info.skeletonGraphic->Play(info.AnimatioName.front());
  if (!info.audioClip.empty() && TovinRoomAudioController::Instance) {
    TovinRoomAudioController& audio = *TovinRoomAudioController::Instance;
    audio.Start(audio.PlayClip(info.audioClip.front(), 0, false));
  }
  RotateArray(&info.AnimatioName);
  RotateArray(&info.audioClip);
}

void CharacterManager::PlaySpecificAnimation(const std::string& obj, Ref<Skeleton> skeletonGraphic,
                                             bool Isloop) {
  const Ref<Skeleton> skeleton = CheckSkeltonGraphicISnull(skeletonGraphic);
  if (!Isloop) skeleton->Clear();
  skeleton->Play(obj, Isloop);
}

void CharacterManager::PlayAndAddAnimation(const std::vector<std::string>& AnimationList,
                                           Ref<Skeleton> skeletonGraphic, bool Isloop) {
  if (AnimationList.empty()) return;
  const Ref<Skeleton> skeleton = CheckSkeltonGraphicISnull(skeletonGraphic);
  skeleton->ClearAndPlay(AnimationList.front());
  for (size_t i = 1; i < AnimationList.size(); ++i) skeleton->Queue(AnimationList[i], Isloop);
}

void CharacterManager::AddAnimation(const std::string& Animationname, Ref<Skeleton> obj, bool Isloop) {
  if (obj) obj->Queue(Animationname, Isloop);
}

float CharacterManager::GetAnimationDuartion(Ref<Skeleton> skeletonGraphic) const {
  const Ref<Skeleton> skeleton = CheckSkeltonGraphicISnull(skeletonGraphic);
  return skeleton ? skeleton->Duration() : 0;
}

void CharacterManager::ClearTrack(Ref<Skeleton> skeletonGraphic) {
  if (skeletonGraphic) skeletonGraphic->SetToSetupPose();
}

void CharacterManager::ChangeSpriteOnButtonClick(Ref<Object> thisTransForm) {
  if (!InputLock::canInput() || !thisTransForm) return;
  const Ref<Animator> animator = thisTransForm->Get<Animator>();
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play("ChangeSprite");
}

Ref<Skeleton> CharacterManager::CheckSkeltonGraphicISnull(Ref<Skeleton> skeletonGraphic) const {
  return skeletonGraphic ? skeletonGraphic : DefaultTovinSkeleton;
}

Routine CharacterManager::PlayClip(AudioClip clip, float Delay, bool IsplayOneShot) {
  co_await Seconds(Delay);
  if (!clip || !audioSource) co_return;
  if (IsplayOneShot) {
    audioSource->PlayOneShot(clip);
  } else {
    audioSource->Play(clip);
  }
}

void CharacterManager::SetDelayForInput(float delay) {
  if (KeyboardMode::isKeyBoardNavigation) {
    InputLock::DisableInputForDelayKeyboard(delay);
  } else {
    InputLock::DisableInputForDelay(delay);
  }
}

}  // namespace tovin
