// Tweens change a value over time. One starts by itself, in the frame in which it is made:
//
//   tween::Scale(card, 1.2f, 0.3f).Ease(Ease::OutBack).Delay(0.1f).Then(this, &Game::OnGrown);
//   tween::MoveWorldX(panel, 12, 1).From().Ease(Ease::OutExpo);  // Slides in from x = 12.
//   tween::Scale(hand, 0.9f, 0.4f).Yoyo();                       // Until it is killed.
//   co_await tween::Fade(popup, 0, 0.2f);
//
// The ease is out-quad unless set. Start values are read when the delay ends. No tween cancels another:
// where two drive one value, the one that started later wins. A tween carries on while its target is
// inactive, and ends without any callback when the target is destroyed (or was none to begin with).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

namespace tween {

class Timeline;

// What a tween acts on: an object or a component, by reference, pointer or Ref.
struct Target {
  Target(Object* target) : object(target) {}
  Target(Component* target) : object(target ? &target->Self() : nullptr), component(target) {}
  Target(Object& target) : Target(&target) {}
  Target(Component& target) : Target(&target) {}
  template <class T>
  Target(const Ref<T>& target) : Target(target.Get()) {}

  Ref<Object> object;
  Ref<Component> component;
};

// A number, point or colour on its way through a tween. One number stands for every channel.
struct Amount {
  Amount(float all = 0) : channels(all, all, all, all) {}
  Amount(Vec2 point) : channels(point.x, point.y, 0, 0) {}
  Amount(float x, float y) : channels(x, y, 0, 0) {}
  Amount(Colour colour) : channels(colour) {}

  void CopyTo(float& number) const { number = channels.r; }
  void CopyTo(Vec2& point) const { point = {channels.r, channels.g}; }
  void CopyTo(Colour& colour) const { colour = channels; }
  template <class T>
  T As() const {
    T value;
    CopyTo(value);
    return value;
  }

  Colour channels;
};

// Something to call later, which is dropped if its owner has been destroyed by then:
//   (this, &Game::Done)   (this, &Game::Land, card)   (this, [this] { ... })   (card, [card] { ... })
// A method that is a routine is started. Only a function that captures nothing may do without an owner.
class Callback {
 public:
  Callback(void (*function)()) : owner_(ThisRun()->GetLife()), call_(function) {}
  template <class Owner, class Function, class... Args>
  Callback(const Owner& owner, Function function, Args... args) {
    const auto weak = Weak(owner);
    owner_ = weak.GetLife();
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      static_assert(std::is_void_v<decltype(function(args...))>, "a callback returns nothing");
      call_ = [=]() mutable { function(args...); };
    } else if constexpr (std::same_as<decltype((*weak.*function)(args...)), Routine>) {
      call_ = [=] { weak->Start(function, args...); };
    } else {
      call_ = [=] { (*weak.*function)(args...); };
    }
  }

  void operator()() const;

 private:
  template <class T>
  static Ref<T> Weak(T* owner) {
    return owner;
  }
  template <class T>
  static Ref<T> Weak(const Ref<T>& owner) {
    return owner;
  }

  Life owner_;
  std::function<void()> call_;
};

}  // namespace tween

// A handle to a tween or a sequence. Dropping it changes nothing; once the tween is over, or if there
// never was one, its methods do nothing.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo, Incremental };

  Tween() = default;
  explicit Tween(std::weak_ptr<tween::Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween Ease(tovin::Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Ease(const Curve& curve) const;
  // Waited once, not for each loop.
  Tween Delay(float seconds) const;
  // Jumps at once to the value that was given, and goes from there to where the target was.
  Tween From() const;
  // Jumps at once to `start`, and goes from there to the value that was given.
  Tween From(tween::Amount start) const;
  // The value that was given is a change, not a destination.
  Tween Relative() const;
  // `passes` counts each way: Yoyo(2) goes there and back.
  Tween Loops(int passes = kForever, Loop kind = Loop::Restart) const;
  Tween Yoyo(int passes = kForever) const { return Loops(passes, Loop::Yoyo); }
  // Whole numbers only.
  Tween Snap() const;
  // For Rotate: never more than half a turn.
  Tween ShortestWay() const;
  // For paths: turns the object so that its x axis, plus `degrees`, points the way it is going.
  Tween FaceForward(float degrees = 0) const;
  // For paths: how many steps each segment is measured in, which keeps the pace even to within them.
  Tween Resolution(int stepsPerSegment) const;
  Tween Id(std::string_view id) const;
  // 0 freezes it. May be changed at any time.
  Tween TimeScale(float scale) const;

  // Each takes the arguments of a tween::Callback: Then(this, &Game::Done). OnStart comes when the delay
  // ends, OnUpdate each time it moves, and Then after the last one; a killed tween calls nothing.
  template <class... Args>
  Tween OnStart(const Args&... args) const {
    return Listen(Moment::Start, tween::Callback(args...));
  }
  template <class... Args>
  Tween OnUpdate(const Args&... args) const {
    return Listen(Moment::Update, tween::Callback(args...));
  }
  template <class... Args>
  Tween Then(const Args&... args) const {
    return Listen(Moment::End, tween::Callback(args...));
  }

  // For sequences, which take over the tweens they are given; set those up first. Append starts one after
  // all before it, Join together with the last one appended.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendWait(float seconds) const;
  template <class... Args>
  Tween AppendCall(const Args&... args) const {
    return AppendCallback(tween::Callback(args...));
  }

  void Pause() const;
  void Play() const;
  // Stops where it is.
  void Kill() const;
  // Jumps to the end and calls back. An endless tween ends with its current pass.
  void Complete() const;
  // Not yet completed or killed.
  bool IsAlive() const;
  bool IsPlaying() const;
  // Waits until it is over, even if by being killed.
  Wait operator co_await() const;

 private:
  friend class tween::Timeline;
  enum class Moment { Start, Update, End };

  Tween Listen(Moment moment, tween::Callback callback) const;
  Tween AppendCallback(tween::Callback callback) const;
  template <class Kind, class Edit>
  Tween Change(Edit edit) const;

  std::weak_ptr<tween::Timeline> timeline_;
};

namespace tween {

// The anchored position, in canvas units.
Tween Move(Target target, Vec2 to, float seconds);
Tween MoveX(Target target, float to, float seconds);
Tween MoveY(Target target, float to, float seconds);
Tween MoveLocal(Target target, Vec2 to, float seconds);
Tween MoveLocalX(Target target, float to, float seconds);
Tween MoveLocalY(Target target, float to, float seconds);
Tween MoveWorld(Target target, Vec2 to, float seconds);
Tween MoveWorldX(Target target, float to, float seconds);
Tween MoveWorldY(Target target, float to, float seconds);

// From where the target is through each point, at an even pace before the ease.
enum class Space { Anchored, Local, World };
Tween Path(Target target, std::vector<Vec2> points, float seconds, Space space = Space::Anchored);
// Each point steers the curve towards the next, as a Catmull-Rom spline does.
Tween CatmullRomPath(Target target, std::vector<Vec2> points, float seconds, Space space = Space::Anchored);

// `to` is one number or {x, y}.
Tween Scale(Target target, Amount to, float seconds);
Tween ScaleX(Target target, float to, float seconds);
Tween ScaleY(Target target, float to, float seconds);
Tween Rotate(Target target, float degrees, float seconds);
// {0, 180} turns a card over.
Tween Tilt(Target target, Vec2 degrees, float seconds);
// Object::sizeDelta.
Tween Size(Target target, Vec2 to, float seconds);
Tween AnchorMin(Target target, Vec2 to, float seconds);
Tween AnchorMax(Target target, Vec2 to, float seconds);

// Given a Graphic or a FadeGroup, fades that. Given an object, fades its FadeGroup, else its Graphic, else
// a FadeGroup that it adds.
Tween Fade(Target target, float alpha, float seconds);
// The colour of the target's Graphic.
Tween Tint(Target target, Colour to, float seconds);
// The fillAmount of the target's Image.
Tween Fill(Target target, float to, float seconds);
Tween Volume(Target source, float to, float seconds);

// Out by `by` and back in fading swings, `vibrato` of them a second. `elasticity`, 0 to 1, is how far it
// swings the other way. However punches and shakes overlap, the target ends as it was before the first.
Tween PunchScale(Target target, Amount by, float seconds, int vibrato = 10, float elasticity = 1);
// `strength` is one number or {x, y}. Each jolt goes opposite to the last, give or take `randomness` degrees.
Tween ShakePosition(Target target, Amount strength, float seconds, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Target target, float degrees, float seconds, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Any value, through a getter and a setter, which are not called once the target is gone.
Tween Drive(Target target, std::function<Amount()> get, std::function<void(Amount)> set, Amount to,
            float seconds);

// tween::Value(this, 0.f, 1.f, 2, [this](float shown) { ... }), for a float, Vec2 or Colour.
template <class T, class Setter>
Tween Value(Target target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  using Carried = std::conditional_t<std::is_arithmetic_v<T>, float, T>;
  return Drive(
      target, [from] { return Amount(from); }, [set](Amount value) { set(value.As<Carried>()); }, to,
      seconds);
}

// A float, Vec2 or Colour field of a component: tween::Field(outline, &Outline::distance, {6, 6}, 0.3f).
template <class C, class T>
Tween Field(std::type_identity_t<Ref<C>> owner, T C::*field, std::type_identity_t<T> to, float seconds) {
  return Drive(
      owner, [=] { return Amount(*owner.*field); }, [=](Amount value) { value.CopyTo(*owner.*field); }, to,
      seconds);
}

// Changes nothing: a delayed call that can be paused and killed. tween::Timer(this, 2).Then(this,
// &Game::Hint)
Tween Timer(Target target, float seconds);
// Empty and linear at first. It ends with `target`; a step whose own target has gone is skipped.
//   tween::Sequence(bee).Append(tween::MoveY(bee, 80, 1)).Join(tween::Fade(bee, 1, 1)).AppendWait(2).Loops();
Tween Sequence(Target target);

// Every tween on the target's object or on any of its components, steps of sequences included.
void Kill(Target target);
void Complete(Target target);
void Pause(Target target);
void Play(Target target);
bool IsTweening(Target target);
// Every tween with that Id.
void Kill(std::string_view id);
void Pause(std::string_view id);
void Play(std::string_view id);

// For the frame loop.
void Advance(float seconds);

}  // namespace tween
}  // namespace tovin
