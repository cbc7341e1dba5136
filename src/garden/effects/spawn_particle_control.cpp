/*
 * Answers the toys' moments and the taps on the decor with animations, sounds and particles. A
 * pooled particle takes one path: Spawn starts SpawnParticlesFromPool, which waits out the delay
 * and then calls the pool's Place. Most decor handlers begin with PlayScaleAnimation and go on
 * only if it succeeds, which also proves that the decor exists. OnCreate publishes the instance
 * that DecorLink forwards to, OnFirstFrame fills in the parts the template left empty, and
 * OnActivate and OnDeactivate switch the balloons' idle check on and off.
 */
#include "garden/effects/spawn_particle_control.h"

#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/common/helpers.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/prepare_shown.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/scene/schema.h"
#include "garden/effects/effect_neighbours.h"
#include "garden/effects/moment_particles.h"

namespace tovin {

TOVIN_COMPONENT(SpawnParticleControl);
TOVIN_COMPONENT_FORMERLY(SpawnParticleControl, SpawnPartilcleControl);

namespace {

constexpr const char* kScaleAnimation = "ScaleAnimation";
constexpr const char* kButterflyTouch = "ButterFly_Touch";
constexpr const char* kBirdHouseBounce = "BirdHouse";
// Longer than kButterflyDelay, so the butterfly's turn comes before the lock runs out.
constexpr float kFlowerPotLock = 1.3f;
constexpr float kButterflyDelay = 0.3f;
constexpr const char* kBalloonStandName = "BallonStand";
constexpr const char* kThemeTreeParticle = "ThemeTree/ShakeParticle";
constexpr const char* kButterfly = "Flower/ButterFly";
constexpr float kBalloonsSink = 20;  // The ropes' knot sits a little below the stand's top.

}  // namespace

SpawnParticleControl::SpawnParticleControl()
    : PianoParticlePosition{{70, -15},  {174, -15}, {265, -15}, {370, -15},
                            {455, -15}, {550, -8},  {655, -15}} {}

void SpawnParticleControl::Describe(Schema& schema) {
  // The fields and handlers are named as the published pack's templates name them, misspelt or not.
  schema.Field("_FirstPopBallon", &SpawnParticleControl::_FirstPopBalloon)
      .Field("Ballons", &SpawnParticleControl::Balloons)
      .Field("PianoParticlePosition", &SpawnParticleControl::PianoParticlePosition)
      .Field("BalloonStand", &SpawnParticleControl::BalloonStand)
      .Field("BalloonStandParent", &SpawnParticleControl::BalloonStandParent)
      .Field("balloonSDelay", &SpawnParticleControl::balloonSDelay)
      .Field("PianoParticle", &SpawnParticleControl::PianoParticle)
      .Field("_treeShakeParticleTheme", &SpawnParticleControl::_treeShakeParticleTheme)
      .Field("_butterFlyAnimator", &SpawnParticleControl::_butterFlyAnimator)
      .Handler("OnFrontTreeAnimation", &SpawnParticleControl::OnFrontTreeAnimation)
      .Handler("BackTreeAnimation", &SpawnParticleControl::BackTreeAnimation)
      .Handler("OnBushesScaleAnimation", &SpawnParticleControl::OnBushesScaleAnimation)
      .Handler("OnMushRoomButtonClick", &SpawnParticleControl::OnMushRoomButtonClick)
      .Handler("OnleafButtonClick", &SpawnParticleControl::OnleafButtonClick)
      .Handler("OnThemsTreeAnimation", &SpawnParticleControl::OnThemeTreeAnimation)
      .Handler("OnFlowerPotClicked", &SpawnParticleControl::OnFlowerPotClicked)
      .Handler("OnHouseShoesButtonClick", &SpawnParticleControl::OnHouseShoesButtonClick)
      .Handler("OnBallonButtonClicked", &SpawnParticleControl::OnBalloonButtonClicked);
}

void SpawnParticleControl::OnCreate() {
  // The first one created keeps the place; a later one does not replace it.
  if (!Instance) Instance = this;
}

void SpawnParticleControl::OnActivate() { garden_effects::ListenForIdlePopping(*this); }

void SpawnParticleControl::OnFirstFrame() {
  if (!BalloonStand) BalloonStand = FindNear(kBalloonStandName);
  if (!_treeShakeParticleTheme) {
    if (const Ref<Object> shake = FindNear(kThemeTreeParticle))
      _treeShakeParticleTheme = shake->Get<Particles>();
  }
  if (!_butterFlyAnimator) {
    if (const Ref<Object> butterfly = FindNear(kButterfly)) _butterFlyAnimator = butterfly->Get<Animator>();
  }
  // The balloons ride on the stand, wherever the garden puts it, and so scroll and sort with it.
  if (BalloonStand && BalloonStandParent && BalloonStandParent->Parent() != BalloonStand) {
    // Skipped when the template has already put the set under the stand, whose position is then
    // kept. Otherwise a stand 200 high gives y = 200 / 2 - 20 = 80.
    BalloonStandParent->SetParent(BalloonStand, Keep::Local);
    BalloonStandParent->anchoredPosition = {0, BalloonStand->Size().y / 2 - kBalloonsSink};
  }
  if (BalloonStandParent) PrepareShown(*BalloonStandParent);
}

// Climbs from the parent toward the root and searches below each ancestor in turn, so the nearest
// match wins when a path occurs more than once. Null if no ancestor has it.
Ref<Object> SpawnParticleControl::FindNear(std::string_view path) const {
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    if (const Ref<Object> found = above->FindBelow(path)) return found;
  }
  return nullptr;
}

// The listener refers to this object, so it has to go when the object does. The pool starts empty
// after this, and the next particle asked for is made from its template again.
void SpawnParticleControl::OnDeactivate() {
  garden_effects::StopListeningForIdlePopping(*this);
  pool_.Clear();
}

// The toys' moments.

Routine SpawnParticleControl::SpawnParticlesFromPool(Ref<Object> ParentgameObject,
                                                     std::string particleSpawnName, Vec2 Particleposition,
                                                     float Delay, Vec2 anchors) {
  // The parent is tested only after the wait, since it may be destroyed meanwhile. The parameters
  // are values for the same reason: the caller's own are gone by then.
  co_await Seconds(Delay);
  if (ParentgameObject) pool_.Place(ParentgameObject, particleSpawnName, Particleposition, anchors);
}

void SpawnParticleControl::Spawn(Ref<Object> parent, const std::string& name, Vec2 position, float delay,
                                 Vec2 anchors) {
  Start(&SpawnParticleControl::SpawnParticlesFromPool, parent, name, position, delay, anchors);
}

// The null test must come first, as ParticleOfMoment reads the object's name unchecked. For a
// "Horse" anchored at (300, -50) under HorseActivity it returns TransitionParticle_Horse at (300,
// 50) in the horse's parent, with no delay.
void SpawnParticleControl::OnActivityStart(Status status, Ref<Object> thisgameobject, bool IsFirstAnim) {
  if (!thisgameobject) return;
  Log("===>Spawned OnActivityStart|{}|{}", static_cast<int>(status), thisgameobject->name);
  if (const auto particle = ParticleOfMoment(status, thisgameobject, IsFirstAnim))
    Spawn(particle->parent, particle->name, particle->position, particle->delay, particle->anchors);
}

// The decor.

bool SpawnParticleControl::PlayScaleAnimation(Ref<Object> decor) {
  // False for a missing decor as well as for one without an Animator, so callers may use the decor
  // freely after a true.
  const Ref<Animator> animator = decor ? decor->Get<Animator>() : nullptr;
  if (!animator) return false;
  animator->Play(kScaleAnimation);
  return true;
}

// The object's name is also the clip's name, so renaming a piece of decor in its template changes
// the sound asked for. The decor must not be null.
void SpawnParticleControl::PlayDecorSound(Ref<Object> decor) {
  garden_effects::PlayClip(decor->name, CharacterName::Tovin);
}

void SpawnParticleControl::OnFrontTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  const bool winter = Session::ActiveTheme == Themes::WinterTheme;
  Log("{}", winter ? "Snow falling Tree IF" : "Snow falling Tree ELSE");
  // The pool has one particle of each name, so a tap on a second front tree moves the falling
  // leaves or snow there from the first.
  Spawn(tree, winter ? "Snow falling Tree" : "Tree_Shaking_Leaf_1", {0, 60}, 0);
}

void SpawnParticleControl::BackTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  Spawn(tree, Random::Range(0, 2) == 0 ? "Tree_Shaking_Leaf_3" : "Tree_Shaking_Leaf_2", {0, 60}, 0);
}

void SpawnParticleControl::OnBushesScaleAnimation(Ref<Object> bush) {
  if (!PlayScaleAnimation(bush)) return;
  PlayDecorSound(bush);
  Spawn(bush, "Bushes_Shaking", {0, 22}, 0);
}

void SpawnParticleControl::OnMushRoomButtonClick(Ref<Object> mushroom) {
  if (PlayScaleAnimation(mushroom)) PlayDecorSound(mushroom);
}

void SpawnParticleControl::OnleafButtonClick(Ref<Object> leaf) { PlayScaleAnimation(leaf); }

void SpawnParticleControl::OnThemeTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  // This effect belongs to the scene and plays where it stands, outside the pool. Without it the
  // tree still moves and sounds.
  if (_treeShakeParticleTheme) _treeShakeParticleTheme->Play();
}

void SpawnParticleControl::OnFlowerPotClicked(Ref<Object> pot) {
  if (!InputLock::canInput() || !pot) return;
  InputLock::DisableInputForDelayKeyboard(kFlowerPotLock);
  ClickSound::Play();
  GameUIController::Object_Scale_Animation(pot, 0, 1);
  // The callback runs 0.3 s later, so it holds its own Ref to the animator and does not reach
  // through this component, which may be gone by then.
  const Ref<Animator> butterfly = _butterFlyAnimator;
  GameUIController::Popup_Open_Delay(pot, kButterflyDelay, [butterfly] {
    if (butterfly) butterfly->Play(kButterflyTouch);
  });
}

void SpawnParticleControl::OnHouseShoesButtonClick(Ref<Object> house) {
  Log("on OnHouseShoesButtonClick");
  // Comes before the animator is looked up, so the click sounds even when the house cannot bounce.
  ClickSound::Play();
  if (const Ref<Animator> animator = house ? house->Get<Animator>() : nullptr)
    animator->Play(kBirdHouseBounce);
}

}  // namespace tovin
