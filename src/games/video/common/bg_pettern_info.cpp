/*
 * Serves BGPetternInfo sets: describes their fields to the schema, filters them by group, and
 * shows a chosen one as sprite and glow. Filtering copies the sets, so changing a result leaves
 * the source list alone. The letter colours and letter pattern are carried along but not applied
 * here.
 */
#include "games/video/common/bg_pettern_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/video/screen/auto_mode.h"
#include "games/video/screen/background_gradient.h"

namespace tovin {

void BGPetternInfo::Describe(Schema& schema) {
  // The quoted names are the keys the fields are described under, so renaming a member need not
  // change its key.
  schema.Field("BGId", &BGPetternInfo::BGId)
      .Field("colorName", &BGPetternInfo::colorName)
      .Field("colorCode1", &BGPetternInfo::colorCode1)
      .Field("colorCode2", &BGPetternInfo::colorCode2)
      .Field("colorCodeLetter", &BGPetternInfo::colorCodeLetter)
      .Field("colorLetterOutline", &BGPetternInfo::colorLetterOutline)
      .Field("BGPattern", &BGPetternInfo::BGPattern)
      .Field("letterPattern", &BGPetternInfo::letterPattern);
}

std::vector<BGPetternInfo> PatternsOfGroups(const std::vector<BGPetternInfo>& patterns,
                                            std::initializer_list<int> ids) {
  std::vector<BGPetternInfo> chosen;
  // With groups 1, 2, 1, 3 and ids {3, 1}, the result is 1, 1, 3: the order of the ids has no
  // effect.
  std::ranges::copy_if(patterns, std::back_inserter(chosen), [&](const BGPetternInfo& pattern) {
    return std::ranges::count(ids, pattern.BGId) > 0;
  });
  return chosen;
}

void ApplyBackground(const BGPetternInfo& pattern, Image& backgroundPattern, BackgroundGradient& glow) {
  backgroundPattern.sprite = pattern.BGPattern;
  glow.SetColor(BackgroundGradient::kCentre, pattern.colorCode1);
  glow.SetColor(BackgroundGradient::kEdge, pattern.colorCode2);
}

void ApplyBackground(const BGPetternInfo& pattern) {
  const Ref<AutoMode> screen = AutoMode::Instance;
  // All three must be present before the references are taken, because the full form dereferences
  // them without checks.
  if (screen && screen->imgBGPattern && screen->bgMaterial)
    ApplyBackground(pattern, *screen->imgBGPattern, *screen->bgMaterial);
}

std::string ToHexRGB(Colour colour) {
  const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(channel * 255)); };
  // Each channel is padded to two digits, so 10 becomes "0A" and the text keeps its seven
  // characters.
  return fmt::format("#{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

}  // namespace tovin
