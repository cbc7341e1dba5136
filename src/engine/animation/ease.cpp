/*
 * Computes progress along named eases and smooth curves through keys, and parses both from text.
 * An ease is one enum number, split by arithmetic into a family and a form. EaseIn knows only the
 * "in" shape of each family, which Eased mirrors for the other forms. A Curve either wraps an ease
 * or works out a slope for each key when built, and At joins neighbouring keys by a cubic. Ease,
 * Family, Form and both name tables must keep the same order.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <iterator>

#include "engine/core/fault.h"
#include "engine/core/geometry.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

// `Ease` lists the families in this order, each in its three forms.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
constexpr std::string_view kFamilyNames[] = {"sine", "quad", "cubic",   "quart",
                                             "expo", "back", "elastic", "bounce"};
enum class Form { In, Out, InOut };
constexpr std::string_view kFormNames[] = {"in", "out", "inout"};
constexpr int kForms = std::size(kFormNames);
constexpr int kFirstInFamily = static_cast<int>(Ease::InSine);

constexpr float kElasticPeriod = 0.3f;

// A fall and three bounces, each a quarter as high as the one before.
float BounceOut(float t) {
  const float x = t * 2.75f;
  // An arc is 1 at `halfWidth` either side of `middle` and dips to 1 - halfWidth² between, so
  // neighbours meet at 1. The last ends at 2.625 + 0.125 = 2.75, where t is 1.
  const auto arc = [x](float middle, float halfWidth) {
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
  };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    // About 0.001 at t = 0, not 0; Eased answers both ends itself.
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

float Slope(Curve::Key from, Curve::Key to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  // Tested before Hold, which would otherwise never reach 1.
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Hold) return 0;
  if (ease == Ease::Linear) return t;
  // OutBack has index 16: 16 / 3 is 5, Back, and 16 % 3 is 1, Out.
  const int index = static_cast<int>(ease) - kFirstInFamily;
  const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / kForms), x, overshoot); };
  switch (static_cast<Form>(index % kForms)) {
    case Form::In: return in(t);
    case Form::Out: return 1 - in(1 - t);
    // Each half is the "in" shape at half size, the second turned about the middle. For quad at
    // 0.75: 1 - 0.5² / 2 = 0.875.
    case Form::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  const std::string plain = ToLower(Replace(Trim(name), "-", ""));
  if (plain == "linear") return Ease::Linear;
  if (plain == "hold") return Ease::Hold;
  int index = kFirstInFamily;
  for (const std::string_view family : kFamilyNames) {
    for (const std::string_view form : kFormNames) {
      // "inoutsine" also starts with "in", but the "outsine" left over is no family, so the search
      // goes on to "inout".
      if (plain.starts_with(form) && plain.substr(form.size()) == family) return static_cast<Ease>(index);
      ++index;
    }
  }
  return {};
}

// keys_ is declared before slopes_, so the size is taken after the keys have moved in. A single
// key keeps slope 0.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size()) {
  if (keys_.size() < 2) return;
  slopes_.front() = Slope(keys_[0], keys_[1]);
  slopes_.back() = Slope(keys_[keys_.size() - 2], keys_.back());
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    // Slopes of 1 and 3 give 1.5. At a peak or dip the signs differ, and the curve passes level.
    const float before = Slope(keys_[i - 1], keys_[i]);
    const float after = Slope(keys_[i], keys_[i + 1]);
    // The harmonic mean is what keeps the line between its keys.
    slopes_[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

std::optional<Curve> Curve::Parse(std::string_view text) {
  if (const auto ease = ParseEase(text)) return Curve(*ease);
  const std::vector<std::string> words = SplitList(text, ' ');
  std::vector<Key> keys;
  for (const std::string& word : words) {
    const size_t colon = word.find(':');
    const bool timed = colon != word.npos;
    // Goes by position: "0 1 1 0" gets the times 0, 1/3, 2/3 and 1. The max avoids dividing by 0
    // for a single word.
    const float evenTime = static_cast<float>(keys.size()) / std::max<size_t>(words.size() - 1, 1);
    const std::optional<float> time = timed ? ParseFloat(word.substr(0, colon)) : evenTime;
    const std::optional<float> value = ParseFloat(timed ? word.substr(colon + 1) : word);
    if (!time || !value || (!keys.empty() && *time <= keys.back().time)) return {};
    keys.push_back({*time, *value});
  }
  if (keys.empty()) return {};
  return Curve(std::move(keys));
}

float Curve::At(float time) const {
  if (keys_.empty()) return Eased(ease_, time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Needs no end check, as `time` is before the last key here.
  size_t next = 1;
  while (keys_[next].time < time) ++next;
  const Key from = keys_[next - 1];
  const Key to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // A cubic Hermite: the Lerp alone would be level at both keys, and this term adds their slopes
  // while being 0 at the keys themselves.
  const float lean = (1 - t) * slopes_[next - 1] - t * slopes_[next];
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * lean;
}

Ease FieldCodec<Ease>::Parse(std::string_view text, const FieldContext&) {
  if (const auto ease = ParseEase(text)) return *ease;
  throw Fault("no ease \"" + std::string(text) + "\"");
}

Curve FieldCodec<Curve>::Parse(std::string_view text, const FieldContext&) {
  if (const auto curve = Curve::Parse(text)) return *curve;
  throw Fault("needs an ease, or time:value keys in order");
}

}  // namespace tovin
