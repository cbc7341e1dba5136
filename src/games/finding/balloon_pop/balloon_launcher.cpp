/*
 * One endless routine sends up the balloons: it waits, picks a starting point and a load, and
 * announces the finished balloon through `launched`. Begin starts it and End stops it;
 * PopLeftovers works on a list taken once, so End has to come first. A pause sets a flag that the
 * routine looks at, while the balloons in the air are halted one by one. Arrow keys also bring a
 * lost selection back to a balloon in view.
 */
#include "games/finding/balloon_pop/balloon_launcher.h"

#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

constexpr float SpawnminDelay = 1;
constexpr float SpawnmaxDelay = 1.25f;
// 1.25 + 0.5 = 1.75 s, longer than the wait for an ordinary balloon.
constexpr float kFlyerDelay = SpawnmaxDelay + 0.5f;
constexpr int specialBallloonInterval = 11;
constexpr const char* kFlyers[] = {"BalloonPop/UFO", "BalloonPop/Parachute"};
constexpr float kHeldCheckSeconds = 2;

constexpr int kLeftoversPopped = 9;
constexpr float kLeftoverGap = 0.2f;

}  // namespace

TOVIN_COMPONENT(BalloonLauncher);

void BalloonLauncher::Describe(Schema& schema) {
  schema.Field("spawnPointRegular", &BalloonLauncher::spawnPointRegular)
      .Field("spawnPointsForNexus9", &BalloonLauncher::spawnPointsForNexus9)
      .Field("spawnPointsExtraTall", &BalloonLauncher::spawnPointsExtraTall);
}

const std::vector<Vec2>& BalloonLauncher::spawnPoints() const {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return spawnPointsExtraTall;
    case ScreenType::Tall:
    case ScreenType::NormalTall: return spawnPointsForNexus9;
    default: return spawnPointRegular;
  }
}

void BalloonLauncher::OnFrame() {
  if (KeyboardMode::IsOn() && keys::Direction()) FrameABalloonIfNoneIs();
}

// The frame goes when its balloon pops, and a balloon that rises out of view takes the selection with it:
// then the arrows have nothing in sight to move from, and the next arrow or tab frames the balloon in view
// nearest the middle.
void BalloonLauncher::FrameABalloonIfNoneIs() {
  const Rect view = MainCamera().WorldRect();
  const auto inSight = [&view](const Object& balloon) {
    // BalloonPopMode adds a Selectable only to balloons launched while keyboard mode is on; the
    // others are passed over here.
    const Ref<Selectable> keys = balloon.Get<Selectable>();
    return keys && keys->IsUsable() && balloon.WorldBounds().Overlaps(view);
  };
  const Ref<Object> framed = Selection::Current();
  const Ref<Object> frame = KeyboardMode::HighlightImage;
  // Two things must hold to leave the selection alone: the selected balloon is in view, and the
  // highlight sits inside it.
  if (framed && framed->IsActive() && inSight(*framed) && frame && frame->IsActive() &&
      frame->IsInside(*framed)) {
    return;
  }
  Ref<RisingBalloon> nearest;
  float nearestDistance = 0;
  for (const Ref<RisingBalloon>& balloon : Balloons()) {
    if (!inSight(balloon->Self())) continue;
    const float distance = Distance(balloon->Self().WorldBounds().Centre(), view.Centre());
    if (!nearest || distance < nearestDistance) nearest = balloon, nearestDistance = distance;
  }
  if (nearest) KeyboardMode::Focus(nearest->Self());
}

void BalloonLauncher::Begin(const Lesson& lesson, Letters letters) {
  lesson_ = lesson;
  letters_ = std::move(letters);
  // specialBalloonCount is left running, so flyers keep their distance across passes: if a pass
  // ends after seven balloons, the fourth of the next is the eleventh.
  totalBalloonCount = 0;
  Start(&BalloonLauncher::GenerateBalloonRandomly);
}

Routine BalloonLauncher::GenerateBalloonRandomly() {
  for (;;) {
    while (isStartHelpWait) co_await Seconds(kHeldCheckSeconds);
    const bool flyerIsNext = (specialBalloonCount + 1) % specialBallloonInterval == 0;
    const float delay = flyerIsNext ? kFlyerDelay : Random::Range(SpawnminDelay, SpawnmaxDelay);
    // After a resume one wait is skipped and the next balloon comes at once. The exchange clears
    // the flag, so the one after that waits again.
    if (!std::exchange(isResumeBalloonGenerate, false)) co_await Seconds(delay);
    // The hint may have begun during the wait above.
    if (!isStartHelpWait) SpawnRandomRegular();
  }
}

void BalloonLauncher::SpawnRandomRegular() {
  const std::vector<Vec2>& points = spawnPoints();
  PreviousSpawnPoint = NextSpawnPoint(static_cast<int>(points.size()), PreviousSpawnPoint, totalBalloonCount);
  std::string letter = keepComing_.Next(Random::Pick(letters_), lesson_.letter);
  // The first balloon of a pass carries the lesson's letter, whatever was drawn.
  if (++totalBalloonCount == 1) letter = lesson_.letter;

  // The increment stands first so that it runs even when the lesson has no words. The 11th and
  // 22nd balloons are due as flyers; without words they carry a letter.
  const bool flyer = ++specialBalloonCount % specialBallloonInterval == 0 && !lesson_.words.empty();
  const std::string kind = flyer ? Random::Pick(kFlyers) : skins.TemplateName();
  RisingBalloon& balloon = *Instantiate(kind, Self())->Get<RisingBalloon>();
  if (flyer) {
    balloon.CarryWord(Random::Pick(lesson_.words), skins);
  } else {
    balloon.CarryLetter(letter, skins);
  }
  balloon.Self().SetLocalPosition(points[PreviousSpawnPoint]);
  balloon.StartAnimation();
  // Raised last, since BalloonPopMode reads the balloon's letter in its handler.
  launched(balloon);
}

Routine BalloonLauncher::PopLeftovers() {
  std::vector<Ref<RisingBalloon>> left = Balloons();
  for (int popped = 0; !left.empty(); left.pop_back()) {
    // A balloon may go by itself during the waits; it then costs no time and does not count
    // towards the nine.
    if (!left.back()) continue;
    // With 12 left, nine go 0.2 s apart, 1.8 s in all, and the other three follow without a wait.
    if (++popped > kLeftoversPopped) {
      left.back()->DistroyCornerBalloon();
      continue;
    }
    co_await Seconds(kLeftoverGap);
    if (left.back()) left.back()->DistroyMe();
  }
}

void BalloonLauncher::pauseBalloonMoveAnimation() {
  isStartHelpWait = true;
  for (const auto& balloon : Balloons()) balloon->PauseRise();
}

void BalloonLauncher::resumeBalloonMoveAnimation() {
  isStartHelpWait = false;
  isResumeBalloonGenerate = true;
  for (const auto& balloon : Balloons()) balloon->ResumeRise();
}

}  // namespace tovin
