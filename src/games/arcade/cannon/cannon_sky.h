// What flies in the cannon game's sky: the spawner that sends it, and the record that each flying thing
// carries.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "games/arcade/cannon/cannon_rules.h"

namespace tovin {

// On every flying object, and on every letter on its way into the cannon.
class CannonSkyObject : public Component {
 public:
  int animationId = 0;           // Its spawn number, from 1.
  std::vector<Vec2> path;        // Its own end.
  int audioImageDataIndex = -1;  // A picture bubble's word in the cannon's list.
  bool isStored = false;         // Taken into the cannon.
};

// Sends balloons, bubbles, clouds, airships and groups up the sky, as its children, and freezes the sky under
// a hint hand for a child who has never hit anything.
class CannonSky : public Component {
 public:
  static inline Ref<CannonSky>& Instance = PerRun<Ref<CannonSky>>();

  static void Describe(Schema& schema);

  void StartObjectSpawn();
  void StopSpawningObjects() { CancelCall(&CannonSky::SpawnObject); }
  void RemoveMovingObjects();
  Ref<Object> InstantiateListObject(const Template& original) const;
  // After the first hit during the hand help: everything but the hit object heads off again.
  void ResumeObjectPathMotion(int anim_id);
  void RemoveSpecialObjects(std::string_view hittedObjectName);

  bool isShowHelp = false;
  bool isStartHelpWait = false;
  float objectTrackDuration = 13;
  float objectSpawnDelayDuration = 1.4f;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void SpawnObject();
  void ShowHandHelp();
  const Template& GetCommonObjectToSpawn();
  void SetLetter(Object& modeObject);
  void SetLetterForGroupObject(Object& groupObject) const;
  static bool IsGroupObject(const Object& modeObject);
  void SetOppositeLetterColor(Object& balloon) const;
  void SetPath(Object& targetObject);
  bool IsHandKind(const Object& modeObject) const;

  std::vector<Template> commonObjects;
  std::vector<Template> specialObjects;
  std::vector<Sprite> balloonImages;
  std::vector<std::string> handContainerObjects{"AirBallon", "Balloon", "Bubble", "Cloud"};

  cannon::SkyRhythm rhythm_;
  cannon::LetterDeal deal_;
  bool pictureBubbleFirst_ = false;
  Ref<Object> HelpObject;
  std::vector<Vec2> pathPoints;
};

}  // namespace tovin
