/*
 * Works out how large the two cards are and where they slide to, from the language, letter, screen
 * shape, motion and picture width. A scale preference above 1 takes the enlarged layout, any other
 * the base one. Nothing here holds state, so the caller keeps the pattern and motion indexes
 * between calls.
 */
#include "games/video/phase_one/card_layout.h"

#include "app/settings/language_traits.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr float kRestX = 250;
constexpr float kNarrowAspect = 1.5f;
constexpr float kSmallerScript = 0.9f;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "Ñ", two bytes long,
// counts as 1 and is scaled as a single letter.
size_t CodePoints(std::string_view text) {
  size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

void PlaceEnlarged(const CardQuestion& question, float base, CardPlacement& place) {
  const bool narrow = question.aspect < kNarrowAspect;
  // With a base of 1.4 and a preference of 1.4 the letter's scale is 1.96, and the shift is 0.56 *
  // 250 / 1.4 = 100.
  const float shift = (place.letterScale - base) * kRestX / base;
  const float large = narrow ? 1.2f : 1.3f;
  if (narrow) place.pictureScale = 1.3f;
  if (question.pictureWidth && *question.pictureWidth > 250) place.pictureScale = large;
  switch (question.motion) {
    case 0:
      place.areaX = shift;
      place.posXText = narrow ? -170 : -200;
      break;
    case 1:
      if (narrow) place.areaX = 0;
      place.letterX = -kRestX;
      place.pictureX = kRestX;
      place.posXText = -kRestX;
      break;
    case 2:
      if (!narrow) place.areaX = shift * 0.5f;
      place.posXText = narrow ? -170 : -190;
      break;
    default:
      place.areaX = 0;
      place.posXText = -150;
      place.posXImage = -150;
      // Both cards rest at the same place in this motion, so the mirroring below must be skipped.
      return;
  }
  place.posXImage = -place.posXText;
}

void PlaceAtBase(const CardQuestion& question, CardPlacement& place) {
  if (question.pictureWidth) {
    const float width = *question.pictureWidth;
    place.pictureScale = width > 300 ? 1.3f : width > 280 ? 1.4f : 1.5f;
  }
  place.areaX = 0;
  if (question.motion == 1) {
    place.letterX = -kRestX;
    place.pictureX = kRestX;
  }
  if (question.motion == 3) {
    place.posXText = -150;
    place.posXImage = -150;
  }
}

}  // namespace

float BaseLetterScale(std::string_view language, std::string_view letter) {
  if (EqualsIgnoringCase(language, "ML")) return 1.1f;
  if (LanguageTraits::IsLatin(language)) return CodePoints(letter) == 1 ? 1.4f : 1.1f;
  return 1.25f;
}

CardPlacement PlaceCards(const CardQuestion& question) {
  CardPlacement place;
  const float base = BaseLetterScale(question.language, question.letter);
  // A preference below 1 never shrinks the letter: 1.25 * 0.8 gives 1, and the base of 1.25 wins.
  place.letterScale = std::max(base * question.scalePreference, base);
  if (place.letterScale > base) {
    PlaceEnlarged(question, base, place);
  } else {
    PlaceAtBase(question, place);
  }
  return place;
}

float CardAreaScale(ScreenType screen, std::string_view language) {
  float scale = 1;
  switch (screen) {
    case ScreenType::NearSquare: scale = 0.75f; break;
    // The canvas of a 4:3 or 3:2 screen is as wide and taller: the cards keep nearly their size.
    case ScreenType::ExtraTall:
    case ScreenType::Tall: scale = 0.95f; break;
    case ScreenType::Normal: scale = 0.95f; break;
    case ScreenType::NormalTall: scale = 0.9f; break;
    default: break;
  }
  const bool smallerScript =
      !LanguageTraits::IsLatin(language) || language == "RU" || language == "ES" || language == "UK";
  return smallerScript ? scale * kSmallerScript : scale;
}

int NextPatternIndex(int index, int count) {
  // Without this test a single pattern at index 0 would give 1, past the end of the list.
  if (count <= 1) return 0;  // A lone pattern serves every letter.
  if (index >= count - 1) index = 0;
  return index + 1;
}

int NextMotionIndex(int index) {
  if (index >= kCardMotionCount - 1) index = -1;
  return index + 1;
}

}  // namespace tovin
