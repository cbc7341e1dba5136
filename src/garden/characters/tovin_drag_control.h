#pragma once

#include "garden/characters/character_drag_control.h"

namespace tovin {

// The lion of the garden. He runs in from the room, greets the child and the rabbit, and only then can be
// picked up; on the first visit a hand shows how to carry him onto a toy, until the first drag.
class TovinDragControl : public CharacterDragControl {
 public:
  // The first lion made, with the garden screen and before any toy starts.
  static inline Ref<TovinDragControl> Instance;
  // He plays on a toy: the toy says so as its routine starts and ends.
  static bool PlaysOnAToy() { return playsOnAToy_; }
  static void SetPlaysOnAToy(bool plays) { playsOnAToy_ = plays; }
  // No arrow points at him. His arrows set it as he leaves the view and comes back.
  static bool InView() { return inView_; }
  static void SetInView(bool inView) { inView_ = inView; }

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
  bool& PerformingFlag() const override { return playsOnAToy_; }
  Ref<AudioSource> VoiceSource() const override;
  bool& InScreenFlag() const override { return inView_; }
  void BeginIntro() override;
  bool OnIntroCompleted(const std::string& completed) override;

 private:
  static inline bool& playsOnAToy_ = PerRun(false);
  static inline bool& inView_ = PerRun(true);

  Routine WaitForPella();
  Routine NewCCHandHelp();
  void RunIntoGarden();
  void WalkInAndScroll();
  void IntroScrollEnded();
  void StartHandHelp();
};

}  // namespace tovin
