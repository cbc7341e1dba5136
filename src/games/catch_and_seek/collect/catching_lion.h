#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Skeleton;

// The lion of the collect-letters game: dragged sideways by one finger (or the arrow keys) between his
// bounds, he announces every chocolate that reaches his basket's line, keeps his idle cycle going, and
// celebrates the level's end before the Next panel.
class CatchingLion : public Component, public PressHandler, public DragHandler, public ContactHandler {
 public:
  // A chocolate has reached his basket's line.
  Event<Ref<Object>> OnTriggerObject;

  static void Describe(Schema& schema);

  void PlayAnimationClip(const std::string& clipName, bool clearTrack, bool loop);
  void StartIdleAnimationCycle();
  Routine OnLevelCompleteAnimation();
  std::string CurrentAnimation() const;
  bool IsHeld() const { return isDragging; }
  bool IsBlocked() const;
  // He stays where he is from the level's celebration until the next level or the game's end.
  bool IsCelebrating() const { return celebrating_; }
  void EndCelebration() { celebrating_ = false; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnTriggerEnter(const Contact& contact) override;

  // Template.
  Ref<Object> moveBoundLeft, moveBoundRight;
  AudioClip JumpSound, WhistleSound;
  std::vector<std::string> lstTovinCorrectAnim = {"Chocolate/Tv_B_Eat_Yummy",
                                                  "Chocolate/Tv_B_Look_Choco_Happy1",
                                                  "Chocolate/Tv_B_Look_Choco_Happy2",
                                                  "Chocolate/Tv_B_Look_Choco_Wow",
                                                  "Chocolate/Tv_B_Happy",
                                                  "Chocolate/Tv_B_Laugh",
                                                  "Chocolate/Tv_B_Look_Up_Happy"};

  Ref<Skeleton> _SpineLion;
  bool isFreezePowerActive = false;
  bool isLevelCompleteAnimationPlayed = false;
  float tovinTriggerCrossingPoint = 0;
  Ref<Object> objLevelCompleteConfetti;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  void ReadCrossingLine();
  void MoveTo(float worldX);
  void OnStarted(const std::string& animation);
  void OnCompleted(const std::string& animation);
  void OnCued(const std::string& event, const std::string& animation);
  void PlayOwn(const AudioClip& clip);

  bool celebrating_ = false;
  bool isDragBegin = false;
  bool isDragging = false;
  int finger_ = PointerEvent::kHover;
  Ref<AudioSource> audio_;
};

}  // namespace tovin
