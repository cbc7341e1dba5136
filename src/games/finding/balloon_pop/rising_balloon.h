#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/input/selection.h"
#include "games/finding/balloon_pop/lesson.h"
#include "games/finding/balloon_pop/pop_rules.h"

namespace tovin {

// One thing that rises up the screen: a balloon with a letter, or a flyer with a picture.
class RisingBalloon : public Component, public PressHandler, public SubmitHandler {
 public:
  enum class Kind { Letter, UFO, Parachute };

  Event<RisingBalloon&> pressed;
  Event<RisingBalloon&> escaped;  // It has left the view whole.

  std::string BalloonLetter;  // Empty on a flyer.

  // Fields: kind, and the sounds of a right press, any other press and a plain pop.
  static void Describe(Schema& schema);

  void CarryLetter(const std::string& letter, const BalloonSkins& skins);
  void CarryWord(const LessonWord& word, const BalloonSkins& skins);
  bool IsFlyer() const { return kind_ != Kind::Letter; }
  const LessonWord& Word() const { return word_; }

  void StartAnimation();
  // It sways on.
  void PauseRise() { rise_.Kill(); }
  void ResumeRise();
  // It is removed well after it has left the view.
  void StartRemovalTimer();

  // Bursts, and leaves the letter to fly to the origin of `corner`. The tween is that flight.
  Tween PopAndFlyTo(Object& corner);
  // Shakes its head, unless it is doing so already; says whether it did.
  bool Refuse();
  // A flyer lets go of its picture.
  void DropPicture();

  // With a pop, and without.
  void DistroyMe();
  void DistroyCornerBalloon() { Self().Destroy(); }

 private:
  void OnPointerDown(const PointerEvent& event) override;
  // By the keys, which can reach it once it may be pressed.
  void OnSubmit() override;
  void OnFrame() override;
  void Burst();
  void StopTakingPresses();
  Routine Destroyobject(float Delay);
  Object& Body() const { return Self().At("Body"); }
  Object& Picture() const { return Self().At("Body/Image"); }

  Kind kind_ = Kind::Letter;
  AudioClip rightSound_, pressSound_, popSound_;

  BalloonSkins skins_;
  LessonWord word_;
  Tween rise_;
  Tween shake_;
  bool _isDown = true;  // Until it is popped, either way.
  bool isOnceBlast = false;
  bool isVisible = false;
};

}  // namespace tovin
