/*
 * Runs interlude components in a bare scene, letting set amounts of time pass between steps and
 * checking what is then active, emitting, scaled or open to input.
 */
#include "characters/interludes/balloon_stream.h"
#include "characters/interludes/interlude_input_lock.h"
#include "characters/interludes/name_label.h"
#include "engine/effects/particles.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

using Interludes = SceneTest;

TEST_F(Interludes, TheLatestLockDecidesWhenInputComesBack) {
  InterludeInputLock& lock = Object::Create("Lock").Add<InterludeInputLock>();
  lock.DisableInputForDelay(2);
  Pass(1);
  // The first lock would end at 2 seconds; this one, made at 1, moves the end to 3, so input is
  // shut at 2.9 and open at 3.1.
  lock.DisableInputForDelay(2);
  Pass(1.9f);
  EXPECT_FALSE(lock.AllowsInput());
  Pass(0.2f);
  EXPECT_TRUE(lock.AllowsInput());
  lock.DisableInputForDelay(1);
  lock.DisableInput();
  Pass(2);
  EXPECT_FALSE(lock.AllowsInput());
}

TEST_F(Interludes, ANameThatWasJustHiddenGrowsBackFromNothing) {
  NameLabel& handler = Object::Create("Friend").Add<NameLabel>();
  Object& label = Object::Create("Name", handler.Self());
  handler.char_name = label;
  handler.DisableName();
  EXPECT_FALSE(label.IsActive());
  handler.EnableName();
  Pass(0.1f);
  EXPECT_NEAR(label.scale.x, 0.55, 0.1);
  Pass(0.3f);
  EXPECT_TRUE(label.IsActive() && label.scale.x == 1);
}

TEST_F(Interludes, AStreamOfBalloonsGivesWayToOne) {
  Object& stage = Object::Create("Stage");
  Object& stream = Object::Create("balloon-test", stage);
  stream.Add<BalloonStreamRestart>();
  const Particles& orange = Object::Create("balloon-orange", stream).Add<Particles>();
  Object& holder = Object::Create("Holder", stage);
  Object& balloon = Object::Create("balloon", holder);
  balloon.SetActive(false);
  holder.Add<BalloonStreamHandOver>();
  Pass(3.5f);
  EXPECT_FALSE(orange.emitting || balloon.IsActive());
  // Switching the stage off and on starts the sequence over: 2 seconds later the stream runs
  // again, and only by 4.1 has the balloon taken its place.
  stage.SetActive(false);
  stage.SetActive(true);
  Pass(2);
  EXPECT_TRUE(orange.emitting && !balloon.IsActive());
  Pass(2.1f);
  EXPECT_TRUE(balloon.IsActive());
}

}  // namespace
}  // namespace tovin
