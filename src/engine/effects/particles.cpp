/*
 * Simulates and draws a system of small pictures. Activation or Play sets time_, which starts a
 * round; each late frame then emits what the round owes, moves what is in flight and drops what
 * has outlived its lifetime. Play, Pause, Clear and Tint reach the children's systems too, but
 * each system emits and moves its own particles. These are stored in the space that SpaceToWorld
 * maps to the world, so spawning, gravity and drawing must agree on that matrix.
 */
#include "engine/effects/particles.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr size_t kMostParticles = 2000;
constexpr float kCanvasUnit = Camera::kWorldHeight / kReferenceSize.y;
// Midway, by ratio, between the scale of a canvas and that of the world.
constexpr float kSmallestWorldScale = 0.125f;
constexpr float kSwaysPerSecond = 0.7f;
// Paper is never quite edge-on.
constexpr float kThinnestFlutter = 0.15f;

// Apart from the game's stream, so that effects never change what happens in a run.
RandomStream& seeds = PerRun<RandomStream>();

// A smooth wave from -1 to 1 with a period of 1, several times cheaper than a sine.
float Wave(float turns) {
  // The cast cuts towards zero, so turns must not be negative; ages, phases and a positive flutter
  // keep to that. A quarter turn gives x = -0.5 and a wave of -1, three quarters give 1.
  const float x = 2 * (turns - static_cast<int>(turns)) - 1;
  return 4 * x * (1 - std::abs(x));
}

}  // namespace

TOVIN_COMPONENT(Particles);
void Particles::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("delay", &Particles::delay)
      .Field("burst", &Particles::burst)
      .Field("rate", &Particles::rate)
      .Field("duration", &Particles::duration)
      .Field("loop", &Particles::loop)
      .Field("emitting", &Particles::emitting)
      .Field("playOnActivate", &Particles::playOnActivate)
      .Field("destroyWhenDone", &Particles::destroyWhenDone)
      .Field("offset", &Particles::offset)
      .Field("area", &Particles::area)
      .Field("radius", &Particles::radius)
      .Field("direction", &Particles::direction)
      .Field("spread", &Particles::spread)
      .Field("even", &Particles::even)
      .Field("lifetime", &Particles::lifetime)
      .Field("speed", &Particles::speed)
      .Field("gravity", &Particles::gravity)
      .Field("drag", &Particles::drag)
      .Field("sway", &Particles::sway)
      .Field("angle", &Particles::angle)
      .Field("spin", &Particles::spin)
      .Field("flutter", &Particles::flutter)
      .Field("pictures", &Particles::pictures)
      .Field("colours", &Particles::colours)
      .Field("tintable", &Particles::tintable)
      .Field("size", &Particles::size)
      .Field("sizeOverLife", &Particles::sizeOverLife)
      .Field("alphaOverLife", &Particles::alphaOverLife)
      .Choice("space", &Particles::space, {"local", "world"})
      .Handler("Play", &Particles::Play);
}

void Particles::Play() {
  for (const Ref<Particles>& layer : Layers()) {
    // Resumes only a layer that was paused after it had played; any other starts over. Restart
    // leaves particles in flight alone, so a second Play adds to them.
    if (!std::exchange(layer->paused_, false) || !layer->played_) layer->Restart();
  }
}

void Particles::Pause() {
  for (const Ref<Particles>& layer : Layers()) layer->paused_ = true;
}

void Particles::Clear() {
  for (const Ref<Particles>& layer : Layers()) layer->OnDeactivate();
}

void Particles::Tint(Colour start) {
  for (const Ref<Particles>& layer : Layers()) {
    if (layer->tintable) layer->colours = {start};
  }
}

bool Particles::IsPlaying() const {
  return std::ranges::any_of(Layers(), [](const Ref<Particles>& layer) {
    return layer->IsActive() && (layer->time_ || layer->Count() > 0);
  });
}

float Particles::TotalSeconds() const {
  float total = 0;
  for (const Ref<Particles>& layer : Layers())
    total = std::max(total, layer->delay + layer->duration + layer->lifetime.y);
  return total;
}

void Particles::OnActivate() {
  // A layer waits with the system above it.
  const Object* parent = Self().ParentPointer();
  const Particles* above = parent ? parent->Pointer<Particles>() : nullptr;
  // Under a parent that waits, a child stays idle until the parent's Play reaches it. Only the
  // direct parent is asked.
  if (playOnActivate && (!above || above->playOnActivate)) Restart();
}

void Particles::OnDeactivate() {
  particles_.clear();
  time_.reset();
  played_ = paused_ = false;
}

void Particles::Restart() {
  random_ = RandomStream(seeds.Next());
  // A delay of 0.5 starts at -0.5, and Emit holds the burst back until the time is positive.
  time_ = -delay;
  owed_ = 0;
  burstDue_ = played_ = true;
}

// Late, so that particles leave from where this frame's routines and tweens have put the object.
void Particles::OnLateFrame() {
  if (paused_) return;
  if (time_) Emit(Clock::kStep);
  Move(Clock::kStep);
  // Without played_, a system still waiting for Play would count as over. IsPlaying is asked last
  // because it walks the children, whose layers may outlast this one.
  if (destroyWhenDone && played_ && !time_ && particles_.empty() && !IsPlaying()) Self().Destroy();
}

void Particles::Emit(float seconds) {
  const float before = *time_;
  *time_ += seconds;
  if (*time_ <= 0) return;
  const int bursting = std::exchange(burstDue_, false) ? burst : 0;
  // Counts neither the delay nor, without a loop, time past the duration. At a rate of 20 and
  // steps of 0.02 seconds, each step earns 0.4, so the third brings owed_ to 1.2, releases one
  // particle and keeps 0.2. This is spent even with emitting off, so switching it on releases no
  // backlog.
  owed_ += rate * ((loop ? *time_ : std::min(*time_, duration)) - std::max(before, 0.f));
  const int flowing = static_cast<int>(owed_);
  owed_ -= flowing;

  if (emitting && bursting + flowing > 0) {
    const Matrix toSpace = space == Space::World ? SpaceToWorld().Inverse() * EmitterToWorld() : Matrix();
    const float jitter = random_.Value();
    // An even burst shares one jitter: at 0.5, four particles get 0.125, 0.375, 0.625 and 0.875,
    // which is 90 degrees apart over a full circle.
    for (int i = 0; i < bursting; ++i) Spawn(even ? (i + jitter) / bursting : random_.Value(), toSpace);
    for (int i = 0; i < flowing; ++i) Spawn(random_.Value(), toSpace);
  }

  if (*time_ < duration) return;
  burstDue_ = loop && duration > 0;
  // This step's flow has already counted the surplus, so the next round starts with it: with a
  // duration of 1, 1.01 becomes 0.01. A loop without a duration flows on but bursts once.
  time_ = loop ? std::optional(duration > 0 ? *time_ - duration : 0) : std::nullopt;
}

void Particles::Spawn(float shareOfSpread, const Matrix& toSpace) {
  if (particles_.size() >= kMostParticles) return;
  const auto index = [this](size_t count) {
    return static_cast<size_t>(random_.Range(0, static_cast<int>(count)));
  };
  const Vec2 heading = Direction(direction + spread * (shareOfSpread - 0.5f));
  const Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  // A full circle opens outwards; a jet starts anywhere in its mouth.
  const Vec2 outwards = spread >= 360 ? heading : Direction(Pick({0, 360}));
  // The root spreads the starts evenly over the disc, since half the radius holds only a quarter
  // of the area.
  const Vec2 start = offset + area * inBox + outwards * radius * std::sqrt(random_.Value());
  // Converted once, on leaving, so in world space a particle keeps the scale its emitter had then.
  // The lifetime is at least one step because Move divides by it.
  particles_.push_back({.position = toSpace.Point(start),
                        .velocity = toSpace.Vector(heading * Pick(speed)),
                        .colour = colours.empty() ? Colour() : colours[index(colours.size())],
                        .age = 0,
                        .lifetime = std::max(Pick(lifetime), Clock::kStep),
                        .size = Pick(size) * toSpace.yAxis.Length(),
                        .angle = Pick(angle),
                        .spin = Pick(spin),
                        .phase = random_.Value(),
                        .picture = index(pictures.size())});
}

void Particles::Move(float seconds) {
  if (particles_.empty()) return;
  const float kept = std::exp(-drag * seconds);
  // Down stays down however the object is turned.
  const Vec2 fall =
      gravity == 0 ? Vec2() : SpaceToWorld().Inverse().Vector({0, -1}).Normalised() * gravity * seconds;
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds / particle.lifetime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
}

// The scale, not the place in the tree, tells which units the object lives in, because reparenting carries
// a scale from one to the other.
Matrix Particles::EmitterToWorld() const {
  const Matrix toWorld = Self().WorldMatrix();
  const bool inWorldUnits = toWorld.yAxis.Length() > kSmallestWorldScale;
  // Above the limit, lengths are first scaled from canvas to world units; otherwise the object's
  // own matrix is taken to do that already.
  return inWorldUnits ? toWorld * Matrix::Of({}, 0, Vec2::All(kCanvasUnit)) : toWorld;
}

Matrix Particles::SpaceToWorld() const {
  return space == Space::World ? Matrix::Of({}, 0, Vec2::All(kCanvasUnit)) : EmitterToWorld();
}

Matrix Particles::Placement(const Particle& particle, float pictureWidth) const {
  // Each has its own pace as well as its own phase.
  const float beat = particle.age * particle.lifetime * (0.7f + 0.6f * particle.phase);
  // Makes the picture as wide as the particle's size: 40 units over a width of 80 give 0.5. Draw
  // skips pictures without width, which would divide by zero.
  Vec2 scale = Vec2::All(particle.size * sizeOverLife.At(particle.age) / pictureWidth);
  if (flutter > 0) {
    const float facing = Wave(beat * flutter + particle.phase * 7);
    // A negative sign mirrors the picture, and the floor keeps it visible: -0.05 becomes -0.15.
    scale.y *= std::copysign(std::max(std::abs(facing), kThinnestFlutter), facing);
  }
  // The swing grows from nothing over the first half beat, so a particle does not jump aside at
  // birth. It is added only here and never feeds back into Move.
  const float swing = sway * Clamp01(2 * beat) * Wave(beat * kSwaysPerSecond + particle.phase * 13);
  return Matrix::Of(particle.position + Vec2(swing, 0), particle.angle, scale);
}

void Particles::Draw(Painter& painter) {
  if (particles_.empty()) return;
  painter.SetTransform(SpaceToWorld());
  // Picture by picture, so that each is one batch.
  for (size_t picture = 0; picture < pictures.size(); ++picture) {
    const float width = pictures[picture].Size().x;
    if (width <= 0) continue;
    for (const Particle& particle : particles_) {
      if (particle.picture != picture) continue;
      Colour shade = colour * particle.colour;
      shade.a *= alphaOverLife.At(particle.age);
      painter.Draw(pictures[picture], Placement(particle, width), shade);
    }
  }
}

}  // namespace tovin
