#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Shows the share button of the store that the game is built for.
class ShowShareButton : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("shareButton", &ShowShareButton::shareButton); }

 private:
  void OnActivate() override { shareButton->SetActive(true); }

  Ref<Object> shareButton;
};
TOVIN_COMPONENT(ShowShareButton);

}  // namespace
}  // namespace tovin
