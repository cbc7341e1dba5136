#include "playtest/both_ways.h"

#include "engine/render/renderer.h"

namespace tovin {

bool SameDrawnBothWays() {
  // The first drawing of a new picture makes rasters that change which a second drawing of the same frame
  // picks, so both ways follow a whole one.
  CaptureFrame();
  DrawSceneOffScreen();
  const Bitmap kept = KeptFrame();
  return kept == CaptureFrame();
}

}  // namespace tovin
