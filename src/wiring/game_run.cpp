/*
 * Brackets one run: the engine is reset before the platform session opens and after it closes, and
 * quitting is announced while scene and session still exist.
 */
#include "wiring/game_run.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/scene/scene.h"

namespace tovin {

GameRun::GameRun(const SessionOptions& options, std::uint32_t seed) {
  ResetEngine();
  session_.emplace(options);
  Random::Seed(seed);
  Log("Tovin's Letters {} starts with seed {}", TOVIN_VERSION, seed);
}

GameRun::~GameRun() {
  Scene::NotifyQuit();
  Scene::Discard();
  session_.reset();
  ResetEngine();
}

}  // namespace tovin
