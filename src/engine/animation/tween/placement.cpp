// Tweens of where an object is and how it is scaled and turned.
#include <algorithm>

#include "engine/animation/tween/kinds.h"
#include "engine/core/random.h"

namespace tovin::tween {
namespace {

using Channel = Wobble::Channel;
using Swings = std::vector<Wobble::Swing>;

// A tween touches its property only while its target lives, so these may hold plain pointers.
template <class T>
Property FieldOf(const Target& target, T Object::*field, std::optional<Motion> motion = {}) {
  // Nothing follows the pointer until a lambda is called. A timeline whose object is gone stops
  // before `Begin` and `Show`, so a null object here gives a tween that writes nothing.
  Object* object = target.object.Get();
  return {[=] { return Amount(object->*field); }, [=](Amount value) { value.CopyTo(object->*field); },
          motion};
}

// A move in the world's units is never held: the hold measures in the parent's.
Property PositionOf(const Target& target, Space space) {
  if (space == Space::Anchored) return FieldOf(target, &Object::anchoredPosition, Motion::Place);
  Object* object = target.object.Get();
  // Getter and setter have to be of the same space, or the tween would start from one set of
  // coordinates and write to another.
  const auto get = space == Space::World ? &Object::WorldPosition : &Object::LocalPosition;
  const auto set = space == Space::World ? &Object::SetWorldPosition : &Object::SetLocalPosition;
  return {[=] { return Amount((object->*get)()); }, [=](Amount value) { (object->*set)(value.As<Vec2>()); },
          space == Space::Local ? std::optional(Motion::Place) : std::nullopt};
}

Property AxisOf(Property whole, float Vec2::*axis) {
  return {[=] { return Amount(whole.get().As<Vec2>().*axis); },
          [=](Amount value) {
            // The point is read anew at each write, so the other axis keeps whatever it has been
            // given meanwhile, and tweens of x and y can run side by side. Writing 7 to the x of
            // (3, 4) gives (7, 4).
            Vec2 point = whole.get().As<Vec2>();
            value.CopyTo(point.*axis);
            whole.set(point);
          },
          whole.motion};
}

// Launching writes nothing to the target, so the caller can still chain settings before the frame
// loop first advances the glide.
Tween Start(const Target& target, Property property, Amount to, float seconds) {
  return Launch(std::make_shared<Glide>(target, std::move(property), to, seconds));
}

Tween Slide(const Target& target, Space space, float Vec2::*axis, float to, float seconds) {
  return Start(target, AxisOf(PositionOf(target, space), axis), to, seconds);
}

int SwingCount(float seconds, int vibrato) { return std::max(2, static_cast<int>(vibrato * seconds)); }

// Later swings are weaker and slower; the last one comes to rest.
Swings PunchSwings(Vec2 by, int count, float elasticity) {
  Swings swings;
  for (int i = 0; i < count; ++i) {
    // With a count of 4 and an elasticity of 0.5, the offsets are 1, -0.375, 0.5 and 0 times `by`,
    // and the weights 1 to 4 give the swings 0.1, 0.2, 0.3 and 0.4 of the time. Odd swings go to
    // the far side of rest, and an elasticity of 0 keeps them from passing it.
    const float strength = i + 1 == count ? 0 : 1 - static_cast<float>(i) / count;
    swings.push_back({by * (i % 2 ? -Clamp01(elasticity) : 1) * strength, i + 1.f});
  }
  return swings;
}

Swings ShakeSwings(Vec2 strength, int count, float randomness, bool fadeOut) {
  Swings swings;
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i + 1 < count; ++i) {
    // Half a turn takes each swing roughly opposite the one before, and `randomness` is how many
    // degrees it may stray to either side. At 0 the shake goes back and forth along one line.
    angle += 180 + Random::Range(-randomness, randomness);
    // Along a single axis only the side can vary, and it has to alternate for the shake to show.
    const bool oneAxis = strength.x == 0 || strength.y == 0;
    // Multiplying by the strength keeps the idle axis at zero: a strength of (6, 0) gives (6, 0),
    // then (-6, 0). A free angle could point along the idle axis and show nothing.
    const Vec2 direction = oneAxis ? Vec2::All(i % 2 ? -1 : 1) : Direction(angle);
    // Faded over a count of 5, the swings have 1, 0.8, 0.6 and 0.4 of the strength, and the one
    // added below goes to rest. Equal weights give them equal time.
    swings.push_back({direction * strength * (fadeOut ? 1 - static_cast<float>(i) / count : 1), 1});
  }
  swings.push_back({{}, 1});
  return swings;
}

Tween StartWobble(const Target& target, Channel channel, Swings swings, float seconds) {
  // The property must be the one that `channel` stands for, since wobbles on the same channel take
  // their rest value from each other. No motion is named because wobbles are not held.
  Property property = channel == Channel::Rotation ? FieldOf(target, &Object::rotation)
                      : channel == Channel::Scale  ? FieldOf(target, &Object::scale)
                                                   : FieldOf(target, &Object::anchoredPosition);
  return Launch(std::make_shared<Wobble>(target, std::move(property), channel, std::move(swings), seconds));
}

}  // namespace

Tween Move(Target target, Vec2 to, float seconds) {
  return Start(target, PositionOf(target, Space::Anchored), to, seconds);
}
Tween MoveX(Target target, float to, float seconds) {
  return Slide(target, Space::Anchored, &Vec2::x, to, seconds);
}
Tween MoveY(Target target, float to, float seconds) {
  return Slide(target, Space::Anchored, &Vec2::y, to, seconds);
}

Tween MoveLocal(Target target, Vec2 to, float seconds) {
  return Start(target, PositionOf(target, Space::Local), to, seconds);
}
Tween MoveLocalX(Target target, float to, float seconds) {
  return Slide(target, Space::Local, &Vec2::x, to, seconds);
}
Tween MoveLocalY(Target target, float to, float seconds) {
  return Slide(target, Space::Local, &Vec2::y, to, seconds);
}

Tween MoveWorld(Target target, Vec2 to, float seconds) {
  return Start(target, PositionOf(target, Space::World), to, seconds);
}
Tween MoveWorldX(Target target, float to, float seconds) {
  return Slide(target, Space::World, &Vec2::x, to, seconds);
}
Tween MoveWorldY(Target target, float to, float seconds) {
  return Slide(target, Space::World, &Vec2::y, to, seconds);
}

Tween Path(Target target, std::vector<Vec2> points, float seconds, Space space) {
  // The journey reads its start, takes its points and writes its position all in `space`.
  return Launch(std::make_shared<Journey>(target, PositionOf(target, space), std::move(points),
                                          Spline::Corners::Sharp, seconds));
}

Tween CatmullRomPath(Target target, std::vector<Vec2> points, float seconds, Space space) {
  return Launch(std::make_shared<Journey>(target, PositionOf(target, space), std::move(points),
                                          Spline::Corners::CatmullRom, seconds));
}

Tween ScaleX(Target target, float to, float seconds) {
  // Going through `AxisOf` leaves the other axis of the scale to other tweens.
  return Start(target, AxisOf(FieldOf(target, &Object::scale, Motion::Scale), &Vec2::x), to, seconds);
}
Tween ScaleY(Target target, float to, float seconds) {
  return Start(target, AxisOf(FieldOf(target, &Object::scale, Motion::Scale), &Vec2::y), to, seconds);
}
Tween Scale(Target target, Amount to, float seconds) {
  return Start(target, FieldOf(target, &Object::scale, Motion::Scale), to, seconds);
}
Tween Rotate(Target target, float degrees, float seconds) {
  // The angle is taken as a plain number: from 350 to 10 it turns back through 340 degrees, unless
  // `ShortestWay` is chained.
  return Start(target, FieldOf(target, &Object::rotation, Motion::Turn), degrees, seconds);
}
Tween Tilt(Target target, Vec2 degrees, float seconds) {
  return Start(target, FieldOf(target, &Object::tilt, Motion::Turn), degrees, seconds);
}
Tween Size(Target target, Vec2 to, float seconds) {
  return Start(target, FieldOf(target, &Object::sizeDelta, Motion::Place), to, seconds);
}
Tween AnchorMin(Target target, Vec2 to, float seconds) {
  // Without a motion named, a change of anchor is written at each moment, however slow it is.
  return Start(target, FieldOf(target, &Object::anchorMin), to, seconds);
}
Tween AnchorMax(Target target, Vec2 to, float seconds) {
  return Start(target, FieldOf(target, &Object::anchorMax), to, seconds);
}

Tween PunchScale(Target target, Amount by, float seconds, int vibrato, float elasticity) {
  const Swings swings = PunchSwings(by.As<Vec2>(), SwingCount(seconds, vibrato), elasticity);
  // The default ease stays in force and shapes each swing by itself, not the punch as a whole.
  return StartWobble(target, Channel::Scale, swings, seconds);
}

Tween ShakePosition(Target target, Amount strength, float seconds, int vibrato, float randomness,
                    bool fadeOut) {
  const Swings swings = ShakeSwings(strength.As<Vec2>(), SwingCount(seconds, vibrato), randomness, fadeOut);
  // Eased in and out per swing, so the object slows down at both ends of each one.
  return StartWobble(target, Channel::Position, swings, seconds).Ease(Ease::InOutSine);
}

Tween ShakeRotation(Target target, float degrees, float seconds, int vibrato, float randomness,
                    bool fadeOut) {
  // A rotation is one number, carried by the first channel. The zero beside it makes this a shake
  // along one axis, whose sides alternate whatever the random angle is.
  const Swings swings = ShakeSwings({degrees, 0}, SwingCount(seconds, vibrato), randomness, fadeOut);
  return StartWobble(target, Channel::Rotation, swings, seconds).Ease(Ease::InOutSine);
}

}  // namespace tovin::tween
