/*
 * Ties the pack names of the garden's spoken lines to phrase ids, and uses them to swap an English
 * clip for the interface language's own.
 */
#include "garden/sound/garden_lines.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/asset_bundle_manager.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

// Names are compared exactly, so their odd spaces and capitals must stay as the pack has them.
constexpr auto kLines = std::to_array<GardenLine>({
    {"Hi i am Tovin", "garden_tv_hi_i_am_tovin"},
    {"Hey_Pella", "garden_tv_hey_pella"},
    {"Hello4", "garden_tv_hello"},
    {"Lets_have_some_fun", "garden_tv_lets_have_some_fun"},
    {"lets go_Starting", "garden_tv_lets_go"},
    {"I love My Car_Ring_Done", "garden_tv_i_love_my_car"},
    {"Px_Hi i am Pella", "garden_px_hi_i_am_pella"},
    {"yes_Tovin _PELLA", "garden_px_yes_tovin"},
    {"Px_Hello4", "garden_px_hello"},
    {"lets Px_Lets play_Pella", "garden_px_lets_play"},
    {"Px_Whoa This car is amazing", "garden_px_this_car_is_amazing"},
});

}  // namespace

std::span<const GardenLine> GardenLines() { return kLines; }

std::string_view GardenLinePhrase(std::string_view packName) {
  const auto line = std::ranges::find(kLines, packName, &GardenLine::clip);
  return line == kLines.end() ? std::string_view() : line->phrase;
}

// The English clip comes back for a name without a phrase, for "EN", and when the phrase's clip
// does not load. In another language "Hello4" asks for "garden_tv_hello".
AudioClip InInterfaceLanguage(std::string_view packName, AudioClip english) {
  const std::string_view phrase = GardenLinePhrase(packName);
  if (phrase.empty() || uiLanguage == "EN") return english;
  AudioClip spoken = AssetBundleManager::LoadAudioFromAssetBundle(std::string(phrase), "");
  return spoken ? spoken : english;
}

}  // namespace tovin
