#include "tracing/vehicle/strokes/track_band.h"

#include "engine/animation/spline.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kPointSpacing = 6;

// On a band that lies over another: makes its picture flow along the stroke.
class BandFlow : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("ScrollSpeed", &BandFlow::ScrollSpeed); }

 private:
  static constexpr float kCopies = 10;

  void OnFirstFrame() override {
    TrackBand& own = *Self().Get<TrackBand>();
    if (const Ref<TrackBand> under = Self().Parent()->Get<TrackBand>()) own.sorting = under->sorting;
    own.flow = kCopies / ScrollSpeed;
  }

  float ScrollSpeed = 1;  // The seconds in which kCopies pass.
};
// A few lines that only ever sit on a TrackBand, beside it.
TOVIN_COMPONENT(BandFlow);

}  // namespace

// With BandFlow, which only ever sits on one of these.
TOVIN_COMPONENT(TrackBand);

void TrackBand::Describe(Schema& schema) {
  Ribbon::Describe(schema);
  schema.Field("share", &TrackBand::share);
}

void TrackBand::Follow(const Spline& spline, float fraction) {
  points_.clear();
  const float step = kPointSpacing / spline.Length();
  // Stops short of the tip: a tiny last segment would make the end swing about.
  for (int point = 0; point == 0 || (point + 0.5f) * step < fraction; ++point)
    points_.push_back(spline.Position(point * step));
  points_.push_back(spline.Position(fraction));
}

void TrackBand::Draw(Painter& painter) {
  const float scale = Self().WorldScale().x;
  width = thickness * share * scale;
  tileLength = period * scale;
  Ribbon::Draw(painter);
}

std::vector<Vec2> TrackBand::WorldPath() const {
  const Matrix toWorld = Self().WorldMatrix();
  std::vector<Vec2> path = points_;
  for (Vec2& point : path) point = toWorld.Point(point);
  return path;
}

}  // namespace tovin
