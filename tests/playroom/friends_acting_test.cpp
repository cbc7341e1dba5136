// The friends room plays its characters' animations by name, plays a sound on the events that it knows, and
// waits the lion's length at every step of a dance: a missing name, a cue past the end of its animation or a
// friend who dances on after the lion would each leave the room out of step.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/skeleton/rig.h"
#include "engine/animation/skeleton/rig_cache.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// One animation with the events expected in it; an empty list asks only that the animation exists.
struct Played {
  std::string animation;
  std::vector<std::string_view> events;
};

// What the room plays on each friend, besides the dances, with the events it answers with a sound.
const std::map<std::string_view, std::vector<Played>> kActing = {
    {"pella",
     {{"Idle", {}},
      {"Idle_EB", {}},
      {"Room_Game/N/Px_N_This is Pella the Rabbit", {"Pella_Blink", "Pella_hi"}},
      {"Room_Game/N/Px_N_My name is Tovin and we are", {"Pella_Yaaaa", "Pella_Blink"}},
      {"Room_Game/Px_N_This is my Friend Pella She", {"Pella_Laugh_1", "Pella_Blink"}},
      {"Room_Game/Px_N_This is.. wait where did Quindle go", {"Pella_Blink", "Pella_Ummmmm", "Pella_Ohh_1"}},
      {"Room_Game/Px_N_This is Quindle Hes always", {"Pella_Laugh_1"}},
      {"Room_Game/Px_N_Im Pella Dancing makes", {}},
      {"Px_N_Laugh_To_Quindle", {"Pella_Laugh"}},
      {"N2/Px_N_Expression_02", {"N2/Px_N_Expression_02"}},
      {"N2/Px_N_Tease01_Loop", {"N2/Px_N_Tease01"}}}},
    {"sorra",
     {{"Idle", {}},
      {"Idle_EB", {}},
      {"Room_Game/N/Sq_This is Sorra the Cat", {"Hi_Sorra"}},
      {"Room_Game/N/Sq_My name is Tovin and we are", {}},
      {"Room_Game/Sq_Heres Sorra She always", {}},
      {"Room_Game/Sq_This is.. wait where did Quindle go", {"Sorra_Blink", "Sorra_Ohh", "Sorra_laugh1"}},
      {"Room_Game/Sq_This is Quindle Hes always", {"Sorra_Blink"}},
      {"Room_Game/Sq_Im Sorra I love dressing up and", {}},
      {"Front_Hi", {"Hey"}},
      {"Sq_Yeahh", {"Sorra_Yeahhh"}},
      {"Sq_laugh_Look_Quindle", {"Sorra_laugh"}},
      {"N2/Sq_Tease01_Loop", {"N2/Sq_Tease01"}}}},
    {"quindle",
     {{"Idle", {}},
      {"Idle_EB", {}},
      {"Room_Game/N/Q1_N_This is Quindle the Bear", {"Quindle_Hello"}},
      {"Room_Game/N/Q1_N_My name is Tovin and we are", {"Quindle_Blink", "Quindle_Whoohhh"}},
      {"Room_Game/Q1_N_This is Quindle Hes always", {"Quindle_Blink", "Quindle_Laugh_1"}},
      {"Room_Game/Q1_N_This is.. wait where did Quindle go", {"Quindle_Laugh_2"}},
      {"Room_Game/Q1_N_Entry_Left", {}},
      {"Room_Game/Q1_N_Im Quindle Ready to laugh and", {}},
      {"N2/Q1_Tease_P", {}},
      {"N2/Q1_Tease", {"N2/Q1_Tease"}},
      {"N2/Q1_Tease_R", {}},
      {"Q1_Yeahh", {"Quindle_Yehhh"}},
      {"Front_Hi", {"Quindle_Hello"}},
      {"Look_Left", {"Quindle_Blink"}},
      {"Q1_N_Laugh", {"Quindle_Laugh"}},
      {"N2/Q1_Tease_01", {"N2/Q1_Tease_01"}}}},
    {"tovin", {{"N2/Tv_N_Tease_01", {"N2/Tv_N_Tease"}}}},
};

// Every step of the three dances, the same names on all four.
std::vector<std::string> DanceSteps() {
  // Gives 12 names, three sets of four parts. The empty part is the set's bare name, so the second
  // entry is "Room_Game/Dance/Dance_HipMove", between its "_P" and its "_EB".
  std::vector<std::string> steps;
  for (const std::string set : {"Dance_HipMove", "Dance_Legs_Up_Penguin", "Jump_Dance"}) {
    for (const std::string part : {"_P", "", "_EB", "_R"}) steps.push_back("Room_Game/Dance/" + set + part);
  }
  return steps;
}

// The tease's start, loop and closing, named for each dancer.
const std::map<std::string_view, std::vector<std::string>> kTeases = {
    {"tovin", {"N2/Tv_N_Tease_01_P", "N2/Tv_N_Tease_01", "N2/Tv_N_Tease_01_R"}},
    {"pella", {"N2/Px_N_Tease01_P", "N2/Px_N_Tease01_Loop", "N2/Px_N_Tease01_R"}},
    {"sorra", {"N2/Sq_Tease01_P", "N2/Sq_Tease01_Loop", "N2/Sq_Tease01_R"}},
    {"quindle", {"N2/Q1_Tease_01_P", "N2/Q1_Tease_01", "N2/Q1_Tease_01_R"}},
};

constexpr std::array<std::string_view, 3> kFriends = {"pella", "sorra", "quindle"};

using FriendsActingTest = SceneTest;

// Gathers everything a character plays, the acting, the dance steps and the teases, into one list
// and looks up each entry on that character's own rig.
TEST_F(FriendsActingTest, EveryNamePlayedIsOnItsRigWithItsCuesInside) {
  for (const auto& [rigName, played] : kActing) {
    const auto rig = rig::Rig::Read(RigSources(Resources()), rigName);
    // A copy, because the table is const and the steps are added for this rig alone.
    std::vector<Played> all = played;
    for (const std::string& step : DanceSteps()) all.push_back({step, {}});
    // at() throws for a missing key, so a character added to kActing needs its teases in kTeases
    // too. A tease loop listed in both, such as "N2/Tv_N_Tease_01", is simply looked up twice, the
    // second time without events.
    for (const std::string& step : kTeases.at(rigName)) all.push_back({step, {}});
    for (const auto& [animation, events] : all) {
      const rig::Clip* clip = rig->FindClip(animation);
      // It is not enough that a clip is found: it must also be marked as named. Fatal, as the cues
      // are read from it next.
      ASSERT_TRUE(clip && clip->named) << rigName << " has no \"" << animation << '"';
      for (const std::string_view event : events) {
        // Finds the first cue of that name, so where a name occurs more than once in a clip, only
        // the earliest in the list has its time checked.
        const auto cue = std::ranges::find(clip->cues, event, &rig::Cue::name);
        ASSERT_NE(cue, clip->cues.end()) << clip->place << " has no event " << event;
        // The end is excluded: in a clip of 2 seconds a cue at 0 passes and one at exactly 2
        // fails.
        EXPECT_TRUE(cue->time >= 0 && cue->time < clip->seconds) << clip->place << ": " << event;
      }
    }
  }
}

// The lion sets the pace, so his clip is the upper limit for the clip that each friend plays at
// the same step. Equal lengths pass, and a shorter one does too.
TEST_F(FriendsActingTest, NoFriendDancesOrTeasesLongerThanTheLion) {
  const auto lion = rig::Rig::Read(RigSources(Resources()), "tovin");
  for (const std::string_view friendName : kFriends) {
    const auto friendRig = rig::Rig::Read(RigSources(Resources()), friendName);
    // The two names are separate parameters because the dances share their names across the rigs
    // while the teases do not.
    const auto compare = [&](const std::string& lions, const std::string& friends) {
      const rig::Clip* lead = lion->FindClip(lions);
      const rig::Clip* follower = friendRig->FindClip(friends);
      // Inside a lambda a fatal check leaves only the lambda, so the remaining steps and friends
      // are still compared after a missing clip.
      ASSERT_TRUE(lead && follower) << lions << " / " << friendName << ' ' << friends;
      EXPECT_LE(follower->seconds, lead->seconds) << friendName << ' ' << friends;
    };
    for (const std::string& step : DanceSteps()) compare(step, step);
    // Pairs the teases by position: index 1 sets the lion's "N2/Tv_N_Tease_01" against Pella's
    // "N2/Px_N_Tease01_Loop". Every list in kTeases must therefore keep the order start, loop,
    // closing and be as long as the lion's, since [] does not check the index.
    for (size_t i = 0; i < kTeases.at("tovin").size(); ++i) {
      compare(kTeases.at("tovin")[i], kTeases.at(friendName)[i]);
    }
  }
}

}  // namespace
}  // namespace tovin
