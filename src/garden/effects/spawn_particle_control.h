#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "garden/core/garden_types.h"
#include "garden/effects/balloon_cycle.h"
#include "garden/effects/particle_pool.h"
#include "garden/effects/piano_key_light.h"

namespace tovin {

class Animator;
class Particles;

// The garden's effects as its template sets them up: the decor's reactions to a tap, and for the toys the
// particles of the moments of their routines, the piano's key light and the balloons of the balloon stand.
class SpawnParticleControl : public Component {
 public:
  static inline Ref<SpawnParticleControl> Instance;
  static constexpr Vec2 kMiddle = {0.5f, 0.5f};

  // Set in the template: the balloon stand's parts (BalloonCycle::Parts), the piano's light and its place on
  // each key, and the decor's own effects.
  Ref<Object> _FirstPopBalloon;
  std::vector<Ref<Object>> Balloons;
  Ref<Object> BalloonStand;
  Ref<Object> BalloonStandParent;
  float balloonSDelay = 0.5f;
  Ref<Object> PianoParticle;
  std::vector<Vec2> PianoParticlePosition;
  Ref<Particles> _treeShakeParticleTheme;
  Ref<Animator> _butterFlyAnimator;

  SpawnParticleControl();
  static void Describe(Schema& schema);

  ParticlePool& Pool() { return pool_; }
  const ParticlePool& Pool() const { return pool_; }
  PianoKeyLight& PianoLight() { return pianoLight_; }
  BalloonCycle& BalloonRide() { return balloonRide_; }
  const BalloonCycle& BalloonRide() const { return balloonRide_; }

  // The particle of a moment of a toy's routine; a status or object it does not know spawns nothing.
  void OnActivityStart(Status status, Ref<Object> thisgameobject, bool IsFirstAnim);
  // After `Delay`, the pooled particle of that name under the parent (ParticlePool::Place).
  Routine SpawnParticlesFromPool(Ref<Object> ParentgameObject, std::string particleSpawnName,
                                 Vec2 Particleposition, float Delay, Vec2 anchors = kMiddle);

  // Wired to the decor's buttons, with the tapped object.
  void OnFrontTreeAnimation(Ref<Object> tree);
  void BackTreeAnimation(Ref<Object> tree);
  void OnBushesScaleAnimation(Ref<Object> bush);
  void OnMushRoomButtonClick(Ref<Object> mushroom);
  void OnleafButtonClick(Ref<Object> leaf);
  void OnThemeTreeAnimation(Ref<Object> tree);
  void OnFlowerPotClicked(Ref<Object> pot);
  void OnHouseShoesButtonClick(Ref<Object> house);
  // Wired to the balloons' buttons.
  void OnBalloonButtonClicked(Ref<Object> balloon) { balloonRide_.OnTapped(std::move(balloon)); }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  // The garden's decor and toys come from templates of their own: this finds them by name, nearest first.
  Ref<Object> FindNear(std::string_view path) const;
  void Spawn(Ref<Object> parent, const std::string& name, Vec2 position, float delay, Vec2 anchors = kMiddle);
  // Plays "ScaleAnimation" on the decor's animator; false when it has none.
  bool PlayScaleAnimation(Ref<Object> decor);
  void PlayDecorSound(Ref<Object> decor);

  ParticlePool pool_;
  PianoKeyLight pianoLight_{PianoParticle, PianoParticlePosition};
  BalloonCycle balloonRide_{*this,
                            {_FirstPopBalloon, Balloons, BalloonStand, BalloonStandParent, balloonSDelay}};
};

}  // namespace tovin
