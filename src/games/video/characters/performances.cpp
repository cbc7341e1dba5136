/*
 * Holds the fixed table of walks and dances that cross the screen, and answers questions about an
 * animation by its exact, case-sensitive name. The table is built at compile time and searched
 * from the top. Hoop and popping dances are recognised separately and have no entry in it, so
 * looking them up as a crossing gives none.
 */
#include "games/video/characters/performances.h"

#include <array>
#include <utility>

namespace tovin {
namespace {

using Start = Performance::Start;
using Path = Performance::Path;

// The pattern slides 650 the other way in a walk; its length is that of the friend's walk.
constexpr float kPatternSlide = 650;

// The pattern's sign opposes the path: negative for a move to the right, positive for one to the
// left. Stepping dances leave the play time and the slide at 0. Five plays of 1.333 s make a walk
// of 6.665 s.
constexpr auto kPerformances = std::to_array<std::pair<std::string_view, Performance>>({
    {"Tv_N_Hand_Rotate_Walk_Happy_Flip", {Start::LeftX, Path::ToRightX, true, 1.333f, -kPatternSlide, 5}},
    {"Tv_N_Happy_Walk_Wave_Flip", {Start::LeftX, Path::ToRightX, true, 1.067f, -kPatternSlide, 5, true}},
    {"Px_N_Ballerina_Walk_Jump_New", {Start::RightX, Path::ToLeftX, false, 4.6f, kPatternSlide, 1}},
    {"Px_N_lalala_Side", {Start::RightX, Path::ToLeftX, false, 1.4f, kPatternSlide, 3}},
    {"Q1_N_Metis_Dance", {Start::StepsStart, Path::Steps, false, 0, 0, 3}},
    {"Q1_N_Turn_Dance", {Start::LeftAnchor, Path::ToRightX, false, 1.867f, -kPatternSlide, 3}},
    {"Sq_N_Metis_Dance", {Start::StepsStart, Path::Steps, false, 0, 0, 3}},
    {"Sq_N_Dance_Jazz_New", {Start::RightAnchor, Path::ToLeftX, false, 1.467f, kPatternSlide, 3}},
});

}  // namespace

bool IsHoopDance(std::string_view animation) {
  return animation == "Px_N_Hulahoop" || animation == "Sq_N_Hulahoop";
}

bool IsBubblePopDance(std::string_view animation) {
  return animation == "Px_N_Bubble_Pop" || animation == "Sq_N_Bubble_Pop";
}

std::optional<Performance> PerformanceOf(std::string_view animation) {
  for (const auto& [name, performance] : kPerformances) {
    if (name == animation) return performance;
  }
  return std::nullopt;
}

}  // namespace tovin
