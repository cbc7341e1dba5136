#include "engine/render/mask.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(Mask);
// The rectangular mask is the cheaper form of the mask, so it lives beside it.
TOVIN_COMPONENT(RectMask);

void Mask::Describe(Schema& schema) { schema.Field("showGraphic", &Mask::showGraphic); }

void RectMask::Describe(Schema& schema) { schema.Field("margin", &RectMask::margin); }

}  // namespace tovin
