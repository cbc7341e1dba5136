// A motion or a named animation, as read from an .anim file (see docs/animation.md).
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/skeleton/keys.h"
#include "engine/animation/skeleton/pose.h"
#include "engine/core/geometry.h"

namespace tovin::rig {

struct Clip;
struct Rig;

inline constexpr int kMostBones = 128;
inline constexpr int kNone = -1;
using BoneSet = std::bitset<kMostBones>;

struct KeyedChannel {
  int bone = kNone;
  Channel channel = kX;
  Keys keys;
};

// From `time` on, the bone shows another of its drawings.
struct Swap {
  int bone = kNone;
  float time = 0;
  int variant = 0;
};

// A bone, or a prop of the same clip; neither means the stage, which does not move.
struct Mount {
  int bone = kNone;
  std::string prop;

  explicit operator bool() const { return bone != kNone || !prop.empty(); }
  bool operator==(const Mount&) const = default;
};

struct Prop {
  std::string name;
  // An index into the rig's pictures; kNone for a bare point that others can follow.
  int picture = kNone;
  // The picture's longer side.
  float size = 60;
  Mount on;
  Vec2 at;
  // The point of the picture that sits at `at`, from its middle.
  Vec2 pivot;
  // If set, the picture hangs from its mount to this one, `size` wide: a string or a fishing line.
  Mount stretchTo;
  // Goes where its mount goes, but is not turned, scaled or mirrored with it.
  bool upright = false;
  float z = 0;
  // If set, it is drawn just beneath this bone, whatever `z` is.
  int under = kNone;
  Span span;
  std::vector<KeyedChannel> channels;
};

// Another clip played as part of this one.
struct Step {
  const Clip* clip = nullptr;
  Span span;
  // How long one pass takes.
  float passSeconds = 0;
  float fadeSeconds = 0;
  float amount = 1;
  bool mirrored = false;
  bool reversed = false;
  // Holds its last pose instead of fading out.
  bool kept = false;
  BoneSet without;

  float Start() const { return span.from > 0 ? span.from : 0; }
};

struct Cue {
  float time = 0;
  std::string name;
};

struct Clip {
  std::string name;
  // "tovin/games.anim:12".
  std::string place;
  // A named animation, as opposed to a motion that animations are made of.
  bool named = false;
  // 0 for a pose.
  float seconds = 0;
  // How long it takes to get into this clip from another.
  float blendSeconds = 0.18f;
  std::vector<Step> steps;
  std::vector<KeyedChannel> channels;
  // In order of time for each bone.
  std::vector<Swap> swaps;
  std::vector<Prop> props;
  // With those of the steps, in order of time.
  std::vector<Cue> cues;
};

// Lays the clip as it is at `time` over `pose`.
void Apply(const Rig& rig, const Clip& clip, float time, Pose& pose);

}  // namespace tovin::rig
