// The recognise-letters game's rules that need no screen: which letter the next spawn decision sends and on
// which path key, when the hint comes, how the frog aims its eyes, head and tongue, and the life of one
// flying letter from its start to its one report.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin::recognise {

constexpr int kNumberOfPathsEachDirection = 4;
constexpr int kSpawnKeys = 2 * kNumberOfPathsEachDirection;
constexpr int kMaxFlying = 5;
constexpr int kMaxOnOneKey = 2;
constexpr int kRedrawsBeforeQuestionLetter = 10;
constexpr float kFirstHintWait = 0;
constexpr float kLaterHintWait = 15;
// The tongue's fixed parts, root and tip, measured along it.
constexpr float kTongueFixedLength = 148;

// What the spawner remembers between its decisions.
struct SpawnState {
  int wrongLettersSpawnCount = 0;
  std::string lastSpawnedLetter;
  bool shouldSpawnCorrectLetter = false;
};

// One spawn decision's letter. `draw` gives a letter of the whole list; `threshold` is the decision's random
// 2 or 3: more wrong decisions than that since the last forced question letter force it now.
std::string DecideLetter(SpawnState& state, const std::string& correctLetter, bool shouldSpawnCorrect,
                         const std::function<std::string()>& draw, int threshold);

// The first key, in the shuffled order given, that holds fewer than two letters; none while five fly.
std::optional<int> PickKey(const std::vector<int>& shuffledKeys, const std::map<int, int>& pathsDict,
                           int onScreenLetters);

// A hint goes on a forced question letter only, while one is available and help is on.
bool ShouldStageHint(bool isHintStaged, bool isShowModeHelp, bool forcedQuestionLetter, int isShowHelp);

// The wait before a hint is available: none until the child has once cleared one.
float HintWait(int helpPreference);

// An eye's turn towards the target and its pupil's local offset.
struct EyeAim {
  float angle;
  Vec2 offset;
};
EyeAim AimEye(Vec2 eye, Vec2 target);

// The signed angle from straight up to `towards`: positive to the left, and straight below counts as left.
float SignedAngleFromUp(Vec2 towards);

struct HeadAim {
  float head;
  float tongue;
};
// The head takes `frogFraction` of the clamped angle; the tongue the rest, scaled by `tongueFraction`.
HeadAim AimHead(Vec2 head, Vec2 target, float maxLookAngle, float frogFraction, float tongueFraction);

// The stretch of the tongue's middle piece that brings its tip to the target; negative when the target is
// nearer than the fixed parts, as the template measures them.
float TongueMiddleHeight(Vec2 tongueRoot, Vec2 target);

// One flying letter. A letter takes a press only while it flies freely; a press always ends in one report
// (eaten or rejected), and the letter is counted off the screen's counters exactly once, whether by that
// report or by the end of its path, even when the path ends while the frog still holds it.
class LetterLife {
 public:
  enum class Report { None, Destroyed };

  bool Pressable() const { return state_ == State::Flying && !ended_; }
  // Whether the press is taken.
  bool Press();
  // The tongue brought it in: it will be reported eaten and never destroyed at its path's end.
  void Eat();
  // The rejected letter is reported; it flies on, and is counted off now if its path has already ended.
  Report Reject();
  // The end of its path: counted off now, unless a press still holds it (then the press's report does).
  Report PathEnded();

  bool Ended() const { return ended_; }
  bool Held() const { return state_ == State::Pressed; }
  bool Eaten() const { return state_ == State::Eaten; }

 private:
  enum class State { Flying, Pressed, Eaten };
  State state_ = State::Flying;
  bool ended_ = false;
};

}  // namespace tovin::recognise
