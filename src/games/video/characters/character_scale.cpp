/*
 * Turns a stage role and canvas aspect into a size, and that size into how far the greeting lion
 * drops. Both functions switch at the same aspect, 1.77: from there up the values are fixed, below
 * it they shrink in proportion. The scale passed to the drop is the one worked out for the
 * greeting at the same aspect.
 */
#include "games/video/characters/character_scale.h"

#include "games/video/characters/performances.h"

namespace tovin {
namespace {

// The canvas of the reference window, and the aspect from which a friend keeps its full size.
constexpr float kReferenceAspect = 1.775f;
constexpr float kWideAspect = 1.77f;
constexpr float kLettersScale = 0.8f;
constexpr float kHoopScale = 0.75f;  // The hoop reaches wide.
constexpr float kPhaseTwoWalkScale = 0.8f;
constexpr float kPhaseTwoWalkNarrow = 0.9f;
constexpr float kGreetingScale = 1.53f;
constexpr float kGreetingNarrow = 0.9f * 1.7f;
constexpr float kGreetingDrop = 260;

}  // namespace

float CharacterScale(StageRole role, float aspect, std::string_view letterAnimation) {
  const bool wide = aspect >= kWideAspect;
  const float narrowing = aspect / kReferenceAspect;
  switch (role) {
    case StageRole::Greeting: return wide ? kGreetingScale : narrowing * kGreetingNarrow;
    case StageRole::Letters: {
      const float scale = wide ? kLettersScale : narrowing * kLettersScale;
      // The hoop's own size replaces the letter size only where that is the full 0.8; narrower
      // canvases keep the shrunken one.
      return scale >= kLettersScale && IsHoopDance(letterAnimation) ? kHoopScale : scale;
    }
    case StageRole::WalkInPhaseOne: return wide ? 1 : narrowing;
    case StageRole::WalkInPhaseTwo: return wide ? kPhaseTwoWalkScale : kPhaseTwoWalkNarrow * narrowing;
  }
  return 1;
}

float GreetingDrop(float aspect, float scale) {
  // At aspect 1.5 the greeting scale is about 1.293, so the drop is about 220 instead of 260.
  return aspect >= kWideAspect ? kGreetingDrop : scale * kGreetingDrop / kGreetingScale;
}

}  // namespace tovin
