#include "home/onboarding/speech_page.h"

#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

constexpr float kSnapHeadStart = 0.1f;

// Holds the sub-page while a finger drags it, and for a while after.
class OnBoardingFingerAction : public Component, public DragHandler {
  static constexpr float kHoldSeconds = 10;

  void OnBeginDrag(const PointerEvent&) override {
    CancelCall(&OnBoardingFingerAction::Release);
    OnBoarding_Speech::Instance->SpeechPause = true;
  }
  void OnEndDrag(const PointerEvent&) override { CallAfter(kHoldSeconds, &OnBoardingFingerAction::Release); }
  void Release() { OnBoarding_Speech::Instance->SpeechPause = false; }
};
TOVIN_COMPONENT(OnBoardingFingerAction);

}  // namespace

TOVIN_COMPONENT(OnBoarding_Speech);

void OnBoarding_Speech::OnCreate() {
  if (!Instance) Instance = this;
  SpeechPages::OnCreate();
}

void OnBoarding_Speech::OnValueChanged_Scroll(Vec2 position) {
  if (!Constants::IsSpeechAvailable() || !isAllowScroll) return;
  ScheduleChangePage(animationTime);
  const int towards = position.x > lastposition ? 2 : 1;
  lastposition = position.x;
  // The view also reports where a turn has left it, which is no reason for another.
  if (towards != pageno && scrollRect->IsDragging()) GoTo(towards, delayforAnimation - kSnapHeadStart);
}

}  // namespace tovin
