#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kOnSeconds = 0.3f;
constexpr float kOffSeconds = 1;

}  // namespace

// A light in the lion's room, which blinks for as long as it is shown.
class BlinkingLight : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("LightImage", &BlinkingLight::LightImage); }

 private:
  void OnActivate() override { Start(&BlinkingLight::Blink); }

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

TOVIN_COMPONENT(BlinkingLight);

}  // namespace tovin
