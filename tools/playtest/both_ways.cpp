#include "playtest/both_ways.h"

#include <malloc.h>

#include "engine/render/backend/raster_cache.h"
#include "engine/render/renderer.h"

namespace tovin {
namespace {

// More than any screen asks for at once.
constexpr int kMostPreparingDrawings = 2000;
// Above the largest window's picture.
constexpr int kKeptAllocation = 32 << 20;

// The two pictures read back are freed at once, and the allocator would hand their memory back to the
// system, to be faulted in afresh for the next frame's: most of the page faults of a run of comparisons.
// Each run's raster cache sets the allocator back to handing large blocks back, so this is said again.
void KeepFreedPictures() {
  mallopt(M_MMAP_THRESHOLD, kKeptAllocation);
  mallopt(M_TRIM_THRESHOLD, 4 * kKeptAllocation);
}

}  // namespace

bool SameDrawnBothWays() {
  KeepFreedPictures();
  // The first drawing of a new picture makes rasters that change which a second drawing of the same frame
  // picks, and so does each drawing that makes a picture asked for ahead; so both ways follow a recording
  // of the frame that makes them, and what is waiting to be made ahead is made first, as the frames a
  // player sees would have made it: a script that waits draws nothing. The rasters are all that such a
  // drawing leaves behind, so it needs to fill no pixels.
  RecordScene();
  for (int drawing = 0; drawing < kMostPreparingDrawings && RasterCache::Shared().HasPrepared(); ++drawing)
    RecordScene();
  DrawSceneOffScreen();
  const Bitmap kept = KeptFrame();
  return kept == CaptureFrame();
}

}  // namespace tovin
