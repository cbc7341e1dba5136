#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tovin {

class FishingContent;

// One fish of the fishing game: it swims once across the water, hands a tap to the water scene, and asks for
// the next fish when it leaves.
class SwimmingFish : public Component {
 public:
  enum class FishType { Normal, Dark, Electric, Crab, Puffer, Whale };

  static constexpr float kCrossingSeconds = 25;
  static constexpr float kDarkExtraSeconds = 4;
  static constexpr float kCrabSeconds = 20;
  static constexpr float kCrabLine = -150;

  // Handlers: OnFishButtonClick.
  static void Describe(Schema& schema);

  Routine StartMoving();
  void OnFishButtonClick();
  // The letter changed or a fun level began: the fish keeps swimming, without its letter.
  void FunLevelStart(const std::string& letter);
  void OnCrabRopeCut();
  void OnPufferFish();
  void OnElectricFish();
  void OnWhaleFish();
  void StopTakingTaps();
  bool IsSpecial() const { return fishType != FishType::Normal && fishType != FishType::Dark; }

  float smoothTime = kCrossingSeconds;
  Vec2 mousePosition;  // Where the swim ends.
  Vec2 posLeft;
  Vec2 posRight;
  Ref<Object> answerLetter;
  Ref<Object> Eye;
  Ref<Object> Eye2;
  Ref<Object> particle;
  bool isCaught = false;
  std::string txtVal;
  FishType fishType = FishType::Normal;
  Tween moveTween;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void OnSwimEnded();
  void SwimOff(float seconds);
  void OnLastSwimEnded();

  Ref<FishingContent> content_;  // The water it swims in, while it listens for a fun level.
};

}  // namespace tovin
