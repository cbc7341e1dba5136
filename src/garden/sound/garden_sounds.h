// The sound board's vocabulary: every name the garden asks for, the pack clip behind it and how it plays.
// Plain data, so that the rules can be read and tested without a scene.
#pragma once

#include <span>
#include <string_view>

namespace tovin {

// Where a request plays.
enum class SoundRoute {
  Lion,          // the lion's source
  Rabbit,        // the rabbit's source
  LionFirst,     // the lion's while he is on screen, else the rabbit's
  OnScreen,      // each character's source while that character is on screen
  ByCharacter,   // the lion's for the lion, the rabbit's for anyone else
  OwnCharacter,  // the lion's for the lion, the rabbit's for the rabbit, nowhere for no one
  General,       // the board's own source
  Silent,        // a request that plays nothing and is not a mistake
};

// Whether the request's delay counts.
enum class SoundTiming {
  AtOnce,   // the delay asked for is ignored
  AsAsked,  // after the delay asked for
  LeadIn,   // after a short fixed lead-in, whatever was asked
};

struct GardenSound {
  std::string_view request;
  std::string_view clip;  // The pack's name for it.
  SoundRoute route;
  SoundTiming timing = SoundTiming::AtOnce;
  bool loop = false;
  // A second clip on the same source, kLineDelay after the first.
  std::string_view line = {};
};

inline constexpr float kLeadIn = 0.1f;
inline constexpr float kLineDelay = 2.0f;

// The row of a request name, or null for a name the board does not know.
const GardenSound* FindGardenSound(std::string_view request);
std::span<const GardenSound> GardenSounds();

// A shuffle bag: its number (bags of one number are one family), its pack clips, and who it sounds for.
struct GardenBag {
  std::string_view request;
  int number;
  SoundRoute route;  // Lion, Rabbit or ByCharacter.
  bool rabbits;      // The rabbit's list of the number, where the lion and the rabbit have one each.
};

const GardenBag* FindGardenBag(std::string_view request);
std::span<const GardenBag> GardenBags();
// The pack clips of a bag, in the order they are added to it.
std::span<const std::string_view> GardenBagClips(int number, bool rabbits);

// The clips set in the sound board's template rather than loaded by name, and the music.
inline constexpr std::string_view kGardenMusic = "Tovin_Garden_BG_MUSIC";
bool IsTemplateClip(std::string_view packName);

}  // namespace tovin
