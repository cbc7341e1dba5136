// Components that fit a screen, laid out once for 1136 by 640, to the device. See docs/screens.md.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace tovin {

// Base of whatever adapts to the screen's shape: when it becomes active, and on every change while it is.
class FollowsResolution : public Component {
 protected:
  virtual void UpdateResolution() = 0;
  void OnActivate() override;
  void OnDeactivate() override;
};

// Keeps a root canvas at least 1136 wide and 640 high: a squarer screen gets more height, a longer one more
// width.
class CanvasAutoScalar : public Component {
 public:
  static inline float& currentCanvasScalerHeight = PerRun(kReferenceSize.y);
  static inline Vec2& lastReferenceResolution = PerRun(kReferenceSize);

  static void Describe(Schema& schema);
  static void RefitAll();

  Vec2 GetLastReference() const;
  void reCalculateData();
  void ResetToDefaultPosition();

 private:
  void OnCreate() override;
  void Apply(float height);
};

// Keeps its picture's shape and covers the whole canvas with it.
class FillImageCover : public Component {
 public:
  static void Describe(Schema& schema);
  static void RefreshAllFillImageCovers();
  void Refresh();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Refresh(); }

  bool BottomAnchored = false;
};

// For an object that fills the screen: keeps it clear of a notch.
class SafeArea : public FollowsResolution {
  void UpdateResolution() override;
};

}  // namespace tovin
