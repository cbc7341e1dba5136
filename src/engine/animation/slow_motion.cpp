#include "engine/animation/slow_motion.h"

#include "engine/core/run.h"

namespace tovin {
namespace {

bool& holding = PerRun(false);

}  // namespace

void HoldSlowMotions(bool hold) { holding = hold; }

bool HoldingSlowMotions() { return holding; }

}  // namespace tovin
