#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Skeleton;

// The base of the three room controllers: a registry of the room's characters by the name of their skeleton's
// object, the answer to a tap on one of them, and small animation operations that act on the room lion when
// they are given no skeleton.
//
//   <FamilyRoom audioSource="." ...>
//     <character skeletonGraphic="Father" AnimatioName="Room_Game/Dad_N1_I am the dad I love exploring"
//                audioClip="Room/Dad_Exploring"/>
class CharacterManager : public Component {
 public:
  // One tappable character. A tap plays the heads of both lists, then turns each of them round by one.
  struct SpineCharacterInfo {
    Ref<Skeleton> skeletonGraphic;
    // Separated by semicolons where a name holds a comma.
    std::vector<std::string> AnimationName;
    std::vector<AudioClip> audioClip;

    static void Describe(Schema& schema);
    // For the log: the skeleton's name and both lists.
    std::string ToString() const;
  };

  std::vector<SpineCharacterInfo> _Characters;
  // By the name of the skeleton's object. The entries are those of `_Characters`, so a rotation through the
  // registry is seen by every holder.
  std::map<std::string, SpineCharacterInfo*, std::less<>> characterInfoDictionary;
  Ref<Skeleton> DefaultTovinSkeleton;
  Ref<AudioSource> audioSource;

  static void Describe(Schema& schema);

  // A tap on a character, by its object.
  void CharacterButtonClick(Ref<Object> obj);
  // Not looping clears the skeleton first.
  void PlaySpecificAnimation(const std::string& obj, Ref<Skeleton> skeletonGraphic, bool Isloop);
  // The first once, the others queued after it with `Isloop`.
  void PlayAndAddAnimation(const std::vector<std::string>& AnimationList, Ref<Skeleton> skeletonGraphic,
                           bool Isloop);
  static void AddAnimation(const std::string& Animationname, Ref<Skeleton> obj, bool Isloop);
  // Of the animation now playing; 0 with none.
  float GetAnimationDuartion(Ref<Skeleton> skeletonGraphic = nullptr) const;
  static void ClearTrack(Ref<Skeleton> skeletonGraphic);
  void ChangeSpriteOnButtonClick(Ref<Object> thisTransForm);
  Ref<Skeleton> CheckSkeletonGraphicIsNull(Ref<Skeleton> skeletonGraphic) const;
  static void SetDelayForInput(float delay);
  // Waits `Delay` (a frame at least), then plays the clip on the room's source: a line in place of what the
  // room was saying, a sound over it.
  Routine PlayClip(AudioClip clip, float Delay, bool isPlayOneShot);

  // The first element goes to the end; none stays none.
  template <class T>
  static std::vector<T>* RotateArray(std::vector<T>* arr) {
    if (arr && arr->size() > 1) {
      T first = std::move(arr->front());
      arr->erase(arr->begin());
      arr->push_back(std::move(first));
    }
    return arr;
  }

 protected:
  void OnCreate() override;
  // The entry that names no skeleton is the room lion's, who lives outside the room.
  void OnFirstFrame() override;
  // The first entry of each name counts; entries without a skeleton wait for the lion.
  void RegisterCharacters();
  // The clips are named by phrase id, like every line of the rooms, so that a tap speaks in the interface
  // language; a clip that no language says (a giggle, say) stays as it is.
  void LocaliseTapClips();
};

}  // namespace tovin
