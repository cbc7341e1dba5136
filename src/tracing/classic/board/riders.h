#pragma once

#include "characters/character.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

// The bee's feelings. The later riders leave them to her, even while she is hidden.
class RiderBee : public Character {
 public:
  static inline Ref<RiderBee> instance;

  void Happy() { React("Happy"); }
  void SayNo() { React("Saying_No"); }
  void idle();

 private:
  void OnCreate() override;
  void OnAnimationEnd(const std::string&) override { idle(); }
  void React(std::string_view animation);
};

// The little animal that rides under the finger, and the treat that waits for it at the end of the stroke.
class Riders : public Component {
 public:
  // One more letter has been left behind. Every second one brings the next animal.
  void CountLetter();
  // Both stay hidden until a stroke begins.
  void TracingSpineAnimation();
  void BeginStroke(const LetterStroke& stroke, float scale);
  void MoveTo(Vec2 point) { CurrentPointObj->anchoredPosition = point; }
  void EndStroke() { EndPointObj->SetActive(false); }
  void ShrinkAway(float seconds);
  void Hide();

 private:
  Ref<Object> Fetch(const std::string& name);

  Ref<Object> CurrentPointObj, EndPointObj;
  int LetterCompletedCount = 0;
};

}  // namespace tovin
