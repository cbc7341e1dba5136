#pragma once

namespace tovin {

// The one place where the rooms are joined to each other. Called once a run, before any scene is loaded.
void WireRooms();
// Wires the rooms and loads the start-up scene. Throws std::runtime_error if the resources are missing or
// the settings do not suit the window.
void StartGame(bool withStartUpScene = true);

}  // namespace tovin
