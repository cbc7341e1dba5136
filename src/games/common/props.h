// The small things that most games put on screen.
#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace tovin {

// The game's lion, hidden, in his usual place. `parent` should fill the screen.
Ref<Object> CreateLion(Object& parent, std::string_view name = "Lion");
// Gives him the size and, unless he has stepped outside, the place that suit the display. None is fine.
void PlaceLion(const Ref<Object>& lion);

// A hand that taps on the target until it is destroyed.
Ref<Object> ShowHintHand(Object& target, Vec2 at = {53, -58}, const std::string& trigger = "FollowHandClick");

// Confetti falling from above. There is one at most under a parent.
void ShowWinConfetti(Object& parent);
void RemoveWinConfetti(Object& parent);

// A title banner (is="Games/Title") drops in from above the screen, and leaves the same way.
Tween DropBanner(Object& banner, float seconds = 0.5f, float y = 255);
Tween LiftBanner(Object& banner, float seconds = 1);

// One double pulse, in place of whatever tween the object had; the arguments time its second beat.
Tween Heartbeat(Object& object, float swellSeconds = 0.25f, float settleSeconds = 0.25f);

}  // namespace tovin
