#include "garden/core/garden_walks.h"

#include "engine/core/strings.h"
#include "stand_in_character.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

constexpr float kContentWidth = 3000;
// Must equal the length of the motion declared in WalkClips, since the tests' waits are counted in
// it.
constexpr float kCycle = 0.5f;

// A plain figure whose every walk animation is a half-second step, in the lion's and the rabbit's names.
constexpr const char* kFigure = R"svg(<svg><g id="root"><g id="body"/></g></svg>)svg";

std::string WalkClips() {
  std::string clips = "motion step 0.5\n  body y 0:0 0.25:10 0.5:0\n";
  for (const char* mood : {"Walk/Tv_", "Happy_Walk/Tv_"}) {
    for (const char* step :
         {"Idle_To_@_Left", "@_Left", "@_Left_R", "Idle_To_@_Right", "@_Right", "@_Right_R"}) {
      const bool happy = std::string_view(mood).starts_with("Happy");
      // Gives names such as Common/Walk/Tv_Idle_To_Walk_Left and
      // Common/Happy_Walk/Tv_Happy_Walk_Left_R. Six steps, two moods and two prefixes make 24 walk
      // animations, all playing the one motion.
      const std::string name =
          std::string("Common/") + mood + Replace(step, "@", happy ? "Happy_Walk" : "Walk");
      for (const char* prefix : {"Tv_", "Px_"})
        clips += "animation " + Replace(name, "Tv_", prefix) + " = step\n";
    }
  }
  return clips + "animation Pick up = step\n";
}

class GardenWalks : public SceneTest {
 protected:
  GardenWalks() {
    // The rig and its clips go into the library before SetRig is given it.
    library.files = {{"rigs/figure.svg", kFigure}, {"rigs/figure/walks.anim", WalkClips()}};
    Object& content = Build(R"(<object name="Content" size="3000,640"/>)");
    Object& figure = Object::Create("Figure", content);
    figure.SetAnchors({0, 0.5f});
    Object& body = Object::Create("Body", figure);
    body.Add<Skeleton>().SetRig("figure", library);
    character = &figure.Add<StandInCharacter>();
  }

  // Sets the character off as its controller would: the run-up played, the status set, the walk entered.
  void SetOff(Status walk, float x) {
    character->Self().anchoredPosition = {x, -300};
    character->status = walk;
    character->switchAnimation = true;
    // The run-up is already playing when the walk is entered, so the first completion the walk
    // answers is the run-up's. While switchAnimation is true the character stays on its spot.
    Figure().ClearAndPlay(Prefixed(character->Walk(walk)->Animations().runUp));
    character->CheckCharacterCurrentStatus(walk);
  }
  std::string Prefixed(const char* name) const {
    return GardenStateInfo::GetActivityWithPrefix(character, name);
  }
  Skeleton& Figure() const { return *character->CharacterSkeleton(); }
  // Through the run-up and that many step cycles, to the middle of the next.
  void WalkFor(int cycles) { Pass(kCycle * (1 + cycles) + 0.05f); }

  StandInCharacter* character = nullptr;
};

struct WalkCase {
  Status walk;
  Status opposite;
  float farEnd;  // Past the turning point: the larger-x walks turn within 200 of the content's width.
  float middle;
};
// The walks named Left turn at the large x end, here 2850 and so past 2800; those named Right turn
// at the small x end.
constexpr WalkCase kWalks[] = {
    {Status::IdleWalkingLeft, Status::IdleWalkingRight, kContentWidth - 150, 1500},
    {Status::IdleWalkingRight, Status::IdleWalkingLeft, 400, 1500},
    {Status::HappyIdleWalkingLeft, Status::HappyIdleWalkingRight, kContentWidth - 150, 1500},
    {Status::HappyIdleWalkingRight, Status::HappyIdleWalkingLeft, 400, 1500},
};

TEST_F(GardenWalks, EachWalkMovesOnlyAfterItsRunUpAndTurnsPastItsEndIntoTheOppositeWalk) {
  for (const CharacterName who : {CharacterName::Tovin, CharacterName::Pella}) {
    for (const WalkCase& c : kWalks) {
      SCOPED_TRACE(fmt::format("walk {} of {}", static_cast<int>(c.walk), static_cast<int>(who)));
      character->name = who;
      SetOff(c.walk, c.middle);
      Pass(kCycle - 0.1f);
      EXPECT_TRUE(character->switchAnimation) << "still in its run-up";
      WalkFor(2);
      EXPECT_FALSE(character->switchAnimation);
      EXPECT_EQ(character->status, c.walk) << "in the middle it walks on";
      EXPECT_EQ(Figure().Current(), Prefixed(character->Walk(c.walk)->Animations().stepCycle));

      // By now 0.4 + 1.55 = 1.95 s have passed, just short of the step cycle's end at 2 s. The
      // next half second therefore crosses that end, where the walk looks at the position and
      // starts its turn.
      character->Self().anchoredPosition.x = c.farEnd;
      Pass(kCycle);
      EXPECT_EQ(character->status, c.opposite);
      EXPECT_EQ(Figure().Current(), Prefixed(character->Walk(c.walk)->Animations().turn));
      EXPECT_TRUE(character->switchAnimation) << "it turns on the spot";
      // The walks hand over listening at the turn, so the turn's completion is answered by the
      // opposite walk alone.
      EXPECT_FALSE(character->Walk(c.walk)->IsListening());
      EXPECT_TRUE(character->Walk(c.opposite)->IsListening());

      Pass(kCycle);
      EXPECT_EQ(Figure().Current(), Prefixed(character->Walk(c.opposite)->Animations().runUp));
      EXPECT_TRUE(character->switchAnimation) << "not moving until the run-up is over";
      Pass(kCycle);
      EXPECT_FALSE(character->switchAnimation);
      EXPECT_EQ(Figure().Current(), Prefixed(character->Walk(c.opposite)->Animations().stepCycle));
      // The same character serves the next case, so the walk still running must stop listening
      // first.
      character->Walk(c.opposite)->ExitState();
    }
  }
}

TEST_F(GardenWalks, AStopRequestEndsTheCycleInStandingRatherThanTurningEvenPastTheEnd) {
  for (const WalkCase& c : kWalks) {
    SCOPED_TRACE(static_cast<int>(c.walk));
    SetOff(c.walk, c.middle);
    WalkFor(1);
    character->idleAnim = true;
    // Puts the character where it would also have to turn back, so that the stop request and the
    // end compete at the same completion and the request has to win.
    character->Self().anchoredPosition.x = c.farEnd;
    Pass(kCycle);
    EXPECT_EQ(character->status, Status::Idle);
    EXPECT_FALSE(character->idleAnim) << "the request is taken";
    EXPECT_TRUE(character->switchAnimation);
    EXPECT_EQ(Figure().Current(), Prefixed(character->Walk(c.walk)->Animations().turn));
    EXPECT_FALSE(character->Walk(c.walk)->IsListening());
    EXPECT_FALSE(character->Walk(c.opposite)->IsListening());
  }
}

TEST_F(GardenWalks, APickUpEndsTheWalksListeningAtOnceAndForGood) {
  for (const WalkCase& c : kWalks) {
    SCOPED_TRACE(static_cast<int>(c.walk));
    SetOff(c.walk, c.middle);
    WalkFor(1);
    Figure().Play("Pick up");
    // Checked with no time passed: the walk lets go as soon as another animation starts.
    EXPECT_FALSE(character->Walk(c.walk)->IsListening());
    character->status = Status::TummyDragActivity;
    // Plays the walk's own step again for 2 s, four cycles long, to show that its completions no
    // longer reach the walk.
    Figure().Play(Prefixed(character->Walk(c.walk)->Animations().stepCycle));
    Pass(2);
    EXPECT_EQ(character->status, Status::TummyDragActivity) << "no later step of the walk is answered";
  }
}

// A walk entered again, as a tap on an arrow may do, still answers each completion once.
TEST_F(GardenWalks, EnteringAWalkTwiceAnswersEachCompletionOnce) {
  SetOff(Status::IdleWalkingRight, 1500);
  character->CheckCharacterCurrentStatus(Status::IdleWalkingRight);
  int starts = 0;
  // Added after the run-up began, so that start is not counted. In 1.05 s completions fall at 0.5
  // and 1.0 s, each starting one step cycle; a second registration would raise the count.
  Figure().started.Add(this, [&starts](const std::string&) { ++starts; });
  WalkFor(1);
  EXPECT_EQ(starts, 2) << "the step cycle after the run-up, and once again";
}

}  // namespace
}  // namespace tovin
