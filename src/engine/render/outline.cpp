/*
 * Gives the schema an outline's two fields, its colour and rim width.
 */
#include "engine/render/outline.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(Outline);

void Outline::Describe(Schema& schema) {
  schema.Field("colour", &Outline::colour).Field("distance", &Outline::distance);
}

}  // namespace tovin
