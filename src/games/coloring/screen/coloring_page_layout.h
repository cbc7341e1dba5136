#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tovin {

class LetterColoringManager;
class SvgHandler;

namespace coloring {

struct PagePlace {
  Vec2 centre;
  float scale = 1;
};

// The easel at its own size where it fits, else shrunk until it does, centred in the room.
PagePlace FitPage(Vec2 easelSize, const Rect& room);

}  // namespace coloring

// Keeps the easel and the pictures on it whole and clear of the colour panel, whatever the window's shape:
// the room is what the safe area leaves left of the panel at rest.
//   <ColoringPageLayout/>    on the coloring screen's root, beside SvgHandler
class ColoringPageLayout : public Component {
 public:
  static void Describe(Schema& schema);

  coloring::PagePlace Place() const { return place_; }
  // Done each frame, and by the screen before it loads a picture.
  void Fit();

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  Rect Room() const;

  Ref<Object> safeArea_, panel_, easel_;
  Ref<SvgHandler> svgHandler_;
  Ref<LetterColoringManager> manager_;
  coloring::PagePlace place_;
};

}  // namespace tovin
