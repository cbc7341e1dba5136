/*
 * Picks colour sets by group and puts one on the backdrop: the sprite goes to the image, the two
 * glow colours to the gradient. The short form of applying finds the open screen's image and
 * gradient and hands them to the full form. Colours can also be written out as hex text.
 */
#include "games/video/common/bg_pattern_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/video/screen/auto_mode.h"
#include "games/video/screen/background_gradient.h"

namespace tovin {

void BGPatternInfo::Describe(Schema& schema) {
  schema.Field("BGId", &BGPatternInfo::BGId)
      .Field("colorName", &BGPatternInfo::colorName)
      .Field("colorCode1", &BGPatternInfo::colorCode1)
      .Field("colorCode2", &BGPatternInfo::colorCode2)
      .Field("colorCodeLetter", &BGPatternInfo::colorCodeLetter)
      .Field("colorLetterOutline", &BGPatternInfo::colorLetterOutline)
      .Field("BGPattern", &BGPatternInfo::BGPattern)
      .Field("letterPattern", &BGPatternInfo::letterPattern);
}

std::vector<BGPatternInfo> PatternsOfGroups(const std::vector<BGPatternInfo>& patterns,
                                            std::initializer_list<int> ids) {
  std::vector<BGPatternInfo> chosen;
  // Walks the patterns, not the ids, so the list's order holds and an id given twice adds nothing
  // twice. The result is empty when no group matches.
  std::ranges::copy_if(patterns, std::back_inserter(chosen), [&](const BGPatternInfo& pattern) {
    return std::ranges::count(ids, pattern.BGId) > 0;
  });
  return chosen;
}

void ApplyBackground(const BGPatternInfo& pattern, Image& backgroundPattern, BackgroundGradient& glow) {
  backgroundPattern.sprite = pattern.BGPattern;
  glow.SetColor(BackgroundGradient::kCentre, pattern.colorCode1);
  glow.SetColor(BackgroundGradient::kEdge, pattern.colorCode2);
}

void ApplyBackground(const BGPatternInfo& pattern) {
  const Ref<AutoMode> screen = AutoMode::Instance;
  // Without the screen, its image or its gradient nothing changes, so sprite and glow are never
  // applied by halves.
  if (screen && screen->imgBGPattern && screen->bgMaterial)
    ApplyBackground(pattern, *screen->imgBGPattern, *screen->bgMaterial);
}

std::string ToHexRGB(Colour colour) {
  // Channels are expected in 0 to 1, since nothing clamps them: 0.5 gives 127.5, rounded to 128,
  // "80". Alpha is dropped.
  const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(channel * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

}  // namespace tovin
