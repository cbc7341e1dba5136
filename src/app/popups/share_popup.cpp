// Invites parents to tell others about the game. Open it behind the grown-up gate.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/outward.h"
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kShareLockSeconds = 0.7f;

class SharePopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("GeneralShare", &SharePopup::GeneralShare)
        .Handler("onCloseBtnPressed", &SharePopup::onCloseBtnPressed);
  }

 private:
  void GeneralShare() {
    if (GameUIController::AcceptPress(nullptr, kShareLockSeconds)) Outward::share("General", "", "");
  }
  void onCloseBtnPressed() {
    if (GameUIController::AcceptPress()) StackManager::close();
  }
};
TOVIN_COMPONENT(SharePopup);

}  // namespace
}  // namespace tovin
