// Offers the maker's videos on the home screen. It asks the grown-up gate itself.
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr float kCloseSeconds = 0.4f;
// Longer than the 0.4 s before the popup closes, so that the lock still holds when it goes.
constexpr float kCloseLockSeconds = 0.5f;

class HomeVideosPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnVideosButtonClick", &HomeVideosPopup::OnVideosButtonClick)
        .Handler("OnClosebtnPressed", &HomeVideosPopup::OnClosebtnPressed);
  }

 private:
  void OnFirstFrame() override {
    Preferences::SetInt("YoutubeOpen", 1);
    SmallPopup::OnFirstFrame();
  }
  void OnVideosButtonClick(Ref<Object> button) {
    if (!GameUIController::AcceptPress(button)) return;
    // The destination is stored before the gate is asked for, because the gate is opened only in
    // the callback below, which captures nothing of this popup.
    Session::_ScreenToOpen = Session::ScreenToOpen::HomeYoutube;
    GameUIController::Popup_Open_Delay(button, 0, [] {
      // Without that screen the press ends here and nothing opens.
      if (StackManager::HasScreen("UIScreens", "GrownUPScreen")) {
        StackManager::SpawnUIObjectFromResource("UIScreens", "GrownUPScreen");
      }
    });
  }
  void OnClosebtnPressed(Ref<Object> button) {
    // A refused press must not schedule a close of its own.
    if (GameUIController::AcceptPress(button, kCloseLockSeconds)) CloseAfter(kCloseSeconds);
  }
};
TOVIN_COMPONENT(HomeVideosPopup);

}  // namespace
}  // namespace tovin
