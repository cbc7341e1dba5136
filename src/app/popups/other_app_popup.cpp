// Tells parents about another app of the maker's.
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

class OtherAppPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnCloseButtonPressed", &OtherAppPopup::OnCloseButtonPressed);
  }

 private:
  void OnCloseButtonPressed() { ClickAndClose(); }
};
TOVIN_COMPONENT(OtherAppPopup);

}  // namespace
}  // namespace tovin
