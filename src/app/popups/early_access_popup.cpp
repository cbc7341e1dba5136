// Tells a grown-up about another game of the maker's.
#include "app/audio/click_sound.h"
#include "app/popups/small_popup.h"
#include "app/stored_values.h"
#include "engine/scene/schema.h"
#include "profiles/screens/add_user.h"

namespace tovin {
namespace {

constexpr float kEarlyAccessBusySeconds = 1.2f;

class EarlyAccessPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnTestQuibbetBtnClick", &EarlyAccessPopup::OnTestQuibbetBtnClick)
        .Handler("onCloseBtnPressed", &EarlyAccessPopup::onCloseBtnPressed);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    kEarlyAccessOffered.Set(1);
  }
  // The delayed call below dies with the popup, so a popup closed within those 1.2 s must clear
  // the shared flag here, or it would stay true.
  void OnDeactivate() override { AddUser::isOpenScreen = false; }
  void OnTestQuibbetBtnClick() {
    // Sets the flag and reads its old value in one step: a tap that finds false goes on, and
    // another 0.5 s later finds true and is dropped.
    if (std::exchange(AddUser::isOpenScreen, true)) return;
    CallAfter(kEarlyAccessBusySeconds, [] { AddUser::isOpenScreen = false; });
    ClickSound::Play();
  }
  void onCloseBtnPressed() { ClickAndClose(); }
};
TOVIN_COMPONENT(EarlyAccessPopup);

}  // namespace
}  // namespace tovin
