// Says that the stored profiles were lost and the game has begun afresh.
#include "app/popups/small_popup.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

class ProfilesLostPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnOkButtonPressed", &ProfilesLostPopup::OnOkButtonPressed);
  }

 private:
  void OnOkButtonPressed() {
    ClickAndClose();
    Session::isBackToMain = true;
  }
};
TOVIN_COMPONENT(ProfilesLostPopup);

}  // namespace
}  // namespace tovin
