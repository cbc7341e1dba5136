#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kOnSeconds = 0.3f;
constexpr float kOffSeconds = 1;

}  // namespace

// A light in the lion's room, which blinks for as long as it is shown.
class LightAnimTovinRoom : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("LightImage", &LightAnimTovinRoom::LightImage); }

 private:
  void OnActivate() override { Start(&LightAnimTovinRoom::Blink); }

  Routine Blink() {
    co_await NextFrame();
    while (true) {
      LightImage->SetActive(true);
      co_await Seconds(kOnSeconds);
      LightImage->SetActive(false);
      co_await Seconds(kOffSeconds);
    }
  }

  Ref<Object> LightImage;
};

TOVIN_COMPONENT(LightAnimTovinRoom);

}  // namespace tovin
