// Tells the grown-up of something wrong with the device or the installation, which no child could mend.
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

class GrownUpNotice : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnOkButtonPressed", &GrownUpNotice::OnOkButtonPressed);
  }

 private:
  void OnOkButtonPressed() { ClickAndClose(); }
};
TOVIN_COMPONENT(GrownUpNotice);

}  // namespace
}  // namespace tovin
