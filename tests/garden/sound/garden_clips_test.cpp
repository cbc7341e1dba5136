// Every clip the garden asks for is in its pack and can be heard, and every line is said in every language.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/packs/room_pack_loader.h"
#include "engine/assets/zip_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"
#include "garden/egg/egg_names.h"
#include "garden/sound/garden_lines.h"
#include "garden/sound/garden_sounds.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/game_test.h"
#include "support/language_test.h"
#include "tools/decoded_clip.h"

namespace tovin {
namespace {

// Quieter than any kind is brought to, by a wide margin: only a clip with next to nothing in it is this
// quiet.
constexpr float kSilentBelow = -40;

// What the sound board's template sets, and the egg's clips, which its template names.
constexpr std::string_view kTemplateClips[] = {
    "Yahoo_2",
    "wooohhhh",
    "Tv_Laugh_3",
    "Plane_Music",
    "egg_touch_magic_Dust_Garden",
    "Garde_Egg_bunny_Touch",
    "Pot_Rabbit_Tap",
    "Music_Toy1",
    "Music_Toy2",
    "Music_Toy3",
    "Music_Toy4",
};

std::vector<std::string_view> EveryGardenClip() {
  std::vector<std::string_view> names(std::begin(kTemplateClips), std::end(kTemplateClips));
  names.insert(names.end(), std::begin(egg::kVoiceClips), std::end(egg::kVoiceClips));
  names.push_back(kGardenMusic);
  for (const GardenSound& sound : GardenSounds()) {
    for (std::string_view name : {sound.clip, sound.line}) {
      if (!name.empty() && !IsTemplateClip(name)) names.push_back(name);
    }
  }
  for (const GardenBag& bag : GardenBags()) {
    for (std::string_view clip : GardenBagClips(bag.number, bag.rabbits)) names.push_back(clip);
  }
  return names;
}

std::unique_ptr<ZipLibrary> InstalledPack(std::string_view name) {
  return ZipLibrary::Open(JoinPath(InstalledPacksFolder(), fmt::format("{}.zip", name)));
}

TEST(GardenClips, EveryNameTheGardenAsksForIsAClipThatCanBeHeard) {
  const auto pack = InstalledPack(RoomPackLoader::kGardenPackName);
  ASSERT_TRUE(pack);
  for (std::string_view name : EveryGardenClip()) {
    const AudioClip clip = AudioClip::Find(*pack, name);
    if (!clip) {
      ADD_FAILURE() << "no clip \"" << name << "\"";
      continue;
    }
    const tool::Audio audio = tool::DecodeClip(std::string(clip.OpusBytes())).audio;
    EXPECT_GT(tool::Loudness(audio), kSilentBelow) << name;
  }
}

TEST(GardenClips, EveryLineIsSaidInEveryLanguage) {
  for (const std::string& code : OfferedLanguages()) {
    if (code == "EN") continue;
    const auto pack = InstalledPack("sound_" + ToLower(code));
    ASSERT_TRUE(pack) << code;
    for (const GardenLine& line : GardenLines()) {
      EXPECT_TRUE(AudioClip::Find(*pack, fmt::format("{}_{}", line.phrase, code)))
          << line.phrase << " in " << code;
    }
  }
}

// A line in the interface language, from its pack; a sound that every language shares, from the garden's.
using GardenLinesSpoken = GameTest;

TEST_F(GardenLinesSpoken, ALineIsSaidInTheInterfaceLanguageAndACryStaysAsItIs) {
  const auto garden = InstalledPack(RoomPackLoader::kGardenPackName);
  ASSERT_TRUE(garden);
  const AudioClip hello = AudioClip::Find(*garden, "Hi i am Tovin");
  const AudioClip jump = AudioClip::Find(*garden, "Tovin_Jump");
  StartIn(*this, "ES");
  EXPECT_EQ(InInterfaceLanguage("Hi i am Tovin", hello).Name(), "garden_tv_hi_i_am_tovin_ES");
  EXPECT_EQ(InInterfaceLanguage("Tovin_Jump", jump), jump);
  StartIn(*this, "EN");
  EXPECT_EQ(InInterfaceLanguage("Hi i am Tovin", hello), hello) << "English speaks in the lion's own voice";
}

}  // namespace
}  // namespace tovin
