/*
 * Looks up what a named request plays and where, and which clips a shuffle bag holds. A request is
 * matched against one of two constant tables by FindRow; for a bag, the row's number and rabbits
 * flag then lead through GardenBagClips to a list of pack names. Nothing here loads or plays a
 * sound, so a caller acts on the row it gets. The tables and lists are constants that live as long
 * as the program, so the pointers and spans handed out stay valid and the functions can be called
 * in any order.
 */
#include "garden/sound/garden_sounds.h"

#include <algorithm>
#include <array>

namespace tovin {
namespace {

using enum SoundRoute;
using enum SoundTiming;

// Rows whose pack clip bears the request's own name.
constexpr GardenSound Same(std::string_view name, SoundRoute route) { return {name, name, route}; }

// Columns follow GardenSound: request, pack clip, route, then timing, loop and line. A row that
// stops at the route plays at once, without looping and without a second clip. Request and clip
// are separate keys and may differ by a single space: "Car_Start" is found here and yields the
// clip "Car Start", while asking for "Car Start" finds nothing. Keep both spellings exactly, odd
// ones included. The search stops at the first match, so a second row with the same request would
// never be reached.
constexpr auto kSounds = std::to_array<GardenSound>({
    // The lion's voice and his own doings.
    Same("Tovin_running_break_skid_1", Lion),
    Same("Tv_Slide_1", Lion),
    Same("Tv_Slide_2", Lion),
    Same("scooter_ride", Lion),
    Same("Tv_Football_Kick_Laugh", Lion),
    Same("Yahoo_2", Lion),
    Same("Trampoline_Jumping1", Lion),
    Same("Trampoline_Jumping2", Lion),
    Same("Tovin_Dizzy_Effect", Lion),
    Same("Hey_Pella", Lion),
    Same("Tovin_sneezing", Lion),
    Same("Paper_plain_Release", Lion),
    Same("Tv_Kick_Left_kung_fu", Lion),
    Same("Tv_punch_Left_kung_fu", Lion),
    Same("Tovin_Jump", Lion),
    Same("Mouth_Swoosh", Lion),
    Same("Yahhhh1", Lion),
    Same("Tovin_Pick_up", Lion),
    {"Tovin_Entry_In_Garden", "Tovin_Entry In Garden", Lion},
    Same("Ohh2", Lion),
    Same("Trampoline_Jumping_Happy1", Lion),
    Same("Trampoline_Jumping_Happy2", Lion),
    Same("Trampoline_Jumping_Happy3", Lion),
    Same("Lets_have_some_fun", Lion),
    {"Hi_i_am_Tovin", "Hi i am Tovin", Lion},
    Same("Tv_Ball_Jump", Lion),
    Same("Paper_Plane_woohhoooo", Lion),
    Same("Hehehehehe_Laugh3", Lion),
    Same("Hummmm", Lion),
    Same("wooohhhh", Lion),
    Same("Hello4", Lion),
    {"Hehehehehe_Balloon_pop", "Hehehehehe _Balloon_pop", Lion},
    Same("Blink", Lion),
    Same("hurray_horse", Lion),
    Same("Tv_Laugh_3", Lion),
    // The rabbit's.
    Same("Px_Hummmm", Rabbit),
    Same("Px_sneezing", Rabbit),
    Same("Px_Ball_Jump", Rabbit),
    Same("Px_Dizzy_Effect", Rabbit),
    Same("Px_Bath_Tube_1time", Rabbit),
    Same("Px_hurray_horse", Rabbit),
    Same("Px_Football_Kick_Laugh", Rabbit),
    Same("Px_Hello4", Rabbit),
    Same("Px_Ohh2", Rabbit),
    Same("Px_Wobble toy Px Laugh", Rabbit),
    Same("Px_Trampoline_Jumping_Happy1", Rabbit),
    Same("Px_Trampoline_Jumping_Happy2", Rabbit),
    Same("Px_Trampoline_Jumping_Happy3", Rabbit),
    Same("Px_punch_Left_kung_fu", Rabbit),
    Same("Px_Kick_Left_kung_fu", Rabbit),
    Same("Px_Slide_1", Rabbit),
    Same("Px_Slide_2", Rabbit),
    Same("Px_wooohhhh", Rabbit),
    Same("Px_Hehehehehe _Balloon_pop", Rabbit),
    Same("Px_Yahoo_2", Rabbit),
    Same("Px_Pick_up", Rabbit),
    Same("Px_Jump", Rabbit),
    Same("Px_Hehehehehe_Laugh3", Rabbit),
    Same("Px_Hi i am Pella", Rabbit),
    Same("Px_Laugh_3", Rabbit),
    Same("yes_Tovin _PELLA", Rabbit),
    Same("Px_Scooter Ride", Rabbit),
    Same("Px_Yahhhh1", Rabbit),
    Same("Px_Paper_Plane_woohhoooo", Rabbit),
    // The toys' own sounds, heard from whoever is in view.
    Same("Punch_Wobble_toy", LionFirst),
    Same("Pin_Power_Apper", LionFirst),
    Same("Punch", LionFirst),
    Same("Balloon_Appear_1", LionFirst),
    Same("Lag_1", LionFirst),
    Same("Lag_2", LionFirst),
    {"Pin_power_touch_Object", "Pin power touch Object", LionFirst},
    Same("Ball_Appear_1", LionFirst),
    Same("Car_Change", LionFirst),
    Same("Ball_Bounce", OnScreen),
    {"Car_Start", "Car Start", OnScreen},
    Same("Ball_Kick", OnScreen),
    {"Wobble_toy_Toing", "Wobble toy Toing", OnScreen},
    // Music a character plays on a toy.
    {"BgPianoSound1", "keyboard_music_1", ByCharacter},
    {"BgPianoSound2", "keyboard_music_2", ByCharacter},
    Same("Plane_Music", ByCharacter),
    {"Radio_Dance", "1_Tv_Dance_Put_Your_Hands_To_Roll_Over", ByCharacter},
    Same("horse_Voice", OwnCharacter),
    {"horse_Loop", "horse_Loop", ByCharacter, AsAsked, true},
    {"Car_Engine_loop", "Car_Engine_loop", OnScreen, AsAsked, true},
    {"Wobble_toy_Tovin_Laugh", "Wobble toy Tovin Laugh", Lion, AsAsked},
    {"lets_go_Starting", "lets go_Starting", Lion, LeadIn},
    {"Tv_Bath_Tube_1time", "Tv_Bath_Tube_1time", Lion, LeadIn},
    {"Px_Lets play_Pella", "lets Px_Lets play_Pella", Rabbit, LeadIn},
    // The horn, and the driver's line after it.
    {"Car_Horn_1", "Car_Horn_1", Lion, AtOnce, false, "I love My Car_Ring_Done"},
    {"Px_Whoa This car is amazing", "Car_Horn_1", Rabbit, AtOnce, false, "Px_Whoa This car is amazing"},
    // Decor that answers a tap.
    {"FrontTree", "Tree Shaking", General},
    {"BackTree", "Tree Shaking", General},
    {"Bushes", "Bushes Shaking", General},
    {"MushRoom", "masroom_Touch", General},
    // An animation event that other code answers.
    {"Play_Audio", "", Silent},
});

// Columns are request, number, route and rabbits. Numbers 3 to 5 have two rows each, one per
// character, and there the route and the rabbits flag must agree: "Px_BathTubSounds" is number 3
// with Rabbit and true, which selects kPxBathTub. Numbers 1 and 2 have one row, whose ByCharacter
// route leaves the source to the character passed with the request.
constexpr auto kBags = std::to_array<GardenBag>({
    {"Balloonpop", 1, ByCharacter, false},
    {"PianoActivity", 2, ByCharacter, false},
    {"BathTubActivity", 3, Lion, false},
    {"Px_BathTubSounds", 3, Rabbit, true},
    {"SkateRampActivity", 4, Lion, false},
    {"Px_SkateBoardSounds", 4, Rabbit, true},
    {"TovinpickUpSounds", 5, Lion, false},
    {"Px_pickUpSounds", 5, Rabbit, true},
});

// Number 1. Both characters share these clips, so there is no rabbit list to match.
constexpr auto kBalloonPops =
    std::to_array<std::string_view>({"Balloon_pop", "Balloon_pop_1", "Balloon_pop_2", "Balloon_pop_3"});
// Number 2, shared in the same way; only the source differs between the characters.
constexpr auto kPianoKeys = std::to_array<std::string_view>(
    {"Keyboard_Key_W_1", "Keyboard_Key_W_2", "Keyboard_Key_W_3", "Keyboard_Key_W_4", "Keyboard_Key_W_5",
     "Keyboard_Key_W_6", "Keyboard_Key_W_7", "Keyboard_Key_W_8"});
// Number 3 for the lion. These are pack names and not requests: none of them has a row in kSounds,
// so they are reached through the bag only.
constexpr auto kBathTub = std::to_array<std::string_view>(
    {"Bath_Tub_Happy1", "Bath_Tub_Happy2", "Bath_Tub_Happy3", "Bath_Tub_Happy4", "Bath_Tub_Happy5"});
constexpr auto kPxBathTub =
    std::to_array<std::string_view>({"Px_Bath_Tub_Happy1", "Px_Bath_Tub_Happy2", "Px_Bath_Tub_Happy3",
                                     "Px_Bath_Tub_Happy4", "Px_Bath_Tub_Happy5"});
// Number 4 for the lion, requested as "SkateRampActivity"; the request gives no hint of the clip
// names, so the number is the only link between them.
constexpr auto kSkate =
    std::to_array<std::string_view>({"WooHoo1", "WooHoo2", "WooHoo3", "WooHoo4", "WooHoo5"});
constexpr auto kPxSkate =
    std::to_array<std::string_view>({"Px_WooHoo1", "Px_WooHoo2", "Px_WooHoo3", "Px_WooHoo4", "Px_WooHoo5"});
// Number 5 for the lion. "Tovin_Pick_up" in kSounds is a single clip of its own and does not
// belong to this bag.
constexpr auto kPickUp =
    std::to_array<std::string_view>({"Tovin_Pick_up_Happy1", "Tovin_Pick_up_Happy2", "Tovin_Pick_up_Happy3",
                                     "Tovin_Pick_up_Happy4", "Tovin_Pick_up_Happy5"});
constexpr auto kPxPickUp =
    std::to_array<std::string_view>({"Px_Pick_up_Happy1", "Px_Pick_up_Happy2", "Px_Pick_up_Happy3",
                                     "Px_Pick_up_Happy4", "Px_Pick_up_Happy5"});

// The lion's sounds that the template sets, and the theme's.
constexpr auto kTemplateClips =
    std::to_array<std::string_view>({"Yahoo_2", "wooohhhh", "Tv_Laugh_3", "Plane_Music"});

// Serves both tables, since GardenSound and GardenBag each have a request member to compare. The
// array is taken by reference because the result points into it; a copy would leave that pointer
// dangling.
template <class Row, std::size_t N>
const Row* FindRow(const std::array<Row, N>& rows, std::string_view request) {
  // Whole names are compared, with case and spaces counting. The scan is linear over a short
  // table, so rows need no sorting and can be grouped by meaning.
  const auto row = std::ranges::find(rows, request, &Row::request);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// A Silent row such as "Play_Audio" still comes back as a row, which lets the caller tell a
// request that is meant to play nothing from an unknown name, for which the result is null.
const GardenSound* FindGardenSound(std::string_view request) { return FindRow(kSounds, request); }
std::span<const GardenSound> GardenSounds() { return kSounds; }
// Bag requests and sound requests are separate sets: "Balloonpop" is found here but not by
// FindGardenSound.
const GardenBag* FindGardenBag(std::string_view request) { return FindRow(kBags, request); }
std::span<const GardenBag> GardenBags() { return kBags; }

std::span<const std::string_view> GardenBagClips(int number, bool rabbits) {
  // A new bag number needs a case here as well as a row in kBags; without the case its list comes
  // back empty.
  switch (number) {
    case 1: return kBalloonPops;
    case 2: return kPianoKeys;
    // Naming the span type on one branch gives both branches a common type, so the lion's and the
    // rabbit's lists may differ in length. Two arrays of unequal size would not compile here.
    case 3: return rabbits ? std::span<const std::string_view>(kPxBathTub) : kBathTub;
    case 4: return rabbits ? std::span<const std::string_view>(kPxSkate) : kSkate;
    case 5: return rabbits ? std::span<const std::string_view>(kPxPickUp) : kPickUp;
    default: return {};
  }
}

// Takes the pack name, not the request. The four listed clips happen to use the same name for
// both, but for other rows the two can differ.
bool IsTemplateClip(std::string_view packName) {
  return std::ranges::find(kTemplateClips, packName) != kTemplateClips.end();
}

}  // namespace tovin
