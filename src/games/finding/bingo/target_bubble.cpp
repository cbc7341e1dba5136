/*
 * Shows the letter that is asked for in a bubble that pops in and sways. Bubble, letter panel and
 * label are scaled separately, so a new letter can shrink and grow without stopping the sway.
 */
#include "games/finding/bingo/target_bubble.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kSwayDegrees = 3.5f;

}  // namespace

TOVIN_COMPONENT(TargetBubble);

void TargetBubble::Describe(Schema& schema) { schema.Field("_sText", &TargetBubble::_sText); }

Object& TargetBubble::LetterPanel() const { return *_sText->Self().Parent(); }

void TargetBubble::StartThoughtBubbleBreathing() {
  // Each round starts this again, and the endless sway of the last one would otherwise run on
  // beside the new pop.
  tween::Kill(Self());
  Self().rotation = 0;
  tween::Scale(Self(), 1, 0.5f).From(0).Ease(Ease::OutBack).Then(this, &TargetBubble::Sway);
  tween::Scale(LetterPanel(), 1, kPopSeconds).From(0).Ease(Ease::OutBack);
}

void TargetBubble::Sway() {
  tween::Sequence(Self())
      .Append(tween::Rotate(Self(), kSwayDegrees, 1).Ease(Ease::InOutCubic))
      .Append(tween::Rotate(Self(), -kSwayDegrees, 1).Ease(Ease::InOutCubic))
      .Yoyo();
}

void TargetBubble::AnimateTextChange(const std::string& letter) {
  Object& label = _sText->Self();
  tween::Kill(label);
  const Tween change = tween::Sequence(label);
  // A label that is still at zero has nothing to shrink, so its letter comes without the 0.2
  // second wait.
  if (label.scale.x > 0.01f) change.Append(tween::Scale(label, 0, 0.2f).Ease(Ease::InBack));
  // The words change while the label is too small to see. The letter is captured by value because
  // the call runs after this method has returned.
  change.AppendCall(this, [this, letter] { ShowWords(*_sText, letter); })
      .Append(tween::Scale(label, 1, kPopSeconds).Ease(Ease::OutBack));
}

void TargetBubble::Swell() { LetterPanel().Get<Animator>()->SetTrigger("SoundTextScale"); }

}  // namespace tovin
