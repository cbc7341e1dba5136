// Where the letter card and the picture card stand, and how large, for each letter of the lesson's first
// phase. Plain rules, kept apart from the cards so that they can be checked on their own.
#pragma once

#include <optional>
#include <string_view>

#include "app/display/resolution_detector.h"

namespace tovin {

inline constexpr int kCardMotionCount = 4;

struct CardPlacement {
  float letterScale = 1;
  // Left as they are when empty.
  std::optional<float> areaX;
  std::optional<float> letterX;
  std::optional<float> pictureX;
  std::optional<float> pictureScale;
  // Where the slides come to rest.
  float posXText = -250;
  float posXImage = 250;
};

struct CardQuestion {
  std::string_view language;  // The gameplay language's code.
  std::string_view letter;
  float scalePreference = 1.4f;
  float aspect = 1.775f;
  int motion = 0;                     // 0 to 3.
  std::optional<float> pictureWidth;  // In pixels, when the letter has a picture.
};

// The base scale of a letter card in a language, before the preference.
float BaseLetterScale(std::string_view language, std::string_view letter);
CardPlacement PlaceCards(const CardQuestion& question);
// The scale of the whole card area on a screen of this class.
float CardAreaScale(ScreenType screen, std::string_view language);

// The pattern after `index` of `count`: from the first through the last, then round again without the first.
int NextPatternIndex(int index, int count);
// The card motion after `index`: 0, 1, 2, 3, 0, ...
int NextMotionIndex(int index);

}  // namespace tovin
