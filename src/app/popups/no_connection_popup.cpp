// Says that what was asked for needs a connection to the internet.
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kAnswerSeconds = 0.3f;
constexpr float kCloseSeconds = 0.4f;

class NoConnectionPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("btnOk", &NoConnectionPopup::btnOk).Handler("OnClose", &NoConnectionPopup::OnClose);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    // The popup is put on the stack first, and then the keyboard focus goes to its button.
    KeyboardMode::Focus(btnOk);
  }
  void OnClose() {
    // The lock ends 0.1 s before the popup closes. A tap at 0.35 s would schedule another close
    // for 0.75 s, but that call dies with the popup at 0.4 s.
    if (GameUIController::AcceptPress(nullptr, kAnswerSeconds)) CloseAfter(kCloseSeconds);
  }

  Ref<Object> btnOk;
};
TOVIN_COMPONENT(NoConnectionPopup);

}  // namespace
}  // namespace tovin
