/*
 * Moves a strip of pages sideways, by timer or by swipe, and lights the dot of the current page.
 * Both ways meet in SlideTo, which sets the page, starts the slide and schedules the dots, the end
 * of the busy time and the next step. Each step thus arranges the one after it.
 */
#include "app/navigation/input_lock.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kPageWidth = 727;
constexpr float kFirstStepDelay = 3;
constexpr float kStepPeriod = 5;
constexpr float kSlideSeconds = 0.7f;
constexpr float kRewindSeconds = 0.5f;
constexpr float kDotDelay = 0.5f;
constexpr float kBusySeconds = 0.8f;
constexpr float kSwipeLockSeconds = 1;

// Turns a strip of pages into a carousel that moves on by itself, can be swiped, and marks its page with a
// dot.
class PageCarousel : public Component, public DragHandler {
 public:
  static void Describe(Schema& schema) {
    schema.Field("circlePanel", &PageCarousel::circlePanel)
        .Field("circleEnable", &PageCarousel::circleEnable)
        .Field("circleDisable", &PageCarousel::circleDisable);
  }

 private:
  void OnFirstFrame() override { CallAfter(kFirstStepDelay, &PageCarousel::StartAnimation); }

  void OnDrag(const PointerEvent& event) override {
    const float way = event.position.x - event.pressPosition.x;
    // A swipe to the left leads onwards: pressed at x = 500 and now at 420, way is -80 and the
    // page goes up by one.
    const int page = circleEnableCount + (way < 0 ? 1 : -1);
    // Unlike the timer, a swipe does not wrap round at either end.
    if (way == 0 || page < 0 || page >= PageCount() || !IsAnimationStarted || !InputLock::canInput()) return;
    InputLock::DisableInputForDelay(kSwipeLockSeconds);
    SlideTo(page, kSlideSeconds);
  }

  void StartAnimation() {
    // With three pages the timer goes 0, 1, 2 and then back to 0.
    circleEnableCount + 1 < PageCount() ? SlideTo(circleEnableCount + 1, kSlideSeconds)
                                        : SlideTo(0, kRewindSeconds);
  }

  void SlideTo(int page, float seconds) {
    circleEnableCount = page;
    IsAnimationStarted = false;
    // Page 2 puts the strip at x = -1454.
    tween::MoveX(this, -kPageWidth * page, seconds).Ease(Ease::Linear);
    // Drops the step still pending, so a swipe starts the 5 s afresh. It must come before the
    // calls below, or it would cancel them too.
    CancelCalls();
    CallAfter(kDotDelay, &PageCarousel::animComp);
    CallAfter(kBusySeconds, [this] { IsAnimationStarted = true; });
    CallAfter(kStepPeriod, &PageCarousel::StartAnimation);
  }

  void animComp() {
    for (int page = 0; page < PageCount(); ++page) {
      circlePanel->Child(page).Get<Image>()->sprite =
          page == circleEnableCount ? circleEnable : circleDisable;
    }
  }

  // Pages are counted by their dots, so the panel needs exactly one dot for each page.
  int PageCount() const { return circlePanel->ChildCount(); }

  Ref<Object> circlePanel;  // Holds a dot for each page.
  Sprite circleEnable, circleDisable;
  int circleEnableCount = 0;       // The current page.
  bool IsAnimationStarted = true;  // A swipe may start a step.
};
TOVIN_COMPONENT(PageCarousel);

}  // namespace
}  // namespace tovin
