#include "parents/story/story_speech_page.h"

#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "app/settings/language_traits.h"
#include "engine/animation/prepare_shown.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

constexpr float kSwipeHeadStart = 0.1f;

// Holds the page while a finger swipes it, and for ten seconds after.
class StorySwipeHold : public Component, public DragHandler {
 public:
  bool isNotOnAction = true;
  float Seconds = kHoldSeconds;

 private:
  static constexpr float kHoldSeconds = 10;

  void OnBeginDrag(const PointerEvent&) override {
    Seconds = kHoldSeconds;
    isNotOnAction = true;
    if (StorySpeechPage::Instance) StorySpeechPage::Instance->SpeechPause = true;
  }
  void OnEndDrag(const PointerEvent&) override { isNotOnAction = false; }
  void OnFrame() override {
    if (isNotOnAction) return;
    Seconds -= Clock::kStep;
    if (Seconds > 0) return;
    isNotOnAction = true;
    if (StorySpeechPage::Instance) StorySpeechPage::Instance->SpeechPause = false;
  }
};
// The story aloud is one screen of three parts: the swipe hold, the screen and its page.
TOVIN_COMPONENT(StorySwipeHold);

// The screen that holds the page.
class StorySpeechScreen : public SmallPopup {
 public:
  static void Describe(Schema& schema) { schema.Handler("OnClose", &StorySpeechScreen::OnClose); }

 private:
  void OnClose() {
    if (GameUIController::AcceptPress()) StackManager::close();
  }
};
// The screen of the story aloud, with its swipe hold and its page.
TOVIN_COMPONENT(StorySpeechScreen);

}  // namespace

// The page of the story aloud, with its screen and swipe hold above.
TOVIN_COMPONENT(StorySpeechPage);

void StorySpeechPage::OnCreate() {
  if (!Instance) Instance = this;
  SpeechPages::OnCreate();
  // The cast stands by while a speech plays: its blinks and breaths rasterise nothing as they first show.
  PrepareShown(Self());
}

// Back to the first page from the second, on to the second from the first; otherwise the dots only.
void StorySpeechPage::OnValueChanged_Scroll(Vec2 position) {
  if (!LanguageTraits::HasSpeech() || !isAllowScroll) return;
  ScheduleChangePage(animationTime);
  const bool forward = position.x > lastposition;
  lastposition = position.x;
  if (!forward && pageno == 2) {
    GoTo(1, delayforAnimation - kSwipeHeadStart);
  } else if (forward && pageno == 1) {
    GoTo(2, delayforAnimation - kSwipeHeadStart);
  } else {
    ShowDots();
  }
}

}  // namespace tovin
