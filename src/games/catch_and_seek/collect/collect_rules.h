// The collect-letters game's rules that need no screen: which letter a chocolate carries, how fast the
// chocolates fall as the level goes on, where they start, what the spawner sends next, when the basket has
// caught one, and the first-time help that holds the chocolates still until the lion is touched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/arcade/fishing/fishing_rules.h"

namespace tovin {

using LetterList = std::vector<std::string>;

// Right catches that complete a level.
constexpr int kCatchesPerLevel = 18;
// Power items have these ids; letters are 1 .. the count of the fun-mode letters.
enum PowerItem : int { Splash = -1, ConfettiBlast = -2, Ice = -3, Popcorn = -4, Feathers = -5 };
constexpr int kPowerItems[] = {Feathers, Popcorn, Ice, ConfettiBlast, Splash};
// A chocolate counts as caught only this close to the basket's line, in world units.
constexpr float kCatchReach = 83;

// The letters behind the ids. English numbers its chocolates by the alphabet, whose pictures show the
// letter; other languages number them by the fun-mode list, so every letter the picker can choose falls.
struct ChocolateLetters {
  bool english = true;
  LetterList alphabet;    // The English capitals, A to Z.
  LetterList funLetters;  // The game's letters in the gameplay language.

  // "" for a power item or an id beyond the letters.
  std::string LetterOf(int id) const;
  // The id that carries `letter`; 0 when none does.
  int IdOf(const std::string& letter) const;
  // 1 .. the count of the fun-mode letters.
  std::vector<int> LetterIds() const;
};

// The pauses between chocolates and how long one takes to fall, in seconds.
struct FallTimes {
  float SpawnminDelay = 1;
  float SpawnmaxDelay = 2;
  float minSpeed = 10;
  float maxSpeed = 15;

  // Adjusts them to the right catches of the level so far: the starting times below three, then half a
  // second faster at every even count from four on, down to 7.7 to 10.5 s.
  void CheckForSpeed(int catches);
  // Before the next chocolate: none for the first, a third of the pause for the next four.
  float WaitBefore(int spawned, float pause) const;
};

// The anchored x of the places chocolates start from, middle first, 120 apart, clear of the edges.
std::vector<float> SpawnRow(float width);

// What the spawner sends next. A power item comes whenever none is on screen and the first-time help is
// not pending, so at most one exists at a time; otherwise a letter, the target with a 4 in 10 chance.
class ChocolateSpawner {
 public:
  ChocolateSpawner(const ChocolateLetters& letters, std::string target);

  // `roll` is drawn from 1 to 10.
  int Next(bool helpPending, bool powerOnScreen, int roll);

 private:
  const ChocolateLetters& letters_;
  std::string target_;
  std::vector<int> lstItemsTobeDisplay;
  size_t cursor_ = 0;
  fishing::DrawBag<int> powerItems_;
};

// Of the basket's catch line: whether a chocolate that reaches the lion at world y `chocolateY` is caught.
bool IsCaught(float chocolateY, float crossingLine);
// The lion follows the finger sideways between its bounds.
float LionX(float fingerX, float leftBound, float rightBound);

// What the basket does with a chocolate it reaches.
enum class Catch {
  Missed,    // The iced lion catches nothing: it falls on.
  Stopped,   // The level is already complete: it stops where it is until the level's chocolates go.
  Right,     // The target: it counts.
  Wrong,     // Another letter: it drops into the basket, and nothing more.
  PowerItem  // Its effect goes off.
};
Catch JudgeCatch(int id, const std::string& lionAnimation, int catches, const ChocolateLetters& letters,
                 const std::string& target);
// Whether the lion, playing `animation`, answers a right catch: only while he idles.
bool ReactsToRightCatch(const std::string& animation);
// The progress bar's fill after `catches` right catches, 0 to 1.
float ProgressFill(int catches);

// The first-time help: the chocolates stand still and the spawner rests from the moment the hand shows
// until the lion is touched. Every way out of it lets them fall again.
class FirstTimeHelp {
 public:
  struct Hooks {
    std::function<void(bool)> freeze;  // True: every falling chocolate stops where it is.
    std::function<void()> resumeSpawner;
  };

  explicit FirstTimeHelp(Hooks hooks) : hooks_(std::move(hooks)) {}

  bool IsPending() const { return pending_; }
  bool IsFrozen() const { return frozen_; }
  // A level starts with the help pending when the child has never touched the lion.
  void StartLevel(bool neverTouched);
  // The seconds until the hand is due, from now.
  float HandDelay() const { return pending_ ? 3.5f : 15; }
  // The hand is due: while the first-time help is pending the chocolates stop.
  void OnHandDue();
  // The lion was touched, the hand saw a drag, the level ended, Next was pressed or the game closes.
  void End();

 private:
  Hooks hooks_;
  bool pending_ = false;
  bool frozen_ = false;
};

}  // namespace tovin
