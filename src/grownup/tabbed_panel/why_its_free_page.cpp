// Why the game costs nothing, with a way to tell others about it.
#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kShareLockSeconds = 0.7f;

class WhyItsFreePage : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnShareBtn", &WhyItsFreePage::OnShareBtn)
        .Handler("OnCloseBtnClicked", &WhyItsFreePage::OnCloseBtnClicked);
  }

 private:
  // The press gives the name of the app, which goes on to Outward::share unchanged.
  void OnShareBtn(std::string app) {
    if (!InputLock::canInput()) return;
    ClickSound::Play();
    // The lock is set before the share starts, so a second press within 0.7 seconds fails the test
    // above and starts no second share.
    InputLock::DisableInputForDelay(kShareLockSeconds);
    Outward::share(app, "", "");
  }

  // A press that comes while input is locked is dropped, not kept for later.
  void OnCloseBtnClicked() {
    if (InputLock::canInput()) ClickAndClose();
  }
};

}  // namespace

TOVIN_COMPONENT(WhyItsFreePage);

}  // namespace tovin
