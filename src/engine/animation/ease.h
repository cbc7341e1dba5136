// How a movement gathers and loses speed: the named eases, and curves drawn through keys.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tovin {

// In templates and animation files: "linear", "hold", "out-back", "in-out-sine" and so on.
enum class Ease {
  Linear,
  Hold,  // Stays at the start, and jumps at the very end.
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

// Makes the back eases go a tenth beyond their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at time `t`, which is clamped to 0..1. Exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);
std::optional<Ease> ParseEase(std::string_view name);

// A smooth line through (time, value) keys that never overshoots them and is level beyond its ends.
// As text: "0:0 0.3:1.2 1:1"; values alone, spread evenly over 0..1 ("0 1 1 0"); or the name of an ease.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve(Ease ease = Ease::Linear) : ease_(ease) {}
  // The times must rise.
  explicit Curve(std::vector<Key> keys);
  static Curve Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }
  static std::optional<Curve> Parse(std::string_view text);

  float At(float time) const;
  // The time of the last key.
  float Duration() const { return keys_.empty() ? 1 : keys_.back().time; }

 private:
  Ease ease_ = Ease::Linear;  // Used when there are no keys.
  std::vector<Key> keys_;
  std::vector<float> slopes_;
};

// Both are template field types.
struct FieldContext;
template <class T>
struct FieldCodec;
template <>
struct FieldCodec<Ease> {
  static Ease Parse(std::string_view text, const FieldContext& context);
};
template <>
struct FieldCodec<Curve> {
  static Curve Parse(std::string_view text, const FieldContext& context);
};

}  // namespace tovin
