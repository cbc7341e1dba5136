// Asks whether to leave the game.
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "app/settings/constants.h"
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
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    if (Constants::IsArabicLanguage()) MirrorPanel();
  }
  // Read from the right, the question comes first and the lion stands after it, turned towards it.
  void MirrorPanel() {
    for (const Ref<Object>& part : Self().At("Panel").Children()) part->anchoredPosition.x *= -1;
    if (const Ref<Object> lion = Self().Find("Panel/Friend")) lion->scale.x *= -1;
  }
  // Leaving is never locked.
  void onYesButtonClick() {
    StackManager::PlayAudio();
    CallAfter(kAnswerSeconds, [] { Device::Current().RequestQuit(); });
  }
  void onNoButtonClick() {
    if (GameUIController::AcceptPress(nullptr, kAnswerSeconds)) CloseAfter(kAnswerSeconds);
  }
};
TOVIN_COMPONENT(QuitPopup);

}  // namespace
}  // namespace tovin
