// A development aid: shows the frames played in a second of real time.
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

class FrameRateLabel : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("frequency", &FrameRateLabel::frequency).Field("fpsText", &FrameRateLabel::fpsText);
  }

 private:
  void OnCreate() override { Start(&FrameRateLabel::Measure); }
  Routine Measure() {
    for (;;) {
      const int64_t firstFrame = Clock::Frame();
      const double began = Clock::WallTime();
      co_await Seconds(frequency);
      fpsText->text = std::to_string(std::lrint((Clock::Frame() - firstFrame) / (Clock::WallTime() - began)));
    }
  }

  float frequency = 1;
  Ref<Text> fpsText;
};
TOVIN_COMPONENT(FrameRateLabel);

}  // namespace
}  // namespace tovin
