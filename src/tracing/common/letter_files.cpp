/*
 * Loads a letter's layout, mask and outline as one set, and works out how large its picture is
 * shown. Load checks both pictures against the size in the layout, so the layout has to be parsed
 * first. LetterScale fits the picture by its width and then shrinks it for the class of screen.
 */
#include "tracing/common/letter_files.h"

#include <algorithm>

#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/render/camera.h"

namespace tovin {
namespace {

constexpr float kTallPicture = 600;
constexpr float kWidthForTallPictures = 500;
constexpr float kWidthForOthers = 600;
constexpr float kSquarishAspect = 1.6f;

float Reduction(ScreenType screenType) {
  switch (screenType) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return 0.235f;
    case ScreenType::Tall: return 0.21f;
    case ScreenType::NormalTall: return 0.1f;
    default: return 0;
  }
}

}  // namespace

std::optional<LetterFiles> LetterFiles::Load(std::string_view loadName) {
  const std::string& language = Session::tracingLocale;
  const auto json = SpriteGetter::GetJsonFileFromPersistentPath(LayoutFileId(loadName), language);
  // Holds when there is no file at all, since Parse, which is handed this string, does not run
  // then.
  std::string problem = "its layout is missing";
  if (auto layout = json ? LetterLayout::Parse(*json, problem) : std::nullopt) {
    const Texture mask = SpriteGetter::Gettexture2D(loadName, language);
    const Texture outline = SpriteGetter::Gettexture2D(loadName, language, "-Border");
    const auto fits = [&](const Texture& picture) { return picture && picture.Size() == layout->size; };
    if (fits(mask) && fits(outline)) return LetterFiles{std::move(*layout), mask, outline};
    problem = "its mask or outline is missing, or is not of the layout's size";
  }
  LogError("The letter {} ({}) cannot be traced: {}", loadName, language, problem);
  return std::nullopt;
}

float LetterScale(Vec2 pictureSize, float aspectRatio, ScreenType screenType) {
  // A 600 by 600 picture at aspect 1.5 on a Tall screen gives 500 / 600 = 0.833, then 0.833 / 1.5
  // = 0.556, and after the cut of 0.21 about 0.439.
  float scale = (pictureSize.y >= kTallPicture ? kWidthForTallPictures : kWidthForOthers) / pictureSize.x;
  if (aspectRatio < kSquarishAspect) scale /= aspectRatio;
  // The cap comes before the reduction, so on a Tall screen the largest scale is 0.79.
  return std::min(scale, 1.f) * (1 - Reduction(screenType));
}

float LetterScale(Vec2 pictureSize) {
  const Vec2 display = MainCamera().DisplaySize();
  return LetterScale(pictureSize, display.x / display.y, ResolutionDetector::ScreenClass());
}

}  // namespace tovin
