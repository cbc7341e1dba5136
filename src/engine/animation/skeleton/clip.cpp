#include "engine/animation/skeleton/clip.h"

#include <algorithm>

#include "engine/animation/skeleton/rig.h"

namespace tovin::rig {
namespace {

constexpr float kPropFadeSeconds = 0.2f;

// What the steps above a clip make of it.
struct Mix {
  // How far it has faded in. Drawings swap half way.
  float presence = 1;
  float amount = 1;
  bool mirrored = false;
  bool leaving = false;
  BoneSet without;
};

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Draws back a little, goes too far and settles: what makes a held pose look alive.
float Springy(float t) {
  static const Keys curve{{{0, 0}, {0.1f, -0.04f}, {0.72f, 1.09f}, {1, 1}}, {}};
  return curve.At(t);
}

float Presence(Span span, float fadeSeconds, float time, float (*ease)(float)) {
  if (time < span.from) return 0;
  if (fadeSeconds <= 0) return time <= span.to;
  return ease(Clamp01((time - span.from) / fadeSeconds)) *
         (1 - ease(Clamp01((time - span.to) / fadeSeconds)));
}

float TimeWithin(const Step& step, float time) {
  if (step.clip->seconds <= 0) return time - step.Start();
  const float passes = (std::min(time, step.span.to) - step.Start()) / step.passSeconds;
  // The very end of a pass belongs to that pass, so that a finished clip holds its last pose.
  const float share = Clamp01(passes - std::max(std::ceil(passes - 1e-4f) - 1, 0.f));
  return (step.reversed ? 1 - share : share) * step.clip->seconds;
}

void ApplyChannel(const Rig& rig, const KeyedChannel& keyed, float time, const Mix& mix, Pose& pose) {
  const int bone = mix.mirrored ? rig.bones[keyed.bone].opposite : keyed.bone;
  if (mix.without[bone]) return;
  const Channel channel = keyed.channel;
  float value = keyed.keys.At(time);
  // A paired bone's own axes are already the mirror image of its opposite's.
  const bool sideways = channel == kYaw || (bone == keyed.bone && (channel == kX || channel == kTurn));
  if (mix.mirrored && sideways) value = -value;
  // A finished somersault must not unwind as it fades.
  if (mix.leaving && channel == kTurn && std::abs(value) > 270) value = std::remainder(value, 360.f);

  const float weight = channel == kZ ? mix.presence > 0.5f : mix.presence * mix.amount;
  float& offset = pose.bones[bone][channel];
  offset = Multiplies(channel) ? offset * Lerp(1.f, value, weight) : offset + value * weight;
}

void ApplyProp(const Prop& prop, float time, const Mix& mix, Pose& pose) {
  const float size = mix.presence * Presence(prop.span, kPropFadeSeconds, time, Springy);
  if (size <= 0) return;
  Offsets offsets;
  offsets[kX] = prop.at.x;
  offsets[kY] = prop.at.y;
  offsets[kScaleX] = offsets[kScaleY] = size;
  for (const KeyedChannel& keyed : prop.channels) {
    float& offset = offsets[keyed.channel];
    offset = Multiplies(keyed.channel) ? offset * keyed.keys.At(time) : offset + keyed.keys.At(time);
  }
  pose.props.push_back({&prop, mix.mirrored, offsets});
}

Mix MixOf(const Rig& rig, const Step& step, float time, Mix mix) {
  const Span span{step.span.from, step.kept ? kForEver : step.span.to};
  mix.presence *= Presence(span, step.fadeSeconds, time, step.clip->seconds > 0 ? Smooth : Springy);
  mix.amount *= step.amount;
  mix.leaving |= time > span.to;
  for (size_t bone = 0; step.without.any() && bone < rig.bones.size(); ++bone) {
    if (step.without[bone]) mix.without.set(mix.mirrored ? rig.bones[bone].opposite : bone);
  }
  mix.mirrored ^= step.mirrored;
  return mix;
}

void ApplyMixed(const Rig& rig, const Clip& clip, float time, const Mix& mix, Pose& pose) {
  for (const Step& step : clip.steps) {
    const Mix inner = MixOf(rig, step, time, mix);
    if (inner.presence != 0) ApplyMixed(rig, *step.clip, TimeWithin(step, time), inner, pose);
  }
  for (const KeyedChannel& keyed : clip.channels) ApplyChannel(rig, keyed, time, mix, pose);
  for (const Swap& swap : clip.swaps) {
    const int bone = mix.mirrored ? rig.bones[swap.bone].opposite : swap.bone;
    if (mix.presence > 0.5f && swap.time <= time && !mix.without[bone])
      pose.bones[bone].variant = swap.variant;
  }
  for (const Prop& prop : clip.props) ApplyProp(prop, time, mix, pose);
}

}  // namespace

void Apply(const Rig& rig, const Clip& clip, float time, Pose& pose) {
  ApplyMixed(rig, clip, time, {}, pose);
}

}  // namespace tovin::rig
