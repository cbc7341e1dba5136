/*
 * Plays the states of a controller on an object, step by step. Advance enters the first state if
 * there is none, follows the rules, moves the time, shows the pose and calls the events that were
 * reached. Controllers are shared and constant, while the time, triggers and parameters belong to
 * each animator. Handlers and listeners may change the state or the controller in the middle of a
 * step, so entries_ is compared before and after such calls.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator/pose.h"
#include "engine/assets/library.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/stir.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using animator::State;
using animator::Transition;
using SharedController = std::shared_ptr<const animator::Controller>;

// Keeps rounding from making a key a frame late.
constexpr float kSlackSeconds = 1e-4f;

// Apart from the game's stream, so that adding a bob to a screen changes nothing else.
RandomStream& staggering = PerRun<RandomStream>();

template <class GetRoot>
SharedController Cached(const Library& library, const std::string& key, GetRoot root) {
  std::shared_ptr<void>& cached = library.CacheSlot("animator:" + key);
  // The root is read only on the first use. If reading throws, the slot stays empty and the next
  // call tries again.
  if (!cached) cached = std::make_shared<animator::Controller>(animator::ReadController(root(), library));
  return std::static_pointer_cast<animator::Controller>(cached);
}

SharedController ReadFile(const Library& library, std::string_view name) {
  const auto file = FindResource(library, "animations", name, {".xml"});
  if (!file) throw Fault(fmt::format("no animation \"{}\"", name));
  // The path is the key, so names that lead to the same file share one controller.
  return Cached(library, file->path, [&] { return ReadElementTree(*file); });
}

}  // namespace

AnimatorController AnimatorController::Load(std::string_view name) { return Load(Resources(), name); }

AnimatorController AnimatorController::Load(const Library& library, std::string_view name) {
  AnimatorController loaded;
  Guarded("animation", [&] { loaded.data_ = ReadFile(library, name); });
  return loaded;
}

AnimatorController FieldCodec<AnimatorController>::Parse(std::string_view text, const FieldContext& context) {
  AnimatorController parsed;
  // Empty text gives an empty handle. Unlike Load, this does not guard the read, so a fault
  // reaches the caller.
  if (!text.empty()) parsed.data_ = ReadFile(context.library, text);
  return parsed;
}

TOVIN_COMPONENT(Animator);
void Animator::Describe(Schema& schema) {
  schema.Field("controller", &Animator::controller_)
      .Field("speed", &Animator::speed)
      .Handler("Play", &Animator::Play)
      .Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::ReadElements(const TemplateElement& element, const FieldContext& context) {
  // The element differs for each use of a widget, and is kept with its plan.
  if (!element.made) {
    // Rebuilt under the name that a file's root has, so that inline content goes through the same
    // reader.
    element.made = std::make_shared<animator::Controller>(animator::ReadController(
        TemplateElement{"animator", element.place, {}, element.children}, context.library));
  }
  controller_.data_ = std::static_pointer_cast<const animator::Controller>(element.made);
}

void Animator::SetController(AnimatorController controller) {
  // state_ points into the old controller, and the stored values are ordered by its names, so both
  // must go before it is replaced.
  Rebind();
  controller_ = std::move(controller);
}

void Animator::Rebind() {
  Forget();
  if (const auto pose = std::exchange(pose_, nullptr)) pose->Restore();
}

void Animator::Forget() {
  triggers_.clear();
  parameters_.clear();
  state_ = nullptr;
  finished_ = justEnded_ = shown_ = false;
  // Counted up, never reset, so that a wait or a running step notices the change.
  ++entries_;
}

void Animator::OnDeactivate() {
  if (pose_) pose_->Release();
  // Disabling the animator alone keeps its state and time. If the object is inactive they are
  // dropped, and the next step begins at the first state.
  if (!Self().IsActive()) Forget();
}

void Animator::PlayFrom(const std::string& state, float share) {
  const State* found = controller_ ? controller_.data_->FindState(state) : nullptr;
  // The share is of the clip's length: 0.5 of a clip of 0.4 seconds starts it at 0.2.
  if (found) return Enter(*found, share * found->length);
  ReportUnknown("state", state);
  // Ends any wait on Finished, which might otherwise last for ever. The current state is kept.
  finished_ = true;
}

void Animator::SetTrigger(const std::string& name) {
  if (int* trigger = Parameter(name, true)) *trigger = 1;
}

void Animator::ResetTrigger(const std::string& name) {
  if (int* trigger = Parameter(name, true)) *trigger = 0;
}

void Animator::SetInt(const std::string& name, int value) {
  if (int* parameter = Parameter(name, false)) *parameter = value;
}

int Animator::GetInt(const std::string& name) const {
  const int* parameter = Parameter(name, false);
  return parameter ? *parameter : 0;
}

int* Animator::Parameter(const std::string& name, bool trigger) const {
  if (controller_) {
    const auto& names = trigger ? controller_.data_->triggers : controller_.data_->parameters;
    std::vector<int>& values = trigger ? triggers_ : parameters_;
    // Values sit at the index of their name in the controller. After Forget the list is empty, and
    // this fills it with zeros, even for a caller that only reads.
    values.resize(names.size());
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index < names.size()) return &values[index];
  }
  ReportUnknown(trigger ? "trigger" : "parameter", name);
  return nullptr;
}

void Animator::ReportUnknown(const char* what, const std::string& name) const {
  ReportFault(fmt::format("{}: no {} \"{}\" in {}", Place(), what, name,
                          controller_ ? controller_.data_->place : "an empty controller"));
}

std::string Animator::StateName() const {
  // Before the first step this already names the state that will be entered by default.
  return state_ ? state_->name : controller_ ? controller_.data_->states[0].name : "";
}

std::pair<float, float> Animator::ScaleReach(std::string_view name) const {
  const animator::State* state = controller_ ? controller_.data_->FindState(name) : nullptr;
  if (!state) return {1, 1};
  const auto scaleOf = [&](animator::Property property, float time) {
    float scale = 1;
    for (const animator::Track& track : state->tracks) {
      // Where several tracks key the same property, the last one counts; without any, the scale is
      // 1.
      if (controller_.data_->slots[track.slot].property == property) scale = track.At(time, 1);
    }
    return scale;
  };
  // Finer than frames, which may fall anywhere between.
  const float perSecond = 4.f * Clock::kStepsPerSecond;
  float least = std::numeric_limits<float>::max(), most = 0;
  // At 60 steps a second, a clip of 0.25 seconds gives 60 samples after the one at 0. A clip of no
  // length still gets that first one, so `least` is always set.
  const int samples = static_cast<int>(std::ceil(state->length * perSecond));
  for (int sample = 0; sample <= samples; ++sample) {
    const float time = std::min(state->length, static_cast<float>(sample) / perSecond);
    const float scale = std::max(std::abs(scaleOf(animator::Property::ScaleX, time)),
                                 std::abs(scaleOf(animator::Property::ScaleY, time)));
    least = std::min(least, scale);
    most = std::max(most, scale);
  }
  return {least, most};
}

Wait Animator::Finished() {
  // Entering the first state is not leaving it.
  const int entry = state_ ? entries_ : entries_ + 1;
  // With no state and entries_ at 3, entry is 4: entering the first state makes the count 4 and
  // the wait goes on, while 5 ends it. A looping clip ends the wait at its first end, because
  // finished_ stays set.
  return Until([self = Ref<Animator>(this), entry] {
    return !self || !self->IsActive() || !self->controller_ || self->finished_ || self->entries_ > entry;
  });
}

void Animator::OnAnimate() { Advance(Clock::kStep); }

// A state entered since this frame's animation must not be drawn in its old pose.
void Animator::OnLateFrame() {
  if (!shown_) Advance(0);
}

void Animator::Enter(const State& state, float time) {
  Stir();
  if (!pose_) pose_ = std::make_shared<animator::Pose>(controller_.data_, Self());
  // The first state appears at once; blending needs an earlier pose that was shown.
  pose_->Begin(state, state_ && pose_->HasShown() ? state.blendSeconds : 0);
  state_ = &state;
  time_ = time;
  // Events must be in order of time. Starting at 0.2 skips an event at 0.1 but still calls one at
  // 0.2.
  nextEvent_ =
      std::ranges::lower_bound(state.events, time, {}, &animator::KeyEvent::time) - state.events.begin();
  finished_ = justEnded_ = shown_ = false;
  ++entries_;
  // Comes last because a listener may enter another state, and nothing after it may overwrite
  // that. It gets a copy of the name.
  stateEntered(std::string(state.name));
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // Callbacks may swap the controller.
  const SharedController controller = controller_.data_;
  if (!state_) {
    const State& first = controller->states[0];
    Enter(first, first.staggers ? staggering.Value() * first.length : 0);
  }
  // A listener told of the first state may have called Rebind, which leaves no state.
  if (state_) FollowRules();
  if (!state_ || !IsActive()) return;

  const float length = state_->length;
  const bool loops = state_->loops && length > 0;
  // A negative speed counts as 0, so a clip never runs backwards.
  time_ += seconds * std::max(speed, 0.f);
  const bool atEnd = time_ + kSlackSeconds >= length;
  // finished_ stays set until a state is entered or forgotten, but justEnded_ is decided anew at
  // each step. The rules read it at the start of the next step, so a looping clip can be left only
  // right after an end.
  finished_ = finished_ || atEnd;
  justEnded_ = atEnd;
  if (atEnd && loops) {
    // Events up to the end are called before the time wraps, or those in the last stretch would be
    // lost.
    if (!CallEventsUntil(length)) return;
    // With a length of 1, a time of 1.25 becomes 0.25. The max covers an end reached through the
    // slack, where the difference is just below 0.
    time_ = std::fmod(std::max(time_ - length, 0.f), length);
    nextEvent_ = 0;
  }
  const int entry = entries_;
  shown_ = true;
  // The copied pointer keeps the pose alive if Rebind is called while it is being shown.
  std::shared_ptr(pose_)->Show(time_ > 0 ? time_ + kSlackSeconds : 0, seconds, atEnd && !loops);
  // If the state changed meanwhile, the new one's events must wait for its own showing.
  if (entry == entries_) CallEventsUntil(time_);
}

// False if a handler changed the state.
bool Animator::CallEventsUntil(float time) {
  const int entry = entries_;
  while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time + kSlackSeconds) {
    // The index moves on before the call, so an event is not repeated if its handler leads back
    // here.
    const animator::KeyEvent& event = state_->events[nextEvent_++];
    CallHandler(Self(), event.handler, event.text.empty() ? std::nullopt : std::optional(event.text));
    if (entry != entries_ || IsDestroyed()) return false;
  }
  return true;
}

void Animator::FollowRules() {
  const animator::Controller& controller = *controller_.data_;
  // The rules for any state go first and win over the state's own.
  for (const auto* rules : {&controller.fromAnyState, &state_->transitions}) {
    for (const Transition& rule : *rules) {
      // Without this, an untriggered rule whose conditions still hold would restart its own state
      // at every step. A rule with a trigger may restart it.
      const bool alreadyThere =
          rules == &controller.fromAnyState && rule.trigger.empty() && rule.to == state_->name;
      if (alreadyThere || !Allows(rule)) continue;
      // The trigger is used up only by the rule that is taken; a rule refused for another reason
      // leaves it set.
      if (!rule.trigger.empty()) ResetTrigger(rule.trigger);
      // At most one rule is followed in a step. The loop must stop here, as Play may have changed
      // the state whose rules it walks.
      return Play(rule.to);
    }
  }
}

bool Animator::Allows(const Transition& rule) const {
  if (rule.waitsForEnd && !justEnded_) return false;
  if (!rule.trigger.empty() && !*Parameter(rule.trigger, true)) return false;
  return std::ranges::all_of(rule.conditions, [this](const animator::Condition& condition) {
    // For "count!=0" `equal` is false: a count of 2 gives false == false, so the condition holds.
    return (GetInt(condition.parameter) == condition.value) == condition.equal;
  });
}

}  // namespace tovin
