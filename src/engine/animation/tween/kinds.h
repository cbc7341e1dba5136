// The kinds of tween, by how they get from start to end.
#pragma once

#include "engine/animation/slow_motion.h"
#include "engine/animation/spline.h"
#include "engine/animation/tween/timeline.h"

namespace tovin::tween {

// A value of the target that can be read and written.
struct Property {
  std::function<Amount()> get;
  std::function<void(Amount)> set;
  // What the value is to the target object, where a slow change in it may be held (slow_motion.h).
  std::optional<Motion> motion = {};
};

// Goes straight from one value to another. Held while slow motions are, from the start of a pass to its end.
class Glide : public Timeline {
 public:
  Glide(Target subject, Property property, Amount given, float seconds)
      : Timeline(std::move(subject), seconds), property_(std::move(property)), given_(given.channels) {}

  bool shortestWay = false;

  void MakeRelative();
  void Reverse();
  void StartAt(Amount start);

 private:
  void Begin() override;
  void Show(float t, int pass) override;
  bool IsHeld(Vec2 value) const;

  Property property_;
  Colour given_;
  std::optional<Vec2> written_;
  std::optional<Colour> origin_;  // The end that is not `given_`.
  Colour from_;
  Colour to_;
  bool relative_ = false;
  bool reversed_ = false;
};

// Swings through offsets from the value at rest, and back to it.
class Wobble : public Timeline {
 public:
  // Wobbles of one object's same `channel` agree on where rest is.
  enum class Channel { Position, Scale, Rotation };
  struct Swing {
    Vec2 offset;
    float weight;  // Its share of the time.
  };

  Wobble(Target subject, Property property, Channel channel, std::vector<Swing> swings, float seconds)
      : Timeline(std::move(subject), seconds),
        property_(std::move(property)),
        channel_(channel),
        swings_(std::move(swings)) {}

 private:
  void Begin() override;
  void Show(float t, int pass) override;

  Property property_;
  Channel channel_;
  std::vector<Swing> swings_;
  std::optional<Vec2> rest_;
};

// Follows a path.
class Journey : public Timeline {
 public:
  Journey(Target subject, Property position, std::vector<Vec2> points, Spline::Corners corners, float seconds)
      : Timeline(std::move(subject), seconds),
        position_(std::move(position)),
        points_(std::move(points)),
        corners_(corners) {}

  std::optional<float> facing;
  bool relative = false;
  int resolution = Spline::kStepsPerSegment;

 private:
  void Begin() override;
  void Show(float t, int pass) override;

  Property position_;
  std::vector<Vec2> points_;
  Spline::Corners corners_;
  Spline route_;
};

// Runs other tweens at set times.
class Schedule : public Timeline {
 public:
  explicit Schedule(Target subject) : Timeline(std::move(subject), 0) { ease = Ease::Linear; }

  // Where the last step appended begins.
  float lastAppended = 0;

  void Insert(float at, std::shared_ptr<Timeline> step);
  void Visit(const std::function<void(Timeline&)>& visit) override;

 private:
  struct Step {
    float at;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(float t, int pass) override;
  void ShowQuietly(float t, int pass) override;

  std::vector<Step> steps_;  // By starting time.
  float shown_ = 0;
};

// Calls `visit` for every tween that is alive, steps of sequences included.
void VisitAll(const std::function<void(Timeline&)>& visit);

}  // namespace tovin::tween
