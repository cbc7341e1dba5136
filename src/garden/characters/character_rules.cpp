/*
 * Pure functions that turn names, positions and a CharacterTraits record into answers about order,
 * scale, speed, animation and arrows. Nothing is remembered between calls: the caller passes in
 * its current counter or canvas order and stores what comes back. Animation names are written
 * once, for the lion, and go through Prefixed before they are compared or returned, so one chain
 * serves both characters. OrderOverlapping and OrderLeaving read the same table, which makes
 * leaving a toy the exact reverse of entering it wherever the rule restores.
 */
#include "garden/characters/character_rules.h"

#include <algorithm>
#include <cmath>

namespace tovin::character_rules {

namespace {

constexpr float kNearY = -320, kFarY = 100, kFarScale = 0.85f;
constexpr int kIdleRepeats = 3;
constexpr float kArrowMargin = 100;
// Two arrows on one edge stand this far apart, centre to centre: a button of 92 and room between.
constexpr float kArrowSpacing = 112;
// The speed is in content units a second; the least is a duration in seconds.
constexpr float kArrowScrollSpeed = 1500, kArrowScrollLeast = 0.5f;

}  // namespace

std::string Prefixed(std::string_view name, CharacterName character) {
  std::string result(name);
  if (character != CharacterName::Pella) return result;
  // Both tags are three characters long, so the length never changes and the search can resume
  // right behind the replacement: "Common/Walk/Tv_Walk_Left_R" becomes
  // "Common/Walk/Px_Walk_Left_R".
  for (size_t at = result.find("Tv_"); at != std::string::npos; at = result.find("Tv_", at + 3)) {
    result.replace(at, 3, "Px_");
  }
  return result;
}

float DepthScale(float anchoredY) {
  // Linear between the two heights: at y -110, halfway up the 420 units, it gives 1 - 0.15 * 0.5 =
  // 0.925. The clamp holds the ends for positions outside the range.
  const float scale = 1 - (1 - kFarScale) * (anchoredY - kNearY) / (kFarY - kNearY);
  return std::clamp(scale, kFarScale, 1.f);
}

int LayerOrder(std::string_view layerName) {
  // No overlap rule starts from or ends at 25, so a carried character keeps its order while it
  // passes over toys.
  if (layerName == "Drag" || layerName == "BGLayer") return 25;
  if (layerName == "Intro") return 22;
  if (layerName == "Layer1") return 18;
  if (layerName == "Layer2") return 16;
  return 6;
}

float LayerScale(std::string_view layerName) {
  if (layerName == "Layer4") return 0.85f;
  if (layerName == "Layer2") return 0.92f;
  if (layerName == "Layer1") return 0.96f;
  return 1;
}

float ThrowSpeed(float measured, bool aboveFarFloor) {
  // The second test reads the speed already lowered here: 12 becomes 7, and then 3 from the far
  // floor. There, 4 passes unchanged.
  float speed = measured > 10 ? 7 : measured;
  if (aboveFarFloor && speed > 4) speed = 3;
  return speed;
}

IdleStep NextIdle(std::string_view completed, int counter, const CharacterTraits& traits) {
  // Compares with the name as this character's skeleton has it.
  const auto walkStop = [&](std::string_view name) { return completed == Prefixed(name, traits.name); };
  if (walkStop("Common/Walk/Tv_Walk_Left_R") || walkStop("Common/Walk/Tv_Walk_Right_R") ||
      walkStop("Common/Happy_Walk/Tv_Happy_Walk_Right_R") ||
      walkStop("Common/Happy_Walk/Tv_Happy_Walk_Left_R")) {
    return {.next = "Idle", .counter = 0, .walkStopped = true};
  }
  if (walkStop("Toy_Garden/Tv_Hanging_R")) return {"Idle", 0};
  if (completed == "Idle") {
    // The counter holds the replays so far. Starting from 0, "Idle" plays four times (0, 1, 2, 3)
    // before "Idle_EB" follows and the count starts again.
    return counter < kIdleRepeats ? IdleStep{"Idle", counter + 1} : IdleStep{"Idle_EB", 0};
  }
  if (completed == "Idle_EB") return {.next = "Front_Hi", .counter = counter, .sayHello = true};
  // The brave animation comes from the traits because its two names do not follow the prefix rule;
  // the next test must therefore compare it unprefixed.
  if (completed == "Front_Hi") return {std::string(traits.braveAnimation), counter};
  if (completed == traits.braveAnimation) return {"Idle_New", counter};
  if (completed == "Idle_New") return {"Idle", counter};
  return {{}, counter};
}

WalkStart ChooseWalk(bool towardSmallerX, bool happy, const CharacterTraits& traits) {
  const std::string_view side = towardSmallerX ? "Right" : "Left";
  WalkStart walk;
  if (happy) {
    walk.status = towardSmallerX ? Status::HappyIdleWalkingRight : Status::HappyIdleWalkingLeft;
    walk.animation = Prefixed("Common/Happy_Walk/Tv_Idle_To_Happy_Walk_", traits.name);
    // Speeds stay positive for both sides; the direction is carried by the status alone.
    walk.speed = towardSmallerX ? traits.happyRightSpeed : traits.happyLeftSpeed;
  } else {
    walk.status = towardSmallerX ? Status::IdleWalkingRight : Status::IdleWalkingLeft;
    walk.animation = Prefixed("Common/Walk/Tv_Idle_To_Walk_", traits.name);
    walk.speed = towardSmallerX ? traits.plainRightSpeed : traits.plainLeftSpeed;
  }
  // The side is shared by both kinds of walk, so a happy rabbit heading for smaller x gets
  // "Common/Happy_Walk/Px_Idle_To_Happy_Walk_Right".
  walk.animation += side;
  return walk;
}

namespace {

// A toy that the character is drawn behind or before while it overlaps it.
struct OverlapRule {
  std::string_view toy;
  // The order the character must have for the rule to apply, and the one it then takes.
  int from, to;
  bool keptWhilePerforming;  // The rule holds even while the character is on a toy.
  bool restores;             // Leaving the toy undoes it.
};

std::optional<OverlapRule> RuleFor(std::string_view toy, const CharacterTraits& traits) {
  // Built on each call because the tube's orders depend on the character.
  const OverlapRule rules[] = {
      {"Piano", 17, 19, true, false},
      {"Slide", 16, 12, true, true},
      {"Bench", 6, 8, false, true},
      {"Horse", 16, 12, false, true},
      {"Tube", traits.tubeOrder, traits.tubeOverlapOrder, false, true},
      {"Plane", 16, 12, false, true},
  };
  for (const OverlapRule& rule : rules) {
    if (rule.toy == toy) return rule;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> OrderOverlapping(std::string_view toy, int order, bool performing,
                                    const CharacterTraits& traits) {
  const auto rule = RuleFor(toy, traits);
  // Requiring `from` makes repeated calls harmless: at the slide 16 becomes 12, and the next call,
  // with 12, changes nothing. A character on another floor is not touched either.
  if (!rule || order != rule->from || (performing && !rule->keptWhilePerforming)) return std::nullopt;
  return rule->to;
}

std::optional<int> OrderLeaving(std::string_view toy, int order, const CharacterTraits& traits) {
  const auto rule = RuleFor(toy, traits);
  // Only an order that the rule itself set is undone. The piano does not restore, so 19 stays.
  if (!rule || !rule->restores || order != rule->to) return std::nullopt;
  return rule->from;
}

float PulseAmount(std::string_view toy) { return toy == "Plane" || toy == "Swing" ? 0.015f : 0.05f; }

float RestScale(std::string_view toy) {
  if (toy == "Trampoline" || toy == "WoobleToy") return 0.9f;
  if (toy == "Plane") return 0.2f;
  return 1;
}

ArrowSide ArrowFor(float where, float scrolled, float width) {
  // The character must be more than the margin outside the view. Scrolled to 500 with a width of
  // 1000, x above 1600 gives Left, below 400 gives Right, and anything between needs no arrow.
  if (where > scrolled + width + kArrowMargin) return ArrowSide::Left;
  if (where < scrolled - kArrowMargin) return ArrowSide::Right;
  return ArrowSide::None;
}

float ArrowApart(float wanted, float other) {
  if (std::abs(wanted - other) >= kArrowSpacing) return wanted;
  // The wanted height is given up and the arrow placed one spacing from the other, on the side of
  // zero: with the other at 50 it goes to -62, with the other at -20 to 92.
  return other <= 0 ? other + kArrowSpacing : other - kArrowSpacing;
}

ArrowScroll ScrollToCharacter(float contentX, float characterX, float viewWidth) {
  // The content x that puts the character in the middle. For x 2000 in a view of 1000 the goal is
  // -1500, reached from 0 in one second; short ways still take half a second.
  const float goal = viewWidth / 2 - characterX;
  const float seconds = std::max(std::abs(contentX - goal) / kArrowScrollSpeed, kArrowScrollLeast);
  return {std::min(goal, 0.f), seconds};
}

}  // namespace tovin::character_rules
