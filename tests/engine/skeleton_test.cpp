/*
 * Drives an animated skeleton with a small hand-written rig and compares two things: a text log of
 * its signals and the world positions of its bones. The fixture's listeners write the log and
 * Heard empties it, so an expectation covers what was heard since the one before. Time moves on by
 * Step, in frames of a sixtieth of a second, or by Pass, in seconds. The later tests read rigs
 * directly, first to check error messages and then to check the real resources, and draw the rig
 * "tovin" to count rasterised parts and sample colours.
 */
#include "engine/animation/skeleton/skeleton.h"

#include <algorithm>

#include "engine/animation/prepare_shown.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/rig_cache.h"
#include "engine/core/strings.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// SVG counts y downwards and the world upwards, so arm-right rests at (10, 50) and its paw, 20
// below it, at (10, 30). The left arm has no shapes or place of its own and mirrors the right,
// which puts paw-left at (-10, 30). The positions expected below follow from these numbers.
constexpr const char* kDollDrawing = R"svg(<svg><g id="root">
  <g id="arm-left" data-mirrors="arm-right"/>
  <g id="arm-right" transform="translate(10,-50)"><g id="paw-right" transform="translate(0,20)"/></g>
  <g id="eyes"><g data-show="shut"/></g>
</g></svg>)svg";

// Keys are written time:value. "Twice" plays the one-second lift two times at double speed, so it
// lasts 1 second and cues "Half way" at 0.25 and 0.75. "Slide" states no length and gets 0.5 from
// its last key. "Spin then lift" keeps the lift off arm-right, so that arm stays at rest while the
// root has turned a full 360 degrees.
constexpr const char* kDollClips = R"(
motion lift 1
  arm-right turn 0:0! 1:90!
  event 0.5 Half way
motion spin 0.5
  root turn 0:0 0.5:360
animation Up & Out/Lift = lift
animation Left = lift mirror
animation Twice = lift x2 speed=2
animation Slide
  root x 0:100! 0.5:200!
  prop ball none on=paw-right at=0,-5
animation Spin then lift
  play spin
  play lift without=arm-right
animation Spin = spin
)";

class SkeletonTest : public SceneTest {
 protected:
  SkeletonTest() {
    library.files = {{"rigs/doll.svg", kDollDrawing}, {"rigs/doll/all.anim", kDollClips}};
    doll.SetRig("doll", library);
    doll.started.Add(this, [this](const std::string& name) { heard.push_back("start " + name); });
    doll.interrupted.Add(this, [this](const std::string& name) { heard.push_back("cut " + name); });
    doll.completed.Add(this, [this](const std::string& name) { heard.push_back("end " + name); });
    doll.cued.Add(this,
                  [this](const std::string& cue, const std::string& in) { heard.push_back(cue + "@" + in); });
  }

  // Leaves the log empty, so calling it twice in a row gives "" the second time; a test that wants
  // to look again must keep the result.
  std::string Heard() { return Join(std::exchange(heard, {}), ", "); }
  Vec2 Where(const char* bone) { return doll.BoneToWorld(bone).value().origin; }
  void ExpectAt(const char* bone, Vec2 place) {
    EXPECT_LT(Distance(Where(bone), place), 0.1f)
        << bone << " is at " << Where(bone).x << "," << Where(bone).y;
  }

  Skeleton& doll = Object::Create("Doll").Add<Skeleton>();
  std::vector<std::string> heard;
};

// Lift lasts 1 second, which is 60 steps: after 59 only the cue at 0.5 has been heard, and the
// 60th brings the end. The finished animation stays current and holds its last pose: the arm's 90
// degree turn swings the paw from 20 below (10, 50) to 20 beside it, at (30, 50).
TEST_F(SkeletonTest, OneShotCompletesOnceAtItsLengthAndHoldsItsPose) {
  doll.Play("Up & Out/Lift");
  EXPECT_EQ(Heard(), "start Up & Out/Lift");
  Step(59);
  EXPECT_EQ(Heard(), "Half way@Up & Out/Lift");
  Step();
  EXPECT_EQ(Heard(), "end Up & Out/Lift");
  Pass(2);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(doll.Current(), "Up & Out/Lift");
  ExpectAt("paw-right", {30, 50});
}

// Queueing onto an idle skeleton starts at once. A new pass of the loop gives no second "start",
// but each pass gives its "end". Entries queued at 1.1 seconds wait for the running pass to finish
// at 2; then Slide runs to 2.5 and Spin to 3.
TEST_F(SkeletonTest, LoopCompletesEveryPassAndGivesWayToTheQueue) {
  doll.Queue("Twice", Skeleton::kLoop);
  Pass(1.1f);
  EXPECT_EQ(Heard(), "start Twice, Half way@Twice, Half way@Twice, end Twice");
  doll.Queue("Slide");
  doll.Queue("Spin");
  Pass(3);
  EXPECT_EQ(Heard(),
            "Half way@Twice, Half way@Twice, end Twice, start Slide, end Slide, start Spin, end Spin");
}

TEST_F(SkeletonTest, AQueuedAnimationBecomesTheCurrentEntryWithItsOwnLength) {
  doll.Play("Up & Out/Lift");
  doll.Queue("Slide");
  EXPECT_EQ(doll.Current(), "Up & Out/Lift");
  EXPECT_EQ(doll.Duration(), 1);
  Pass(1);
  EXPECT_EQ(Heard(), "start Up & Out/Lift, Half way@Up & Out/Lift, end Up & Out/Lift, start Slide");
  EXPECT_EQ(doll.Current(), "Slide");
  EXPECT_EQ(doll.Duration(), 0.5f);
  // The queued entry's clock starts afresh at the handover, so at most about one frame, 0.0167
  // seconds, has gone by.
  EXPECT_LT(doll.Time(), 0.02f);
}

// Play drops what was queued, so "Twice" is not heard at all. It reports "cut" even for Spin,
// which had already ended but was still current. ClearAndPlay, Clear and Play with an empty name
// give up the current animation without a "cut".
TEST_F(SkeletonTest, OnlyPlayingOverAnAnimationInterruptsIt) {
  doll.Play("Slide");
  doll.Queue("Twice");
  doll.Play("Spin");
  Pass(1);
  doll.Play("Slide");
  doll.ClearAndPlay("Spin");
  doll.Clear();
  doll.Play("");
  Pass(1);
  EXPECT_EQ(Heard(), "start Slide, cut Slide, start Spin, end Spin, cut Spin, start Slide, start Spin");
}

// These listeners join after the fixture's own, which therefore log a signal before the animation
// is replaced. The cue at 0.5 swaps Left for Spin and drops the queued Twice, so Left has no
// "end". Slide's end then destroys the object from inside the skeleton's own signal, after which
// the test reads nothing but the log.
TEST_F(SkeletonTest, ListenersMayReplaceTheAnimationOrDestroyTheSkeleton) {
  doll.cued.Add(this, [this](auto&, auto&) { doll.ClearAndPlay("Spin"); });
  doll.completed.Add(this, [this](const std::string& name) {
    if (name == "Spin") doll.ClearAndPlay("Slide");
    if (name == "Slide") doll.Self().Destroy();
  });
  doll.Play("Left");
  doll.Queue("Twice");
  Pass(3);
  EXPECT_EQ(Heard(), "start Left, Half way@Left, start Spin, end Spin, start Slide, end Slide");
}

// A caller waiting for completion must not hang on a misspelt name, so "end Fly" is expected even
// though there is nothing to play.
TEST_F(SkeletonTest, UnknownAnimationIsAFaultButCompletes) {
  doll.Play("Fly");
  EXPECT_TRUE(Contains(Faults(), "no animation \"Fly\""));
  Pass(1);
  EXPECT_EQ(Heard(), "start Fly, end Fly");
}

// The second at scale 0 adds nothing. Half a second at scale 0.5 is then 0.25 seconds of Slide,
// halfway from 100 to 200, hence 150 and no "end" yet.
TEST_F(SkeletonTest, TimeScaleSlowsAndFreezes) {
  doll.Play("Slide");
  doll.timeScale = 0;
  Pass(1);
  doll.timeScale = 0.5f;
  Pass(0.5f);
  ExpectAt("root", {150, 0});
  EXPECT_EQ(Heard(), "start Slide");
}

TEST_F(SkeletonTest, PosesBlendAndAClearedOneIsHeld) {
  doll.Play("Slide");
  Pass(1);
  doll.Clear();
  Pass(1);
  ExpectAt("root", {200, 0});
  doll.ClearAndPlay("Left");
  // No step has run since the new animation began, so the skeleton still shows the held pose.
  ExpectAt("root", {200, 0});
  // Left has no keys for the root, so the blend carries it from the held 200 back to its rest at
  // 0. Five steps in, it must be somewhere between the two, neither jumped nor stuck.
  Step(5);
  EXPECT_GT(Where("root").x, 20);
  EXPECT_LT(Where("root").x, 180);
  Pass(1);
  ExpectAt("paw-left", {-30, 50});
  doll.Clear();
  // Clear alone would hold Left's last pose, as it held Slide's above; this call is what returns
  // the bones to rest.
  doll.SetToSetupPose();
  Pass(1);
  ExpectAt("paw-left", {-10, 30});
}

// The root ends its spin at 360 degrees, which looks the same as 0. Blending the plain numbers
// from 360 to 0 would whirl the doll backwards, so the paw is checked four steps into the next
// animation, while a blend would be under way. The first half does this inside one clip, the
// second between two animations.
TEST_F(SkeletonTest, ASomersaultIsNotUnwound) {
  doll.Play("Spin then lift");
  Step(34);
  ExpectAt("paw-right", {10, 30});
  doll.Play("Spin");
  Pass(1);
  doll.Play("Left");
  Step(4);
  ExpectAt("paw-right", {10, 30});
}

TEST_F(SkeletonTest, FollowersRideOnPropsAndCanTakeABoneOver) {
  doll.unit = 2;
  doll.Self().scale = {-1, 1};
  BoneFollower& rider = Object::Create("Rider", doll.Self()).Add<BoneFollower>();
  rider.bone = "ball";
  doll.Play("Slide");
  Pass(1);
  // Slide ends with the root at 200, so the paw is at (210, 30) and the ball, placed at 0,-5 on
  // it, at (210, 25). The unit of 2 makes that (420, 50) and the object's scale of -1 flips x.
  EXPECT_EQ(rider.Self().WorldPosition(), Vec2(-420, 50));

  rider.bone = "arm-right";
  rider.mode = BoneFollower::Mode::Override;
  rider.Self().SetWorldPosition({0, 100});
  doll.ScaleBone("arm-right", 0.5f);
  Step();
  // In Override the follower leads: the arm goes to the rider's (0, 100). The paw hangs 20 below
  // it, halved by ScaleBone and doubled by the unit, so at 80.
  ExpectAt("paw-right", {0, 80});
  rider.mode = BoneFollower::Mode::Follow;
  Step();
  // Back in Follow the arm returns to its animated place, (210, 50) in the rig and (-420, 100) in
  // the world. The bone's scale of 0.5 still applies, so the paw is again 20 lower.
  ExpectAt("paw-right", {-420, 80});
}

TEST(RigReading, NamesTheFileAndLineOfAMistakeAndKeepsTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"  hed turn 5", "3: no bone or prop is called \"hed\""},
      {"  arm spin 5", "3: no channel is called \"spin\""},
      {"  arm turn 1:0 0.5:3", "3: time must go forwards"},
      {"  arm turn ~5/0", "3: expected a number above 0"},
      {"  eyes show wide", "3: the bone can show rest, shut; not \"wide\""},
      {"  play", "3: the line ends too soon"},
      {"  play fly", "3: no motion or animation is called \"fly\""},
      {"  play Bad", "3: cannot play the faulty or circular \"Bad\""},
      {"  arm turn 5", "2: the animation needs a length"},
      {"  length 1\n  event 2 Late", "2: \"Late\" comes after the end"},
  };
  for (const auto& [line, error] : cases) {
    const auto rig = rig::Rig::Read({{"doll.svg", kDollDrawing},
                                     {"doll/a.anim", std::string("\nanimation Bad\n") + line},
                                     {"doll/b.anim", kDollClips}},
                                    "doll");
    // Matching from the start of the joined errors means the expected one must come first; more
    // may follow it.
    EXPECT_TRUE(Join(rig->errors, "\n").starts_with(std::string("doll/a.anim:") + error))
        << Join(rig->errors, "\n");
    // A fault costs the animation it is in and no more: Bad is left out, while Twice from the
    // other file can still be found.
    EXPECT_FALSE(rig->FindClip("Bad"));
    EXPECT_TRUE(rig->FindClip("Twice"));
  }
}

// Compares poses at 23 evenly spaced moments, from the start to just short of the end, and reports
// whether one differs from the first. As 23 is prime, a motion repeated a few times within the
// clip is met at a different phase by each sample: with two rounds, at 0/23, 2/23, 4/23 and so on.
bool Moves(const rig::Rig& rig, const rig::Clip& clip) {
  constexpr int kSamples = 23;
  std::vector<rig::Pose> poses(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    // Starting each sample from rest keeps the samples independent, so a difference between them
    // can come only from the clip.
    poses[i].Rest(rig.bones.size());
    Apply(rig, clip, clip.seconds * i / kSamples, poses[i]);
  }
  return poses != std::vector(kSamples, poses.front());
}

// Each drawing among the sources is a rig.
std::vector<std::string> RigNames(const rig::Sources& sources) {
  constexpr std::string_view kEnding = ".svg";
  std::vector<std::string> names;
  for (const auto& [path, text] : sources) {
    if (path.ends_with(kEnding)) names.push_back(path.substr(0, path.size() - kEnding.size()));
  }
  return names;
}

using CastTest = SceneTest;

TEST_F(CastTest, EveryAnimationOfEveryRigMovesAndHasItsProps) {
  const rig::Sources& sources = RigSources(Resources());
  // Without this the loops below would have nothing to check and the test would pass.
  ASSERT_FALSE(RigNames(sources).empty());
  for (const std::string& name : RigNames(sources)) {
    const auto rig = rig::Rig::Read(sources, name);
    EXPECT_EQ(Join(rig->errors, "\n") + Join(rig->repeats, "\n"), "") << name;
    for (const auto& [clipName, clip] : rig->clips) {
      EXPECT_TRUE(!clip.named || Moves(*rig, clip)) << clip.place << " is motionless";
    }
    for (const rig::Picture& picture : rig->pictures) {
      // A picture either carries its own drawing or has to be the name of a sprite that exists.
      EXPECT_TRUE(!picture.svg.empty() || Sprite::Find(picture.name))
          << picture.place << ": " << picture.name;
    }
  }
  for (const auto& [path, text] : sources) {
    // "doll/all.anim" needs a "doll.svg" beside its folder. A path with no slash is kept whole by
    // substr, becoming "all.anim.svg", so a stray file at the top level is reported too.
    EXPECT_TRUE(path.ends_with(".svg") || sources.contains(path.substr(0, path.rfind('/')) + ".svg"))
        << path << " is not in the folder of a rig";
  }
}

// A friend about to come on has the parts of its animation made while it is off; then its frames rasterise
// nothing, through a whole round of blinks.
TEST_F(CastTest, APreparedFriendComesOnAndBlinksWithoutRasterising) {
  Object& canvas = Build(R"(<object name="Canvas"><Canvas/><CanvasScaler referenceSize="1136,640"/>
                              <object name="Lion" size="300" active="false">
                                <Skeleton rig="tovin" animation="Idle" loop="true"/></object></object>)");
  DrawSceneOffScreen();
  Object& lion = canvas.Child(0);
  lion.Get<Skeleton>()->Prepare("Idle");
  // Preparing is spread over drawn frames. The limit keeps a stalled preparation from looping for
  // ever, and the check after the loop then fails.
  for (int frame = 0; frame < 200 && RasterCache::Shared().HasPrepared(); ++frame) DrawSceneOffScreen();
  EXPECT_FALSE(RasterCache::Shared().HasPrepared());
  lion.SetActive(true);
  constexpr int kBlinkRoundFrames = 15 * 60;
  for (int frame = 0; frame < kBlinkRoundFrames; ++frame) {
    // Drawing comes before stepping, so the first frame counted is the one in which the lion
    // appears. The 900 frames make 15 seconds.
    DrawSceneOffScreen();
    ASSERT_EQ(LastRenderStats().rasterised, 0) << frame;
    Step();
  }
}

// A part that grows in from smaller, made ahead at the size it grows to, is drawn from those rasters all the
// way: neither its first small frame nor the sizes it passes make any, and neither do the friend's blinks.
TEST_F(CastTest, APartPreparedAtItsFullSizeGrowsInWithoutRasterising) {
  Object& canvas = Build(R"(<object name="Canvas"><Canvas/><CanvasScaler referenceSize="1136,640"/>
                              <object name="Part" size="300">
                                <object name="Badge" size="120"><Image sprite="kit/rounded"/></object>
                                <object name="Lion" size="300">
                                  <Skeleton rig="tovin" animation="Idle" loop="true"/></object></object></object>)");
  Object& part = canvas.Child(0);
  constexpr float kSmall = 0.7f;
  part.scale = Vec2::All(kSmall);
  PrepareShownAt(part, {1, 1});
  // Preparing for full size must not leave the part at that size; it still has to start small.
  EXPECT_EQ(part.scale, Vec2::All(kSmall));
  for (int frame = 0; frame < 300 && RasterCache::Shared().HasPrepared(); ++frame) DrawSceneOffScreen();
  ASSERT_FALSE(RasterCache::Shared().HasPrepared());
  constexpr int kGrowFrames = 10;
  constexpr int kBlinkRoundFrames = 15 * 60;
  for (int frame = 0; frame <= kGrowFrames + kBlinkRoundFrames; ++frame) {
    // Frame 0 gives 0.7, frame 5 gives 0.85 and frame 10 gives 1; min keeps it at 1 for the 900
    // frames of blinking that follow. The product is a float before it is divided, so no step is
    // lost to whole-number division.
    part.scale = Vec2::All(kSmall + (1 - kSmall) * std::min(frame, kGrowFrames) / kGrowFrames);
    DrawSceneOffScreen();
    ASSERT_EQ(LastRenderStats().rasterised, 0) << frame;
    Step();
  }
}

TEST_F(CastTest, TovinIsDrawnStandingOnHisPivot) {
  Object& lion = Build(R"(<object name="Lion" size="300,300" pivot="0.5,0">
                            <Skeleton rig="tovin" animation="Idle" loop="true"/></object>)");
  const Bitmap picture = Capture(lion, 300, 300);
  EXPECT_EQ(picture.At(150, 60), Rgba::Of(Colour::Hex(0xFFEBC2))) << "tummy";
  EXPECT_EQ(picture.At(150, 256), Rgba::Of(Colour::Hex(0xC9552E))) << "mane";
  // A corner of the picture must stay clear, which a drawing that filled its whole box would fail.
  EXPECT_EQ(picture.At(10, 290).a, 0);
}

}  // namespace
}  // namespace tovin
