#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class Text;

// The lion's thought bubble in bingo, with the letter that is asked for.
class TargetBubble : public Component {
 public:
  static constexpr float kPopSeconds = 0.3f;

  static void Describe(Schema& schema);

  // Pops in, and then sways.
  void StartThoughtBubbleBreathing();
  void AnimateTextChange(const std::string& letter);
  // Its letter is being spoken.
  void Swell();

 private:
  void Sway();
  Object& LetterPanel() const;

  Ref<Text> _sText;
};

}  // namespace tovin
