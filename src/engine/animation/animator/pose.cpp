#include "engine/animation/animator/pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/slow_motion.h"
#include "engine/render/camera.h"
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
      if (object.Pointer<Graphic>() && !object.Pointer<FadeGroup>()) return object.Pointer<Graphic>();
      return &object.GetOrAdd<FadeGroup>();
    case Fill:
    case Picture: return object.Pointer<Image>();
    default: return nullptr;
  }
}

bool NeedsHolder(Property property) { return property >= Red && property != Active; }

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

// The most that a change of one in the property moves any corner of its object, in pixels; for a colour, the
// levels it changes. An object smaller than a pixel, such as a pivot for pictures below it, tells nothing of
// how far they move, so what turns or scales it is never held.
float PixelsPerUnit(const Object& object, Property property) {
  constexpr float kNeverHeld = 1e9f;
  const Object* parent = object.ParentPointer();
  const Matrix toPixels = MainCamera().WorldToScreenMatrix() * (parent ? parent->WorldMatrix() : Matrix());
  const float perUnit = std::sqrt(std::abs(toPixels.Determinant()));
  const float across = object.Size().Length() * perUnit;
  const float turning = across * std::max(std::abs(object.scale.x), std::abs(object.scale.y));
  switch (property) {
    case X:
    case Y:
    case Width:
    case Height: return perUnit;
    case ScaleX:
    case ScaleY: return across < 1 ? kNeverHeld : across;
    case Rotation:
    case TiltX:
    case TiltY: return turning < 1 ? kNeverHeld : turning * std::numbers::pi_v<float> / 180;
    case Fill: return turning;
    default: return 255;
  }
}

// Whether writing `value` over `current` would change what is seen by less than a pixel or a level.
bool IsUnseen(const Object& object, Property property, float current, float value) {
  return std::abs(value - current) * PixelsPerUnit(object, property) < 1;
}

}  // namespace

Pose::Pose(std::shared_ptr<const Controller> controller, Object& root)
    : controller_(std::move(controller)), root_(root) {
  for (const Slot& slot : controller_->slots) links_.push_back({&slot});
}

void Pose::Begin(const State& state, float blendSeconds) {
  for (Link& link : links_) {
    link.track = nullptr;
    link.blendFrom.reset();
    link.returning = link.written && !state.keepsPose;
  }
  for (const Track& track : state.tracks) links_[track.slot].track = &track;
  blendSeconds_ = blendSeconds;
  blended_ = 0;
  settled_ = false;
}

void Pose::Show(float time, float passed, bool atEnd) {
  if (settled_) return;
  hasShown_ = true;
  blended_ += passed;
  const float blend = blended_ < blendSeconds_ ? Eased(Ease::OutSine, blended_ / blendSeconds_) : 1;
  settled_ = atEnd && blend == 1;
  for (Link& link : links_) {
    if (!(link.track || link.returning) || !Connect(link)) continue;
    const float current = Read(link);
    if (link.written != current) link.rest = current;
    if (!link.blendFrom) link.blendFrom = current;
    const float wanted = link.track ? link.track->At(time, link.rest) : link.rest;
    link.returning = link.returning && blend < 1;
    const bool steady = blend == 1 && !atEnd && link.written == current;
    if (HoldingSlowMotions() && link.value && steady &&
        IsUnseen(*link.object, link.slot->property, current, wanted))
      continue;
    Write(link, link.value && blend < 1 ? Lerp(*link.blendFrom, wanted, blend) : wanted);
  }
}

void Pose::Release() {
  for (Link& link : links_) {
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
  link.written.reset();
  // Only what was never there is a mistake: code may destroy a part of an animated object.
  const bool isFirstTry = !std::exchange(link.sought, true);
  if (IsConnected(link)) {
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
