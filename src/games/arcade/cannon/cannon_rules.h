// The cannon game's rules that need no screen: where the barrel may point, the curve a ball flies, what the
// sky sends next and which objects carry the target letter.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin::cannon {

// The barrel turns only strictly between these, in degrees.
constexpr float kLowestAim = -25;
constexpr float kHighestAim = 60;
// While the first-time hand is still to come the barrel aims a little lower.
constexpr float kHelpAimDrop = 5;

// The barrel's angle towards a touch, both in the cannon's parent's canvas units; none outside the arc.
// The angle is that of the slope, so a touch to the left of the cannon aims as its mirror image would.
std::optional<float> AimAngle(Vec2 touch, Vec2 cannon, bool helpPending);

// The points a ball passes, along the barrel, when it leaves at `angle` degrees; `reach` is how far it
// goes, in canvas units. A low shot drops at once; one of 10 degrees or more rises first.
std::vector<Vec2> BallPath(float angle, float reach);
// The ball flies past the canvas's right edge by this much.
constexpr float kBallOvershoot = 500;
inline float BallReach(float canvasWidth, float ballX) { return canvasWidth - ballX + kBallOvershoot; }

// What the sky sends: every sixth object from the seventh on a special kind while any is left, a picture
// bubble 11 objects after the last, and otherwise an everyday kind.
enum class SkyKind { Common, Special, PictureBubble };

struct SkyRhythm {
  static constexpr int kSpecialGap = 6;
  static constexpr int kPictureGap = 10;

  int spawnObjectsCount = 0;
  int lastSpecialBalloonCount = 0;
  int lastBubbleImageSpawnCount = 0;

  bool ShouldSpawnSpecialBalloon(bool specialsLeft) const;
  // A letter without pictures has no picture bubbles.
  bool ShouldSpawnBubbleWithImage(bool hasPictures) const;
  // Chooses and counts the next object.
  SkyKind Next(bool specialsLeft, bool hasPictures);
};

// Most single objects carry the target letter; every third one at least carries a random letter.
struct LetterDeal {
  static constexpr int kRandomGap = 3;

  int letterObjectsCount = 0;
  int incorrectLetterRepeation = 0;

  // Whether the next single object with a letter takes a random one; `Count` follows for every object.
  bool RandomLetterDue() const { return letterObjectsCount - incorrectLetterRepeation >= kRandomGap; }
  void GaveRandomLetter() { incorrectLetterRepeation = letterObjectsCount; }
  void Count() { ++letterObjectsCount; }
};

// A balloon picture is named for its colour: "red_balloon" is red.
std::string_view BalloonColourName(std::string_view pictureName);

// The share of the bar that `points` fill.
float ProgressFill(int points, int required);

// Praise on every fourth scoring hit, while the level goes on.
bool ShouldPraise(int scoringHits, int points, int required);

}  // namespace tovin::cannon
