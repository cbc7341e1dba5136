#pragma once

#include "engine/animation/skeleton/figure.h"
#include "engine/animation/skeleton/rig_cache.h"
#include "engine/core/colour.h"
#include "engine/core/ref.h"

namespace tovin {

class Painter;

// The visible side of a Skeleton: blends, blinks and draws. It works out a pose only when asked for one.
class Puppet {
 public:
  explicit Puppet(std::shared_ptr<LoadedRig> rig);

  const rig::Rig& GetRig() const { return rig_->GetRig(); }
  const rig::Clip* Showing() const { return clip_; }

  // Blends into the start of the clip; without one, holds the present pose.
  void Show(const rig::Clip* clip);
  // Blends into the pose at rest.
  void Relax();
  // Nobody has seen the present pose, so the next one is taken without a blend.
  void Appear();
  // Blends go by this time, not by the clip's. A frozen puppet does not blink.
  void Age(float seconds, bool blinks);
  void Seek(float clipTime);
  rig::Override& OverrideOf(std::string_view bone);

  const rig::Figure& Placed();
  // With `holdBelow`, the pixels a unit of the rig spans, a pose that would move no corner of any part by
  // a pixel from the last one drawn is not drawn: that one is, again.
  void Draw(Painter& painter, const Matrix& rigToLocal, Colour colour, float holdBelow = 0);
  // Asks for the rasters of the parts that `clip` shows at some moments, as they would be drawn with
  // `rigToCanvas`, to be made ahead unless the `asker` is destroyed first. Nothing of its own pose or
  // blinking changes.
  void Prepare(const rig::Clip& clip, const Matrix& rigToCanvas, const Life& asker = {}) const;

 private:
  void BeginBlend(float seconds);
  bool LooksTheSame(const std::vector<rig::Layer>& layers, float pixelsPerUnit) const;
  void Evaluate();
  void Blink();

  std::shared_ptr<LoadedRig> rig_;
  rig::Figure figure_;
  std::vector<rig::Layer> drawn_;
  Matrix drawnRigToLocal_;
  const rig::Clip* clip_ = nullptr;
  float clipTime_ = 0;
  rig::Pose pose_;
  // What shows while there is no clip.
  rig::Pose held_;
  rig::Pose blendFrom_;
  float blendSeconds_ = 0;
  float blendLeft_ = 0;
  double blinkClock_ = 0;
  float sincePlaced_ = rig::kForEver;
  bool seen_ = false;
  bool stale_ = true;
};

}  // namespace tovin
