// Asks whether to leave the game.
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"
#include "platform/device.h"

namespace tovin {
namespace {

constexpr float kAnswerSeconds = 0.3f;

class QuitPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("onYesButtonClick", &QuitPopup::onYesButtonClick)
        .Handler("onNoButtonClick", &QuitPopup::onNoButtonClick);
  }

 private:
  // Leaving is never locked.
  void onYesButtonClick() {
    ClickSound::Play();
    // The wait gives the click sound 0.3 s to be heard before the game is asked to quit.
    CallAfter(kAnswerSeconds, [] { Device::Current().RequestQuit(); });
  }
  void onNoButtonClick() {
    // The lock and the wait are equally long, so No takes no further press until the popup closes.
    if (GameUIController::AcceptPress(nullptr, kAnswerSeconds)) CloseAfter(kAnswerSeconds);
  }
};
TOVIN_COMPONENT(QuitPopup);

}  // namespace
}  // namespace tovin
