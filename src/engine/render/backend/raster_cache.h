#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/backend/texture_data.h"
#include "engine/render/bitmap.h"

namespace tovin {

class Svg;
struct VectorPicture;

// A texture that holds one large raster or rows of small ones.
struct RasterPage {
  struct Shelf {
    int y, height, used;
  };
  // A raster of a shared page, so that what the page still shows can be made again elsewhere.
  struct Resident {
    std::weak_ptr<VectorPicture> picture;
    int texels;
    // Made, or last asked for.
    long usedFrame;
    // Drawn from, and not only made ahead.
    bool shown = false;
    bool copied = false;
  };

  std::shared_ptr<TextureData> texture;
  std::vector<Shelf> shelves;
  std::vector<Resident> residents;
  bool shared = false;
  // Last drawn from, or made into.
  long lastFrame = 0;
  long madeFrame = 0;
  // Last drawn from, and the frame before that in which it was; frames count from 1.
  long shownFrame = -1;
  long shownBefore = -1;
};

// A drawing's pixels at one size.
struct Raster {
  // Expires when the cache needs the memory.
  std::weak_ptr<RasterPage> page;
  Vec2 pixels;
  // Where it lies in the page, in the page's texture coordinates.
  Rect place;
  // Beyond this, in the picture's own texture coordinates, there is nothing to draw.
  Rect inked;
  // It shares its page, and so has a clear margin of one pixel.
  bool hasMargin = false;
  // Most of some edge is inked, so that it may have to meet a neighbour without a seam.
  bool solidEdge = false;
  bool opaque = false;
  // The one colour, premultiplied, of all the middle of a nine-slice picture, where it has one.
  std::optional<Rgba> middleColour;
  long lastFrame = 0;
  // Its place among its shared page's residents; -1 on a page of its own.
  int resident = -1;
};

// An area of a drawing with the rasters made of it so far.
struct VectorPicture {
  std::shared_ptr<Svg> drawing;
  Rect area;
  // What a nine-slice picture stretches, in its own texture coordinates; empty for any other.
  Rect middle;
  std::vector<Raster> rasters;
};

// Rasterises drawings when they are shown and keeps the results within a memory bound.
class RasterCache {
 public:
  static RasterCache& Shared();
  // Has the allocator map large buffers, the pages and the driver's copies of them, apart from the heap.
  RasterCache();

  // `restScale` is the pixels a canvas unit covers: a picture at its native size is rasterised exactly.
  void BeginFrame(float restScale);
  // A raster of at least about `pixels`; one that `repeats` has a page to itself. Valid until the next call.
  const Raster& Get(const std::shared_ptr<VectorPicture>& picture, Vec2 pixels, bool repeats);
  // Makes, on a later frame with time to spare, the raster that showing the picture still at `size` canvas
  // units would make, so that its first showing costs nothing. One that `repeats` is made for tiling. What
  // is asked for an `asker` that is destroyed before its turn is not made.
  void Prepare(const std::shared_ptr<VectorPicture>& picture, Vec2 size, bool repeats = false,
               Life asker = {});
  // The same for rasterising of other kinds, such as glyphs: `make` does one piece and says whether it had
  // anything left to make.
  void Prepare(std::function<bool()> make);
  // Rasterising done elsewhere.
  void CountRasterised() { ++rasterised_; }
  // A screen has closed, or been covered whole: what the next frame neither draws nor makes ahead was its,
  // and is dropped at that frame's end, oldest first, down to what a window of the reference size keeps,
  // though a larger window's budget would hold it all.
  void ForgetUnshown() { forgetBefore_ = frame_ + 1; }
  // A screen shown after `frame` has gone: the pages made after it that the next frame neither draws nor
  // makes into held its pictures, and are dropped at that frame's end, however much room is left.
  void ForgetMadeSince(long frame) {
    forgetMadeSince_ = frame;
    forgetMadeAt_ = frame_ + 1;
  }
  // Makes prepared rasters while this frame's rasterising stays within its share, lets go of what has not
  // been asked for in a while, then drops the pages that have gone unused longest until the rest fit.
  void EndFrame();

  size_t Bytes() const;
  bool HasPrepared() const { return !prepared_.empty(); }
  // Pictures are made ahead in a frame until its rasterising has taken this long; the last may run over, as
  // nothing tells how long a picture takes before it is made.
  static constexpr double kAheadSeconds = 0.001;
  // What was drawn from, made or made ahead within this many frames is in use; the rest may go. What was
  // made ahead and not yet shown waits longer, as a screen may be made ready under a long intro.
  static constexpr long kKeptFrames = 600;
  static constexpr long kUnshownKeptFrames = 6 * kKeptFrames;
  // A test that counts what one frame makes ahead gives it more time than a busy machine's pauses take;
  // with no bound, each frame makes all that is asked for, whatever the machine's speed.
  void SetAheadSeconds(double seconds) { aheadSeconds_ = seconds; }
  // Counts the frames drawn.
  long Frame() const { return frame_; }
  // Whether what is made now is made ahead, for a later frame: it keeps off the pages on show, whose
  // every picture would otherwise be drawn again for a change that shows nothing.
  bool MakingAhead() const { return makingAhead_; }
  // What this frame rasterised to draw or make ahead, the copies made to empty a page aside.
  int RasterisedThisFrame() const { return rasterised_; }

 private:
  Vec2 SizeFor(const VectorPicture& picture, Vec2 pixels) const;
  Raster Make(const std::shared_ptr<VectorPicture>& picture, Vec2 pixels, bool repeats);
  Bitmap Render(const VectorPicture& picture, Vec2 pixels);
  // Puts the pixels of `raster` on a page; `bitmap` has its margin, where it has one.
  void Place(const std::shared_ptr<VectorPicture>& picture, const Bitmap& bitmap, Raster& raster);
  std::shared_ptr<RasterPage> Reserve(TextureData::Patch& patch, bool shared);
  bool IsOnShow(const RasterPage& page) const;
  bool InUse(long frame, bool shown = true) const {
    return frame_ - frame < (shown ? kKeptFrames : kUnshownKeptFrames);
  }

  void LetGoOfStale();
  void CopyFromEmptying();
  bool CopyResident(const std::shared_ptr<RasterPage>& page, int index);
  void FinishEmptying();
  void Abandon();
  bool IsEmptying(const RasterPage& page) const;
  void Drop(const std::function<bool(const RasterPage&)>& drops);

  void MakeAhead();
  void DropOldest(size_t bytes, long before);
  bool MakePrepared(const std::weak_ptr<VectorPicture>& picture, Vec2 size, bool repeats);

  std::deque<std::function<bool()>> prepared_;
  std::vector<std::shared_ptr<RasterPage>> pages_;
  // Where rasters made during play go, so as to leave alone the pages that the last frame showed.
  std::weak_ptr<RasterPage> latePage_;
  float restScale_ = 1;
  long frame_ = 0;
  int rasterised_ = 0;
  // The first frame after a screen closed, when there is one.
  long forgetBefore_ = 0;
  // The first frame after a screen went, and the frame it came in, for ForgetMadeSince.
  long forgetMadeAt_ = 0;
  long forgetMadeSince_ = 0;
  // The game step in which what is kept was last looked at, and the frame from which the pages are looked
  // over again.
  int64_t lookedStep_ = -1;
  long nextLookOver_ = 0;
  // Shared pages little of which is in use, being emptied: what they still show is made again on other
  // pages, some each step, and each such raster moves to its copy once all are made.
  struct Copy {
    std::weak_ptr<VectorPicture> picture;
    std::weak_ptr<RasterPage> from;
    int resident;
    std::weak_ptr<RasterPage> to;
    Rect place;
    int toResident;
  };
  std::vector<std::weak_ptr<RasterPage>> emptying_;
  std::vector<Copy> copies_;
  // The next of the pages being emptied, and of its residents, to look at.
  size_t nextPage_ = 0;
  size_t nextResident_ = 0;
  // Spent in Make this frame.
  double rasterisingSeconds_ = 0;
  double aheadSeconds_ = kAheadSeconds;
  bool makingAhead_ = false;
};

}  // namespace tovin
