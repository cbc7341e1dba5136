#include "garden/effects/moment_particles.h"

#include "engine/core/log.h"

namespace tovin {
namespace {

constexpr Vec2 kMiddle = {0.5f, 0.5f};

bool IsCharacter(const Ref<Object>& object) { return object->name == "Tovin" || object->name == "Pella"; }

MomentParticle On(const Ref<Object>& object, const char* name, Vec2 position) {
  return {object, name, position, 0, kMiddle};
}

// Beside the object, under its parent. The toys' places, and the garden's own numbers for these moments,
// count from where the toy is anchored in its parent (the garden's left edge and middle), not from the
// parent's middle.
MomentParticle Beside(const Ref<Object>& object, const char* name, Vec2 position, float delay = 0) {
  return {object->Parent(), name, position, delay, object->anchorMin};
}

}  // namespace

std::optional<MomentParticle> ParticleOfMoment(Status status, const Ref<Object>& object, bool isFirstAnim) {
  const std::string& name = object->name;
  const Vec2 at = object->anchoredPosition;
  switch (status) {
    case Status::WobbleToyActivity:
      if (name == "WoobleToy") {
        Log("{}", isFirstAnim ? "===Punch" : "===Kick");
        return isFirstAnim ? Beside(object, "Punch_Hit", {2880, -140}, 0.23f)
                           : Beside(object, "Punch_Hit", {2900, -101}, 0.3f);
      }
      if (!IsCharacter(object)) break;
      // The toy's bop lands on the head: counted from the feet, where the character stands.
      if (isFirstAnim) return MomentParticle{object, "Punch_Hit", {105, 230}, 0, object->pivot};
      return On(object, "TovinDizziness", {0, 270});
    case Status::FootBallActivity:
      if (name == "FootBall") return Beside(object, "TransitionParticle_FootBall", at + Vec2{60, 60});
      break;
    case Status::CarpetActivity:
      if (name == "PlaneShadow") return Beside(object, "TransitionParticle_Plane", at);
      break;
    case Status::BenchActivity:
      if (IsCharacter(object)) return On(object, "Tovin_Zzz", {0, 150});
      break;
    case Status::TableActivity:
      if (name == "Table") return On(object, "Radio", {-4, 21});
      break;
    case Status::HorseActivity:
      if (name == "Horse") return Beside(object, "TransitionParticle_Horse", at + Vec2{0, 100});
      break;
    case Status::BouncyBallActivity:
      if (name == "BouncyBall") return Beside(object, "TransitionParticle_BounceBall", at + Vec2{160, 0});
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace tovin
