/*
 * Keeps a room's tappable characters and answers taps on them, with small animation, sound and
 * input-lock operations beside that. OnCreate registers the characters by name and swaps their tap
 * clips for the interface language's; OnFirstFrame then gives the entries without a skeleton to
 * the lion. A tap looks up its object's name, plays the head of each list and turns the lists for
 * the next tap. The registry holds pointers into `_Characters`, so that vector must not grow,
 * shrink or be reordered once the characters are registered.
 */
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

void CharacterManager::SpineCharacterInfo::Describe(Schema& schema) {
  schema.Field("skeletonGraphic", &SpineCharacterInfo::skeletonGraphic)
      .Field("AnimatioName", &SpineCharacterInfo::AnimationName)
      .Field("audioClip", &SpineCharacterInfo::audioClip);
}

std::string CharacterManager::SpineCharacterInfo::ToString() const {
  std::vector<std::string> clips;
  for (const AudioClip& clip : audioClip) clips.push_back(clip ? clip.Name() : "none");
  // Semicolons part the animation names because a name may itself hold a comma.
  return fmt::format("{} [{}] [{}]", skeletonGraphic ? skeletonGraphic->Self().name : "none",
                     fmt::join(AnimationName, "; "), fmt::join(clips, ", "));
}

void CharacterManager::Describe(Schema& schema) {
  schema.List("character", &CharacterManager::_Characters)
      .Field("audioSource", &CharacterManager::audioSource)
      .Handler("CharacterButtonClick", &CharacterManager::CharacterButtonClick)
      .Handler("ChangeSpriteOnButtonClick", &CharacterManager::ChangeSpriteOnButtonClick);
}

void CharacterManager::OnCreate() {
  RegisterCharacters();
  LocaliseTapClips();
}

void CharacterManager::RegisterCharacters() {
  // By reference, since the registry stores the address of the entry itself; the address of a loop
  // copy would dangle.
  for (SpineCharacterInfo& character : _Characters) {
    // A name may hold a comma, and then the list is written with semicolons, perhaps ending in one.
    std::erase(character.AnimationName, std::string());
    if (!character.skeletonGraphic) continue;
    characterInfoDictionary.try_emplace(character.skeletonGraphic->Self().name, &character);
  }
}

void CharacterManager::LocaliseTapClips() {
  for (SpineCharacterInfo& character : _Characters) {
    for (AudioClip& clip : character.audioClip) {
      // The clip gives both the id to look up and the fallback, so where no translation is found
      // the same clip is put back.
      if (clip) clip = RoomLine(clip.Name(), clip).Clip();
    }
  }
}

void CharacterManager::OnFirstFrame() {
  // RoomLion fills Instance in its own OnCreate, so reading it on the first frame does not depend
  // on which of the two is created first.
  if (RoomLion::Instance) DefaultTovinSkeleton = RoomLion::Instance->lionSkeleton;
  if (!DefaultTovinSkeleton) return;
  for (SpineCharacterInfo& character : _Characters) {
    if (character.skeletonGraphic) continue;
    character.skeletonGraphic = DefaultTovinSkeleton;
    // Every entry without a skeleton gets the lion's, but try_emplace keeps an existing key, so of
    // two such entries a tap can reach only the first.
    characterInfoDictionary.try_emplace(DefaultTovinSkeleton->Self().name, &character);
  }
}

void CharacterManager::CharacterButtonClick(Ref<Object> obj) {
  const std::string name = obj ? obj->name : "";
  const auto found = characterInfoDictionary.find(name);
  Log("==>{}::{}::{}", name, found != characterInfoDictionary.end() ? "True" : "False",
      characterInfoDictionary.size());
  if (found == characterInfoDictionary.end()) {
    Log("<color=yellow> No SpineCharacter info|</color>{}", characterInfoDictionary.size());
    for (const auto& [key, info] : characterInfoDictionary) Log("{}::{}", key, info->ToString());
    return;
  }
  SpineCharacterInfo& info = *found->second;
  // Entries enter the registry only once they have a skeleton, which this call relies on; either
  // list may be empty.
  if (!info.AnimationName.empty()) info.skeletonGraphic->Play(info.AnimationName.front());
  if (!info.audioClip.empty() && RoomAudio::Instance) {
    RoomAudio& audio = *RoomAudio::Instance;
    audio.Start(audio.PlayClip(info.audioClip.front(), 0, false));
  }
  // The lists turn independently: animations A, B with clips x, y, z give Ax, By, Az, Bx, Ay, Bz,
  // and the seventh tap gives Ax again.
  RotateArray(&info.AnimationName);
  RotateArray(&info.audioClip);
}

void CharacterManager::PlaySpecificAnimation(const std::string& obj, Ref<Skeleton> skeletonGraphic,
                                             bool Isloop) {
  const Ref<Skeleton> skeleton = CheckSkeletonGraphicIsNull(skeletonGraphic);
  if (!Isloop) skeleton->Clear();
  skeleton->Play(obj, Isloop);
}

void CharacterManager::PlayAndAddAnimation(const std::vector<std::string>& AnimationList,
                                           Ref<Skeleton> skeletonGraphic, bool Isloop) {
  if (AnimationList.empty()) return;
  const Ref<Skeleton> skeleton = CheckSkeletonGraphicIsNull(skeletonGraphic);
  // For A, B, C this clears and plays A, then queues B and C in that order. The return on an empty
  // list keeps front() valid.
  skeleton->ClearAndPlay(AnimationList.front());
  for (size_t i = 1; i < AnimationList.size(); ++i) skeleton->Queue(AnimationList[i], Isloop);
}

// Being static, it cannot reach the room's default skeleton, so a null one does nothing here
// instead of standing for the lion. ClearTrack works the same way.
void CharacterManager::AddAnimation(const std::string& Animationname, Ref<Skeleton> obj, bool Isloop) {
  if (obj) obj->Queue(Animationname, Isloop);
}

float CharacterManager::GetAnimationDuartion(Ref<Skeleton> skeletonGraphic) const {
  const Ref<Skeleton> skeleton = CheckSkeletonGraphicIsNull(skeletonGraphic);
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

// The result can still be null: before OnFirstFrame has run, or where there is no RoomLion.
Ref<Skeleton> CharacterManager::CheckSkeletonGraphicIsNull(Ref<Skeleton> skeletonGraphic) const {
  return skeletonGraphic ? skeletonGraphic : DefaultTovinSkeleton;
}

Routine CharacterManager::PlayClip(AudioClip clip, float Delay, bool isPlayOneShot) {
  co_await Seconds(Delay);
  // Tested after the wait, so it is the source as it stands then that counts. The clip is a
  // by-value parameter, which the coroutine keeps for itself meanwhile.
  if (!clip || !audioSource) co_return;
  if (isPlayOneShot) {
    audioSource->PlayOneShot(clip);
  } else {
    audioSource->Play(clip);
  }
}

void CharacterManager::SetDelayForInput(float delay) {
  if (KeyboardMode::IsOn()) {
    InputLock::DisableInputForDelayKeyboard(delay);
  } else {
    InputLock::DisableInputForDelay(delay);
  }
}

}  // namespace tovin
