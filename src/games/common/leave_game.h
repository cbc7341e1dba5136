#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace tovin {

// Which shared backdrop shows while the curtain comes down.
enum class Backdrop { Gameplay, Home };

// Leaves a game: the curtain comes down, and behind it the screen and any popup above it give way to a fresh
// home screen. The screen may be inactive. Asking again meanwhile does nothing.
void LeaveGame(Object& screen, Backdrop backdrop = Backdrop::Gameplay);
bool IsLeaving(const Object& screen);
// Leaves the chooser that stands before a game for the home screen, with no curtain.
Routine LeaveChooser(Ref<Object> chooser);

// If a certificate is waiting to be shown, opens its popup and says so. The popup runs the game's
// GameEntry::next when it closes.
bool ShowPendingCertificate();

}  // namespace tovin
