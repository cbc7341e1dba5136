/*
 * Plays a state's keys onto scene objects, through one link for each slot of the controller. Begin
 * hands the links their tracks, and Show then writes the values, blending from what it finds at
 * its first call after Begin. Write records each value in `written`. When a later Show reads
 * something different, other code has moved the property, and what it finds becomes the new rest
 * value, which relative keys build on and Release and Restore go back to.
 */
#include "engine/animation/animator/pose.h"

#include <algorithm>

#include "engine/animation/slow_motion.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"

namespace tovin::animator {
namespace {

using enum Property;

// Stands for a picture that is none of the controller's.
constexpr float kRestSprite = -1;

// The component that holds a property; null for those of the object itself.
Component* HolderOf(Object& object, Property property) {
  switch (property) {
    case Red:
    case Green:
    case Blue: return object.Pointer<Graphic>();
    case Alpha:
      // An existing FadeGroup wins over a Graphic, and an object with neither is given a
      // FadeGroup.
      if (object.Pointer<Graphic>() && !object.Pointer<FadeGroup>()) return object.Pointer<Graphic>();
      return &object.GetOrAdd<FadeGroup>();
    case Fill:
    case Picture: return object.Pointer<Image>();
    default: return nullptr;
  }
}

// Leans on the order of Property: from Red on, all but Active live in a component.
bool NeedsHolder(Property property) { return property >= Red && property != Active; }

// Null for Active and Picture, which Read and Write handle themselves. The holder must already be
// found for properties that need one.
float* AddressOf(Object& object, Component* holder, Property property) {
  auto* graphic = dynamic_cast<Graphic*>(holder);
  switch (property) {
    case X: return &object.anchoredPosition.x;
    case Y: return &object.anchoredPosition.y;
    case ScaleX: return &object.scale.x;
    case ScaleY: return &object.scale.y;
    case Rotation: return &object.rotation;
    case TiltX: return &object.tilt.x;
    case TiltY: return &object.tilt.y;
    case Width: return &object.sizeDelta.x;
    case Height: return &object.sizeDelta.y;
    case Red: return &graphic->colour.r;
    case Green: return &graphic->colour.g;
    case Blue: return &graphic->colour.b;
    case Alpha: return graphic ? &graphic->colour.a : &static_cast<FadeGroup*>(holder)->alpha;
    case Fill: return &static_cast<Image*>(holder)->fillAmount;
    default: return nullptr;
  }
}

// What a property is to its object, for how far a change in it is seen to go.
Motion MotionOf(Property property) {
  switch (property) {
    case X:
    case Y:
    case Width:
    case Height: return Motion::Place;
    case ScaleX:
    case ScaleY: return Motion::Scale;
    case Rotation:
    case TiltX:
    case TiltY: return Motion::Turn;
    case Fill: return Motion::Fill;
    default: return Motion::Level;
  }
}

}  // namespace

Pose::Pose(std::shared_ptr<const Controller> controller, Object& root)
    : controller_(std::move(controller)), root_(root) {
  // Links keep the order of the slots, so Track::slot indexes both.
  for (const Slot& slot : controller_->slots) links_.push_back({&slot});
}

void Pose::Begin(const State& state, float blendSeconds) {
  for (Link& link : links_) {
    link.track = nullptr;
    link.blendFrom.reset();
    // What was written earlier and has no keys in the new state blends back to rest, unless the
    // state keeps the pose.
    link.returning = link.written && !state.keepsPose;
  }
  // Held by address, so the state must outlive its use here. If two tracks share a slot, the later
  // one wins.
  for (const Track& track : state.tracks) links_[track.slot].track = &track;
  blendSeconds_ = blendSeconds;
  blended_ = 0;
  settled_ = false;
}

void Pose::Show(float time, float passed, bool atEnd) {
  if (settled_) return;
  hasShown_ = true;
  blended_ += passed;
  // A blend of 0 seconds goes straight to 1 without dividing. Halfway through a blend this is
  // about 0.71.
  const float blend = blended_ < blendSeconds_ ? Eased(Ease::OutSine, blended_ / blendSeconds_) : 1;
  settled_ = atEnd && blend == 1;
  for (Link& link : links_) {
    if (!(link.track || link.returning) || !Connect(link)) continue;
    const float current = Read(link);
    // With a rest of 10, an offset of 5 writes 15. If other code then sets 40, the rest becomes 40
    // and the next write is 45. Before the first write `written` is empty, which differs from any
    // value.
    if (link.written != current) link.rest = current;
    if (!link.blendFrom) link.blendFrom = current;
    const float wanted = link.track ? link.track->At(time, link.rest) : link.rest;
    link.returning = link.returning && blend < 1;
    // A skipped write leaves the object as it was, so small steps add up in `wanted - current`.
    // The end is always written, since once settled Show does nothing more.
    const bool steady = blend == 1 && !atEnd && link.written == current;
    if (HoldingSlowMotions() && link.value && steady &&
        IsUnseen(*link.object, MotionOf(link.slot->property), wanted - current))
      continue;
    // Stepped properties have no address and change at once, without a blend.
    Write(link, link.value && blend < 1 ? Lerp(*link.blendFrom, wanted, blend) : wanted);
  }
}

void Pose::Release() {
  for (Link& link : links_) {
    // A settled pose stays as it ended, and a property that other code has moved since is left
    // alone.
    const bool relative = link.track && link.track->mode != Track::Mode::Set;
    if (relative && !settled_ && IsUntouched(link)) Write(link, link.rest);
  }
}

void Pose::Restore() {
  for (Link& link : links_) {
    if (IsUntouched(link)) Write(link, link.rest);
  }
}

bool Pose::IsConnected(const Link& link) {
  return link.object && (link.component || !NeedsHolder(link.slot->property));
}

bool Pose::Connect(Link& link) {
  if (IsConnected(link)) return true;
  const Slot& slot = *link.slot;
  link.object = root_.Find(slot.path);
  link.component = link.object ? HolderOf(*link.object, slot.property) : nullptr;
  // A newly found object has its own rest value, which Show takes up because nothing counts as
  // written.
  link.written.reset();
  // Only what was never there is a mistake: code may destroy a part of an animated object.
  const bool isFirstTry = !std::exchange(link.sought, true);
  if (IsConnected(link)) {
    // The address lasts only as long as its owner, so the connection is checked before each use.
    link.value = AddressOf(*link.object, link.component.Get(), slot.property);
  } else if (isFirstTry) {
    ReportFault(
        fmt::format("{}: {} has no \"{}\" that takes these keys", slot.place, root_.Path(), slot.path));
  }
  return IsConnected(link);
}

float Pose::Read(Link& link) const {
  if (link.value) return *link.value;
  if (link.slot->property == Active) return link.object->IsActiveSelf();
  const Sprite& shown = static_cast<Image&>(*link.component).sprite;
  const auto known = std::ranges::find(controller_->sprites, shown);
  if (known != controller_->sprites.end()) return static_cast<float>(known - controller_->sprites.begin());
  // Remembered so that writing kRestSprite can bring this picture back.
  link.restSprite = shown;
  return kRestSprite;
}

void Pose::Write(Link& link, float value) const {
  link.written = value;
  if (link.value) {
    *link.value = value;
  } else if (link.slot->property == Active) {
    link.object->SetActive(value != 0);
  } else {
    static_cast<Image&>(*link.component).sprite =
        value == kRestSprite ? link.restSprite : controller_->sprites[static_cast<size_t>(value)];
  }
}

}  // namespace tovin::animator
