/*
 * Works out the game's aim, ball paths, sky order, progress and praise from plain values, without
 * touching the scene. SkyRhythm's counters are what carries over from one spawn to the next.
 */
#include "games/arcade/cannon/cannon_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovin::cannon {
namespace {

constexpr float kRisingShot = 10;
constexpr float kRise = 30;
constexpr float kFirstDrop = -100;
constexpr float kLastDrop = -400;

}  // namespace

std::optional<float> AimAngle(Vec2 touch, Vec2 cannon, bool helpPending) {
  const Vec2 d = touch - cannon;
  // A touch straight above or below would divide by zero, so it gives no aim.
  if (d.x == 0) return std::nullopt;
  float angle = std::atan(d.y / d.x) * 180 / std::numbers::pi_v<float>;
  if (helpPending) angle -= kHelpAimDrop;
  // Both limits are themselves refused.
  if (angle <= kLowestAim || angle >= kHighestAim) return std::nullopt;
  return angle;
}

std::vector<Vec2> BallPath(float angle, float reach) {
  // At 20 degrees with reach 800 the points are (400, 30), (800, -100) and (800, -400).
  if (angle >= kRisingShot) return {{reach / 2, kRise}, {reach, kFirstDrop}, {reach, kLastDrop}};
  return {{reach / 2, -kRise}, {reach, kLastDrop}};
}

bool SkyRhythm::ShouldSpawnSpecialBalloon(bool specialsLeft) const {
  return specialsLeft && spawnObjectsCount >= kSpecialGap &&
         spawnObjectsCount - lastSpecialBalloonCount >= kSpecialGap;
}

bool SkyRhythm::ShouldSpawnBubbleWithImage(bool hasPictures) const {
  return hasPictures && spawnObjectsCount >= 1 && spawnObjectsCount - lastBubbleImageSpawnCount > kPictureGap;
}

SkyKind SkyRhythm::Next(bool specialsLeft, bool hasPictures) {
  SkyKind kind = SkyKind::Common;
  // A special goes before a picture when both are due; the picture's counter is then untouched, so
  // it remains due.
  if (ShouldSpawnSpecialBalloon(specialsLeft)) {
    kind = SkyKind::Special;
    lastSpecialBalloonCount = spawnObjectsCount;
  } else if (ShouldSpawnBubbleWithImage(hasPictures)) {
    kind = SkyKind::PictureBubble;
    lastBubbleImageSpawnCount = spawnObjectsCount;
  }
  ++spawnObjectsCount;
  return kind;
}

std::string_view BalloonColourName(std::string_view pictureName) {
  pictureName = pictureName.substr(pictureName.rfind('/') + 1);
  // "balloons/red_big" gives "red"; a name without an underscore is returned whole.
  return pictureName.substr(0, pictureName.find('_'));
}

float ProgressFill(int points, int required) {
  if (required <= 0) return 0;
  // Extra points do not overfill the bar: 25 of 20 gives 1.
  return std::clamp(static_cast<float>(std::clamp(points, 0, required)) / required, 0.f, 1.f);
}

bool ShouldPraise(int scoringHits, int points, int required) {
  // True at 4, 8, 12 and so on, but not once the goal is reached.
  return scoringHits >= 1 && scoringHits % 4 == 0 && points < required;
}

}  // namespace tovin::cannon
