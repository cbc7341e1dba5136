/*
 * Works out the game's choices from plain values, without touching any object on the screen. Two
 * things carry state between calls: the SpawnState that DecideLetter updates for its caller, and
 * the state_ and ended_ of a LetterLife. The angle and length helpers keep nothing, and AimHead
 * builds on SignedAngleFromUp.
 */
#include "games/catch_and_seek/recognise/recognise_rules.h"

#include <algorithm>
#include <cmath>

namespace tovin::recognise {
namespace {

// The pupils' reach, their height in the eye, and the angles between which they cross the middle.
constexpr float kPupilReach = 3.5f;
constexpr float kPupilHeight = 5;
constexpr float kEyeTurnOffset = 50;
constexpr float kPupilLow = -40;
constexpr float kPupilHighSpan = 70;
constexpr float kPupilLowSpan = 90;
constexpr double kNoLength = 1e-15;

}  // namespace

// At most ten draws are made, the first and nine redraws. Then the question letter stands in, so a
// list that holds nothing but the last letter cannot loop forever.
std::string DecideLetter(SpawnState& state, const std::string& correctLetter, bool shouldSpawnCorrect,
                         const std::function<std::string()>& draw, int threshold) {
  std::string letter = draw();
  for (int redraw = 1; letter == state.lastSpawnedLetter; ++redraw) {
    if (redraw == kRedrawsBeforeQuestionLetter) {
      letter = correctLetter;
      break;
    }
    letter = draw();
  }
  // The count takes in each unforced decision, even one that drew the question letter by chance.
  // With a threshold of 2, three such decisions bring it to 3, and a fourth that draws a wrong
  // letter is forced.
  if (letter != correctLetter && state.wrongLettersSpawnCount > threshold)
    state.shouldSpawnCorrectLetter = true;
  if (shouldSpawnCorrect || state.shouldSpawnCorrectLetter) {
    letter = correctLetter;
    state.wrongLettersSpawnCount = 0;
  } else {
    ++state.wrongLettersSpawnCount;
  }
  state.lastSpawnedLetter = letter;
  return letter;
}

std::optional<int> PickKey(const std::vector<int>& shuffledKeys, const std::map<int, int>& pathsDict,
                           int onScreenLetters) {
  if (onScreenLetters >= kMaxFlying) return std::nullopt;
  for (const int key : shuffledKeys) {
    const auto found = pathsDict.find(key);
    // A key missing from the map counts as empty.
    if (found == pathsDict.end() || found->second < kMaxOnOneKey) return key;
  }
  return std::nullopt;
}

bool ShouldStageHint(bool isHintStaged, bool isShowModeHelp, bool forcedQuestionLetter, int isShowHelp) {
  return !isHintStaged && isShowModeHelp && forcedQuestionLetter && isShowHelp == 0;
}

float HintWait(int helpPreference) { return helpPreference == 0 ? kFirstHintWait : kLaterHintWait; }

// The pupil is 3.5 off the middle at a turn of -40, crosses it at 50 and is 3.5 off again at 120.
// For a target straight above, the turn is 90 - 50 = 40 and x is about 0.39. x stays a magnitude
// until the target's side gives it a sign.
EyeAim AimEye(Vec2 eye, Vec2 target) {
  const Vec2 d = target - eye;
  const float a = Degrees(std::atan2(d.y, d.x)) - kEyeTurnOffset;
  float x = 0;
  if (a <= kEyeTurnOffset) {
    const float t = std::clamp((a - kPupilLow) / kPupilLowSpan, 0.f, 1.f);
    x = std::abs(-kPupilReach + kPupilReach * t);
  } else {
    const float t = std::clamp((a - kEyeTurnOffset) / kPupilHighSpan, 0.f, 1.f);
    x = std::abs(kPupilReach * t);
  }
  if (target.x < eye.x) x = -x;
  return {a, {x, kPupilHeight}};
}

float SignedAngleFromUp(Vec2 towards) {
  const Vec2 up{0, 1};
  const double lengths = static_cast<double>(towards.Length());
  if (lengths < kNoLength) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const double cosine = std::clamp(static_cast<double>(Dot(up, towards)) / lengths, -1.0, 1.0);
  const float turn = Degrees(static_cast<float>(std::acos(cosine)));
  return towards.y * up.x - towards.x * up.y >= 0 ? turn : -turn;
}

// With fractions of 0.3 and 1, a target 60 degrees to the left turns the head by 18 and the tongue
// by the other 42.
HeadAim AimHead(Vec2 head, Vec2 target, float maxLookAngle, float frogFraction, float tongueFraction) {
  const float angle = std::clamp(SignedAngleFromUp(target - head), -maxLookAngle, maxLookAngle);
  const float g = angle * frogFraction;
  return {g, angle - g * tongueFraction};
}

float TongueMiddleHeight(Vec2 tongueRoot, Vec2 target) {
  return Distance(tongueRoot, target) - kTongueFixedLength;
}

bool LetterLife::Press() {
  if (!Pressable()) return false;
  state_ = State::Pressed;
  return true;
}

void LetterLife::Eat() { state_ = State::Eaten; }

LetterLife::Report LetterLife::Reject() {
  if (state_ != State::Pressed) return Report::None;
  state_ = State::Flying;
  return ended_ ? Report::Destroyed : Report::None;
}

// The end is noted even while a press holds the letter, because Reject reads ended_ to give the
// report held back here.
LetterLife::Report LetterLife::PathEnded() {
  if (ended_) return Report::None;
  ended_ = true;
  return state_ == State::Flying ? Report::Destroyed : Report::None;
}

}  // namespace tovin::recognise
