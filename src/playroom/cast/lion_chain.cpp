/*
 * Decides what the lion does next from the name of the animation that has just ended and a
 * snapshot of his situation. LionAfter reduces the name to a key with ChainKey, matches it against
 * the tables and fills in a LionReaction; an ended idle goes to IdleCycle, which picks the
 * greetings by count. Nothing here plays or keeps state: the counter comes in with the situation
 * and goes back in the reaction, so the caller must store it for the cycle to advance.
 */
#include "playroom/cast/lion_chain.h"

#include <array>

namespace tovin {
namespace {

using namespace lion_chain;

constexpr std::array kInstruments = {"Blowing_Whistle",           "Music_Game/Tv_Flute",
                                     "Music_Game/Tv_Front_Bugal", "Music_Game/Tv_Trumpet_R",
                                     "Music_Game/Tv_Trumpet_2_R", "Music_Game/Tv_Sexophone_R"};
constexpr const char* kTummyLaugh = "N2/Tv_Laugh_03_Tummy_Hand";
constexpr const char* kTummyLaughBack = "N2/Tv_Laugh_03_Tummy_Hand_R";
constexpr std::array kLaughEnds = {"N2/Tv_N_ROLF", "N2/Tv_N_Left_Point_Laugh", "N2/Tv_N_Left_Point_Laugh_2",
                                   kTummyLaughBack};
constexpr std::array kDances = {"Intro/Dance/Tv_Dance_HipMove", "Intro/Dance/Tv_Dance_Kick",
                                "Intro/Dance/Tv_Dance_Legs_Up_Penguin", "Intro/Dance/Tv_Dance_Roll_Over",
                                "Intro/Dance/Tv_Jump_Dance"};
constexpr const char* kJuggling = "Tv_Juggling";
constexpr std::array kRoomLines = {"Room_Game/Family/Tv_N_Let me introduce you",
                                   "Room_Game/Family/Tv_N_Meet my lovely mom",
                                   "Room_Game/Family/Tv_N_This is my dad He is",
                                   "Room_Game/Family/Tv_N_Here is the baby Alway",
                                   kSpellName,
                                   "Room_Game/Friends/Tv_N_They are my best friends, just_L",
                                   "Room_Game/N/Tv_N_My name is Tovin and we are"};
// The last step of each dance of the friends room, which ends it.
constexpr std::array kFriendsDanceEnds = {"Room_Game/Dance/Dance_HipMove_R",
                                          "Room_Game/Dance/Dance_Legs_Up_Penguin_R",
                                          "Room_Game/Dance/Jump_Dance_R", "N2/Tv_N_Tease_01_R"};

template <size_t N>
bool IsOneOf(std::string_view name, const std::array<const char*, N>& names) {
  // With a string_view on one side this compares the text, not the pointers.
  for (const char* listed : names) {
    if (name == listed) return true;
  }
  return false;
}

void Idle(LionReaction& reaction, bool loop) {
  reaction.play = kIdle;
  reaction.clearTracks = true;
  reaction.loop = loop;
}

void Play(LionReaction& reaction, std::string_view name, bool loop = false) {
  reaction.play = name;
  reaction.clearTracks = true;
  reaction.loop = loop;
}

// In the hub with the buttons free, an idle ending at 0 repeats and one ending at 1 brings the
// greeting. The greeting and the blink after it add one each, so the next idle ends at 4. He
// wonders at 10, says hi at 15 and starts over at 20.
LionReaction IdleCycle(const LionSituation& situation) {
  LionReaction reaction;
  const int count = situation.idleCounter;
  reaction.counterAfter = count + 1;
  if (!situation.inHub) {
    if (!situation.buttonsClickable) return reaction;
    // After a blink the count resumes at 1 and the blink's own end makes it 2, so idles end at 2
    // and 3 and the second brings the next blink.
    if (count >= kBlinkFrom) {
      reaction.counterBefore = 0;
      reaction.counterAfter = 1;
      Play(reaction, kIdleBlink, true);
    } else {
      Idle(reaction, true);
    }
    return reaction;
  }
  // The count rises even while the buttons are blocked, so a greeting whose exact number falls in
  // that time is left out of this round.
  if (!situation.buttonsClickable) return reaction;
  // Not an exact match, because the count can pass 20 while the buttons are blocked. Once the name
  // routine has been started, this step only begins the round again at 1.
  if (count >= kNameAt) {
    reaction.startNameRoutine = !situation.nameRoutineDone;
    reaction.counterBefore = 0;
    reaction.counterAfter = 1;
    Idle(reaction, true);
  } else if (count == kWonderAt) {
    Play(reaction, kWondering);
  } else if (count == kGreetAt) {
    Play(reaction, kHiImTovin);
    reaction.line = LionLine::HiImTovin;
  } else if (count == kHiAt) {
    Play(reaction, kHi);
    reaction.line = LionLine::Hi;
  } else {
    Idle(reaction, true);
  }
  return reaction;
}

}  // namespace

std::string ChainKey(std::string_view completed) {
  // The three greetings keep their full names because LionAfter has a case for each. Any other
  // name containing the prefix, whatever follows it, becomes kAnyTouch.
  if (completed.find(kTouchPrefix) != std::string_view::npos && completed != kHiImTovin &&
      completed != kWondering && completed != kHi) {
    return kAnyTouch;
  }
  return std::string(completed);
}

LionReaction LionAfter(std::string_view completed, const LionSituation& situation) {
  const std::string key = ChainKey(completed);
  LionReaction reaction;
  if (key == kIdle) {
    reaction = IdleCycle(situation);
  } else if (IsOneOf(key, kInstruments)) {
    reaction.logLine = "===>Setting Idle|" + key;
    Idle(reaction, true);
  } else if (key == kTummyLaugh) {
    reaction.logLine = "==>Setting Reverse Tovin";
    // The laugh is undone in two steps: the reverse animation plays now, and its own end, listed
    // in kLaughEnds, brings the idle and frees the buttons.
    Play(reaction, kTummyLaughBack);
  } else if (IsOneOf(key, kLaughEnds)) {
    reaction.restoreScale = true;
    Idle(reaction, false);
    reaction.hideBigBlock = true;
    reaction.freeButtons = true;
  } else if (IsOneOf(key, kDances)) {
    reaction.logLine = "===>Setting Idle|" + key;
    reaction.hideRadio = reaction.hideBlock = true;
    Idle(reaction, true);
    reaction.freeButtons = true;
  } else if (key == kJuggling) {
    reaction.hideRadio = reaction.hideBlock = true;
    Idle(reaction, true);
  } else if (IsOneOf(key, kRoomLines)) {
    // kSpellName is in this table, so the end of the name routine's second line brings the idle
    // back from here, not from the routine.
    Idle(reaction, false);
  } else if (IsOneOf(key, kFriendsDanceEnds)) {
    // Only reports the end of the dance; no animation is chosen here.
    reaction.endFriendsDance = true;
  } else if (key == kHiImTovin) {
    Play(reaction, kIdleBlink, true);
    reaction.counterAfter = situation.idleCounter + 1;
  } else if (key == kHi || key == kWondering) {
    Idle(reaction, true);
    reaction.counterAfter = situation.idleCounter + 1;
  } else if (key == kAnyTouch) {
    // Logs the full name, since the key no longer tells which touch reaction it was.
    reaction.logLine = "Setting idle|" + std::string(completed);
    reaction.logAsError = true;
    Idle(reaction, false);
    // A touch starts the round again: in the hub the idle ending at 0 repeats, and the one ending
    // at 1 greets.
    reaction.counterAfter = 0;
  } else if (key == kIdleBlink) {
    Idle(reaction, false);
    reaction.counterAfter = situation.idleCounter + 1;
  } else {
    // Unlisted names change nothing. kAskName is one of them: the name routine itself goes on to
    // the next line.
    return {};
  }
  reaction.matched = key;
  return reaction;
}

}  // namespace tovin
