#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The slide: the character sits down at the top, slides to the bottom and stands up. The slide's front
// rail is drawn over the character on the way down.
class SlideActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

  Ref<Object> _sliderFront;
  Vec2 _slideAnimationEndPos = {508, -205};
  Vec2 _slideAnimationEndPos2 = {600, -205};
  // Which of the two slide sounds comes next; the first slide of a visit to the garden plays the second.
  int alternateSoundForSlide = 0;

  void SetSlideActivitySound();

 protected:
  Status ToyStatus() const override { return Status::SlideActivity; }
  Layering ToyLayering() const override { return Layering::HeightThenOrder; }
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnExit() override;

 private:
  void SitDown();
  // A character taken away before the first animation has started interrupts nothing, so the toy hears
  // of it here.
  void OnPickedUp();
  void SetFrontRailOwnOrder(bool on) const;

  Tween climb_;
};

}  // namespace tovin
