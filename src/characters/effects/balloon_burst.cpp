/*
 * Spawns the burst that belongs to a mode and colours it after the balloon. The mode picks the
 * template, the balloon gives the position, and the name of its sprite picks the tint. A mode
 * without a template ends the work early, while a missing picture or tint only leaves the burst in
 * its own colours.
 */
#include "characters/effects/balloon_burst.h"

#include "engine/core/strings.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

const char* EffectFor(int mode) {
  switch (mode) {
    case 1:
    case 4: return "Particles/bubble_Pop";
    case 2: return "Particles/Blast_Balloon_mode2";
    case 3: return "Particles/Blast_Balloon_mode3";
    case 6: return "Particles/Blast_Balloon_mode6";
    // Mode 5, like any number not listed, ends up here, and the caller then spawns nothing.
    default: return nullptr;
  }
}

}  // namespace

TOVIN_COMPONENT(BalloonBurst);

void BalloonBurst::Describe(Schema& schema) {
  schema.Field("colorBlue", &BalloonBurst::colorBlue)
      .Field("colorGreen", &BalloonBurst::colorGreen)
      .Field("colorPink", &BalloonBurst::colorPink)
      .Field("colorRed", &BalloonBurst::colorRed)
      .Field("colorYellow", &BalloonBurst::colorYellow)
      .Field("colorPurple", &BalloonBurst::colorPurple);
}

void BalloonBurst::OnCreate() {
  if (!Instance) Instance = this;
}

// A name without a slash is searched whole, because npos + 1 wraps to 0.
std::optional<Colour> BalloonBurst::TintFor(std::string_view pictureName) const {
  // Without its folder, or every picture in "shared/" would be red.
  const std::string_view name = pictureName.substr(pictureName.rfind('/') + 1);
  // The order decides when a name holds two of these words: one with both "blue" and "green" is
  // tinted blue.
  const std::pair<const char*, Colour> tints[] = {{"blue", colorBlue},     {"red", colorRed},
                                                  {"green", colorGreen},   {"pink", colorPink},
                                                  {"yellow", colorYellow}, {"purple", colorPurple}};
  for (const auto& [word, tint] : tints) {
    if (Contains(name, word)) return tint;
  }
  return std::nullopt;
}

void BalloonBurst::spawnBalloonParticle(const Object& balloon, int mode, Ref<Object> parent, bool) const {
  const char* name = EffectFor(mode);
  if (!name) return;
  const Ref<Object> effect = Instantiate(name, parent);
  // The copied numbers put the effect on the balloon only if `parent` shares the frame of the
  // balloon's own parent.
  effect->SetLocalPosition(balloon.LocalPosition());

  const Ref<Particles> blast = effect->Get<Particles>("p-1");
  const Ref<Image> picture = balloon.Get<Image>();
  if (!blast || !picture || !picture->sprite) return;
  if (const auto tint = TintFor(picture->sprite.Name())) blast->Tint(*tint);
}

}  // namespace tovin
