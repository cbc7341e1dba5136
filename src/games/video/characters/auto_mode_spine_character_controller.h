#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "games/video/characters/character_scale.h"
#include "games/video/characters/performances.h"
#include "games/video/characters/spine_character.h"

namespace tovin {

class Skeleton;

// One friend of the video lessons: the lion's greeting, the walks and dances across the screen while the
// background pattern slides the other way, the looping letter animations of the bunches, the bubble gun and
// the twelve bubbles. It pauses with the show and tells the content that is shown when a performance is over.
class AutoModeSpineCharacterController : public Component {
 public:
  static void Describe(Schema& schema);

  // The greeting (the lion only) or the first of the shuffled walks and dances.
  void SetUpCurrentCharacter(Ref<Skeleton> toUse, bool isIntro);
  // A letter animation beside a bunch; it loops until the content takes the character away.
  void SetUpPhase2CurrentCharacter(Ref<Skeleton> toUse, std::string animName);
  void PauseAnimation();
  void ResumeAnimation();
  void SetSpineCharacterScaleForLetters();
  // While off the stage: has the parts that `animName` shows beside a bunch, or those of its walks and
  // dances, made ahead at that size.
  void PrepareForLetters(const std::string& animName);
  void PrepareForDance();
  void SetBalloonPopParticle(Ref<Object> bubble);

  bool IsLetterAnimation() const { return isLetterAnim; }
  bool IsGreeting() const { return isFromIntro; }

  // Template.
  SpineCharacter charType = SpineCharacter::Tovin;
  Ref<Object> SpinePos_Left;
  Ref<Object> SpinePos_Right;
  std::vector<std::string> lstAnimations;
  Ref<Object> BB_Blow;
  Ref<Object> BB_Bubble1, BB_Bubble2, BB_Bubble3, BB_Bubble4;
  std::vector<Ref<Object>> lstBubblePopAllBubbles;

  Ref<Skeleton> SpineChar;
  int requiredRepeatCount = 1;
  int currentRepeatCount = 0;
  Tween moveTweenChar;
  Tween moveTweenBG;
  bool isFromIntro = false;
  bool isLetterAnim = false;
  std::vector<Tween> lstAllBubbleTweener;
  float scalXMultiplier = 1;
  std::string currentAnimName;

 private:
  void PrepareAs(StageRole role, const std::vector<std::string>& animations);
  void OnActivate() override;
  void OnDeactivate() override;

  void Subscribe();
  void Unsubscribe();
  const std::string& FirstAnimation() const;
  float AnchorX(const Ref<Object>& anchor) const;
  void Perform(const Performance& performance);
  static Tween Steps(Object& target, float step);
  Ref<Object> Pattern() const;
  void FlyBubbles(bool rabbits);
  void SendBubblesHome(bool shown);
  void SetPlaying(bool playing);
  void SpineAnimationsCompleteCallbacks(const std::string& animation);
  void SpineAnimationsStartCallbacks(const std::string& animation);
  void SpineAnimationsEventCallbacks(const std::string& event, const std::string& animation);
  void OnResolutionChanged(Vec2 size);

  Ref<Skeleton> subscribedTo_;
};

}  // namespace tovin
