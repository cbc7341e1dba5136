/*
 * Turns the lines under a heading into a finished Clip. Add goes by the first word of a line and
 * takes a word that is no keyword for the bone or prop whose keys follow. The lines must come in
 * their written order: steps queue up through sequenceEnd_, and a prop has to be in clip_ before
 * another line can key it or mount on it. lastMoment_ gathers the latest time on the way, so
 * Finish belongs after the last line, when it settles the length, fits the steps to it and moves
 * the clip out.
 */
#include "engine/animation/skeleton/clip_builder.h"

#include <algorithm>

#include "engine/animation/skeleton/readers.h"
#include "engine/core/strings.h"

namespace tovin::rig {
namespace {

constexpr float kMotionFadeSeconds = 0.15f;
constexpr float kPoseFadeSeconds = 0.34f;
constexpr float kPropInFront = 5;
constexpr float kPropBehind = -5;
constexpr float kInstant = 1e-3f;

// A channel's number is its place in kNames, so that list must keep the order of the Channel enum.
std::vector<Channel> ChannelsCalled(std::string_view name, const Line& line) {
  constexpr std::string_view kNames[kChannelCount] = {"x", "y",  "turn", "yaw",  "pitch",
                                                      "z", "sx", "sy",   "alpha"};
  if (name == "scale") return {kScaleX, kScaleY};
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) line.Fail("no channel is called", name);
  return {static_cast<Channel>(found - kNames)};
}

}  // namespace

void ClipBuilder::Add(Line line) {
  const std::string_view word = line.Word();
  if (word == "play" || word == "with") {
    AddStep(line, word == "play");
  } else if (word == "prop") {
    AddProp(line);
  } else if (word == "length") {
    clip_.seconds = line.Positive(line.Rest());
  } else if (word == "blend") {
    clip_.blendSeconds = line.Number(line.Rest());
  } else if (word == "event") {
    const float time = line.Number(line.Word());
    clip_.cues.push_back({time, std::string(line.Rest())});
    lastMoment_ = std::max(lastMoment_, time);
  } else {
    AddKeys(word, line);
  }
}

// A "play" lasts one pass unless told otherwise; a "with" has no count, so without an end of its
// own it stays open until FitPasses closes it at the end of the clip. With speed=2 and x3, a
// motion of 0.8 seconds takes 0.4 a pass and lasts 1.2.
void ClipBuilder::AddStep(Line line, bool inSequence) {
  // The step keeps this address, so a finished clip must stay where it is for as long as the new
  // one is used.
  Step step{.clip = &findClip_(line.Word(), line)};
  step.fadeSeconds = step.clip->seconds > 0 ? kMotionFadeSeconds : kPoseFadeSeconds;
  Timing timing{.times = inSequence ? 1.f : 0.f};
  while (!line.Done()) ReadStepOption(line, line.Word(), step, timing);
  step.passSeconds = step.clip->seconds / timing.speed;

  // Only a start below zero, which Start() would read as 0, is moved up to the end of the
  // sequence.
  if (inSequence && step.span.from < 0 && sequenceEnd_ > 0) step.span.from = sequenceEnd_;
  const float seconds = timing.seconds > 0 ? timing.seconds : timing.times * step.passSeconds;
  // A pose without "for" or an end gives 0 seconds, so it stays open and the sequence does not
  // move on.
  if (seconds > 0 && step.span.to == kForEver) step.span.to = step.Start() + seconds;
  if (step.span.to < kForEver) {
    if (inSequence) sequenceEnd_ = step.span.to;
    lastMoment_ = std::max(lastMoment_, step.span.to);
  }
  clip_.steps.push_back(step);
}

void ClipBuilder::ReadStepOption(const Line& line, std::string_view word, Step& step, Timing& timing) const {
  const auto [option, value] = Cut(word, "=");
  if (const std::optional<Span> span = line.AsSpan(word)) {
    step.span = *span;
  } else if (word.starts_with('x')) {
    timing.times = line.Positive(word.substr(1));
  } else if (option == "speed") {
    timing.speed = line.Positive(value);
  } else if (option == "for") {
    timing.seconds = line.Positive(value);
  } else if (option == "amount") {
    step.amount = line.Number(value);
  } else if (option == "fade") {
    step.fadeSeconds = line.Number(value);
  } else if (word == "mirror") {
    step.mirrored = true;
  } else if (word == "reverse") {
    step.reversed = true;
  } else if (word == "keep") {
    step.kept = true;
  } else if (option == "without") {
    for (const std::string& name : SplitList(value)) {
      for (const int bone : BonesCalled(name, line)) step.without.set(bone);
    }
    // One pass reaches the whole subtree, because a parent comes before its children in the rig.
    for (size_t bone = 0; bone < rig_.bones.size(); ++bone) {
      const int parent = rig_.bones[bone].parent;
      if (parent != kNone && step.without[parent]) step.without.set(bone);
    }
  } else {
    line.Fail("a step has no option", word);
  }
}

void ClipBuilder::AddProp(Line line) {
  // Without "on" the prop rides the root bone; in a rig that has none, kNone puts it on the stage.
  Prop prop{.name = std::string(line.Word()), .on = {rig_.FindBone("root"), {}}, .z = kPropInFront};
  // Keys and mounts look up bones and props by name alike, so a name may not mean both.
  if (rig_.FindBone(prop.name) != kNone || std::ranges::count(clip_.props, prop.name, &Prop::name)) {
    line.Fail("a bone or prop is already called", prop.name);
  }
  prop.picture = PictureCalled(line.Word(), line);
  while (!line.Done()) ReadPropOption(line, line.Word(), prop);
  clip_.props.push_back(std::move(prop));
}

void ClipBuilder::ReadPropOption(const Line& line, std::string_view word, Prop& prop) const {
  const auto [option, value] = Cut(word, "=");
  if (const std::optional<Span> span = line.AsSpan(word)) {
    prop.span = *span;
  } else if (option == "size") {
    prop.size = line.Positive(value);
  } else if (option == "on") {
    prop.on = MountCalled(value, line);
  } else if (option == "to") {
    prop.stretchTo = MountCalled(value, line);
  } else if (option == "at") {
    prop.at = line.Point(value);
  } else if (option == "pivot") {
    prop.pivot = line.Point(value);
  } else if (option == "under") {
    prop.under = BonesCalled(value, line).front();
  } else if (word == "behind") {
    prop.z = kPropBehind;
  } else if (word == "upright") {
    prop.upright = true;
  } else {
    line.Fail("a prop has no option", word);
  }
}

// Props are looked up before bones. Their channels carry kNone as the bone, since the prop itself
// holds them.
void ClipBuilder::AddKeys(std::string_view target, Line line) {
  const auto prop = std::ranges::find(clip_.props, target, &Prop::name);
  const bool onProp = prop != clip_.props.end();
  const std::vector<int> bones = onProp ? std::vector{kNone} : BonesCalled(target, line);
  const std::string_view channelName = line.Word();
  if (channelName == "show") return AddSwaps(target, line);

  const std::vector<Channel> channels = ChannelsCalled(channelName, line);
  // Both channels of "scale" take the resting value of the first. The next line needs at least one
  // key.
  const Keys keys = line.RestAsKeys(AtRest(channels.front()));
  lastMoment_ = std::max(lastMoment_, keys.keys.back().time);
  for (const int bone : bones) {
    for (const Channel channel : channels)
      (onProp ? prop->channels : clip_.channels).push_back({bone, channel, keys});
  }
}

// A word is time:drawing, and one without a colon starts at 0: "open 0.5:fist" shows open at once
// and fist from 0.5. Time may not go back within the line, because Apply lets the last swap whose
// time has come win.
void ClipBuilder::AddSwaps(std::string_view target, Line line) {
  float previous = 0;
  do {
    const std::string_view word = line.Word();
    const auto [when, name] = Contains(word, ":") ? Cut(word, ":") : Halves{"0", word};
    const float time = line.Number(when);
    if (time < previous) line.Fail("time must go forwards at", word);
    previous = time;
    for (const int bone : BonesCalled(target, line)) {
      const std::vector<std::string>& variants = rig_.bones[bone].variants;
      const auto found = std::ranges::find(variants, name);
      if (found == variants.end()) line.Fail("the bone can show " + Join(variants, ", ") + "; not", name);
      clip_.swaps.push_back({bone, time, static_cast<int>(found - variants.begin())});
    }
  } while (!line.Done());
  lastMoment_ = std::max(lastMoment_, previous);
}

Clip ClipBuilder::Finish() {
  // A clip that was given no length lasts until the latest time its lines speak of. One that still
  // has 0 is a pose, which a named animation may not be.
  if (clip_.seconds == 0) clip_.seconds = lastMoment_;
  if (clip_.named && clip_.seconds == 0) throw BadSource{clip_.place + ": the animation needs a length"};
  // Runs before CopyCues, so it judges just the clip's own events; those of the steps are cut to
  // length there.
  for (const Cue& cue : clip_.cues) {
    if (cue.time > clip_.seconds) throw BadSource{clip_.place + ": \"" + cue.name + "\" comes after the end"};
  }
  // The passes are fitted first, since CopyCues counts with the fitted times.
  for (Step& step : clip_.steps) {
    FitPasses(step);
    CopyCues(step);
  }
  // Stable, so that at equal times the clip's own cues stay ahead of the copied ones.
  std::ranges::stable_sort(clip_.cues, {}, &Cue::time);
  return std::move(clip_);
}

// A whole number of passes fills the step, so that it ends at rest and loops without a seam.
void ClipBuilder::FitPasses(Step& step) const {
  if (step.passSeconds == 0) return;
  // An open step runs to the end of the clip, but in a clip of length 0 it stays open.
  if (step.span.to == kForEver && clip_.seconds > step.Start()) step.span.to = clip_.seconds;
  if (step.span.to == kForEver) return;
  const float seconds = step.span.to - step.Start();
  // A pass of 0.75 goes into 2 seconds 2.67 times, so 3 passes of 0.667 are played. The lower
  // bound of 1 squeezes a long motion into a short step instead of dividing by 0.
  step.passSeconds = seconds / std::max(std::round(seconds / step.passSeconds), 1.f);
}

// The played clip is finished, so its cues already hold those of its own steps. A cue at 0.2 of a
// 0.8 second motion has share 0.25; with passes of 0.5 from 1 on, it lands at 1.125 and 1.625, or
// reversed at 1.375 and 1.875.
void ClipBuilder::CopyCues(const Step& step) {
  if (step.clip->cues.empty()) return;
  const float end = std::min(step.span.to, clip_.seconds);
  // The slack keeps a rounding error from starting one more pass at the very end.
  for (float start = step.Start(); start < end - kInstant; start += step.passSeconds) {
    for (const Cue& cue : step.clip->cues) {
      const float share = cue.time / step.clip->seconds;
      const float time = start + (step.reversed ? 1 - share : share) * step.passSeconds;
      if (time <= end + kInstant) clip_.cues.push_back({std::min(time, end), cue.name});
    }
  }
}

// "arm" means both "arm-left" and "arm-right".
std::vector<int> ClipBuilder::BonesCalled(std::string_view name, const Line& line) const {
  if (const int bone = rig_.FindBone(name); bone != kNone) return {bone};
  const int left = rig_.FindBone(std::string(name) + "-left");
  if (left == kNone) line.Fail("no bone or prop is called", name);
  return {left, rig_.bones[left].opposite};
}

Mount ClipBuilder::MountCalled(std::string_view name, const Line& line) const {
  if (name == "stage") return {};
  // Finds just the props of earlier lines, so a prop cannot hang from itself, and its mount is
  // placed before it.
  if (std::ranges::count(clip_.props, name, &Prop::name)) return {kNone, std::string(name)};
  return {BonesCalled(name, line).back(), {}};
}

int ClipBuilder::PictureCalled(std::string_view name, const Line& line) {
  if (name == "none") return kNone;
  const auto found = std::ranges::find(rig_.pictures, name, &Picture::name);
  // Taken before the push, which may move the pictures. For a new name it is the old size, and so
  // the index of the new entry.
  const int index = found - rig_.pictures.begin();
  if (found == rig_.pictures.end())
    rig_.pictures.push_back({.name = std::string(name), .place = line.Place()});
  return index;
}

}  // namespace tovin::rig
