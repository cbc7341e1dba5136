/*
 * Hands over to AutoMode::Register, which enters the screen and its close handler.
 */
#include "games/video/wire_video.h"

#include "games/video/screen/auto_mode.h"

namespace tovin {

void WireVideoGames() { AutoMode::Register(); }

}  // namespace tovin
