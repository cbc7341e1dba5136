/*
 * Holds the small parts that interlude templates attach to their objects. The label handler and
 * the two balloon components act; the other two only expose settings. The balloon components work
 * as a pair: one stops its sibling's stream and brings in a single balloon, and the other switches
 * emission on again when the stream is hidden.
 */
#include "characters/interludes/props.h"

#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kNameSeconds = 0.3f;
constexpr float kStreamSeconds = 3;
constexpr float kHandOverSeconds = 1;

void SetEmitting(const Object& stream, bool emitting) {
  // The stream may consist of several particle systems, so each one found is switched.
  for (const Ref<Particles>& layer : stream.GetAllInChildren<Particles>()) layer->emitting = emitting;
}

}  // namespace

TOVIN_COMPONENT(Char_Name_Handler);
TOVIN_COMPONENT(EnableBalloonParticleCC);
TOVIN_COMPONENT(EnableBalloonTestParticleCC);
TOVIN_COMPONENT(GamePlayCloseCC);
TOVIN_COMPONENT(ParticleDespawnerCC);

void Char_Name_Handler::Describe(Schema& schema) {
  schema.Field("char_name", &Char_Name_Handler::char_name)
      .Handler("EnableName", &Char_Name_Handler::EnableName)
      .Handler("DisableName", &Char_Name_Handler::DisableName);
}

void Char_Name_Handler::EnableName() {
  if (!char_name) return;
  char_name->SetActive(true);
  tween::Scale(char_name, 1, kNameSeconds);
}

void Char_Name_Handler::DisableName() {
  if (!char_name) return;
  // Stops an unfinished growth from undoing the zero scale below.
  tween::Kill(char_name);
  char_name->scale = {};
  char_name->SetActive(false);
}

Routine EnableBalloonParticleCC::BalloonEnable() {
  co_await Seconds(kStreamSeconds);
  // Emission stops 3 s after activation and the single balloon appears 1 s later, at 4 s.
  SetEmitting(Self().At("../balloon-test"), false);
  co_await Seconds(kHandOverSeconds);
  Self().At("balloon").SetActive(true);
}

// Resetting on the way out means the stream is already emitting when it is next shown.
void EnableBalloonTestParticleCC::OnDeactivate() { SetEmitting(Self(), true); }

void GamePlayCloseCC::Describe(Schema& schema) {
  schema.Field("BlackBackground", &GamePlayCloseCC::BlackBackground)
      .Field("HandObj", &GamePlayCloseCC::HandObj)
      .Field("slidermenu", &GamePlayCloseCC::slidermenu)
      .Field("isClose", &GamePlayCloseCC::isClose);
}

void ParticleDespawnerCC::Describe(Schema& schema) { schema.Field("Delay", &ParticleDespawnerCC::Delay); }

}  // namespace tovin
