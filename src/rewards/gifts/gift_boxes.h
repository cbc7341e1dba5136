#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "rewards/reward_screen.h"

namespace tovin {

// A reward screen with three "Rewards/GiftBox"es, whose animations tell it what they are doing.
class GiftBoxScreen : public RewardScreen {
 public:
  static void Describe(Schema& schema);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void OnAnimationEventFire(const std::string& name) = 0;

  std::vector<Ref<Object>> Boxes() const { return AllBoxParent->Children(); }
  std::vector<Ref<Object>> ShuffledBoxes() const;
  static void Trigger(const Ref<Object>& box, const std::string& trigger);
  void TriggerAll(const std::string& trigger) const;
  // In a random order, each after a wait of `gap`.
  Routine TriggerOneByOne(std::string trigger, float gap);

  Ref<Object> AllBoxParent;
  Ref<Object> hand_clickParent;
  Ref<Object> clickedGiftBox;
  AudioClip Gift_Shake;

 private:
  void OnBoxEvent(const std::string& name);

  AudioClip Gift_Entry;
  bool isEntrySoundPlayed = false;
};

}  // namespace tovin
