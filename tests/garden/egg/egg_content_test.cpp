// The egg and her friends play every part by name, and the egg's voice comes from her animations' events: a
// missing animation would leave her or a friend standing, a missing event a silent line, and a friend's part
// of another length would sing out of step with her.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/skeleton/rig.h"
#include "engine/animation/skeleton/rig_cache.h"
#include "garden/egg/egg_names.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

using EggContent = SceneTest;

// A rig with errors fails the test but is still returned, so the remaining checks run too. The
// message reads the first error only when the expectation fails, so an empty error list is never
// asked for its front.
std::unique_ptr<rig::Rig> ReadRig(std::string_view name) {
  auto rig = rig::Rig::Read(RigSources(Resources()), name);
  EXPECT_TRUE(rig->errors.empty()) << name << ": " << rig->errors.front();
  return rig;
}

// A missing animation records a failure and yields the shared empty clip instead of a null
// reference, so one run can report several missing names. A clip that is found but not marked as
// named fails as well, though that clip itself is returned.
const rig::Clip& ClipOf(const rig::Rig& rig, std::string_view animation) {
  static const rig::Clip kNone;
  const rig::Clip* clip = rig.FindClip(animation);
  EXPECT_TRUE(clip && clip->named) << rig.name << " has no \"" << animation << '"';
  return clip ? *clip : kNone;
}

// The range is half-open: in a clip of 2 seconds a cue at 0 counts and one at exactly 2 does not.
bool Cues(const rig::Clip& clip, std::string_view event) {
  return std::ranges::any_of(clip.cues, [&](const rig::Cue& cue) {
    return cue.name == event && cue.time >= 0 && cue.time < clip.seconds;
  });
}

// Turns the lion's animation name into the rabbit's, so "A/Tv_N_B" becomes "A/Px_N_B"; a name
// without the prefix comes back unchanged.
std::string ForRabbit(std::string_view name) {
  std::string text(name);
  // The search resumes where it replaced; this ends because the new text no longer matches there.
  for (size_t at = text.find("Tv_"); at != std::string::npos; at = text.find("Tv_", at))
    text.replace(at, 3, "Px_");
  return text;
}

// Each animation of the egg with the events that voice it.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kEggVoice = {
    {egg::kIdle, {}},
    {egg::kIdleEB, {}},
    {egg::kDance.opening, {"Game/Plimbo_Egg/Hi_2_Hand"}},
    {egg::kDance.loop, {egg::kDanceEvent}},
    {egg::kDance.closing, {}},
    {egg::kDizzy.opening, {}},
    {egg::kDizzy.loop, {egg::kDizzyEvent}},
    {egg::kDizzy.closing, {}},
    {egg::kJumpHappy, {egg::kJumpEvent, "Game/Plimbo_Egg/Hi_1_Hand"}},
    {egg::kFunnyFace, {"Game/Plimbo_Egg/Funny_Face_With_Hand"}},
    {egg::kFunnyFaceClosing, {"Game/Plimbo_Egg/Funny_Face_With_Hand_R"}},
    {egg::kHappySong[0], {"Game/Plimbo_Egg/I_am_so_happy_01"}},
    {egg::kHappySong[1], {"Game/Plimbo_Egg/I_am_so_happy_02"}},
    {egg::kHappySong[2], {"Game/Plimbo_Egg/I_am_so_happy_03"}},
    {egg::kHappySong[3], {"Game/Plimbo_Egg/I_am_so_happy_04"}},
    {egg::kHappySong[4],
     {"Game/Plimbo_Egg/I_am_so_happy_05", "Game/Plimbo_Egg/I_am_so_happy_06",
      "Game/Plimbo_Egg/Jump_HappySmiling_05-6"}},
    {egg::kWaveSong, {"Game/Plimbo_Egg/Wave Wave and say hello"}},
};

TEST_F(EggContent, EveryAnimationOfTheEggIsThereWithTheEventsThatVoiceIt) {
  const auto egg = ReadRig("egg");
  // Pins the number of rows, so adding or dropping an animation in the table must be matched here.
  EXPECT_EQ(kEggVoice.size(), 17u);
  for (const auto& [animation, events] : kEggVoice) {
    // Looked up even for rows without events, which is how silent animations are checked for
    // existence.
    const rig::Clip& clip = ClipOf(*egg, animation);
    for (const std::string_view event : events) EXPECT_TRUE(Cues(clip, event)) << animation << ": " << event;
  }
}

TEST_F(EggContent, EachFriendSingsEveryPartAsLongAsTheEggsPart) {
  const auto egg = ReadRig("egg");
  std::vector<std::pair<std::string_view, std::string_view>> parts;
  // Lines are paired by index, so the friend's song needs at least as many lines as the egg's.
  for (size_t line = 0; line < egg::kHappySong.size(); ++line) {
    parts.emplace_back(egg::kHappySong[line], egg::kFriendHappySong[line]);
  }
  parts.emplace_back(egg::kWaveSong, egg::kFriendWaveSong);
  for (const std::string_view rigName : {"tovin", "pella"}) {
    const auto friendRig = ReadRig(rigName);
    for (const auto& [eggPart, friendPart] : parts) {
      const std::string name = rigName == "pella" ? ForRabbit(friendPart) : std::string(friendPart);
      // If both clips were missing, the two empty clips would compare equal; the failure would
      // then come from the lookups, not from this comparison.
      EXPECT_FLOAT_EQ(ClipOf(*friendRig, name).seconds, ClipOf(*egg, eggPart).seconds)
          << rigName << ' ' << name;
    }
  }
  const auto rabbit = ReadRig("pella");
  EXPECT_TRUE(Cues(ClipOf(*rabbit, ForRabbit(egg::kFriendWaveSong)), egg::kRabbitLaughEvent));
}

}  // namespace
}  // namespace tovin
