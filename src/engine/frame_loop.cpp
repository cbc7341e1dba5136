/*
 * Runs one frame in a fixed order: clock and input, the scene's phases, routines, tweens and
 * physics, then late work, layout, drawing and housekeeping.
 */
#include "engine/frame_loop.h"

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/run.h"
#include "engine/input/event_router.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace tovin {
namespace {

auto& frameEndWork = PerRun<std::vector<void (*)()>>();

}  // namespace

void StepFrame(const std::function<void()>& draw) {
  Clock::Advance();
  Scene::FinishLoading();
  RouteInput();

  Scene::RunFirstFrames();
  Scene::RunPhase(Phase::Frame);
  Scene::RunPhase(Phase::Animate);
  scheduler::ResumeRoutines();
  scheduler::MakeDueCalls();
  tween::Advance(Clock::kStep);
  Physics::Step(Clock::kStep);

  // What was made during this frame sets itself up before it is first seen.
  Scene::RunFirstFrames();
  // Late work must follow tweens and physics to see where they left the objects.
  Scene::RunPhase(Phase::LateFrame);
  Scene::RunPhase(Phase::Layout);
  if (draw) Guarded("drawing", draw);
  scheduler::ResumeRoutinesAtFrameEnd();
  Scene::FreeDestroyed();
  // Work must not call AtEveryFrameEnd, because growing the vector would invalidate this loop.
  for (void (*work)() : frameEndWork) Guarded("frame-end work", work);
}

// Nothing filters duplicates: work given twice runs twice a frame.
void AtEveryFrameEnd(void (*work)()) { frameEndWork.push_back(work); }

void ResetEngine() {
  Scene::Discard();
  ResetRunState();
}

}  // namespace tovin
