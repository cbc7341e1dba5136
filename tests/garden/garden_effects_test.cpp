/*
 * Drives the garden's effects control directly, on a small scene built from text, with no screens
 * or characters around it. Calls on the control start timed routines, the tests move the clock
 * with Step and Pass, and the results are read from the particle pool, the animators and the
 * balloons. The balloon tests follow a whole cycle: a ride arms the balloons, they pop by tap, by
 * idleness or by a pick-up, and the set comes back later. Their waits add up from the start of the
 * ride, so changing one shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/effects/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "garden/effects/spawn_particle_control.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// A toy's parent, decor with and without an animator, the piano, and a balloon stand of six ropes: the
// first rope holds the balloon that pops by itself and one more, the others one each.
constexpr const char* kGarden = R"(
  <object name="Content" size="6000,640">
    <object name="WoobleToy" anchor="left" at="2880,-200"/>
    <object name="FootBall" anchor="bottom" at="1200,-250"/>
    <object name="Tovin" pivot="bottom" at="100,-200"/>
    <object name="Table" at="1800,-120"/>
    <object name="FrontTree" at="300,0"><Animator><state name="Rest"/><state name="ScaleAnimation" length="0.5"/></Animator></object>
    <object name="BackTree" at="600,0"><Animator><state name="Rest"/><state name="ScaleAnimation" length="0.5"/></Animator></object>
    <object name="Bare" at="900,0"/>
    <object name="Piano" at="3000,-200" size="720,120"/>
    <object name="BallonStand" at="2000,-200" size="240,160">
      <BoxCollider/>
      <object name="Balloons" at="0,200" size="240,200">
        <repeat count="6" step="40,0">
          <object name="Rope{i}" at="-100,0" size="20,200">
            <Image/>
            <object name="Balloon{i}" at="0,100" size="60,70">
              <Image/><Button enabled="false"/><object name="RelaseImage"/>
            </object>
          </object>
        </repeat>
        <object name="FirstPop" at="0,130" size="60,70">
          <Image/><Button enabled="false"/><object name="RelaseImage"/>
        </object>
      </object>
    </object>
    <object name="Effects">
      <SpawnParticleControl BalloonStand="BallonStand" BalloonStandParent="BallonStand/Balloons"
        _FirstPopBallon="BallonStand/Balloons/FirstPop" balloonSDelay="0.5" PianoParticle="KeyLight"
        Ballons="Rope1/Balloon1, Rope2/Balloon2, Rope3/Balloon3, Rope4/Balloon4, Rope5/Balloon5, Rope6/Balloon6"/>
      <object name="KeyLight" active="false"><Particles burst="3"/><object name="Key"><Image/></object></object>
    </object>
  </object>)";

class GardenEffects : public SceneTest {
 protected:
  GardenEffects() : garden(Build(kGarden)), effects(*garden.At("Effects").Get<SpawnParticleControl>()) {
    // The first-pop balloon hangs on the first rope.
    garden.At("BallonStand/Balloons/FirstPop")
        .SetParent(garden.Find("BallonStand/Balloons/Rope1"), Keep::Local);
    Step();
  }

  // Gives the first pooled object of that name, or null while none has been made. Entries that
  // have gone null are skipped.
  Ref<Object> Pooled(const std::string& name) const {
    for (const Ref<Object>& object : effects.pooledObjects) {
      if (object && object->name == name) return object;
    }
    return nullptr;
  }
  bool StandTakesLandings() const { return garden.At("BallonStand").Get<Collider>()->IsEnabled(); }
  // A full set counts 7: the six listed balloons and the first-pop one, which is not in the list.
  // It reads each release image's own active flag, so hiding the whole Balloons object does not
  // change the count.
  int BalloonsUp() const {
    int up = 0;
    for (const Ref<Object>& balloon : effects.Balloons) up += balloon->At("RelaseImage").IsActiveSelf();
    return up + garden.At("BallonStand/Balloons/Rope1/FirstPop/RelaseImage").IsActiveSelf();
  }
  Object& Balloons() const { return garden.At("BallonStand/Balloons"); }

  // Must stay declared before effects: members are initialised in this order, and effects is
  // looked up through garden.
  Object& garden;
  SpawnParticleControl& effects;
};

TEST_F(GardenEffects, AParticleIsMadeOnceAndThenMovedAndRestartedWhereverItIsAskedForAgain) {
  effects.Start(effects.SpawnParticlesFromPool(garden.Find("Tovin"), "Punch_Hit", {105, 230}, 0));
  Step();
  const Ref<Object> first = Pooled("Punch_Hit");
  ASSERT_TRUE(first);
  Pass(2);
  effects.Start(effects.SpawnParticlesFromPool(garden.Find("Table"), "Punch_Hit", {1, 2}, 0.5f));
  // At 0.4 s of a 0.5 s delay the particle must still be under its old parent; 0.2 s later it has
  // moved. The pool size of 1 shows that the same object was used again.
  Pass(0.4f);
  EXPECT_EQ(first->Parent(), garden.Find("Tovin"));
  Pass(0.2f);
  EXPECT_EQ(effects.pooledObjects.size(), 1u);
  EXPECT_EQ(first->Parent(), garden.Find("Table"));
  EXPECT_EQ(first->anchoredPosition, (Vec2{1, 2}));
  EXPECT_TRUE(first->Get<Particles>()->IsPlaying());

  // An unknown name must add nothing to the pool, not even an empty entry.
  effects.Start(effects.SpawnParticlesFromPool(garden.Find("Table"), "No such particle", {}, 0));
  Step();
  EXPECT_EQ(effects.pooledObjects.size(), 1u);
  effects.SetInActiveParticle("Punch_Hit");
  EXPECT_FALSE(first->IsActiveSelf());
}

TEST_F(GardenEffects, EachToyMomentHasItsParticleInItsPlaceAndOthersHaveNone) {
  struct Case {
    Status status;
    const char* object;
    bool first;
    const char* particle;
    const char* parent;
    Vec2 at;
    float delay;
    Vec2 anchors;  // Beside a toy, as the toy is anchored; the bop at the character's feet; else the middle.
  };
  constexpr Vec2 kLeft = {0, 0.5f}, kBottom = {0.5f, 0}, kMiddle = {0.5f, 0.5f};
  // Places beside a toy are in Content's space: the wobble toy stands at 2880,-200, so its first
  // hit at 2880,-140 is 60 above it. Places on a character or on the table are relative to that
  // object.
  const Case cases[] = {
      {Status::WobbleToyActivity, "WoobleToy", true, "Punch_Hit", "Content", {2880, -140}, 0.23f, kLeft},
      {Status::WobbleToyActivity, "WoobleToy", false, "Punch_Hit", "Content", {2900, -101}, 0.3f, kLeft},
      {Status::WobbleToyActivity, "Tovin", true, "Punch_Hit", "Tovin", {105, 230}, 0, kBottom},
      {Status::WobbleToyActivity, "Tovin", false, "TovinDizziness", "Tovin", {0, 270}, 0, kMiddle},
      {Status::FootBallActivity,
       "FootBall",
       false,
       "TransitionParticle_FootBall",
       "Content",
       {1260, -190},
       0,
       kBottom},
      {Status::BenchActivity, "Tovin", false, "Tovin_Zzz", "Tovin", {0, 150}, 0, kMiddle},
      {Status::TableActivity, "Table", false, "Radio", "Table", {-4, 21}, 0, kMiddle},
  };
  for (const Case& c : cases) {
    effects.OnActivityStart(c.status, garden.Find(c.object), c.first);
    if (c.delay > 0) {
      // Looks 0.05 s before the particle is due and again 0.05 s after. For a delay of 0.23 that
      // is at 0.18 s and 0.28 s.
      Pass(c.delay - 0.05f);
      const Ref<Object> early = Pooled(c.particle);
      // The particle may already be there from an earlier row, as Punch_Hit is in the second, so
      // its place is compared and not just its existence. Neighbouring rows that share a particle
      // therefore need different places.
      EXPECT_TRUE(!early || early->anchoredPosition != c.at) << c.particle << " came before its delay";
    }
    Pass(0.1f);
    const Ref<Object> particle = Pooled(c.particle);
    ASSERT_TRUE(particle) << c.particle;
    EXPECT_EQ(particle->Parent()->name, c.parent) << c.particle;
    EXPECT_EQ(particle->anchoredPosition, c.at) << c.particle << " at " << c.object;
    EXPECT_EQ(particle->anchorMin, c.anchors) << c.particle << " at " << c.object;
    EXPECT_EQ(particle->anchorMax, c.anchors) << c.particle << " at " << c.object;
    EXPECT_TRUE(particle->IsActive()) << c.particle;
  }
  // Seven rows make five objects, since three of them share Punch_Hit.
  EXPECT_EQ(effects.pooledObjects.size(), 5u);

  effects.OnActivityEnd();
  EXPECT_FALSE(Pooled("Radio")->IsActiveSelf());

  effects.OnActivityStart(Status::HorseActivity, garden.Find("Table"), false);
  effects.OnActivityStart(Status::PianoActivity, garden.Find("Tovin"), false);
  // Longer than the longest delay in the table, 0.3 s, so a late particle would still be noticed.
  Pass(0.5f);
  EXPECT_EQ(effects.pooledObjects.size(), 5u);
}

TEST_F(GardenEffects, PianoKeysLightInSixColoursBeforeAnyRepeatsAndKeySixSitsHigher) {
  std::set<std::tuple<float, float, float>> colours;
  for (int key = 1; key <= 6; ++key) {
    effects.SpawnPianoParticle(garden.Find("Piano"), key, true);
    const Colour colour = effects.TempPianoParticle->Get<Particles>()->colours.at(0);
    colours.insert({colour.r, colour.g, colour.b});
    // The key takes the particle's colour but at full opacity, whatever alpha the particle's own
    // colour has.
    EXPECT_EQ(effects.TempPianoParticle->At("Key").Get<Image>()->colour, colour.WithAlpha(1)) << "a pale key";
    EXPECT_EQ(effects.TempPianoParticle->anchoredPosition.y, key == 6 ? -8 : -15);
  }
  EXPECT_EQ(colours.size(), 6u);
  effects.SpawnPianoParticle(garden.Find("Piano"), 7, true);
  // Six keys use up the six colours, so the seventh begins a new set and leaves five of it.
  EXPECT_EQ(effects.ColorCode.size(), 5u);
  EXPECT_EQ(effects.TempPianoParticle->anchorMin, (Vec2{0, 0.5f}));
  EXPECT_EQ(effects.TempPianoParticle->Get<Particles>()->sorting.order, 18);
  EXPECT_EQ(effects.TempPianoParticle->Get<Particles>()->sorting.layer, SortingLayer::NewCC);
  // Seven keys have been played, yet the piano has one child: each new light replaces the one
  // before.
  EXPECT_EQ(garden.At("Piano").ChildCount(), 1);

  effects.ReleasePianoParticle();
  Step();
  EXPECT_EQ(garden.At("Piano").ChildCount(), 0);
  EXPECT_FALSE(effects.TempPianoParticle);
}

TEST_F(GardenEffects, TheFrontTreeDropsSnowInWinterAndLeavesOtherwiseAndBareDecorIgnoresTaps) {
  // The theme is shared by the whole program, so the test sets it before each tap on the front
  // tree and ends on the regular one.
  Session::ActiveTheme = Themes::WinterTheme;
  effects.OnFrontTreeAnimation(garden.Find("FrontTree"));
  Session::ActiveTheme = Themes::Regular;
  effects.OnFrontTreeAnimation(garden.Find("FrontTree"));
  for (int tap = 0; tap < 6; ++tap) effects.BackTreeAnimation(garden.Find("BackTree"));
  Step();
  EXPECT_TRUE(Pooled("Snow falling Tree"));
  EXPECT_TRUE(Pooled("Tree_Shaking_Leaf_1"));
  EXPECT_EQ(garden.At("FrontTree").Get<Animator>()->StateName(), "ScaleAnimation");
  // A pooled particle sits under the object that last asked for it, so the parent tells which tree
  // it fell from. Snow must not be found under the back tree.
  for (const Ref<Object>& particle : effects.pooledObjects) {
    if (particle->Parent()->name == "BackTree") {
      EXPECT_NE(particle->name, "Snow falling Tree");
    }
  }
  // Either of the two other leaves will do, so the test does not depend on which one the six taps
  // brought.
  EXPECT_TRUE(Pooled("Tree_Shaking_Leaf_2") || Pooled("Tree_Shaking_Leaf_3"));

  const size_t before = effects.pooledObjects.size();
  // Bare has no animator. A tap on it must be harmless and must not bring out a particle either.
  effects.OnFrontTreeAnimation(garden.Find("Bare"));
  effects.OnBushesScaleAnimation(garden.Find("Bare"));
  Step();
  EXPECT_EQ(effects.pooledObjects.size(), before);
}

TEST_F(GardenEffects, TheFlowerPotWaitsOutItsInputLockAndTheBirdHouseDoesNot) {
  Object& pot = Build(
      R"(<object name="Flower"><object name="ButterFly"><Animator><state name="Rest"/><state name="ButterFly_Touch" length="1"/></Animator></object></object>)",
      garden);
  Object& house = Build(
      R"(<object name="BirdHouse"><Animator><state name="Rest"/><state name="BirdHouse" length="1"/></Animator></object>)",
      garden);
  effects._butterFlyAnimator = pot.At("ButterFly").Get<Animator>();
  ChildSettings::sound = 1;  // No click: there is no screen stack to play it.
  // The lock is shared by the whole program, so it is opened first in case something else left it
  // shut.
  InputLock::setCanInput(true);
  effects.OnFlowerPotClicked(pot);
  EXPECT_FALSE(InputLock::canInput());
  Pass(0.7f);
  EXPECT_EQ(effects._butterFlyAnimator->StateName(), "ButterFly_Touch");
  // Put back to rest so that a second touch would show. The click that follows falls within the
  // lock set by the first, and the animator has to stay at Rest.
  effects._butterFlyAnimator->Play("Rest");
  effects.OnFlowerPotClicked(pot);
  Pass(0.7f);
  EXPECT_EQ(effects._butterFlyAnimator->StateName(), "Rest");
  effects.OnHouseShoesButtonClick(house);
  // Read with no time passed: the bird house plays at once, while the butterfly was given 0.7 s to
  // start.
  EXPECT_EQ(house.Get<Animator>()->StateName(), "BirdHouse");
}

TEST_F(GardenEffects, ARideEndsWhenEveryBalloonHasPoppedAndTheSetGrowsBackTenSecondsLater) {
  effects.FirstBalloonPopupAnimation();
  EXPECT_FALSE(StandTakesLandings());
  // At 1.25 s the first balloon is gone but the others cannot be tapped yet; by 1.55 s they can.
  Pass(1.25f);
  EXPECT_EQ(BalloonsUp(), 6);  // The first balloon pops by itself.
  EXPECT_FALSE(effects.Balloons[0]->Get<Button>()->IsEnabled());
  Pass(0.3f);
  EXPECT_TRUE(effects.Balloons[0]->Get<Button>()->IsEnabled());

  std::vector<float> scales;
  for (const Ref<Object>& balloon : effects.Balloons) {
    effects.OnBalloonButtonClicked(balloon);
    Step();
    // Read after each pop because _ParticleDummy holds only the latest particle. The first two
    // balloons in the list get the larger one, 0.4, and the other four 0.3.
    scales.push_back(effects._ParticleDummy->scale.x);
  }
  EXPECT_EQ(scales, (std::vector<float>{0.4f, 0.4f, 0.3f, 0.3f, 0.3f, 0.3f}));
  EXPECT_FALSE(effects.Balloons[0]->Get<Image>()->takesPresses) << "a balloon that is down lets taps through";
  EXPECT_EQ(effects._BalloonParticles.size(), 3u);
  Pass(1.1f);
  // Six, though seven balloons are gone: the one that pops by itself is not counted.
  EXPECT_EQ(effects.RopeCount, 6);
  EXPECT_TRUE(effects.balloonCompleteAnimation);
  Pass(0.5f);
  EXPECT_FALSE(Balloons().IsActiveSelf());

  // The rider's jump-off asks for the respawn, and so does nothing else in this cycle.
  effects.Start(&SpawnParticleControl::SpawnBalloonsAgain);
  // A repeated request must not upset the wait: the set is still hidden at 9.9 s and is back by
  // 10.3 s.
  effects.Start(&SpawnParticleControl::SpawnBalloonsAgain);
  Pass(9.9f);
  EXPECT_FALSE(Balloons().IsActiveSelf());
  Pass(0.4f);
  EXPECT_TRUE(Balloons().IsActiveSelf());
  EXPECT_EQ(BalloonsUp(), 7);
  EXPECT_EQ(effects.RopeCount, 0);
  EXPECT_TRUE(StandTakesLandings());
  EXPECT_TRUE(Pooled("Balloons_Appear"));
  Pass(0.8f);
  EXPECT_EQ(Balloons().scale, (Vec2{1, 1}));
}

TEST_F(GardenEffects, BalloonsPopThemselvesAfterTenIdleSecondsOnceACycle) {
  // Both ways of popping without a tap need a ride under way, so all seven balloons stay up.
  effects.PopAllTheBalloons();  // Before any ride nothing pops.
  effects.PopBalloonsInBetween();
  Pass(1);
  EXPECT_EQ(BalloonsUp(), 7);

  effects.FirstBalloonPopupAnimation();
  Pass(1.6f);
  effects.OnBalloonButtonClicked(effects.Balloons[2]);
  Pass(9);
  // Only 9 s after the last tap, so the call is refused, not put off: a second later five balloons
  // are still up, the first having popped by itself and one by the tap.
  effects.PopAllTheBalloons();
  Pass(1);
  EXPECT_EQ(BalloonsUp(), 5);
  Pass(1);
  // Now 11 s after the tap. The buttons are switched off almost at once, before the balloons have
  // finished popping, so that a tap cannot get in between.
  effects.PopAllTheBalloons();
  Pass(0.05f);
  EXPECT_FALSE(effects.Balloons[0]->Get<Button>()->IsEnabled());
  Pass(2);
  EXPECT_EQ(BalloonsUp(), 0);
  EXPECT_EQ(effects.RopeCount, 6);
}

TEST_F(GardenEffects, APickUpPopsWhatIsLeftAndTheNextRideCountsEveryBalloonOnce) {
  effects.FirstBalloonPopupAnimation();
  Pass(0.5f);
  effects.PopBalloonsInBetween();  // Picked up before the first balloon has popped.
  Pass(1.1f);
  EXPECT_EQ(BalloonsUp(), 0);
  // Armed again by the ride's own timer: a tap on a balloon that is already gone counts for nothing.
  ASSERT_TRUE(effects.Balloons[3]->Get<Button>()->IsEnabled());
  effects.OnBalloonButtonClicked(effects.Balloons[3]);
  Pass(1.5f);
  // One entry for each of the seven balloons; the tap on the balloon already gone has not added an
  // eighth.
  EXPECT_EQ(effects.SetReleaseImages.size(), 7u);
  // This brings the ride to 11.6 s, with all balloons gone by 1.6 s. The test does not ask for the
  // respawn here: after a pick-up the set comes back by itself.
  Pass(8.5f);
  EXPECT_EQ(BalloonsUp(), 7);  // ...ten seconds after the last pop.
  EXPECT_TRUE(effects.DummyBalloons.empty());

  effects.DummyBalloons.push_back(effects.Balloons[0]);  // As a cycle cut short leaves behind.
  effects.FirstBalloonPopupAnimation();
  // Six and not seven: the new ride fills the list afresh instead of adding to the leftover, which
  // would otherwise count balloon 0 twice.
  EXPECT_EQ(effects.DummyBalloons.size(), 6u);
  Pass(1.6f);
  for (const Ref<Object>& balloon : effects.Balloons) effects.OnBalloonButtonClicked(balloon);
  Pass(1.2f);
  EXPECT_TRUE(effects.balloonCompleteAnimation);
  EXPECT_EQ(effects.RopeCount, 6);
}

}  // namespace
}  // namespace tovin
