/*
 * Makes Blocker a component; its one override is in the header.
 */
#include "engine/ui/blocker.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(Blocker);

}  // namespace tovin
