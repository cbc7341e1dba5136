#include "games/finding/balloon_pop/pop_rules.h"

#include "engine/core/random.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr int kBalloonsClearOfLion = 5;
constexpr int kPointsOverLion = 2;

constexpr const char* kPlayedBefore = "OnceNewBalloon";
constexpr const char* kSkins[] = {"Bubble", "RoundBalloon", "HeartBalloon", "StarryBubble"};
// Bubbles come in the first four.
constexpr const char* kColours[] = {"blue", "pink", "purple", "red", "green", "yellow"};
constexpr size_t kBubbleColours = 4;

}  // namespace

std::string KeepComing::Next(const std::string& candidate, const std::string& wanted) {
  if (++randomGenaretedBalloonCount < currentShowAfterList[isFirstIndexShow ? 0 : 1]) return candidate;
  randomGenaretedBalloonCount = 0;
  if (candidate != wanted) isFirstIndexShow = !isFirstIndexShow;
  return wanted;
}

int NextSpawnPoint(int points, int previous, int madeInThisPass) {
  const int point = Random::Range(madeInThisPass < kBalloonsClearOfLion ? kPointsOverLion : 0, points);
  return point == previous ? (point + 1) % points : point;
}

void BalloonSkins::loadBalloonsBasedonSelection() {
  const bool playedBefore = Preferences::GetInt(kPlayedBefore) != 0;
  _balloonType = playedBefore ? Random::Index(std::size(kSkins)) + 1 : 1;
  if (!playedBefore) Preferences::SetInt(kPlayedBefore, 1);
}

std::string BalloonSkins::TemplateName() const {
  return std::string("BalloonPop/") + kSkins[_balloonType - 1];
}

const BalloonColour& BalloonSkins::RandomColour() const {
  return BalloonColour::Named(kColours[Random::Index(IsBubble() ? kBubbleColours : std::size(kColours))]);
}

Colour BalloonSkins::calculateTextColor(const BalloonColour& colour) const {
  return IsBubble() ? colour.rim : palette::kWhite;
}

}  // namespace tovin
