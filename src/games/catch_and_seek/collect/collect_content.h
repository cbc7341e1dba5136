/*
 * Runs one screen on which letters fall on chocolates and a lion catches them in a basket.
 * CollectContent makes the FallingChocolate copies and starts their tweens; each one reports back
 * through the content's Instance when it goes, so the list of power items on screen stays right.
 * The intro routine picks the target and starts the spawner, the lion's trigger event leads to the
 * catch routine, and the reset clears the level and begins the intro again. The spawner, the
 * catches and the help share the catch count and the help state.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "games/catch_and_seek/collect/collect_rules.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class AudioSource;
class Image;
class CatchingLion;

// A falling chocolate: its id, its fall and its wobble.
class FallingChocolate : public Component {
 public:
  static void Describe(Schema& schema);

  void RegisterTweenCompleteEvent();
  void DestroyAfterDelay();
  // Stops it where it is, or lets it fall on.
  void SetFrozen(bool frozen);
  void KillTweens();

  // Above 0 for a letter, below 0 for a power item.
  int ChocolateId = 0;
  Tween moveTweener;
  Tween rotateTweener;

 private:
  void OnDeactivate() override;
  void Forget();
};

// The game on the collect-letters screen: the level's intro with its target letter, the chocolates, the
// catches and power items, the help hand, the Next panel and the reset for the next level.
class CollectContent : public Component {
 public:
  static constexpr ChildValue<std::string> kHelpShown{"isCollectLetterModeHelp", "",
                                                      "\"0\" until the hand has shown her how to catch."};
  static inline Ref<CollectContent> Instance;

  CollectContent();
  static void Describe(Schema& schema);

  bool IsLevelComplete() const;
  // The target letters caught in this level.
  int Caught() const { return caught_; }
  // Empty after a reset until the next intro has chosen its letter.
  const std::string& TargetLetter_() const { return currentSelectedTargetLetter; }
  const ChocolateLetters& Letters() const { return letters_; }

  // --- The level ---
  Routine SetIntroState();
  // Needs letters_, which is filled on activation.
  void PrepareChocolatePictures() const;
  void PlaceFrameForReading();
  void SpawnTargetLetter();
  Routine PlayObjectSoundForTargetLetter();
  float PlayLetterVoice(const std::string& letter);
  float playAudio(const AudioClip& clip);
  Routine EnableNextButton();
  void ResetOnNextButtonPress();
  void OnClosing();

  // --- The chocolates ---
  void CheckForSpeed() { times_.CheckForSpeed(caught_); }
  Routine StartSpawnChocolates();
  void SpawnChocolateObject(int id);
  void OnTriggerObject(Ref<Object> chocolate);
  Routine OnCollectChocolate(Ref<Object> chocolate);
  void DeactivateFreezePower();
  void ForgetPowerItem(int id);

  // --- The help ---
  void CheckForHelp(bool isStopHelp);
  void StartHelpWithDelay();
  Routine NewCCHandHelp();
  void KillIntroHandHelp();
  void HideHand();

  // Template.
  Ref<Object> QuestionPanel;
  Ref<CatchingLion> objDragControl;
  Ref<Object> Target_image_Blink;
  Ref<Object> Ice_1, Ice_2, BasketBack, BasketFront;
  Ref<Object> leftPoint, rightPoint;
  Ref<Object> NextButtonPanel;
  Ref<Object> imgTarget;
  Ref<Image> progressFill;
  Ref<Object> TargetLetter;
  Ref<Object> helpStartObj, helpEndObjRight, helpEndObjLeft;
  Ref<Object> HandHelpPrefab;
  // The height at which a fall ends.
  float spawnPosY = -1400;
  // Overwritten with kCatchesPerLevel on each activation.
  int totalQuestionCount = 10;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLetterArrived();
  void SayLetterAfterLion();
  void ShowPicture(const Ref<Object>& object, const std::string& picture);
  void SetChocolatesFrozen(bool frozen);
  void ResumeSpawner();
  void PowerItemEffect(int id);
  Ref<Object> SpawnEffect(const std::string& name, Ref<Object> parent, Vec2 at, Vec2 scale = {1, 1});
  void ShowLetterOn(Object& chocolate, int id);

  Ref<AudioSource> audioSource;
  // The letter last written on a falling chocolate, not the one to be caught.
  std::string currentSelectedLetter;
  std::string currentSelectedTargetLetter;
  int TargetletterIndex = -1;
  ChocolateLetters letters_;
  FallTimes times_;
  std::vector<float> lstSpawnPoints;
  // Empty until the intro has laid out the row, and again after a reset.
  std::optional<fishing::DrawBag<float>> spawnPoints_;
  std::optional<ChocolateSpawner> spawner_;
  std::vector<int> lstOnScreenPowerIds;
  // Spawner turns in this level, including those that let nothing fall.
  int spawnCount = 0;
  int caught_ = 0;
  int correctAnimIndex = 0;
  FirstTimeHelp help_;
  bool closing_ = false;
  RoutineHandle tune_;
  // The help hand while it is in use, otherwise null.
  Ref<Object> HintHandPulse;
};

}  // namespace tovin
