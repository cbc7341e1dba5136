// Offers the maker's videos to parents. Open it behind the grown-up gate.
#include "app/navigation/press_then.h"
#include "app/popups/small_popup.h"
#include "app/stored_values.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kActSeconds = 0.3f;

class ParentsVideosPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("onWatchButtonClick", &ParentsVideosPopup::onWatchButtonClick)
        .Handler("OnCloseButtonClick", &ParentsVideosPopup::OnCloseButtonClick);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    // Recorded when the popup is first shown, not when a video is watched.
    kParentsVideosOffered.Set(1);
  }
  // The function itself is passed, not its result, so the link is followed only once the press has
  // been accepted and the delay is over.
  void onWatchButtonClick(Ref<Object> button) { Press(button, OurStoryDownloadController::getYoutubeLink); }
  void OnCloseButtonClick(Ref<Object> button) { Press(button, StackManager::close); }
  // Both buttons share this path and its 0.3 s delay; only the action differs. It is static, so
  // the action needs nothing from the popup.
  static void Press(Ref<Object> button, std::function<void()> action) {
    PressThen(button, kActSeconds, action);
  }
};
TOVIN_COMPONENT(ParentsVideosPopup);

}  // namespace
}  // namespace tovin
