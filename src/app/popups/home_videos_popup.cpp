// Offers the maker's videos on the home screen. It asks the grown-up gate itself.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/press_then.h"
#include "app/popups/small_popup.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

// Written, never read back: kept as the game has always stored it.
constexpr DeviceValue<int> kHomeVideosOpened{"YoutubeOpen", 0,
                                             "1 once the home screen's videos offer was shown."};

constexpr float kCloseSeconds = 0.4f;
constexpr float kCloseLockSeconds = 0.5f;

class HomeVideosPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnVideosButtonClick", &HomeVideosPopup::OnVideosButtonClick)
        .Handler("OnClosebtnPressed", &HomeVideosPopup::OnClosebtnPressed);
  }

 private:
  void OnFirstFrame() override {
    kHomeVideosOpened.Set(1);
    SmallPopup::OnFirstFrame();
  }
  void OnVideosButtonClick(Ref<Object> button) {
    const bool pressed = PressThen(button, 0, [] {
      if (StackManager::HasScreen("UIScreens", "GrownUPScreen")) {
        StackManager::SpawnUIObjectFromResource("UIScreens", "GrownUPScreen");
      }
    });
    if (pressed) Session::_ScreenToOpen = Session::ScreenToOpen::HomeYoutube;
  }
  void OnClosebtnPressed(Ref<Object> button) {
    if (GameUIController::AcceptPress(button, kCloseLockSeconds)) CloseAfter(kCloseSeconds);
  }
};
TOVIN_COMPONENT(HomeVideosPopup);

}  // namespace
}  // namespace tovin
