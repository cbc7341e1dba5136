#include "wiring/game.h"

#include "engine/assets/library.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

constexpr const char* kStartupScene = "Scenes/Startup";

}  // namespace

void WireRooms() {}

void StartGame() {
  if (!Template(kStartupScene))
    throw std::runtime_error("The game's resources are not in " + Resources().Name());
  WireRooms();
  Scene::Load(kStartupScene);
}

}  // namespace tovin
