// Bands drawn in world space, whatever their object's scale: a Line through given points, and the Trail that
// a moving object leaves. Widths and lengths are world units; tween them with tween::Field.
#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace tovin {

// What lines and trails share. The picture's x axis runs along the band and its height spans the width.
class Ribbon : public Graphic {
 public:
  // Without one the band is a flat colour.
  Sprite sprite;
  float width = 1;
  // The width at the far end, as a share of `width`.
  float taper = 1;
  // Repeats the picture from the start, or stretches one copy over the whole length.
  bool tiled = true;
  // The length of one copy; 0 keeps the picture's proportions.
  float tileLength = 0;
  // Scrolls the picture; 1 is a whole copy.
  Vec2 uvOffset;
  // Copies a second at which the picture flows towards the far end.
  float flow = 0;
  bool roundEnds = false;

  static void Describe(Schema& schema);
  void Draw(Painter& painter) override;
  bool Covers(Vec2) const override { return false; }

 protected:
  virtual std::vector<Vec2> WorldPath() const = 0;
};

//   <Line width="0.2" colour="coral" roundEnds="true"/>     line->points = {from, to};
class Line : public Ribbon {
 public:
  std::vector<Vec2> points;

  static void Describe(Schema& schema);

 private:
  std::vector<Vec2> WorldPath() const override { return points; }
};

// Begins where its object is at the end of its first active frame, never fades, and is wiped by hiding it.
//   <Trail sprite="tracing/road" width="1" sorting="2"/>
class Trail : public Ribbon {
 public:
  // Off: the trail stays as it is while the object moves on.
  bool emitting = true;
  // How far the object must move to leave another point.
  float spacing = 0.05f;

  static void Describe(Schema& schema);

  void Clear() { points_.clear(); }
  // For a point that the object passed between frames, so that a fast stroke does not cut a corner.
  void AddPoint(Vec2 world);
  const std::vector<Vec2>& Points() const { return points_; }

 protected:
  void OnDeactivate() override;

 private:
  void OnLateFrame() override;
  std::vector<Vec2> WorldPath() const override;

  std::vector<Vec2> points_;
};

}  // namespace tovin
