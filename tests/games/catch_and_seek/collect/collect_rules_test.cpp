/*
 * Checks the rules of the letter-catching game without opening its screen: ids and letters, fall
 * times, what the spawner sends, what the basket makes of it, and the first-time help. A plain int
 * id links them: positive for a letter, negative for the power items the spawner deals, and zero
 * for no letter. The fall times, the spawner and the help keep state between calls, so the order
 * of calls within those tests matters.
 */
#include "games/catch_and_seek/collect/collect_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace tovin {
namespace {

// Ids here are places in funLetters counted from 1, so "CH" is 3 and "Ñ" is 5, although the
// alphabet has only three entries.
ChocolateLetters Spanish() {
  // The fun-mode list is not the start of the shown alphabet: some letters are left out of the games.
  return {.english = false, .alphabet = {"A", "B", "C"}, .funLetters = {"A", "B", "CH", "D", "Ñ"}};
}

TEST(CollectRules, EnglishChocolatesFollowTheAlphabet) {
  const ChocolateLetters english{.alphabet = {"A", "B", "C", "D"}, .funLetters = {"A", "C", "D"}};
  // In English the id is the place in the whole alphabet: "C" is 3 even though it is second among
  // the fun letters.
  EXPECT_EQ(english.LetterOf(3), "C");
  EXPECT_EQ(english.IdOf("C"), 3);
  EXPECT_EQ(english.LetterIds(), (std::vector<int>{1, 2, 3}));
}

TEST(CollectRules, OutsideEnglishEveryFunLetterHasItsOwnChocolate) {
  const ChocolateLetters spanish = Spanish();
  // The two lookups must undo each other for every id dealt, or a chocolate would show one letter
  // and be judged as another.
  for (int id : spanish.LetterIds()) EXPECT_EQ(spanish.IdOf(spanish.LetterOf(id)), id);
  EXPECT_EQ(spanish.IdOf("Ñ"), 5);
  EXPECT_EQ(spanish.LetterOf(3), "CH");
}

TEST(CollectRules, PowerItemsAndUnknownIdsCarryNoLetter) {
  const ChocolateLetters spanish = Spanish();
  // 0 and 6 lie just outside the ids 1 to 5.
  for (int id : {int{Splash}, int{Feathers}, 0, 6}) EXPECT_EQ(spanish.LetterOf(id), "") << id;
  // An unknown letter gives 0, which LetterOf in turn maps to no letter.
  EXPECT_EQ(spanish.IdOf("Z"), 0);
}

// The fields named Speed hold times, so a smaller value is a faster fall. The steps of 0.5 come at
// 4, 6 and so on up to 16: seven steps take 11.2 down to 7.7, and 18 changes nothing.
TEST(CollectRules, FallsShortenAtEveryEvenCatchFromTheFourthDownToTheFastest) {
  FallTimes times;
  times.CheckForSpeed(0);
  EXPECT_FLOAT_EQ(times.minSpeed, 11.2f);
  EXPECT_FLOAT_EQ(times.maxSpeed, 14);
  const std::tuple<int, float> afterCatch[] = {{1, 11.2f}, {2, 11.2f}, {3, 11.2f}, {4, 10.7f}, {5, 10.7f},
                                               {6, 10.2f}, {8, 9.7f},  {10, 9.2f}, {12, 8.7f}, {14, 8.2f},
                                               {16, 7.7f}, {17, 7.7f}, {18, 7.7f}};
  // The table skips counts such as 7 and 9; this lets the loop below pass them too, with one call
  // for each catch.
  int last = 0;
  for (const auto& [catches, fastest] : afterCatch) {
    // The spawner looks after every right catch, odd ones included.
    for (int c = last + 1; c <= catches; ++c) times.CheckForSpeed(c);
    last = catches;
    EXPECT_NEAR(times.minSpeed, fastest, 1e-4) << catches;
    // Both ends move together, keeping the first gap of 14 - 11.2: after 16 catches the range is
    // 7.7 to 10.5.
    EXPECT_NEAR(times.maxSpeed - times.minSpeed, 2.8f, 1e-4) << catches;
  }
  EXPECT_FLOAT_EQ(times.SpawnminDelay, 1.4f);
  EXPECT_FLOAT_EQ(times.SpawnmaxDelay, 1.7f);
}

TEST(CollectRules, TheFirstChocolateFallsAtOnceAndTheNextFourQuickly) {
  const FallTimes times;
  EXPECT_FLOAT_EQ(times.WaitBefore(0, 1.5f), 0);
  // For the second to the fifth chocolate the half second replaces the delay passed in; from five
  // spawned on, that delay is used as it is.
  for (int spawned : {1, 4}) EXPECT_FLOAT_EQ(times.WaitBefore(spawned, 1.5f), 0.5f);
  EXPECT_FLOAT_EQ(times.WaitBefore(5, 1.5f), 1.5f);
}

TEST(CollectRules, TheSpawnRowStartsInTheMiddleAndKeepsClearOfTheEdges) {
  // Places go outwards from the middle, 120 apart, the right one of each pair first.
  EXPECT_EQ(SpawnRow(1000), (std::vector<float>{0, 120, -120, 240, -240}));
  // The middle and six places on each side.
  EXPECT_EQ(SpawnRow(1920).size(), 13u);
  // Too narrow even for the middle place, so the row can be empty.
  EXPECT_EQ(SpawnRow(200), (std::vector<float>{}));
}

TEST(CollectRules, APowerItemComesOnlyWhenNoneIsOnScreenAndNoHelpIsPending) {
  const ChocolateLetters letters = Spanish();
  ChocolateSpawner spawner(letters, "CH");
  std::set<int> powers;
  // The arguments are whether help is pending, whether a power item is on screen, and the roll. A
  // 10 with both flags off deals a power item.
  for (int i = 0; i < 5; ++i) powers.insert(spawner.Next(false, false, 10));
  // Each of the five before any comes again.
  EXPECT_EQ(powers, (std::set<int>{-5, -4, -3, -2, -1}));
  for (const auto& [help, onScreen] : {std::pair{true, false}, {false, true}, {true, true}})
    EXPECT_GT(spawner.Next(help, onScreen, 10), 0);
}

TEST(CollectRules, ALowRollSendsTheTargetAndOthersWalkTheBag) {
  const ChocolateLetters letters = Spanish();
  ChocolateSpawner spawner(letters, "Ñ");
  // Rolls up to 4 send the target itself, here "Ñ" with id 5.
  for (int roll : {1, 4}) EXPECT_EQ(spawner.Next(true, false, roll), 5);
  std::set<int> walked;
  // A roll of 5 is past the target's range, and pending help rules out power items, so five draws
  // must deal each letter once.
  for (int i = 0; i < 5; ++i) walked.insert(spawner.Next(true, false, 5));
  EXPECT_EQ(walked, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(CollectRules, AChocolateIsCaughtOnlyNearTheBasketLine) {
  // The basket line is at 100 and the reach is 83 either way with the limits left out: 182.9 is
  // caught, 183 is not.
  const std::tuple<float, bool> cases[] = {
      {100, true}, {182.9f, true}, {183, false}, {17.1f, true}, {17, false}};
  for (const auto& [y, caught] : cases) EXPECT_EQ(IsCaught(y, 100), caught) << y;
  EXPECT_FLOAT_EQ(LionX(-900, -400, 400), -400);
  EXPECT_FLOAT_EQ(LionX(50, -400, 400), 50);
  EXPECT_FLOAT_EQ(LionX(900, -400, 400), 400);
}

TEST(CollectRules, TheBasketJudgesWhatItReaches) {
  const ChocolateLetters letters = Spanish();
  const std::string idle = "Chocolate/Tv_B_Idle";
  // The target "CH" has id 3. The rows also fix which rule wins: a frozen lion misses even a power
  // item, and a full count stops even the right letter, while the catch after 17 still counts.
  const std::tuple<int, std::string, int, Catch> cases[] = {
      {3, idle, 0, Catch::Right},
      {2, idle, 5, Catch::Wrong},
      {Ice, idle, 5, Catch::PowerItem},
      {9, idle, 5, Catch::Wrong},  // No letter of this language.
      {3, "Chocolate/Tv_B_Ice", 5, Catch::Missed},
      {Ice, "Chocolate/Tv_B_Ice", 5, Catch::Missed},
      {3, idle, kCatchesPerLevel, Catch::Stopped},
      {3, "Chocolate/Tv_B_Happy", 17, Catch::Right},
  };
  for (const auto& [id, animation, catches, judged] : cases)
    EXPECT_EQ(JudgeCatch(id, animation, catches, letters, "CH"), judged)
        << id << " " << animation << " " << catches;
}

TEST(CollectRules, OnlyAnIdleLionAnswersARightCatch) {
  for (const char* idle : {"Chocolate/Tv_B_Idle", "Chocolate/Tv_B_Idle_EB", "Chocolate/Tv_B_Wonder"})
    EXPECT_TRUE(ReactsToRightCatch(idle)) << idle;
  for (const char* busy :
       {"Chocolate/Tv_B_Laugh", "Chocolate/Tv_B_Ice", "Collect_Letters/Tv_Collect_all_the_letter"})
    EXPECT_FALSE(ReactsToRightCatch(busy)) << busy;
}

TEST(CollectRules, NineCatchesFillHalfTheBar) {
  EXPECT_FLOAT_EQ(ProgressFill(0), 0);
  // Half at nine puts the full bar at eighteen catches.
  EXPECT_FLOAT_EQ(ProgressFill(9), 0.5f);
  EXPECT_FLOAT_EQ(ProgressFill(kCatchesPerLevel), 1);
}

// Records what the help asks of the game. The callbacks hold a pointer to this spy, so it must
// outlive the help and must not be moved.
struct HelpSpy {
  std::vector<bool> freezes;
  int resumes = 0;
  FirstTimeHelp Make() {
    return FirstTimeHelp({[this](bool on) { freezes.push_back(on); }, [this] { ++resumes; }});
  }
};

TEST(CollectRules, EndingTheFirstTimeHelpLetsTheFrozenChocolatesFallAndTheSpawnerGoOn) {
  // However it ends: the first touch, a drag the hand saw, the level end, Next or the close.
  HelpSpy spy;
  FirstTimeHelp help = spy.Make();
  help.StartLevel(true);
  EXPECT_FLOAT_EQ(help.HandDelay(), 3.5f);
  help.OnHandDue();
  EXPECT_TRUE(help.IsFrozen());
  help.End();
  // The second End must do nothing, or the spawner would be resumed twice.
  help.End();
  EXPECT_EQ(spy.freezes, (std::vector<bool>{true, false}));
  EXPECT_EQ(spy.resumes, 1);
  EXPECT_FALSE(help.IsPending());
  EXPECT_FLOAT_EQ(help.HandDelay(), 15);
  // The idle hand after it never freezes.
  help.OnHandDue();
  EXPECT_FALSE(help.IsFrozen());
}

TEST(CollectRules, TouchingTheLionBeforeTheHandEndsTheHelpWithoutAFreeze) {
  HelpSpy spy;
  FirstTimeHelp help = spy.Make();
  help.StartLevel(true);
  help.End();
  // Nothing was frozen, so no release is sent either, but the spawner still has to be resumed.
  EXPECT_TRUE(spy.freezes.empty());
  EXPECT_EQ(spy.resumes, 1);
  // A level without the help: neither the hand nor End calls back, and the count stays at the 1
  // from the level before.
  help.StartLevel(false);
  help.OnHandDue();
  help.End();
  EXPECT_EQ(spy.resumes, 1);
}

}  // namespace
}  // namespace tovin
