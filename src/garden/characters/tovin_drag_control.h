#pragma once

#include "garden/characters/character_drag_control.h"

namespace tovin {

// The lion of the garden. He runs in from the room, greets the child and the rabbit, and only then can be
// picked up; on the first visit a hand shows how to carry him onto a toy, until the first drag.
class TovinDragControl : public CharacterDragControl {
 public:
  // The first lion made, with the garden screen and before any toy starts.
  static inline Ref<TovinDragControl> Instance;
  // Set by the toys while he plays on one.
  static inline bool& isTovinPerformingActivity = PerRun(false);
  // No arrow points at him.
  static inline bool& IsTovinInScreen = PerRun(true);
  static inline bool& TovinEnteredInGarden = PerRun(false);

  TovinDragControl();
  static void Describe(Schema& schema);

  Ref<Object> GetViewPortTransform() const { return _Viewport; }
  Ref<Object> GetContentTransform() const { return _Content; }
  // The floor of that name.
  Ref<Object> LayerObject(ActivityLayer layer) const;

  // Ends the first-visit hand hint for good.
  void KIllIntroHandHelp();
  void BalloonCompleteAnimation();

  // Set in the template.
  Ref<Object> _Room;
  Ref<Object> _helpTarget;

  Ref<Object> Container;
  float Width = 0;
  bool ISEnterIngarden = false;
  Vec2 ScreenBounds;
  bool handHelpCalled = false;
  Ref<Object> HandHelp;

 protected:
  void OnCreate() override;
  bool& PerformingFlag() const override { return isTovinPerformingActivity; }
  Ref<AudioSource> VoiceSource() const override;
  bool& InScreenFlag() const override { return IsTovinInScreen; }
  void BeginIntro() override;
  bool OnIntroCompleted(const std::string& completed) override;

 private:
  Routine WaitForPella();
  Routine NewCCHandHelp();
  void RunIntoGarden();
  void WalkInAndScroll();
  void IntroScrollEnded();
  void StartHandHelp();
};

}  // namespace tovin
