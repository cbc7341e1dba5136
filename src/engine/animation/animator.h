// The frame animator plays keyed clips on an object and its children, and moves between them by rules.
//
//   <Animator controller="bob"/>      A file of the kind `animations`, whose root is <animator>. Shared ones:
//                                     bob, pulse, sway, spin, wiggle, drift.
//   <Animator>                        Or the same content inline. The first state is where it starts.
//     <state name="Shut"><go to="Open" on="Tap" when="!locked"/></state>
//     <state name="Open">
//       <keys path="Lid" rotation="0:0  0.4:70:out-back" moveBy="0:0,0  0.4:0,20"/>
//       <keys path="Toy, Glow" active="0:false  0.2:true"/>
//       <event at="0.2" call="OnOpened" text="ball"/>
//       <go to="Shut"/>
//     </state>
//   </Animator>
//
// <keys>   Keys are `seconds:value`, or `seconds:value:ease` for the way into that key; a lone value is held.
//          `ease` is the default (in-out-sine); `path` lists children (the object itself if left out).
//          Absolute: position, x, y, scale, rotation, tilt, size, colour, alpha, fill, active, sprite.
//          From the rest pose, which is wherever others last put it: moveBy, scaleBy, rotateBy, tiltBy,
//          alphaBy.
// <state>  `loop`; `length` if longer than its keys; `stagger` to begin anywhere, so that copies differ;
//          `blend`, the seconds it takes to arrive from the previous pose (0.1). What it does not key returns
//          to rest, unless it says keep="true". Once it has ended it leaves its objects to others.
// <event>  Calls the described handler on the object or above it, with the text if there is one.
// <go>     `on` a trigger, `when` all of "flag, !flag, count=2, count!=0" hold, and with neither (or with
//          atEnd="true") at the end of the clip. Outside any state it applies to them all.
// A name that no <go> uses is a fault when code sets it; <unused triggers="a" parameters="b"/> allows it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template_plan.h"

namespace tovin {

struct FieldContext;
template <class T>
struct FieldCodec;

namespace animator {
struct Controller;
struct State;
struct Transition;
class Pose;
}  // namespace animator

// A shared handle to the states and rules of an animation file; also a template field type.
class AnimatorController {
 public:
  AnimatorController() = default;
  // A missing or malformed file is a fault and gives an empty handle.
  static AnimatorController Load(std::string_view name);
  static AnimatorController Load(const Library& library, std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }

 private:
  friend class Animator;
  friend struct FieldCodec<AnimatorController>;

  std::shared_ptr<const animator::Controller> data_;
};

template <>
struct FieldCodec<AnimatorController> {
  static AnimatorController Parse(std::string_view text, const FieldContext& context);
};

// Disabling it frees its objects for tweens and enabling it carries on. Hiding its object starts it afresh.
class Animator : public Component, public ReadsElements {
 public:
  // 0 freezes the clip.
  float speed = 1;
  Event<const std::string&> stateEntered;

  // Handlers: Play(state), SetTrigger(name).
  static void Describe(Schema& schema);

  // object.Add<Animator>().SetController(AnimatorController::Load("pulse"));
  void SetController(AnimatorController controller);

  // From its start, even if it is already playing.
  void Play(const std::string& state) { PlayFrom(state, 0); }
  void PlayFrom(const std::string& state, float share);
  // A trigger stays set until a rule has used it.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { SetInt(name, value); }
  void SetInt(const std::string& name, int value);
  int GetInt(const std::string& name) const;
  // Back to the rest pose and the first state, with every parameter cleared.
  void Rebind();

  // The least and the most that the state scales what it keys by, from rest, along the larger axis, frame
  // by frame: the sizes that a picture shown through it passes through. (1, 1) for a state that keys no
  // scale or is unknown.
  std::pair<float, float> ScaleReach(std::string_view state) const;
  std::string StateName() const;
  // co_await animator->Finished(): until the current state has played through, or was left or stopped.
  Wait Finished();

 protected:
  void OnDeactivate() override;

 private:
  void OnAnimate() override;
  void OnLateFrame() override;
  void ReadElements(const TemplateElement& element, const FieldContext& context) override;

  void Advance(float seconds);
  void Enter(const animator::State& state, float time);
  void FollowRules();
  bool Allows(const animator::Transition& rule) const;
  bool CallEventsUntil(float time);
  void Forget();
  // Null, and a fault, for an unknown name.
  int* Parameter(const std::string& name, bool trigger) const;
  void ReportUnknown(const char* what, const std::string& name) const;

  AnimatorController controller_;
  std::shared_ptr<animator::Pose> pose_;
  mutable std::vector<int> triggers_;
  mutable std::vector<int> parameters_;
  const animator::State* state_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int entries_ = 0;  // Changes with the state, which tells a caller that a callback has changed it.
  bool finished_ = false;
  bool justEnded_ = false;  // Stays true for a clip that does not loop.
  bool shown_ = false;
};

}  // namespace tovin
