#include "home/onboarding/onboarding_speech.h"

#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

constexpr float kSnapHeadStart = 0.1f;

// Holds the sub-page while a finger drags it, and for a while after.
class SpeechDragHold : public Component, public DragHandler {
  static constexpr float kHoldSeconds = 10;

  void OnBeginDrag(const PointerEvent&) override {
    CancelCall(&SpeechDragHold::Release);
    OnboardingSpeech::Instance->SpeechPause = true;
  }
  void OnEndDrag(const PointerEvent&) override { CallAfter(kHoldSeconds, &SpeechDragHold::Release); }
  void Release() { OnboardingSpeech::Instance->SpeechPause = false; }
};
// Lives with the speech page, whose speeches it holds while a finger drags them.
TOVIN_COMPONENT(SpeechDragHold);

}  // namespace

TOVIN_COMPONENT(OnboardingSpeech);

void OnboardingSpeech::OnCreate() {
  if (!Instance) Instance = this;
  SpeechPages::OnCreate();
}

void OnboardingSpeech::OnValueChanged_Scroll(Vec2 position) {
  if (!LanguageTraits::HasSpeech() || !isAllowScroll) return;
  ScheduleChangePage(animationTime);
  const int towards = position.x > lastposition ? 2 : 1;
  lastposition = position.x;
  // The view also reports where a turn has left it, which is no reason for another.
  if (towards != pageno && scrollRect->IsDragging()) GoTo(towards, delayforAnimation - kSnapHeadStart);
}

}  // namespace tovin
