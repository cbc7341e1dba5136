// The bench, the balloon stand, the bath tub, the bouncy ball, the carpet and the football, each built from
// its template in the garden's pack and played by a stand-in with the real lion's and rabbit's rigs.
#include <algorithm>
#include <functional>

#include "garden/effects/spawn_particle_control.h"
#include "garden/toys/balloon_activity.h"
#include "garden/toys/play_toy_routines.h"
#include "garden/toys/toy_activity.h"
#include "toys_test.h"

namespace tovin {
namespace {

namespace r = routines;

class PlayToys : public ToysTest {};

// One row of the table: the toy's name, the status the character has as soon as it enters, and the
// full list of animations to compare.
struct Visit {
  const char* toy;
  Status status;
  // Every animation that the routine starts, in the lion's names, from the drop to "Idle".
  std::vector<std::string_view> plays;
};

// The lists are compared whole and in order, so repeats count: three rounds of the bath loop and
// six jumps on the ball, and one more or one fewer fails.
const Visit kVisits[] = {
    {"Bench",
     Status::BenchActivity,
     {r::bench::kSeatIdle, "Toy_Garden/Tv_Seat_Idle_EB", "Toy_Garden/Tv_Seat_Sleep",
      "Toy_Garden/Tv_Seat_Sleep_Feather", "Toy_Garden/Tv_Seat_Sleep_Feather_Sneez", r::bench::kWondering,
      r::kHappyJumpingHalf, r::kIdle}},
    {"BathTub",
     Status::BathTubActivity,
     {r::kHanging_R, r::bath::kBath, r::bath::kLoop, r::bath::kLoop, r::bath::kLoop, r::kJumpToIdle,
      r::kIdle}},
    {"BouncyBall",
     Status::BouncyBallActivity,
     {r::bouncy::kJump, r::bouncy::kJump, r::bouncy::kJump, r::bouncy::kJump, r::bouncy::kJump,
      r::bouncy::kJump, r::kHappyJumpingHalf, r::kIdle}},
    {"Carpet", Status::CarpetActivity, {r::kHanging_R, r::carpet::kThrow, r::kHappyJumping, r::kIdle}},
    {"FootBall", Status::FootBallActivity, {r::football::kKick, r::kHappyJumping, r::kIdle}},
};

TEST_F(PlayToys, EachToyTakesEitherCharacterThroughItsWholeRoutineAndGivesItBackIdle) {
  for (const Visit& visit : kVisits) {
    for (const CharacterName who : {CharacterName::Tovin, CharacterName::Pella}) {
      SCOPED_TRACE(std::string(visit.toy) + (who == CharacterName::Tovin ? " lion" : " rabbit"));
      // Starts each pair of toy and character afresh, so no busy toy or recorded animation carries
      // over.
      Reset();
      IGardenActivities& toy = Toy(visit.toy);
      StandInCharacter& character = Character(who);
      // Recording begins before EnterState so that the first animation is caught. The reference
      // goes on filling while the routine runs.
      const std::vector<std::string>& played = Record(character);
      toy.EnterState(character);
      EXPECT_EQ(character.status, visit.status);
      EXPECT_FALSE(toy.IsactivityFree()) << "a busy toy refuses the other character";
      EXPECT_TRUE(Performing(who));

      ASSERT_TRUE(RunUntil([&] { return character.status == Status::Idle; }, 40));
      std::vector<std::string> expected;
      // The table has the lion's names; Played turns each into the one expected of this character,
      // so one list serves both.
      for (const std::string_view lions : visit.plays) expected.push_back(Played(who, lions));
      EXPECT_EQ(played, expected);
      EXPECT_TRUE(toy.IsactivityFree());
      EXPECT_FALSE(Performing(who));
      // A toy may take the character under itself while it plays, so the end of the routine has to
      // put it back under the content.
      EXPECT_EQ(character.Self().Parent().Get(), Content().Get());
      EXPECT_EQ(character.raysOn, true);
    }
  }
}

TEST_F(PlayToys, TheLionJumpsOffToTheLeftAndTheRabbitToTheRight) {
  for (const char* name : {"Bench", "BathTub", "Carpet", "FootBall"}) {
    for (const CharacterName who : {CharacterName::Tovin, CharacterName::Pella}) {
      SCOPED_TRACE(name);
      Reset();
      StandInCharacter& character = Character(who);
      IGardenActivities& toy = Toy(name);
      toy.EnterState(character);
      Step();
      // Measured one step after entering, when the character is on the toy, so the difference is
      // the way from the seat to where it ends up.
      const float seated = character.Self().WorldPosition().x;
      ASSERT_TRUE(RunUntil([&] { return character.status == Status::Idle; }, 40));
      const float off = character.Self().WorldPosition().x - seated;
      if (who == CharacterName::Tovin) {
        // Negative is to the left. The margin of 50 keeps a small shift from passing as a jump.
        EXPECT_LT(off, -50);
      } else {
        EXPECT_GT(off, 50);
      }
    }
  }
}

// At any moment of a routine the child may take the character away: the toy is free and at rest at once, and
// nothing of it moves the character in the finger afterwards.
TEST_F(PlayToys, APickUpAtAnyMomentFreesTheToyAndPutsItBackAtRest) {
  struct Rest {
    const char* toy;
    const char* shown;  // The toy's own thing that the routine hides, or none.
  };
  // The football's own ball has the same name as its toy, so its path repeats the name. The bench
  // and the bath have nothing to check.
  constexpr Rest kRests[] = {{"Bench", nullptr},
                             {"BathTub", nullptr},
                             {"BouncyBall", "RestingBall"},
                             {"Carpet", "PlaneShadow"},
                             {"FootBall", "FootBall/FootBall"}};
  for (const Rest& rest : kRests) {
    // The moments fall at different steps of the routines, from just after the drop to well into
    // the play.
    for (const float after : {0.1f, 1.f, 2.6f, 4.f}) {
      SCOPED_TRACE(std::string(rest.toy) + " after " + std::to_string(after));
      Reset();
      StandInCharacter& character = Character(CharacterName::Pella);
      IGardenActivities& toy = Toy(rest.toy);
      toy.EnterState(character);
      Pass(after);
      // A routine that is already over has given the character back, so there is nothing to
      // interrupt.
      if (character.status == Status::Idle) continue;
      PickUp(character);
      EXPECT_TRUE(toy.IsactivityFree());
      EXPECT_FALSE(Performing(CharacterName::Pella));
      // Taken after the pick-up: a movement of the toy still running would shift the character
      // from here during the next 1.5.
      const Vec2 held = character.Self().anchoredPosition;
      Pass(1.5f);
      EXPECT_EQ(character.status, Status::TummyDragActivity) << "the toy no longer answers the character";
      EXPECT_EQ(character.Self().anchoredPosition, held) << "nothing of the toy moves the character";
      if (rest.shown) {
        Object& thing = *Content()->FindBelow(rest.shown);
        EXPECT_TRUE(thing.IsActive());
        // Being active is not enough, since a thing shrunk to nothing is active too; it must also
        // be back near its full size.
        EXPECT_GT(thing.scale.x, 0.8f);
      }
    }
  }
}

TEST_F(PlayToys, TheBalloonStandWaitsWhileRopesAreLeftAndEndsWithTheHappyJump) {
  SpawnParticleControl& balloons = Content()->Add<SpawnParticleControl>();
  // Set by hand because the test makes the balloon control itself. The stand learns from it how
  // many ropes have gone.
  SpawnParticleControl::Instance = &balloons;
  StandInCharacter& character = Character(CharacterName::Tovin);
  const std::vector<std::string>& played = Record(character);
  IGardenActivities& toy = Toy("BallonStand");
  toy.EnterState(character);
  // While it waits the character belongs to the stand, not to the content.
  EXPECT_EQ(character.Self().Parent().Get(), Content()->Find("BallonStand").Get());
  int waits = 0;
  BalloonActivity::RideWaits().Add(this, [&] { ++waits; });

  Pass(20);
  EXPECT_GE(std::ranges::count(played, r::balloons::kPointing), 2) << "the waiting loop goes round";
  EXPECT_GE(waits, 4);
  // Stands for the last balloon popping: with 6 ropes counted the waiting loop must stop.
  balloons.BalloonRide().RopeCount = 6;
  const size_t before = played.size();
  Pass(6);
  // One more animation is allowed, for the step under way when the count changed.
  EXPECT_LE(played.size(), before + 1) << "no step after the last rope";
  EXPECT_FALSE(toy.IsactivityFree());

  // With the ropes gone the stand stays busy until the happy jump, so the test plays the jump
  // itself. Its end frees the toy and brings the character to idle.
  character.CharacterSkeleton()->ClearAndPlay(r::kHappyJumping);
  ASSERT_TRUE(RunUntil([&] { return character.status == Status::Idle; }, 3));
  EXPECT_TRUE(toy.IsactivityFree());
  EXPECT_EQ(played.back(), r::kIdle);
}

}  // namespace
}  // namespace tovin
