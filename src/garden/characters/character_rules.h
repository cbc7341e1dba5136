// The plain rules of a garden character, apart from the scene: how big and in what order it is drawn, how
// hard a fling throws it, what its idle chain plays next, which walk it sets off on and how its arrows
// scroll.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "garden/characters/character_traits.h"

namespace tovin::character_rules {

// A name written for the lion, as the character says it: the rabbit's has "Px_" for every "Tv_".
std::string Prefixed(std::string_view name, CharacterName character);

// Higher on the screen is farther away: 1 at anchored y -320 and below, 0.85 at 100 and above.
float DepthScale(float anchoredY);

// The canvas order of a character standing on the floor of that name, or carried ("Drag") or entering.
int LayerOrder(std::string_view layerName);

// The scale a character takes on a floor, 1 on the ground.
float LayerScale(std::string_view layerName);

// A hard fling is tamed, and more so from the far floor, where a throw would carry the character off.
float ThrowSpeed(float measured, bool aboveFarFloor);

// A fling moves the character more than this many world units; anything less settles it where it is.
inline constexpr float kFlingDistance = 2;

// What the standing character plays when an animation of its idle chain completes.
struct IdleStep {
  std::string next;  // Empty: the animation is not the chain's.
  int counter = 0;
  bool sayHello = false;
  // A walk has just come to its stop.
  bool walkStopped = false;
};
IdleStep NextIdle(std::string_view completed, int counter, const CharacterTraits& traits);

// The walk that a character sets off on.
struct WalkStart {
  Status status = Status::Idle;
  std::string animation;
  float speed = 1;
};
// "Right" walks go toward smaller x.
WalkStart ChooseWalk(bool towardSmallerX, bool happy, const CharacterTraits& traits);

// The order a character takes while it overlaps a toy, or when it leaves it; none for no change.
std::optional<int> OrderOverlapping(std::string_view toy, int order, bool performing,
                                    const CharacterTraits& traits);
std::optional<int> OrderLeaving(std::string_view toy, int order, const CharacterTraits& traits);

// A toy's pulse while a character is held over it, and the scale it goes back to.
float PulseAmount(std::string_view toy);
float RestScale(std::string_view toy);

// Which arrow points at a character at x `where` in the content, with the content scrolled to `scrolled`
// (the absolute anchored x) in a view `width` wide.
enum class ArrowSide { None, Left, Right };
ArrowSide ArrowFor(float where, float scrolled, float width);

// The height of an arrow wanted at `wanted` when the other character's arrow already stands at `other` on the
// same edge: where they would overlap, it stands clear of the other, toward the middle of the view.
float ArrowApart(float wanted, float other);

// A tap on an arrow scrolls the content to centre the character, never past the content's start.
struct ArrowScroll {
  float goal = 0;
  float seconds = 0;
};
ArrowScroll ScrollToCharacter(float contentX, float characterX, float viewWidth);

}  // namespace tovin::character_rules
