// The formulas of single curve segments, for numbers and for points alike. t runs from 0 to 1.
#pragma once

namespace tovin {

// One segment of a spline: c0 + c1 t + c2 t^2 + c3 t^3.
template <class T>
struct CubicPoly {
  T c0, c1, c2, c3;

  // From x0 to x1, leaving along t0 and arriving along t1.
  static CubicPoly Init(T x0, T x1, T t0, T t1) {
    return {x0, t0, x0 * -3 + x1 * 3 - t0 * 2 - t1, x0 * 2 - x1 * 2 + t0 + t1};
  }
  // These two run from x1 to x2.
  static CubicPoly InitCatmullRom(T x0, T x1, T x2, T x3, float tension) {
    return Init(x1, x2, (x2 - x0) * tension, (x3 - x1) * tension);
  }
  static CubicPoly InitNonuniformCatmullRom(T x0, T x1, T x2, T x3, float dt0, float dt1, float dt2) {
    const T t0 = (x1 - x0) / dt0 - (x2 - x0) / (dt0 + dt1) + (x2 - x1) / dt1;
    const T t1 = (x2 - x1) / dt1 - (x3 - x1) / (dt1 + dt2) + (x3 - x2) / dt2;
    return Init(x1, x2, t0 * dt1, t1 * dt1);
  }
  T Calc(float t) const { return c0 + c1 * t + c2 * (t * t) + c3 * (t * t * t); }
};

namespace curve_interpolations {

// What each control point adds to a Bezier curve.
auto QuadraticBezierP0(float t, auto p) { return p * ((1 - t) * (1 - t)); }
auto QuadraticBezierP1(float t, auto p) { return p * (2 * (1 - t) * t); }
auto QuadraticBezierP2(float t, auto p) { return p * (t * t); }
auto CubicBezierP0(float t, auto p) { return p * ((1 - t) * (1 - t) * (1 - t)); }
auto CubicBezierP1(float t, auto p) { return p * (3 * (1 - t) * (1 - t) * t); }
auto CubicBezierP2(float t, auto p) { return p * (3 * (1 - t) * t * t); }
auto CubicBezierP3(float t, auto p) { return p * (t * t * t); }

template <class T>
T QuadraticBezier(float t, T p0, T p1, T p2) {
  return QuadraticBezierP0(t, p0) + QuadraticBezierP1(t, p1) + QuadraticBezierP2(t, p2);
}

template <class T>
T CubicBezier(float t, T p0, T p1, T p2, T p3) {
  return CubicBezierP0(t, p0) + CubicBezierP1(t, p1) + CubicBezierP2(t, p2) + CubicBezierP3(t, p3);
}

// The uniform segment from p1 to p2.
template <class T>
T CatmullRom(float t, T p0, T p1, T p2, T p3) {
  return CubicPoly<T>::InitCatmullRom(p0, p1, p2, p3, 0.5f).Calc(t);
}

}  // namespace curve_interpolations
}  // namespace tovin
