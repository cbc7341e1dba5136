/*
 * Plays a friend's clips on a hand-made stage and compares its place, the sliding pattern and the
 * bubbles at chosen moments. The fixture builds the stage and rigs the friend; a test then puts
 * the show in a phase, starts one animation and lets time pass. The expected moments follow from
 * the clip lengths, so changing a length means reworking the times in the tests. In phase one a
 * friend deactivates itself after its plays, while in phase two it stays active until it is taken
 * away.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/image.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// The svg delimiter is needed because the transform value holds a closing bracket followed by a
// quote, which would end a plain raw string.
constexpr const char* kDoll =
    R"svg(<svg><g id="root"><g id="arm-right" transform="translate(10,-50)"/></g></svg>)svg";

// Stand-ins for the friends' animations, with their lengths and cues.
constexpr const char* kClips = R"(
animation Tv_N_Hand_Rotate_Walk_Happy_Flip
  arm-right turn 0:0 1.333:10
animation Q1_N_Metis_Dance
  arm-right turn 0:0 1:10
animation Tv_N_Bubble_Blow
  arm-right turn 0:0 1:10
  event 0.2 Bubble_Start
  event 0.6 Bubble_End
animation Sq_N_Bubble_Pop
  arm-right turn 0:0 5.767:10
)";

// The repeats make twelve bubbles, numbered from 1 in each group and placed 40,60 apart, so
// Bubble3 rests at -200 + 2 × 40, -200 + 2 × 60 = -120,-80.
constexpr const char* kStage = R"(
<object name="AutoMode" size="1136,640">
  <AutoMode imgBGPattern="BGPattern" closeBtn="SafeArea"/>
  <object name="BGPattern" size="2800,640"><Image/></object>
  <object name="SafeArea" size="1136,640"/>
  <object name="Left" at="-420,-100"/>
  <object name="Right" at="420,-100"/>
  <object name="Friend" size="200">
    <AutoModeSpineCharacterController SpinePos_Left="Left" SpinePos_Right="Right" BB_Blow="Friend/Blow"
        BB_Bubble1="Bubbles/Group1" BB_Bubble2="Bubbles/Group2" BB_Bubble3="Bubbles/Group3" BB_Bubble4="Bubbles/Group4"
        lstBubblePopAllBubbles="Group1/*, Group2/*, Group3/*, Group4/*"/>
    <Skeleton/>
    <object name="Blow" size="0"/>
  </object>
  <object name="Bubbles" size="0">
    <repeat count="4">
      <object name="Group{i}" at="0,300" size="0">
        <repeat count="3" step="40,60">
          <object name="Bubble{i}" at="-200,-200" size="40"><VideoModeBubblePopInfo/><object name="imgBalloon" size="40"><Image/></object></object>
        </repeat>
      </object>
    </repeat>
  </object>
</object>)";

constexpr const char* kPhaseOne =
    R"(<object name="MainContent_VideoMode" active="false"><AutoModeMainContent/></object>)";
constexpr const char* kPhaseTwo = R"(
<object name="MainContent_VideoMode_Phase2" active="false">
  <AutoModeMainContentPhase2 particleBubble_Gun="Gun" particleBubblePop="bubble Pop_videoMode"/>
  <object name="Gun" size="10"><Particles rate="20" duration="1" loop="true"/></object>
  <object name="bubble Pop_videoMode" size="10"><Particles burst="5"/></object>
</object>)";

class VideoFriends : public SceneTest {
 protected:
  // stage_ is initialised before this body runs, so the friend can be looked up here; the library
  // must hold the rig and its clips before it is passed to SetRig.
  VideoFriends() {
    library.files = {{"rigs/doll.svg", kDoll}, {"rigs/doll/video.anim", kClips}};
    Step();
    friend_ = stage_.Get<AutoModeSpineCharacterController>("Friend");
    skeleton_ = stage_.Get<Skeleton>("Friend");
    skeleton_->SetRig("doll", library);
  }

  AutoMode& Show() { return *stage_.Get<AutoMode>(); }
  void InPhaseOne() {
    Show().objContent = Build(kPhaseOne, stage_.Find("SafeArea")).Get<AutoModeMainContent>();
  }
  AutoModeMainContentPhase2& InPhaseTwo() {
    Show().objContent2 = Build(kPhaseTwo, stage_.Find("SafeArea")).Get<AutoModeMainContentPhase2>();
    return *Show().objContent2;
  }
  void Perform(const std::string& animation) {
    friend_->lstAnimations = {animation};
    friend_->SetUpCurrentCharacter(skeleton_, false);
  }
  Object& Self() { return friend_->Self(); }
  float PatternX() { return stage_.At("BGPattern").anchoredPosition.x; }
  Object& Bubble(int group, int bubble) {
    return stage_.At(fmt::format("Bubbles/Group{}/Bubble{}", group, bubble));
  }
  // Counting the children by name, not looking one up, lets a duplicate show.
  int Guns() {
    int guns = 0;
    for (const Ref<Object>& child : Self().At("Blow").Children())
      guns += child->name == "Bubble_Gun_particle";
    return guns;
  }

  Object& stage_ = Build(kStage);
  Ref<AutoModeSpineCharacterController> friend_;
  Ref<Skeleton> skeleton_;
};

TEST_F(VideoFriends, TheLionWalksMirroredAcrossInFivePlaysWhileThePatternSlidesTheOtherWay) {
  InPhaseOne();
  Perform("Tv_N_Hand_Rotate_Walk_Happy_Flip");
  EXPECT_EQ(Self().anchoredPosition, Vec2(-420, 20));
  EXPECT_LT(Self().scale.x, 0) << "not mirrored";
  // Half of five plays, 2.5 × 1.333 s, brings the friend midway between -420 and 420 and the
  // pattern to half of its 650.
  Pass(3.3325f);
  EXPECT_NEAR(Self().anchoredPosition.x, 0, 2);
  EXPECT_NEAR(PatternX(), -325, 2);
  EXPECT_TRUE(Self().IsActive());
  Pass(3.35f);
  // The last play's end stops the move, within the frame in which it would have ended.
  EXPECT_NEAR(Self().anchoredPosition.x, 420, 2.5f);
  EXPECT_NEAR(PatternX(), -650, 2.5f);
  EXPECT_FALSE(Self().IsActiveSelf()) << "in phase one the friend leaves the stage when its fifth play ends";
}

TEST_F(VideoFriends, AFriendTakenOffTheStageMidWalkLeavesThePatternWhereItIs) {
  InPhaseTwo();
  Perform("Tv_N_Hand_Rotate_Walk_Happy_Flip");
  Pass(2);
  Self().SetActive(false);
  const float left = PatternX();
  // By the end of this 2 + 6 s have gone by, more than the 5 × 1.333 = 6.665 s of the whole walk,
  // so a slide still running would show.
  Pass(6);
  EXPECT_FLOAT_EQ(PatternX(), left);
}

TEST_F(VideoFriends, AStepDanceEndsWithItsThirdPlayAndTakesNoFurtherSteps) {
  InPhaseTwo();
  Perform("Q1_N_Metis_Dance");
  EXPECT_EQ(Self().anchoredPosition, Vec2(-171.5f, 20));
  Pass(0.75f);
  EXPECT_NEAR(Self().anchoredPosition.x, -171.5f + 57.16f, 0.5f) << "the first step takes half a second";
  EXPECT_NEAR(PatternX(), -57.16f, 0.5f);
  Pass(1);
  EXPECT_NEAR(Self().anchoredPosition.x, -171.5f + 2 * 57.16f, 0.5f) << "and the next waits half a second";
  Pass(1.5f);
  // At 3.25 s the third one-second play is over. One step starts each second, so three have been
  // made and the friend stands near -171.5 + 3 × 57.16, about 0, well short of the six steps
  // compared below.
  const float ended = Self().anchoredPosition.x;
  EXPECT_TRUE(Self().IsActiveSelf()) << "phase two takes its friends away itself";
  Pass(3);
  EXPECT_FLOAT_EQ(Self().anchoredPosition.x, ended);
  EXPECT_LT(ended, -171.5f + 6 * 57.16f - 1);
}

TEST_F(VideoFriends, TwelveBubblesFlyHomeAndPopOnTheirBeatsAndFreezeWithAPause) {
  InPhaseTwo();
  friend_->SetUpPhase2CurrentCharacter(skeleton_, "Sq_N_Bubble_Pop");
  EXPECT_FLOAT_EQ(Self().anchoredPosition.y, -60);
  for (int group = 1; group <= 4; ++group) {
    for (int bubble = 1; bubble <= 3; ++bubble) EXPECT_TRUE(Bubble(group, bubble).IsActive());
  }
  // The first beat falls between 0.75 s and 0.8 s, so the checks close in on it from both sides.
  Pass(0.75f);
  EXPECT_TRUE(Bubble(1, 1).At("imgBalloon").IsActive()) << "popped before its beat";
  Pass(0.05f);
  EXPECT_FALSE(Bubble(1, 1).At("imgBalloon").IsActive());
  EXPECT_TRUE(Bubble(1, 1).Find("bubble Pop_videoMode"));

  Pass(6.7f);
  friend_->PauseAnimation();
  const Vec2 held = Bubble(4, 3).anchoredPosition;
  const float pose = skeleton_->Time();
  // Longer than the 7.4 s left before the last pop, so a beat that ignored the pause would be
  // caught.
  Pass(20);
  EXPECT_EQ(Bubble(4, 3).anchoredPosition, held);
  EXPECT_FLOAT_EQ(skeleton_->Time(), pose);
  EXPECT_TRUE(Bubble(4, 3).At("imgBalloon").IsActive());
  friend_->ResumeAnimation();
  // 7.5 s of play have passed and the pause adds none; this stops 0.05 s short of the last beat at
  // 14.897 s, and the next 0.1 s crosses it.
  Pass(14.897f - 7.5f - 0.05f);
  EXPECT_TRUE(Bubble(4, 3).At("imgBalloon").IsActive()) << "the last bubble popped early";
  Pass(0.1f);
  EXPECT_FALSE(Bubble(4, 3).At("imgBalloon").IsActive());

  Self().SetActive(false);
  EXPECT_FALSE(Bubble(4, 3).IsActiveSelf()) << "bubbles are hidden when the friend leaves";
  EXPECT_EQ(Bubble(4, 3).anchoredPosition, Vec2(-200, -200) + Vec2(80, 120));
  EXPECT_FALSE(Bubble(4, 3).Find("bubble Pop_videoMode"));
}

TEST_F(VideoFriends, EachBlowReplacesTheBubbleGunAndTurnsItForTheRightHandSide) {
  AutoModeMainContentPhase2& bunches = InPhaseTwo();
  bunches.currentSelectedLetter.spineAlignment = 1;
  friend_->SetUpPhase2CurrentCharacter(skeleton_, "Tv_N_Bubble_Blow");
  Pass(0.3f);
  ASSERT_EQ(Guns(), 1);
  const Object& gun = Self().At("Blow/Bubble_Gun_particle");
  EXPECT_EQ(gun.anchoredPosition, Vec2(92, 5));
  EXPECT_FLOAT_EQ(gun.rotation, 80);
  // Between 0.3 s and 1.3 s the one-second clip starts again and passes Bubble_Start a second
  // time, at 1.2 s.
  Pass(1);
  EXPECT_EQ(Guns(), 1) << "a second blow added a second gun";
  Self().SetActive(false);
  // One more frame is run before counting, so the gun need not vanish within the call that hides
  // the friend.
  Step();
  EXPECT_EQ(Guns(), 0);
}

}  // namespace
}  // namespace tovin
