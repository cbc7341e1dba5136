// The names of the egg's animations and events, and of the friends' parts of the two songs, in one place for
// the egg, her toy activity and the content check.
#pragma once

#include <array>
#include <string_view>

#include "garden/toys/toy_routine.h"

namespace tovin::egg {

inline constexpr std::string_view kIdle = "Garden/Red_Egg_Idle";
inline constexpr std::string_view kIdleEB = "Garden/Red_Egg_Idle_EB";

// A touch reaction that plays its middle part three times: an opening, the loop and a closing.
struct LoopedReaction {
  std::string_view opening;
  std::string_view loop;
  std::string_view closing;
};
inline constexpr LoopedReaction kDance{"Garden/Red_Egg_Dance_2_Hand_P", "Garden/Red_Egg_Dance_2_Hand",
                                       "Garden/Red_Egg_Dance_2_Hand_R"};
inline constexpr LoopedReaction kDizzy{"Garden/Red_Egg_Dizziling_P", "Garden/Red_Egg_Dizziling",
                                       "Garden/Red_Egg_Dizziling_R"};
inline constexpr std::array kLoopedReactions{kDance, kDizzy};
inline constexpr std::string_view kJumpHappy = "Garden/Red_Egg_Jump_Happy";
inline constexpr std::string_view kFunnyFace = "Garden/Red_Egg_Funny_Face_With_Hand";
inline constexpr std::string_view kFunnyFaceClosing = "Garden/Red_Egg_Funny_Face_With_Hand_R";

// The four answers to a touch, in the order in which touches get them.
inline constexpr std::array<std::string_view, 4> kTouchReactions{kDance.opening, kDizzy.opening, kJumpHappy,
                                                                 kFunnyFace};

// The egg's part of the happy song, line by line, and the wave song.
inline constexpr std::array<std::string_view, 5> kHappySong{
    "Garden/Red_Egg_I_am_so_happy_01", "Garden/Red_Egg_I_am_so_happy_02", "Garden/Red_Egg_I_am_so_happy_03",
    "Garden/Red_Egg_I_am_so_happy_04", "Garden/Red_Egg_I_am_so_happy_05_06"};
inline constexpr std::string_view kWaveSong = "Garden/Red_Egg_Wave Wave and say hello";

// The friend's parts, in the lion's form.
inline constexpr std::array<std::string_view, 5> kFriendHappySong{
    "I_am_so_happy_Jingle/Tv_N_I_am_so_happy_01", "I_am_so_happy_Jingle/Tv_N_I_am_so_happy_02",
    "I_am_so_happy_Jingle/Tv_N_I_am_so_happy_03", "I_am_so_happy_Jingle/Tv_N_I_am_so_happy_04",
    "I_am_so_happy_Jingle/Tv_N_I_am_so_happy_05_06"};
inline constexpr std::string_view kFriendWaveSong = "Wave_Jingle/Tv_N_Wave Wave and say hello";
inline constexpr ChainLink kFriendSongChain[] = {{kFriendHappySong[0], kFriendHappySong[1]},
                                                 {kFriendHappySong[1], kFriendHappySong[2]},
                                                 {kFriendHappySong[2], kFriendHappySong[3]},
                                                 {kFriendHappySong[3], kFriendHappySong[4]}};
inline constexpr std::string_view kFriendPlays[] = {kFriendHappySong[0], kFriendWaveSong, "Idle"};
inline constexpr ToyRoutine kRoutine{"Egg", kFriendSongChain, kFriendPlays};

// Her voice: the clips that her template gives her, each named as the field that holds it.
inline constexpr std::string_view kVoiceClips[] = {"Egg_N_I_am_so_happy_01",
                                                   "Egg_N_I_am_so_happy_02",
                                                   "Egg_N_I_am_so_happy_03",
                                                   "Egg_N_I_am_so_happy_04",
                                                   "Egg_N_I_am_so_happy_05",
                                                   "Egg_N_I_am_so_happy_06",
                                                   "Wave_Wave_and_say_hello",
                                                   "Jump_HappySmiling_05_6",
                                                   "Px_I_am_so_happy_01",
                                                   "Px_I_am_so_happy_02",
                                                   "Px_I_am_so_happy_03",
                                                   "Px_I_am_so_happy_04",
                                                   "Px_I_am_so_happy_05",
                                                   "Px_I_am_so_happy_06",
                                                   "Px_Wave_Wave_and_say_hello",
                                                   "Px_Hehe_Laugh4",
                                                   "Dance_2_Hand_1",
                                                   "Dance_2_Hand_2",
                                                   "Dizziling",
                                                   "Funny_Face_With_Hand",
                                                   "Funny_Face_With_Hand_R",
                                                   "Hi_1_Hand",
                                                   "Hi_2_Hand",
                                                   "Jump_Happy"};

// Every key of the egg's sound tables begins with this.
inline constexpr std::string_view kEventPrefix = "Game/Plimbo_Egg/";
inline constexpr std::string_view kDanceEvent = "Game/Plimbo_Egg/Dance_2_Hand_1";
inline constexpr std::string_view kDizzyEvent = "Game/Plimbo_Egg/Dizziling";
inline constexpr std::string_view kJumpEvent = "Game/Plimbo_Egg/Jump_Happy";
// The rabbit's giggle in her part of a song, which the egg voices.
inline constexpr std::string_view kRabbitLaughEvent = "Song/Jingle_F/Hehe_Laugh4";

// The part that follows a finished part of the happy song; empty after the last. Works for either list.
template <size_t N>
constexpr std::string_view NextPart(const std::array<std::string_view, N>& song, std::string_view finished) {
  for (size_t i = 0; i + 1 < N; ++i) {
    if (song[i] == finished) return song[i + 1];
  }
  return {};
}

}  // namespace tovin::egg
