// Tweens of how an object looks and sounds.
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"

namespace tovin::tween {
namespace {

// The component that was given, or else the first of its kind on the object.
template <class T>
T* Sought(const Target& target) {
  // The cast yields null both when no component was given and when the given one is of another
  // kind, and either way the object itself is searched next.
  if (T* given = dynamic_cast<T*>(target.component.Get())) return given;
  return target.object ? target.object->Pointer<T>() : nullptr;
}

template <class T>
T* Required(const Target& target) {
  T* component = Sought<T>(target);
  // With the object gone there is nothing to blame, so null comes back without a report.
  if (!component && target.object)
    ReportFault("no " + TypeName(typeid(T)) + " to tween on " + target.object->Path());
  return component;
}

}  // namespace

Tween Fade(Target target, float alpha, float seconds) {
  if (!target.object) return {};
  Graphic* graphic = Sought<Graphic>(target);
  // A fade group on the object wins over a graphic that was merely found there. Given an object
  // with both, the group is faded; given that graphic itself as the component, its own alpha is.
  if (!graphic || (graphic != target.component.Get() && Sought<FadeGroup>(target))) {
    return Field(target.object->GetOrAdd<FadeGroup>(), &FadeGroup::alpha, alpha, seconds);
  }
  return Drive(
      graphic, [graphic] { return Amount(graphic->colour.a); },
      [graphic](Amount value) { value.CopyTo(graphic->colour.a); }, alpha, seconds);
}

Tween Tint(Target target, Colour to, float seconds) {
  // Alpha is part of the colour, so it moves to that of `to` as well.
  return Field(Required<Graphic>(target), &Graphic::colour, to, seconds);
}

Tween Fill(Target target, float to, float seconds) {
  return Field(Required<Image>(target), &Image::fillAmount, to, seconds);
}

Tween Volume(Target source, float to, float seconds) {
  return Field(Required<AudioSource>(source), &AudioSource::volume, to, seconds);
}

}  // namespace tovin::tween
