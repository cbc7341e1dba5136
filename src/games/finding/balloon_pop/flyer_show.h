#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "games/finding/balloon_pop/lesson.h"

namespace tovin {

class CornerGauge;

// A flyer's picture comes up large, is named, and flies into the corner.
class FlyerShow : public Component {
 public:
  static void Describe(Schema& schema);

  // `from` is a world position.
  void SpecialAnimation(const LessonWord& word, Vec2 from);
  bool IsShowing() const { return IsRunning(&FlyerShow::Show); }

 private:
  void OnDeactivate() override { Picture().SetActive(false); }
  Routine Show(LetterPhrase phrase);
  Object& Picture() const { return Self().At("SpecialObject"); }

  Ref<CornerGauge> gauge_;
  Curve collection_curve;
  std::vector<AudioClip> LaughClips;
};

}  // namespace tovin
