/*
 * Works out the collect-letters game's decisions from plain values, without touching the screen.
 * ChocolateLetters turns ids into letters, and both the spawner and JudgeCatch go through it, so a
 * chocolate sent as the target is also judged as the target. FallTimes and FirstTimeHelp keep
 * state between calls: the first steps on from its last values, the second acts on the game only
 * through its hooks.
 */
#include "games/catch_and_seek/collect/collect_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tovin {
namespace {

constexpr FallTimes kStartingTimes = {
    .SpawnminDelay = 1.4f, .SpawnmaxDelay = 1.7f, .minSpeed = 11.2f, .maxSpeed = 14};
constexpr int kStartingCatches = 3;
constexpr float kFastestFall = 8;  // Falls shorten while the shortest is above this.
constexpr float kFallStep = 0.5f;
constexpr int kQuickSpawns = 4;  // After the first, these come at a third of the pause.
constexpr float kRowStep = 120;
constexpr int kRowPlaces = 30;
constexpr float kRowMargin = 150;
constexpr int kTargetChances = 4;  // Out of 10.
constexpr const char* kIced = "Chocolate/Tv_B_Ice";
constexpr const char* kIdleSet[] = {"Chocolate/Tv_B_Idle", "Chocolate/Tv_B_Idle_EB", "Chocolate/Tv_B_Wonder"};

int PositionIn(const LetterList& list, const std::string& letter) {
  const auto found = std::ranges::find(list, letter);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

}  // namespace

std::string ChocolateLetters::LetterOf(int id) const {
  if (id < 1) return "";
  const LetterList& list = english ? alphabet : funLetters;
  if (static_cast<size_t>(id) <= list.size()) return list[id - 1];
  return "";
}

// Ids start at 1, so PositionIn can use 0 for a letter that is not in the list.
int ChocolateLetters::IdOf(const std::string& letter) const {
  return PositionIn(english ? alphabet : funLetters, letter);
}

std::vector<int> ChocolateLetters::LetterIds() const {
  std::vector<int> ids(funLetters.size());
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i) + 1;
  return ids;
}

void FallTimes::CheckForSpeed(int catches) {
  if (catches < kStartingCatches) {
    *this = kStartingTimes;
    return;
  }
  // Each call at an even count takes a step, so call it once per catch. From 11.2 to 14 s, catch 4
  // gives 10.7 to 13.5, and catch 16 gives 7.7 to 10.5; there the shortest is no longer above 8
  // and the steps end.
  if (catches % 2 != 0 || minSpeed <= kFastestFall) return;
  minSpeed -= kFallStep;
  maxSpeed -= kFallStep;
}

float FallTimes::WaitBefore(int spawned, float pause) const {
  if (spawned == 0) return 0;
  return spawned <= kQuickSpawns ? pause / 3 : pause;
}

std::vector<float> SpawnRow(float width) {
  std::vector<float> row;
  for (int i = 0; i < kRowPlaces; ++i) {
    const float x = kRowStep * static_cast<float>(i);
    // With a width of 1000 the limit is 350, which leaves 0, 120, -120, 240, -240. The search
    // below keeps 0 from entering twice, since 0 equals -0.
    if (x >= width / 2 - kRowMargin) continue;
    for (const float place : {x, -x})
      if (std::ranges::find(row, place) == row.end()) row.push_back(place);
  }
  return row;
}

// Holds `letters` by reference, so the letters must outlive the spawner.
ChocolateSpawner::ChocolateSpawner(const ChocolateLetters& letters, std::string target)
    : letters_(letters),
      target_(std::move(target)),
      lstItemsTobeDisplay(letters.LetterIds()),
      powerItems_(std::vector<int>(std::begin(kPowerItems), std::end(kPowerItems))) {
  Random::Shuffle(lstItemsTobeDisplay);
}

int ChocolateSpawner::Next(bool helpPending, bool powerOnScreen, int roll) {
  if (!helpPending && !powerOnScreen) return powerItems_.Draw();
  if (lstItemsTobeDisplay.empty()) return 0;
  const auto target =
      std::ranges::find_if(lstItemsTobeDisplay, [this](int id) { return letters_.LetterOf(id) == target_; });
  Log("RandNumber==>{} currentSelectedTargetLetter {} correctIndex {}", roll, target_,
      target - lstItemsTobeDisplay.begin());
  // Rolls 1 to 4 send the target. Other rolls walk the shuffled ids in turn and may land on the
  // target too.
  if (roll <= kTargetChances && target != lstItemsTobeDisplay.end()) return *target;
  cursor_ = (cursor_ + 1) % lstItemsTobeDisplay.size();
  return lstItemsTobeDisplay[cursor_];
}

bool IsCaught(float chocolateY, float crossingLine) {
  return std::abs(chocolateY - crossingLine) < kCatchReach;
}

float LionX(float fingerX, float leftBound, float rightBound) {
  return std::clamp(fingerX, leftBound, rightBound);
}

Catch JudgeCatch(int id, const std::string& lionAnimation, int catches, const ChocolateLetters& letters,
                 const std::string& target) {
  // The order of the tests matters: ice comes first, so an iced lion lets even power items fall
  // past, and a completed level stops them before their effect.
  if (lionAnimation == kIced) return Catch::Missed;
  if (catches >= kCatchesPerLevel) return Catch::Stopped;
  if (id < 0) return Catch::PowerItem;
  const std::string letter = letters.LetterOf(id);
  // An id without a letter gives "", which must not match an empty target.
  return !letter.empty() && letter == target ? Catch::Right : Catch::Wrong;
}

bool ReactsToRightCatch(const std::string& animation) {
  return std::ranges::find(kIdleSet, animation) != std::end(kIdleSet);
}

float ProgressFill(int catches) {
  return std::clamp(static_cast<float>(catches) / kCatchesPerLevel, 0.0f, 1.0f);
}

void FirstTimeHelp::StartLevel(bool neverTouched) {
  pending_ = neverTouched;
  frozen_ = false;
}

void FirstTimeHelp::OnHandDue() {
  if (!pending_ || frozen_) return;
  frozen_ = true;
  if (hooks_.freeze) hooks_.freeze(true);
}

void FirstTimeHelp::End() {
  if (!pending_) return;
  // Cleared before the hooks run, so the resumed spawner no longer sees the help as pending and a
  // second End returns at once.
  pending_ = false;
  // Ending the help by any path lets the chocolates fall again and the spawner go on.
  if (frozen_ && hooks_.freeze) hooks_.freeze(false);
  frozen_ = false;
  if (hooks_.resumeSpawner) hooks_.resumeSpawner();
}

}  // namespace tovin
