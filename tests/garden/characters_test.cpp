// The two garden characters on a small garden of their own: floors, walls, a toy and the arrows, worked by
// pointer input.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/physics/body.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "garden/characters/drag_activity.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/core/garden_walks.h"
#include "platform/preferences.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

// A toy that takes whoever is dropped on it and keeps them until told.
class StandInToy : public Component, public IGardenActivities {
 public:
  static void Describe(Schema& schema) { schema.Field("free", &StandInToy::free); }

  // Like every toy it plays on the character and lets it go when someone else plays over it.
  void EnterState(ICharacter& character) override {
    // The toy starts listening after its own ClearAndPlay, so the animation it puts on the
    // character cannot be taken for the interruption that ends the stay.
    held = character;
    free = false;
    character.SetCurrentStatus(Status::BenchActivity);
    character.CharacterSkeleton()->ClearAndPlay("Idle", true);
    character.CharacterSkeleton()->interrupted.Add(this, &StandInToy::ExitState);
  }
  // Unsubscribing keeps a later interruption from reaching a toy that has already let go. The
  // check on held covers an exit before anyone has entered.
  void ExitState() override {
    free = true;
    if (held) held->CharacterSkeleton()->interrupted.Remove(this);
  }
  Vec2 GetUIElementSize(Ref<Object> element) const override { return element ? element->Size() : Vec2(); }
  bool IsactivityFree() const override { return free; }

  // Goes false on entry and true again on exit, while held keeps the last character even after the
  // exit. To learn whether a toy is occupied, ask free; held tells who took it last.
  bool free = true;
  CharacterRef held;
};
TOVIN_COMPONENT(StandInToy);

// Builds one character's markup. The arrow references are made from the name, so "Tovin" needs
// TovinArrowRight and TovinArrowLeft in kGarden, and any name other than "Tovin" gets the rabbit's
// rig. The pivot is at the bottom middle, so the position given is where the feet stand.
std::string Character(std::string_view name, std::string_view controller, Vec2 at) {
  return fmt::format(
      R"(<object name="{0}" anchor="0,0.5" pivot="0.5,0" at="{2},{3}" size="170,250">
           <Canvas sorting="NewCC 25"/><Body gravityScale="0"/><BoxCollider trigger="true"/>
           <{1} Tummy="Tummy" Face="Face_Midle" _layer1RectTransform="Layer1" _layer2RectTransform="Layer2"
                _layer4RectTransform="Layer4" _bglayerRectTransform="BGLayer" RightEnd="RightEnd" LeftEnd="LeftEnd"
                Up="Up" _Viewport="Viewport" _Content="Content" viewportTransform="Viewport"
                ArrowRight="{0}ArrowRight" ArrowLeft="{0}ArrowLeft"/>
           <object name="Rig" size="0" scale="0.8"><Skeleton rig="{4}" animation="Idle" unit="4.5"/></object>
           <object name="Tummy" at="0,-35" size="120,90"><HitArea/></object>
           <object name="Face_Midle" at="0,75" size="120,90"><HitArea/></object>
         </object>)",
      name, controller, at.x, at.y, name == "Tovin" ? "tovin" : "pella");
}

// Content x 0 is the canvas's left edge at first; floors are the tops of thin strips.
const std::string kGarden = R"(
  <object name="Viewport" anchor="fill">
    <object name="Content" anchor="0,0,0,1" pivot="0,0.5" size="6000,0"><HitArea/>
      <object name="BGLayer" anchor="0,0.5" pivot="0,1" at="0,-326" size="6000,120"><BoxCollider/></object>
      <object name="Layer1" anchor="0,0.5" pivot="0,1" at="0,-200" size="6000,16"><BoxCollider trigger="true"/></object>
      <object name="Layer2" anchor="0,0.5" pivot="0,1" at="0,-100" size="6000,16"><BoxCollider trigger="true"/></object>
      <object name="Layer4" anchor="0,0.5" pivot="0,1" at="0,20" size="6000,16"><BoxCollider trigger="true"/></object>
      <object name="LeftEnd" anchor="0,0.5" pivot="1,0.5" size="100,2000"><BoxCollider/></object>
      <object name="RightEnd" anchor="0,0.5" pivot="0,0.5" at="6000,0" size="100,2000"><BoxCollider/></object>
      <object name="Up" anchor="0,0.5" pivot="0,0" at="0,330" size="6000,100"><BoxCollider/></object>
      <object name="Bench" anchor="0,0.5" at="900,-250" size="200,120"><BoxCollider trigger="true"/><StandInToy/></object>
      <object name="Swing" anchor="0,0.5" at="1000,-230" size="160,120"><BoxCollider trigger="true"/><StandInToy/></object>
      <object name="DrawingBoard" anchor="0,0.5" pivot="0,0.5" at="350,160" size="260,260"><HitArea/></object>
      CHARACTERS
    </object>
    <object name="TovinArrowLeft" anchor="right" at="-60,0" size="80" active="false"><Button onClick="Tovin:ArrowButtonClicked"/></object>
    <object name="TovinArrowRight" anchor="left" at="60,0" size="80" active="false"><Button onClick="Tovin:ArrowButtonClicked"/></object>
    <object name="PellaArrowLeft" anchor="right" at="-60,0" size="80" active="false"><Button onClick="Pella:ArrowButtonClicked"/></object>
    <object name="PellaArrowRight" anchor="left" at="60,0" size="80" active="false"><Button onClick="Pella:ArrowButtonClicked"/></object>
  </object>
  <GardenCharacterManager characters="Tovin, Pella"/>)";

// Tests call Open or OpenAndWaitForTheIntro first, because the members below are empty until then.
class GardenCharacters : public PointerTest {
 protected:
  // The lion's entrance and the rabbit's answer are over, and no hint is due.
  void Open(bool firstVisit = false) {
    // The preference has to be in place before Show builds the scene, so that the characters find
    // the hint already done. With firstVisit the preference is left as it stands.
    if (!firstVisit) kHandHintDone.Set(1);
    std::string garden = kGarden;
    // The 10 is the length of the word CHARACTERS, so the two have to change together. The
    // rabbit's y of -326 is the top of BGLayer; the lion starts at -258, between that and Layer1
    // at -200.
    garden.replace(garden.find("CHARACTERS"), 10,
                   Character("Tovin", "TovinDragControl", {300, -258}) +
                       Character("Pella", "PellaDragControl", {900, -326}));
    // Show comes before the reads below, since the controllers and the objects looked up exist
    // only once the scene is built.
    canvas = &Show("<object name='Garden' anchor='fill'>" + garden + "</object>");
    lion = TovinDragControl::Instance;
    rabbit = PellaDragControl::Instance;
    content = canvas->Find("Garden/Viewport/Content");
    bench = canvas->Find("Garden/Viewport/Content/Bench")->Get<StandInToy>();
  }
  void OpenAndWaitForTheIntro() {
    Open();
    // Passes a second at a time and stops as soon as the lion is idle, with 30 s as the limit. A
    // failed ASSERT here leaves this helper but not the calling test, which then runs on.
    for (int second = 0; second < 30 && lion->CurrentStatus() != Status::Idle; ++second) Pass(1);
    ASSERT_EQ(lion->CurrentStatus(), Status::Idle);
    ASSERT_TRUE(rabbit->IsCharacterIdleOrIdleWalking());
  }
  // Where a point of the character is, in canvas units from the screen's centre.
  static Vec2 OnCanvas(const Object& object, Vec2 local = {}) { return object.ToWorld(local) * (640.f / 10); }
  // Gives the zone's origin in the units the pointer calls take, 640 / 10 = 64 for each world
  // unit: a zone 2 world units right of the centre is at x 128. It is a snapshot, so ask again
  // once the character has moved.
  static Vec2 Zone(const CharacterDragControl& character, std::string_view zone) {
    return OnCanvas(*character.Self().Find(zone));
  }
  // The full name with its folder and prefix, so expectations must spell out Tv_ or Px_.
  static std::string Playing(const CharacterDragControl& character) {
    return character.CharacterSkeleton()->Current();
  }

  // Set by Open from the object Show returns; the other members are found through it or through
  // the controllers' Instance.
  Object* canvas = nullptr;
  Ref<TovinDragControl> lion;
  Ref<PellaDragControl> rabbit;
  Ref<Object> content;
  Ref<StandInToy> bench;
};

TEST_F(GardenCharacters, EachComesInAndCanBeTakenOnlyOnceItHasGreeted) {
  Open();
  Step(2);
  EXPECT_EQ(lion->CurrentStatus(), Status::Intro);
  EXPECT_EQ(Playing(*rabbit), "Look_Right/Px_N_Look_Right_P") << "she looks toward the lion as he comes in";
  Pass(1);
  Down(Zone(*lion, "Tummy"));
  // A move of 4 by 4 units is enough to take him in the next test, so 60 by 60 would surely show a
  // carry if the entrance allowed one.
  MoveTo(Zone(*lion, "Tummy") + Vec2(60, 60));
  Up(Zone(*lion, "Tummy") + Vec2(60, 60));
  EXPECT_EQ(lion->CurrentStatus(), Status::Intro) << "he cannot be taken during his entrance";
  Pass(25);
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle);
  EXPECT_TRUE(rabbit->IsCharacterIdleOrIdleWalking());
  // During the entrance he may hang elsewhere in the scene. Under the content he moves along with
  // the garden from now on.
  EXPECT_EQ(lion->Self().Parent(), content) << "he stands in the garden once it has scrolled";
  EXPECT_FALSE(lion->iSintroAnimation);
}

// Follows one whole carry: the press on the face, the change of parent and order, a slow lift, the
// release and the settling. The values at the end are the ones the character rules give for
// Layer2, scale 0.92 and order 16.
TEST_F(GardenCharacters, CarriedByTheTummyOrTheFaceAndSettledOnTheFloorBelow) {
  OpenAndWaitForTheIntro();
  const Vec2 face = Zone(*lion, "Face_Midle");
  Down(face);
  MoveTo(face + Vec2(4, 4));
  EXPECT_EQ(lion->CurrentStatus(), Status::FaceDragActivity);
  EXPECT_EQ(lion->Self().Parent(), lion->_Viewport) << "he stays in view while the garden scrolls";
  EXPECT_EQ(lion->Self().Get<Canvas>()->sorting.order, 25);
  EXPECT_FALSE(rabbit->IsCharacterCanDrag()) << "one at a time";
  Pass(1);
  EXPECT_EQ(Playing(*lion), "Toy_Garden/Tv_Hanging_2");
  // Slowly up above the second floor, and let go: he slides onto it.
  for (int step = 1; step <= 60; ++step) MoveTo(face + Vec2(4, 4 + step * 4.5f));
  // Sixty moves of 4.5 add up to 270, which with the first 4 is the 274 of the release. The finger
  // rests there for half a second, so the release carries no speed and counts as a drop, not a
  // fling.
  Pass(0.5f);
  Up(face + Vec2(4, 274));
  Pass(0.5f);
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle);
  EXPECT_NEAR(lion->Self().WorldPosition().y,
              canvas->Find("Garden/Viewport/Content/Layer2")->WorldPosition().y, 0.05f);
  EXPECT_FLOAT_EQ(lion->Self().scale.x, 0.92f);
  EXPECT_EQ(lion->Self().Get<Canvas>()->sorting.order, 16);
  EXPECT_TRUE(rabbit->IsCharacterCanDrag());
  // The status is Idle while the landing animation still plays; the idle chain leads on from this
  // name to "Idle".
  EXPECT_EQ(Playing(*lion), "Toy_Garden/Tv_Hanging_R");
}

TEST_F(GardenCharacters, AFlingFliesOntoAFloor) {
  OpenAndWaitForTheIntro();
  const Vec2 tummy = Zone(*rabbit, "Tummy");
  Down(tummy);
  // Six long moves with no pause before the release give the throw its speed.
  for (int step = 1; step <= 6; ++step) MoveTo(tummy + Vec2(step * 40.f, step * 40.f));
  Up(tummy + Vec2(240, 240));
  EXPECT_EQ(rabbit->CurrentStatus(), Status::TummyDragActivity) << "in the air";
  // The markup sets the gravity to 0, so a value above it shows that the throw switched falling on
  // for the flight.
  EXPECT_GT(rabbit->Self().Get<Body>()->gravityScale, 0);
  Pass(3);
  EXPECT_EQ(rabbit->CurrentStatus(), Status::Idle) << "she has landed";
  EXPECT_TRUE(rabbit->IsCharacterCanDrag() && lion->IsCharacterCanDrag());
  EXPECT_EQ(Playing(*rabbit), "Idle");
}

TEST_F(GardenCharacters, HoldingAtTheEdgeScrollsTheGarden) {
  OpenAndWaitForTheIntro();
  const Vec2 tummy = Zone(*lion, "Tummy");
  Down(tummy);
  // Only x changes, so the finger goes to the right side of the screen at the height of the grab.
  // It then stays still: the scroll must go on by itself, without further moves.
  MoveTo({540, tummy.y});
  const float before = content->WorldPosition().x;
  Pass(1);
  // The content slides toward smaller x, 8 world units or 512 canvas units in the second that
  // passes.
  EXPECT_NEAR(content->WorldPosition().x, before - 8, 0.3f) << "8 world units a second";
  Up({540, tummy.y});
}

TEST_F(GardenCharacters, ADropOnAFreeToyHandsTheCharacterOverAndABusyOneRefuses) {
  OpenAndWaitForTheIntro();
  // The toy's scale shows its state from outside: above 1 while it offers itself, exactly 1 when
  // it rests.
  const Ref<Object> toy = &bench->Self();
  const Vec2 onBench = OnCanvas(*toy);
  const Vec2 tummy = Zone(*rabbit, "Tummy");
  Down(tummy);
  // The twentieth step reaches the bench exactly, as 20 / 20 is 1, so the release happens on the
  // toy and not short of it.
  for (int step = 1; step <= 20; ++step) MoveTo(Lerp(tummy, onBench, step / 20.f));
  Pass(0.2f);
  EXPECT_GT(toy->scale.x, 1.001f) << "the toy under the finger pulses";
  Up(onBench);
  Step(2);
  // EnterState is where held is set, so this proves the bench itself was given the rabbit, beyond
  // her change of status.
  ASSERT_EQ(bench->held, rabbit.Get());
  EXPECT_EQ(rabbit->CurrentStatus(), Status::BenchActivity);
  EXPECT_TRUE(lion->IsCharacterCanDrag());
  Pass(0.3f);
  EXPECT_FLOAT_EQ(toy->scale.x, 1) << "and rests once it is taken";

  // The lion cannot share it: he is let go where he is.
  const Vec2 lionTummy = Zone(*lion, "Tummy");
  Down(lionTummy);
  // Aimed 40 units above the bench's origin, where the rabbit now sits; the bench is still under
  // the finger but not free.
  for (int step = 1; step <= 20; ++step) MoveTo(Lerp(lionTummy, onBench + Vec2(0, 40), step / 20.f));
  Pass(0.2f);
  EXPECT_FLOAT_EQ(toy->scale.x, 1) << "a busy toy does not pulse";
  Up(onBench + Vec2(0, 40));
  Pass(1);
  EXPECT_EQ(bench->held, rabbit.Get());
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle);
}

TEST_F(GardenCharacters, APlainTapGivesTheGardenItsTouchesBack) {
  OpenAndWaitForTheIntro();
  // Asked before the tap as well, so that a failure afterwards can be put down to the tap. A press
  // that does not move never turns into a carry, and the garden must get its touches back without
  // the end of one.
  ASSERT_TRUE(FindTapPoint(*content));
  Tap(Zone(*lion, "Tummy"));
  EXPECT_TRUE(FindTapPoint(*content)) << "the garden still takes presses";
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle);
}

TEST_F(GardenCharacters, ACharacterInTheCarIsNotTakenOut) {
  OpenAndWaitForTheIntro();
  // This garden has no car, so the status is set by hand. The test covers the rule that reads the
  // status, not a ride; five moves of 30 units would otherwise be plenty to lift him.
  lion->SetCurrentStatus(Status::CarActivity);
  const Vec2 tummy = Zone(*lion, "Tummy");
  Down(tummy);
  for (int step = 1; step <= 5; ++step) MoveTo(tummy + Vec2(0, step * 30.f));
  Up(tummy + Vec2(0, 150));
  EXPECT_EQ(lion->CurrentStatus(), Status::CarActivity);
  EXPECT_FALSE(lion->IsCharacterDragging());
  EXPECT_TRUE(rabbit->IsCharacterCanDrag());
}

TEST_F(GardenCharacters, ANewVisitForgetsThatTheLastEndedOnAToy) {
  // The flags are static and outlive a scene, so a leftover true can be set before there is any
  // character. Opening the garden has to clear both.
  TovinDragControl::SetPlaysOnAToy(true);
  PellaDragControl::SetPlaysOnAToy(true);
  Open();
  EXPECT_FALSE(TovinDragControl::PlaysOnAToy());
  EXPECT_FALSE(PellaDragControl::PlaysOnAToy());
}

TEST_F(GardenCharacters, EachWalksEveryOtherFifteenSecondsTheRabbitHappyFirstTheLionPlain) {
  OpenAndWaitForTheIntro();
  // The loops stop within a second of the walk's start, so the checks that follow see it near its
  // beginning. The rabbit gets a short limit because her 15 s of standing began with her entrance.
  for (int second = 0; second < 5 && !rabbit->ISWalking; ++second) Pass(1);
  EXPECT_EQ(rabbit->CurrentStatus(), Status::HappyIdleWalkingLeft)
      << "she has stood since her entrance began";
  EXPECT_FLOAT_EQ(rabbit->Speed(), 2);
  for (int second = 0; second < 20 && !lion->ISWalking; ++second) Pass(1);
  EXPECT_EQ(lion->CurrentStatus(), Status::IdleWalkingLeft) << "toward the garden's middle";
  EXPECT_FLOAT_EQ(lion->Speed(), 1);
  const float from = lion->Self().WorldPosition().x;
  Pass(2);
  EXPECT_GT(lion->Self().WorldPosition().x, from) << "a left walk goes toward larger x";
  // With the 2 s above and up to one second lost in the loop, this looks 18 to 19 s after the walk
  // began. That is past its 15 s and well before the next walk, due at 30.
  Pass(16);
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle) << "the walk stops once its 15 s are over";
  EXPECT_FALSE(lion->ISWalking);
}

TEST_F(GardenCharacters, AnArrowTapStandsAWalkerStillAndItsWalkStopsListening) {
  OpenAndWaitForTheIntro();
  for (int second = 0; second < 20 && !rabbit->ISWalking; ++second) Pass(1);
  ASSERT_EQ(rabbit->CurrentStatus(), Status::HappyIdleWalkingLeft);
  Pass(1);
  // Kept in a Ref so that the walk can still be asked whether it listens after the click has ended
  // it.
  const Ref<HappyIdleWalkingLeftActivity> walk = rabbit->happyIdleWalkingleftActivity;
  ASSERT_TRUE(walk->IsListening());
  // Called directly, since the arrows start inactive and the rabbit is not out of view here.
  rabbit->ArrowButtonClicked();
  EXPECT_EQ(rabbit->CurrentStatus(), Status::Idle);
  EXPECT_EQ(Playing(*rabbit), "Idle");
  EXPECT_FALSE(walk->IsListening()) << "a later walk would be driven twice";
  // Status and animation could both say idle while something still moved her, so the position is
  // watched for a second too.
  const float at = rabbit->Self().anchoredPosition.x;
  Pass(1);
  EXPECT_FLOAT_EQ(rabbit->Self().anchoredPosition.x, at);
}

TEST_F(GardenCharacters, APickUpFromAToyFreesIt) {
  OpenAndWaitForTheIntro();
  const Vec2 onBench = OnCanvas(bench->Self());
  const Vec2 tummy = Zone(*lion, "Tummy");
  Down(tummy);
  for (int step = 1; step <= 20; ++step) MoveTo(Lerp(tummy, onBench, step / 20.f));
  Up(onBench);
  Step(2);
  ASSERT_EQ(lion->CurrentStatus(), Status::BenchActivity);
  // The zone is read again because the carry and the hand-over have moved him since the first
  // press.
  const Vec2 again = Zone(*lion, "Tummy");
  Down(again);
  MoveTo(again + Vec2(10, 30));
  // The news travels through the skeleton: the carry's animation plays over the bench's,
  // interrupted fires, and StandInToy::ExitState frees the toy. Nothing in the test tells the
  // bench directly.
  EXPECT_TRUE(bench->free) << "the toy heard the pick-up";
  EXPECT_EQ(lion->CurrentStatus(), Status::TummyDragActivity);
  Up(again + Vec2(10, 30));
}

TEST_F(GardenCharacters, LetGoOverTheBoardACharacterFallsToTheLawn) {
  OpenAndWaitForTheIntro();
  // The board's pivot is at its left middle and it is 260 square, so (130, 110) is the middle of
  // its width, 20 units below its top.
  const Vec2 overBoard = OnCanvas(*canvas->Find("Garden/Viewport/Content/DrawingBoard"), {130, 110});
  const Vec2 tummy = Zone(*lion, "Tummy");
  Down(tummy);
  for (int step = 1; step <= 60; ++step) MoveTo(Lerp(tummy, overBoard, step / 60.f));
  // Rests before the release so that he drops straight down instead of being flung away from the
  // board.
  Pass(0.5f);
  ASSERT_GT(lion->Self().WorldPosition().y,
            canvas->Find("Garden/Viewport/Content/Layer4")->WorldPosition().y);
  Up(overBoard);
  Pass(3);
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle);
  // Layer4 would give 0.85 and order 6, so scale 1 together with order 25 tells the lawn from the
  // terrace.
  EXPECT_FLOAT_EQ(lion->Self().scale.x, 1) << "on the lawn, not the terrace behind the board";
  EXPECT_EQ(GardenSortingOrder(lion->Self()), 25);
}

TEST_F(GardenCharacters, TwoFingersCarryOnlyOne) {
  OpenAndWaitForTheIntro();
  const Vec2 lionTummy = Zone(*lion, "Tummy"), rabbitTummy = Zone(*rabbit, "Tummy");
  // The second argument is the finger. Finger 0 holds the lion throughout, while finger 1 tries
  // the rabbit and is lifted first, which must not end the lion's carry or leave anything locked.
  Down(lionTummy, 0);
  MoveTo(lionTummy + Vec2(0, 40), 0);
  Down(rabbitTummy, 1);
  MoveTo(rabbitTummy + Vec2(0, 40), 1);
  EXPECT_TRUE(lion->IsCharacterDragging());
  EXPECT_FALSE(rabbit->IsCharacterDragging());
  Up(rabbitTummy + Vec2(0, 40), 1);
  Up(lionTummy + Vec2(0, 40), 0);
  Pass(2);
  EXPECT_TRUE(lion->IsCharacterCanDrag() && rabbit->IsCharacterCanDrag());
  EXPECT_EQ(lion->CurrentStatus(), Status::Idle);
  EXPECT_TRUE(FindTapPoint(*content));
}

TEST_F(GardenCharacters, OffTheBalloonsTheLionJumpsLeftAndTheRabbitRight) {
  OpenAndWaitForTheIntro();
  // The casts give the list one common type, as the two Refs hold different classes.
  // BalloonCompleteAnimation is still called on each concrete controller.
  for (CharacterDragControl* character :
       {static_cast<CharacterDragControl*>(lion.Get()), static_cast<CharacterDragControl*>(rabbit.Get())}) {
    character->SetCurrentStatus(Status::BalloonActivity);
    const float x = character->Self().anchoredPosition.x;
    if (character == lion.Get())
      lion->BalloonCompleteAnimation();
    else
      rabbit->BalloonCompleteAnimation();
    EXPECT_EQ(Playing(*character), "Toy_Garden/Happy_Jumping");
    Pass(0.7f);
    // The jump is relative in x, 100 units to the character's own side, but ends at a fixed height
    // of -197 wherever it began.
    EXPECT_NEAR(character->Self().anchoredPosition.x - x, character == lion.Get() ? -100 : 100, 0.5f);
    EXPECT_NEAR(character->Self().anchoredPosition.y, -197, 0.5f);
    EXPECT_EQ(character->CurrentStatus(), Status::BalloonActivity) << "the stand gives the character back";
  }
}

TEST_F(GardenCharacters, HoweverTheyAreGrabbedFlungAndDroppedBothEndFreeAndSetDown) {
  OpenAndWaitForTheIntro();
  const Vec2 moves[] = {{0, 120}, {300, 40}, {-200, 200}, {60, -30}, {0, 4}, {-350, -10}};
  // The differing cycles mix character, zone, path, number of moves and pause. Round 7 takes the
  // lion by the face along (300, 40) in 2 + 7 % 5 = 4 moves and waits 0 s, so round 8 grabs at
  // once, whatever state he is in.
  for (int round = 0; round < 48; ++round) {
    CharacterDragControl& character = round % 3 == 0 ? static_cast<CharacterDragControl&>(*rabbit) : *lion;
    const Vec2 from = Zone(character, round % 2 ? "Face_Midle" : "Tummy");
    const Vec2 to = from + moves[round % 6];
    Down(from);
    for (int step = 1; step <= 2 + round % 5; ++step) MoveTo(Lerp(from, to, step / (2.f + round % 5)));
    Up(to);
    Pass(0.05f * (round % 7));
  }
  // Gives the last throw time to land, since a character in the air still has a carrying status.
  Pass(4);
  for (const CharacterDragControl* character :
       {static_cast<CharacterDragControl*>(lion.Get()), static_cast<CharacterDragControl*>(rabbit.Get())}) {
    EXPECT_FALSE(character->IsCharacterDragging()) << character->Self().name;
    EXPECT_TRUE(character->IsCharacterCanDrag()) << character->Self().name;
    // A throw may end on a toy, which is a proper end as well. Bench and Swing are both
    // StandInToy, so either one shows as BenchActivity.
    EXPECT_TRUE(character->IsCharacterIdleOrIdleWalking() ||
                character->CurrentStatus() == Status::BenchActivity)
        << character->Self().name << " is " << static_cast<int>(character->CurrentStatus());
  }
  EXPECT_TRUE(FindTapPoint(*content));
}

TEST_F(GardenCharacters, OfTwoToysUnderTheFingerTheNearerTakesTheCharacter) {
  OpenAndWaitForTheIntro();
  // The toys overlap: their origins are 100 units apart in x and 20 in y, while they are 200 and
  // 160 wide and 120 tall. Near the swing's origin both can be under the finger.
  const Ref<StandInToy> swing = canvas->Find("Garden/Viewport/Content/Swing")->Get<StandInToy>();
  const Vec2 onBench = OnCanvas(bench->Self()), onSwing = OnCanvas(swing->Self());
  const Vec2 tummy = Zone(*lion, "Tummy");
  Down(tummy);
  for (int step = 1; step <= 20; ++step) MoveTo(Lerp(tummy, onBench, step / 20.f));
  Pass(0.2f);
  for (int step = 1; step <= 10; ++step) MoveTo(Lerp(onBench, onSwing, step / 10.f));
  // The bench was pulsing when the finger left it, so it needs a moment to come back to rest
  // before its scale is read.
  Pass(0.4f);
  EXPECT_FLOAT_EQ(bench->Self().scale.x, 1) << "only the nearer pulses";
  Up(onSwing);
  Step(2);
  EXPECT_EQ(swing->held, lion.Get());
  // EnterState would have cleared this, so the bench was not handed the lion even for a moment
  // before the swing.
  EXPECT_TRUE(bench->free);
}

}  // namespace
}  // namespace tovin
