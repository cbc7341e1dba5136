/*
 * Registers the component and lets a template set its delay in seconds or leave it at 0.
 */
#include "characters/interludes/effect_lifetime.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(EffectLifetime);

void EffectLifetime::Describe(Schema& schema) { schema.Field("Delay", &EffectLifetime::Delay); }

}  // namespace tovin
