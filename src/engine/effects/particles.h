#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace tovin {

// Throws out small pictures. The kit has Effects/Confetti, Stars, Pop and Dust, which remove themselves, and
// Effects/Sparkle and ConfettiRain, which go on:
//   Instantiate("Effects/Pop", parent)->Get<Particles>()->Tint(palette::kCoral);
//
// Lengths are canvas units and follow the object's scale, under a canvas and at the top of the scene alike.
// The methods also act on the systems of the object's children, so one effect can have several layers.
class Particles : public Graphic {
 public:
  // Each particle picks a value from x to y. In a template: "200,400", or one number.
  using Range = Vec2;
  // Whether particles in flight move with the object. In templates: "local", "world".
  enum class Space { Local, World };

  // When: after `delay`, `burst` at once, then `rate` a second for `duration`. A loop repeats both.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool loop = false;
  // Off: nothing new appears, and what is in flight finishes.
  bool emitting = true;
  bool playOnActivate = true;
  // Destroys the object once this and its children's systems are over.
  bool destroyWhenDone = false;

  // Where: within `radius` of a point in a box of `area` around `offset`.
  Vec2 offset;
  Vec2 area;
  float radius = 0;
  Space space = Space::Local;
  // Which way: `spread` degrees centred on `direction`, shared out evenly over a burst if `even`.
  float direction = 90;
  float spread = 360;
  bool even = false;

  Range lifetime{1, 1};
  Range speed;
  float gravity = 0;  // Downwards, in units a second squared.
  float drag = 0;     // How quickly speed is lost; a particle coasts speed / drag units.
  float sway = 0;     // How far it swings from side to side.
  Range angle;
  Range spin;         // Degrees a second.
  float flutter = 0;  // Turns a second about its own axis, like falling paper.

  // Each particle picks a picture and a colour; `colour` multiplies them all.
  std::vector<Sprite> pictures;
  std::vector<Colour> colours;
  // Off: Tint leaves this layer alone.
  bool tintable = true;
  Range size{20, 20};  // The picture's width.
  Curve sizeOverLife = Curve::Constant(1);
  Curve alphaOverLife = Curve::Constant(1);

  // Handler: Play.
  static void Describe(Schema& schema);

  // Starts emitting from the beginning, or carries on after Pause.
  void Play();
  void Pause();
  // Stops, and removes what is in flight.
  void Clear();
  // The colour of particles from now on. Nothing is emitted before the end of the frame of Play.
  void Tint(Colour start);
  // Emitting, or with particles still in flight.
  bool IsPlaying() const;
  // Seconds from Play until the last particle is gone; for a loop, those of its first round.
  float TotalSeconds() const;
  // In flight, of this system alone.
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter) override;
  bool Covers(Vec2) const override { return false; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Colour colour;
    float age;  // From 0 to 1.
    float lifetime;
    float size;
    float angle;
    float spin;
    float phase;  // From 0 to 1; sets it apart in sway and flutter.
    size_t picture;
  };

  void OnLateFrame() override;
  std::vector<Ref<Particles>> Layers() const { return Self().GetAllInChildren<Particles>(); }
  void Restart();
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(float shareOfSpread, const Matrix& toSpace);
  float Pick(Range range) { return random_.Range(range.x, range.y); }
  Matrix EmitterToWorld() const;
  Matrix SpaceToWorld() const;
  Matrix Placement(const Particle& particle, float pictureWidth) const;

  std::vector<Particle> particles_;
  RandomStream random_;
  std::optional<float> time_;  // Within the current round, while emitting; negative during the delay.
  float owed_ = 0;             // The part of a particle that the rate has earned so far.
  bool burstDue_ = false;
  bool played_ = false;
  bool paused_ = false;
};

}  // namespace tovin
