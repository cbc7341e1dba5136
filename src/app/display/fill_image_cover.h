#pragma once

#include "engine/scene/component.h"

namespace tovin {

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

}  // namespace tovin
