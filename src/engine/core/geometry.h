// Points, rectangles and 2D transforms. Y points up and angles are degrees, anticlockwise.
#pragma once

#include <cmath>

namespace tovin {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Does not clamp `t`, so that overshooting eases work.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  // A constructor, not an aggregate: g++ 12 mishandles aggregate temporaries inside co_await.
  constexpr Vec2() = default;
  constexpr Vec2(float across, float up) : x(across), y(up) {}
  static constexpr Vec2 All(float value) { return {value, value}; }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

  float Length() const { return std::sqrt(x * x + y * y); }
  // The zero vector stays zero.
  Vec2 Normalised() const { return Length() > 0 ? *this / Length() : Vec2(); }
  float Angle() const { return Degrees(std::atan2(y, x)); }
  constexpr Vec2 Perpendicular() const { return {-y, x}; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

struct Rect {
  Vec2 min;
  Vec2 size;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Max() const { return min + size; }
  constexpr Vec2 Centre() const { return At({0.5f, 0.5f}); }
  // (0, 0) is the minimum corner and (1, 1) the maximum one.
  constexpr Vec2 At(Vec2 fraction) const { return min + size * fraction; }
  // Holds for negative sizes too.
  constexpr bool Contains(Vec2 point) const {
    const Vec2 sides = (point - min) * (point - Max());
    return size.x != 0 && size.y != 0 && sides.x <= 0 && sides.y <= 0;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
  }
  constexpr Rect Grown(Vec2 margin) const { return {min - margin, size + margin * 2}; }
};

// An affine transform, held as the images of the two axes and of the origin.
struct Matrix {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Matrix Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 across = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {across * scale.x, across.Perpendicular() * scale.y, position};
  }

  constexpr bool operator==(const Matrix&) const = default;
  constexpr Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
  // `inner` applies first.
  constexpr Matrix operator*(const Matrix& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  // A collapsed transform has no inverse; the result then maps everything to the origin.
  Matrix Inverse() const;
  // The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace tovin
