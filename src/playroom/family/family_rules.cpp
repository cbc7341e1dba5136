/*
 * Decides which animation follows the one that just ended, for the members and the cat. The
 * functions keep no state of their own: counters come in by reference from the room and are
 * advanced here. An empty name tells the room to start nothing, which lets a queued animation go
 * on.
 */
#include "playroom/family/family_rules.h"

#include <algorithm>

namespace tovin::family {
namespace {

constexpr int kIdlesBeforeBlink = 2;
constexpr int kLoopsBeforeBlink = 2;
constexpr int kGreetingBlinks = 2;
constexpr int kCatIdlesBeforeBlink = 2;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The lines are built once and live as long as the program, so the reference may be kept.
const MemberLines& LinesOf(Member member) {
  static const MemberLines father{
      "Room_Game/Dad_N1_This is my dad He is",
      {"Room_Game/Dad_N1_I am the dad I love exploring", "Room_Game/N/Dad_N1_Im the dad and I love playing"}};
  static const MemberLines mother{"Room_Game/Mom_N_Meet my lovely mom",
                                  {"Room_Game/Mom_N_I am the mom and I love",
                                   "Room_Game/N/Mom_N_Im the mom and I make delicious cookies1"}};
  static const MemberLines baby{"Room_Game/BG_N1_Here is the baby Always", {"Room_Game/BG_N1_Giggle"}};
  switch (member) {
    case Member::Father: return father;
    case Member::Mother: return mother;
    case Member::Baby: break;
  }
  return baby;
}

MemberTurn AfterMemberAnimation(Member member, CharacterState state, int& idleCounter,
                                GreetingCounters& greeting, std::string_view completed) {
  const MemberLines& lines = LinesOf(member);
  switch (state) {
    case CharacterState::Idle:
      // The blink's own end also uses up a step. From a counter of 0 the member idles three times
      // before the first blink, then twice between blinks.
      if (IsOneOf(completed, {kIdle, kIdleBlink}) && idleCounter < kIdlesBeforeBlink) {
        ++idleCounter;
        return {kIdle};
      }
      if (completed == kIdle) {
        idleCounter = 0;
        return {kIdleBlink};
      }
      // A line that the idle routine played leaves the member idle, so that they go on breathing in their
      // turn.
      if (!completed.empty() && completed != kIdleBlink) return {kIdle};
      return {};
    case CharacterState::SelfIntro:
      // Another animation ending in this state changes nothing; the member waits for one of their
      // own lines.
      if (std::find(lines.selfIntros.begin(), lines.selfIntros.end(), completed) != lines.selfIntros.end()) {
        return {kIdle, CharacterState::Idle, true};
      }
      return {};
    case CharacterState::Intro:
      if (completed == kHiLoopEnd || completed == lines.intro) return {kIdle, CharacterState::Idle};
      // The state stays Intro through the whole greeting, until kHiLoopEnd has ended.
      return {NextGreeting(greeting, completed)};
    case CharacterState::None: break;
  }
  return {};
}

std::string NextGreeting(GreetingCounters& greeting, std::string_view completed) {
  if (completed == kHiLoopStart) {
    ++greeting.HiLoopCounter;
    return kHiLoop;
  }
  const bool wave = completed == kHiLoop;
  // The counter already stands at 1 when the first wave ends, so waves follow at 1 and 2, and at 3
  // the blink is due.
  if ((wave || completed == kHiLoopBlink) && greeting.HiLoopCounter <= kLoopsBeforeBlink) {
    ++greeting.HiLoopCounter;
    return kHiLoop;
  }
  if (wave && greeting.HiBlinkCounter < kGreetingBlinks) {
    greeting.HiLoopCounter = 0;
    ++greeting.HiBlinkCounter;
    return kHiLoopBlink;
  }
  if (wave || completed == kHiLoopBlink) {
    // Cleared for the next member, since all three share these counters.
    greeting = {};
    return kHiLoopEnd;
  }
  return {};
}

std::string NextCatIdle(int& counter, std::string_view completed) {
  if (IsOneOf(completed, {kCatIdle, kCatIdleBlink, kCatIdleLook, kCatIdleEar}) &&
      counter < kCatIdlesBeforeBlink) {
    ++counter;
    return kCatIdle;
  }
  // Reached with the counter at 2. It is reset only after the blink, or the blink's end would lead
  // to another idle instead of the ear.
  if (completed == kCatIdle) return kCatIdleBlink;
  if (completed == kCatIdleBlink) {
    counter = 0;
    return kCatIdleEar;
  }
  return {};
}

std::vector<std::string> CatTapReaction(int draw) {
  static const std::vector<std::vector<std::string>> reactions{
      {"Room_Game/Cat_N_Laugh"},
      {"Room_Game/Cat_N_Meaw"},
      {"Room_Game/Cat_N_Meaw_small"},
      {"Room_Game/Cat_N_Scared_jump"},
      {"Room_Game/Cat_Meaw_Laugh_P", "Room_Game/Cat_Meaw_Laugh_R"},
  };
  // A draw outside the range takes the nearest reaction, so 5 gives the last one.
  std::vector<std::string> queue = reactions.at(static_cast<size_t>(std::clamp(draw, 0, kCatReactions - 1)));
  queue.emplace_back(kCatIdle);
  return queue;
}

}  // namespace tovin::family
