#pragma once

#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "garden/core/garden_types.h"

namespace tovin {

class Animator;
class Particles;

// The garden's effects: the decor's tap reactions, the balloon stand's balloons, the particles that the toys
// ask for at moments of their routines, and the pool those particles come from. Particles are built-in
// templates loaded by name once and then moved and restarted wherever they are asked for again.
class SpawnParticleControl : public Component {
 public:
  static inline Ref<SpawnParticleControl> Instance;

  // The balloon stand. `Balloons` are the tappable balloons; `_FirstPopBalloon`, not among them, pops by
  // itself when a ride starts. Each balloon has an Image, a Button and a child "RelaseImage"; its parent is
  // its rope.
  std::vector<Ref<Object>> _BalloonParticles;
  Ref<Object> _FirstPopBalloon;
  std::vector<Ref<Object>> Balloons;
  std::vector<Ref<Object>> DummyBalloons;  // Still up in this cycle.
  std::vector<Ref<Object>> Ropes;          // Emptied in this cycle.
  std::vector<Ref<Object>> SetReleaseImages;
  Ref<Object> BalloonStand;        // Has a box collider; the riding character is its child.
  Ref<Object> BalloonStandParent;  // The whole set of ropes and balloons.
  float BalloonPopIdleTime = 0;
  float LastBalloonPopTime = 0;
  bool isAlreadySpawning = false;
  bool ISAlreadyPopping = true;  // So that nothing pops before the first ride.
  int Randint = 1;
  Ref<Object> _ParticleDummy;
  int Count = 0;
  // Ropes emptied in this cycle; the balloon ride keeps waiting while fewer than six are.
  int RopeCount = 0;
  bool balloonCompleteAnimation = false;
  float balloonSDelay = 0.5f;

  // The piano's key light, in a colour not used since the bag was last refilled.
  std::vector<Colour> DummyColorCode;
  std::vector<Colour> ColorCode;
  Ref<Object> PianoParticle;
  Ref<Object> TempPianoParticle;
  std::vector<Vec2> PianoParticlePosition;

  std::vector<Ref<Object>> pooledObjects;
  std::vector<std::string> pooledObjectNames;
  Ref<Object> _SpawnedParticle;
  Ref<Object> RadioParticle;
  Ref<Particles> _treeShakeParticleTheme;
  Ref<Animator> _butterFlyAnimator;
  std::string _butterFlyTouchAnimName = "ButterFly_Touch";
  std::string _houseScaleAnimName = "BirdHouse";

  SpawnParticleControl();
  static void Describe(Schema& schema);

  // The particle of a moment of a toy's routine; a status or object it does not know spawns nothing.
  void OnActivityStart(Status status, Ref<Object> thisgameobject, bool IsFirstAnim);
  // Hides the radio and the particle spawned last.
  void OnActivityEnd();
  void SetInActiveParticle(const std::string& particleName);
  void ReturnToPool(Ref<Object> thisgameobject);
  // After `Delay`, the pooled particle of that name under the parent at `Particleposition` (restarted), or a
  // new one from the built-in template of that name. The position counts from `anchors` in the parent: its
  // middle, unless the particle stands among the parent's children where one of them does.
  Routine SpawnParticlesFromPool(Ref<Object> ParentgameObject, std::string particleSpawnName,
                                 Vec2 Particleposition, float Delay, Vec2 anchors = kMiddle);
  static constexpr Vec2 kMiddle = {0.5f, 0.5f};

  // `jumpCount` is the piano key, 1 to 7.
  void SpawnPianoParticle(Ref<Object> Spawn, int jumpCount, bool iSLeft);
  void ReleasePianoParticle();

  // A ride on the balloon stand begins.
  void FirstBalloonPopupAnimation();
  // The rider was picked up: pop what is left at once.
  void PopBalloonsInBetween();
  // Grows the set back 10 s after the ride; only the first request of a cycle counts.
  Routine SpawnBalloonsAgain();

  // Raised by the balloon ride while it waits: pops what is left once no balloon has popped for 10 s.
  void PopAllTheBalloons();

  // Wired to the decor's buttons, with the tapped object.
  void OnFrontTreeAnimation(Ref<Object> tree);
  void BackTreeAnimation(Ref<Object> tree);
  void OnBushesScaleAnimation(Ref<Object> bush);
  void OnMushRoomButtonClick(Ref<Object> mushroom);
  void OnleafButtonClick(Ref<Object> leaf);
  void OnThemeTreeAnimation(Ref<Object> tree);
  void OnFlowerPotClicked(Ref<Object> pot);
  void OnHouseShoesButtonClick(Ref<Object> house);
  void OnBalloonButtonClicked(Ref<Object> balloon);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  // The garden's decor and toys come from templates of their own: this finds them by name, nearest first.
  Ref<Object> FindNear(std::string_view path) const;

  void Spawn(Ref<Object> parent, const std::string& name, Vec2 position, float delay, Vec2 anchors = kMiddle);
  // Beside the object whose moment it is, under its parent and counted as the object itself is placed there.
  void SpawnBeside(const Ref<Object>& object, const std::string& name, Vec2 position, float delay);
  // Plays "ScaleAnimation" on the decor's animator; false when it has none.
  bool PlayScaleAnimation(Ref<Object> decor);
  void PlayDecorSound(Ref<Object> decor);

  void PopFirstBalloon();
  void SetBalloonsAndRaycasting();
  Routine PopBalloons(Ref<Object> balloon, float delay);
  Routine CheckParent(Ref<Object> rope);
  void StartAutoPopping();
  Routine AutopopUpballoonWithDelay();
  void EndRide();
  bool IsPopped(const Ref<Object>& balloon) const;
};

}  // namespace tovin
