/*
 * Chooses the lion's answer to a touch from the area and his past reactions alone; it keeps no
 * state, so the caller must add each answer to the list. The tummy has its own cycle, and the
 * other areas share the table kAreas.
 */
#include "characters/room/touch_reactions.h"

#include <algorithm>

#include "characters/lion/lion_state.h"
#include "engine/core/random.h"

namespace tovin {
namespace {

// After this many touches alike he does something else.
constexpr int kPatience = 3;
constexpr float kTummyLock = 1.5f;
constexpr float kToppleLock = 2.5f;

// A null afterFedUp means that the area has no follow-up.
struct Area {
  std::string_view name;
  const char* usual;
  const char* fedUp;
  float fedUpLock;
  const char* afterFedUp = nullptr;
};
constexpr Area kAreas[] = {
    {"Ray_Left_Leg", "Touch_Left_Leg", "Touch_Left_Leg_Jump", 0, "Touch_left_Leg2"},
    {"Ray_Right_Leg", "Touch_Right_Leg", "Touch_Right_Leg_Jump", 0, "Touch_Right_Leg2"},
    {"Ray_Left_Hand", "Touch_Left_Hand", "Saying_No_1", 0.8f},
    {"Ray_Right_Hand", "Touch_Right_Hand", "Saying_No", 0.8f},
    {"Ray_Face_Left", "Touch_Face_Left", "Touch_Face_Fun", 2.6f},
    {"Ray_Face_Right", "Touch_Face_Right", "Touch_Face_Fun", 2.6f},
    {"Ray_Face_Mid", "Touch_Face_Mid", "Touch_Face_Fun", 2.6f}};

// Areas that lead to the same reaction, as those of the face do, count together.
bool CountsTowards(const Area& touched, std::string_view reaction) {
  // Compares fedUp as text, since comparing the bare pointers would not compare the words.
  return std::ranges::any_of(kAreas, [&](const Area& area) {
    return reaction == area.usual && std::string_view(area.fedUp) == touched.fedUp;
  });
}

// Goes from Tummy1 to Tummy4, then to Tummy3 or "Saying_No_2" by an even chance, and back to
// Tummy1. A touch elsewhere also restarts it.
TouchReaction TummyReactionAfter(std::string_view last) {
  if (last == "Touch_Tummy1") return {"Touch_Tummy4"};
  if (last == "Touch_Tummy4") return {Random::Index(2) == 0 ? "Touch_Tummy3" : "Saying_No_2", kTummyLock};
  return {"Touch_Tummy1"};
}

}  // namespace

TouchReaction ChooseTouchReaction(std::string_view area, const std::vector<std::string>& played) {
  const std::string last = played.empty() ? "" : played.back();
  if (area == "Ray_Tummy") return TummyReactionAfter(last);
  const Area* touched = std::ranges::find(kAreas, area, &Area::name);
  // The caller puts the prefix in front once more, so the doubled name matches no animation.
  if (touched == std::end(kAreas)) return {kTouchReactions + std::string(area)};

  const auto counts = [&](const std::string& reaction) { return CountsTowards(*touched, reaction); };
  // Three touches on the left, middle and right of the face make the fourth "Touch_Face_Fun". That
  // one does not count itself, so three usual ones must follow before the next.
  if (std::ssize(played) >= kPatience && std::all_of(played.end() - kPatience, played.end(), counts))
    return {touched->fedUp, touched->fedUpLock};
  if (touched->afterFedUp && last == touched->fedUp) return {touched->afterFedUp, kToppleLock};
  return {touched->usual};
}

}  // namespace tovin
