/*
 * Plays the walk between two rounds, in which a game leaves the screen while the background moves
 * by and then comes back, or a reward comes up first. The fixture puts an empty screen in place of
 * a game, registers how its rounds change, and spawns the walk; hooks note how long after the
 * start they were called. RewardRotation's count of completed levels decides whether a reward is
 * due, and Session::Location tells the walk which game it belongs to.
 */
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/animation/skeleton/rig_cache.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/library.h"
#include "engine/render/fade_group.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/reward_rotation.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

class GameplayBackground : public RoundGameTest {
 protected:
  GameplayBackground() {
    options.returning = true;
    Start();
    UntilInputAllowed();
  }

  // An empty screen that stands in for a game.
  Object& AddGame(const std::string& name, RoundChange rounds) {
    Object& screen = Object::Create(name, StackManager::CanvasUIInstance());
    StackManager::Push(screen);
    // The walk finds its game by this number, so it has to be the same location as in the entry
    // registered below.
    Session::Location = rounds.location;
    GameTable::Register({.screenName = name, .closeKey = name, .rounds = rounds});
    return screen;
  }
  void Begin(bool withReward) {
    // With 3 completed levels a reward is due, with 0 it is not.
    RewardRotation::Instance->completedLevels = withReward ? 3 : 0;
    BetweenRoundsWalk::Spawn();
    Step();
    begun_ = Time();
  }
  GameAction Note(double& moment) {
    // The hook keeps a reference to `moment`, so that variable must live for as long as the hook
    // can be called.
    return [this, &moment](Object&) { moment = Time() - begun_; };
  }

 private:
  double begun_ = 0;
};

TEST_F(GameplayBackground, BringsBackAGameThatHasNoRewardsEvenWhenOneIsDue) {
  double slidIn = 0, back = 0;
  Object& game = AddGame(
      "Quiz", {.location = 42, .slideInHookDelay = 0.24f, .onSlideIn = Note(slidIn), .onBack = Note(back)});
  // A reward is due, but this entry names no rewardLocation, so the game must come straight back.
  Begin(true);
  const float grass = Get("GamePlayBG/BG1/Grass1").anchoredPosition.x;
  EXPECT_FALSE(game.IsActive() || Session::isTouchAvailable);
  Wait(1.85f);
  EXPECT_NEAR(game.WorldPosition().x, 11.7, 0.3);
  Wait(2);
  // With a hook delay of 0.24, a note at 2.04 puts the start of the slide near 1.80. That is why
  // the game is still far to the side at 1.85.
  EXPECT_NEAR(slidIn, 2.04, 0.05);
  EXPECT_NEAR(back, 3.54, 0.05);
  EXPECT_NEAR(game.WorldPosition().x, 0, 0.001);
  EXPECT_NEAR(Get("GamePlayBG/BG1/Grass1").anchoredPosition.x, grass - 1136, 0.01);
  EXPECT_EQ(Top(), "Quiz");
}

TEST_F(GameplayBackground, KeepsTracingTransparentUntilItReturnsOrTheBackgroundGoes) {
  double restored = 0;
  Object& tracing = AddGame("GamePlay", RoundChange::Tracing(Note(restored)));
  Object& bar = Object::Create("GamePlayUI", StackManager::CanvasUIInstance());
  const auto shown = [&] { return tracing.Get<FadeGroup>()->alpha == 1 && bar.IsActive(); };

  Begin(false);
  // Tracing stays active and is only made transparent, unlike the plain game above, which is
  // switched off during the walk.
  EXPECT_TRUE(tracing.IsActive() && !shown());
  Wait(4);
  EXPECT_NEAR(restored, 1.97, 0.05);
  EXPECT_TRUE(shown());

  Begin(true);
  Wait(4);
  EXPECT_EQ(Top(), RewardRotation::Instance->nextScreenName);
  EXPECT_EQ(RewardRotation::Instance->CurrentLocation, "Gameplay");
  EXPECT_FALSE(shown());
  // The walk goes while the reward is still up. It has to restore tracing on its way out, as
  // nothing would be left to do it later.
  Destroy(BetweenRoundsWalk::Current());
  EXPECT_TRUE(shown());
}

// A reward's friends go once the game is back, to be read again when it next comes; a friend that the game
// began to show meanwhile stays, and so does what it showed before.
TEST_F(GameplayBackground, LetsGoOfTheFriendsOfARewardThatClosedAndKeepsTheGames) {
  Library::ForgetCachedSince(0);  // What tests before this one in the process read and let go.
  double back = 0;
  Object& game = AddGame("Quiz", {.location = 42, .rewardLocation = "Quiz", .onBack = Note(back)});
  Object::Create("Host", game).Add<Skeleton>().SetRig("pella");
  // With the same screen in every place, the next reward is GoodJob wherever the rotation stands.
  RewardRotation::Instance->ScreenNamesforGame.assign(9, "GoodJob");
  Begin(true);
  Until([&] { return Top() == "GoodJob"; });
  Wait(2);
  Object::Create("Newcomer", game).Add<Skeleton>().SetRig("dog");
  // Weak pointers do not keep a rig loaded, so expired() tells whether its last real holder has
  // let go.
  const std::weak_ptr<LoadedRig> guests[] = {LoadRig("quindle", Resources()), LoadRig("sorra", Resources())};
  const std::pair<const char*, std::weak_ptr<LoadedRig>> kept[] = {{"pella", LoadRig("pella", Resources())},
                                                                   {"dog", LoadRig("dog", Resources())}};
  for (const auto& guest : guests) ASSERT_GT(guest.use_count(), 1) << "the party shows it";

  RewardRotation::Instance->OnCloseButtonPressed();
  Until([&] { return back > 0; });
  for (const auto& guest : guests) EXPECT_TRUE(guest.expired());
  // A rig still held is handed out again as the same object. Had it been let go, a fresh one would
  // be read and would not equal lock().
  for (const auto& [name, rig] : kept) EXPECT_EQ(LoadRig(name, Resources()), rig.lock()) << name;
}

TEST_F(GameplayBackground, HandsOverNothingAtAnUnknownLocation) {
  const std::vector<std::string> before = Stack();
  Session::Location = -1;
  Begin(true);
  Wait(5);
  EXPECT_EQ(Stack(), before);
}

}  // namespace
}  // namespace tovin
