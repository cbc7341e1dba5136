#include "characters/interludes/balloon_stream.h"

#include "engine/effects/particles.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kStreamSeconds = 3;
constexpr float kHandOverSeconds = 1;

void SetEmitting(const Object& stream, bool emitting) {
  for (const Ref<Particles>& layer : stream.GetAllInChildren<Particles>()) layer->emitting = emitting;
}

}  // namespace

// Lives with the stream's half below: together they hand a stream of balloons over to one balloon.
TOVIN_COMPONENT(BalloonStreamHandOver);
// The stream's half of that hand-over.
TOVIN_COMPONENT(BalloonStreamRestart);

Routine BalloonStreamHandOver::BalloonEnable() {
  co_await Seconds(kStreamSeconds);
  SetEmitting(Self().At("../balloon-test"), false);
  co_await Seconds(kHandOverSeconds);
  Self().At("balloon").SetActive(true);
}

void BalloonStreamRestart::OnDeactivate() { SetEmitting(Self(), true); }

}  // namespace tovin
