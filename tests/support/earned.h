// What a child has earned so far, to see that a win is counted as it is judged and is not lost when the child
// leaves in the middle of its celebration:
//
//   ExpectCountedAsJudged(*this, {.win = [&] { Answer(); }, .untilNext = ..., .next = ..., .leave = ...});
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tovin {

class Driver;

struct Earned {
  // How long after the last touch of a win everything it earns has been counted.
  static constexpr float kJudged = 0.2f;
  // After leaving, long enough for any celebration to have ended.
  static constexpr float kCelebrationOver = 12;

  // Each certificate's count, or the letters it still lacks; then the number of the report card's entries.
  std::vector<std::string> credits;

  static Earned Now();
  // The places in `credits` that differ.
  std::vector<size_t> ChangedFrom(const Earned& before) const;
};

// Wins a round and sees its whole celebration through to Next, to learn what a win earns; then wins the next
// round and leaves 0.2 s after, in the middle of its celebration. Expects that second win to have earned all
// of it by the time the child leaves, nothing more to be counted after, and the screen the game was left for
// to be alone on the stack.
struct WinAndLeave {
  std::function<void()> win;        // Ends with the touch that wins.
  std::function<void()> untilNext;  // Until Next can be pressed.
  std::function<void()> next;       // Presses it, and waits until the next round can be played.
  std::function<void()> leave;
};
void ExpectCountedAsJudged(Driver& game, const WinAndLeave& steps);

}  // namespace tovin
