/*
 * Rounds a glyph's size and growth to steps, rasterises it once for each pair it is asked for, and
 * packs the images on shared texture pages. Find looks a key up and, on a miss, goes through Make
 * to Add, which reserves a place on a page and writes the pixels there. Prepare queues the same
 * work with RasterCache ahead of need. When all the pages are in use, the one drawn from least
 * recently is given up along with its entries. An entry holds its page's index, so pages are
 * replaced in place and not removed.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/backend/raster_cache.h"

namespace tovin {
namespace {

// Sizes go up in steps, so that a letter that swells is rasterised a few times, not in every frame.
constexpr float kSizeStepsPerDoubling = 4;
constexpr float kGrowthStepsPerDoubling = 8;
constexpr float kSmallestSize = 8;
constexpr float kLargestSize = 860;
// Growth is in ems. The range from 1/256 to 1/2 is seven doublings, so growth steps run up to 56.
constexpr float kLeastGrowth = 1 / 256.f;
constexpr float kMostGrowth = 0.5f;
// Small glyphs seldom land on whole pixels; extra detail keeps them crisp there.
constexpr float kSmallSize = 64;
constexpr float kSmallOversampling = 1.45f;

// Rounds up, so that a glyph is shrunk rather than stretched when drawn, up to the largest size.
// At 30 pixels, 43.5 are wanted, which gives step 22, or about 45 pixels. At 100 there is no
// oversampling, and step 27 is about 108 pixels.
int SizeStep(float pixelsPerEm) {
  const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * kSmallOversampling, kSmallSize));
  return std::ceil(std::log2(std::clamp(wanted, kSmallestSize, kLargestSize)) * kSizeStepsPerDoubling);
}

// The first whole doubling at or above a size step.
int DoublingAbove(int size) { return std::ceil(size / kSizeStepsPerDoubling) * kSizeStepsPerDoubling; }

// 0 is no growth.
int GrowthStep(float ems) {
  // Written with a negation so that NaN gives no growth as well.
  if (!(ems > kLeastGrowth)) return 0;
  return std::round(std::log2(std::min(ems, kMostGrowth) / kLeastGrowth) * kGrowthStepsPerDoubling);
}

}  // namespace

GlyphAtlas::Key GlyphAtlas::KeyOf(const Typeface& typeface, unsigned id, float pixelsPerEm, float growEms) {
  return {&typeface, id, GrowthStep(growEms), SizeStep(pixelsPerEm)};
}

// Turns the steps back into pixels and ems, so the image depends on the key alone and not on which
// size asked first. A growth of 0.05 em is step 29 and comes back as about 0.048.
GlyphAtlas::Entry GlyphAtlas::Make(const Key& key) {
  const auto& [typeface, id, growth, size] = key;
  RasterCache::Shared().CountRasterised();
  const float ems = growth ? kLeastGrowth * std::exp2(growth / kGrowthStepsPerDoubling) : 0;
  return Add(*typeface, id, std::exp2(size / kSizeStepsPerDoubling), ems);
}

std::map<GlyphAtlas::Key, GlyphAtlas::Entry>::iterator GlyphAtlas::FindChanging(const Key& key) {
  const auto& [typeface, id, growth, size] = key;
  // Drawn smaller by up to half, a glyph's edges keep their smoothness.
  const Key twice(typeface, id, growth, size + static_cast<int>(kSizeStepsPerDoubling));
  // Keys sort by size last, so lower_bound gives the smallest one that is large enough. The upper
  // bound also keeps out other glyphs and other growths.
  if (const auto larger = entries_.lower_bound(key); larger != entries_.end() && larger->first <= twice)
    return larger;
  // Step 22 goes up to 24, which is 64 pixels. The cap matters for the top step, 39, which would
  // otherwise go to 40.
  const int rung = std::min(DoublingAbove(size), SizeStep(kLargestSize));
  const Key made(typeface, id, growth, rung);
  const auto found = entries_.find(made);
  return found != entries_.end() ? found : entries_.emplace(made, Make(made)).first;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Typeface& typeface, unsigned id, float pixelsPerEm,
                                          float growEms, bool changingSize) {
  const Key key = KeyOf(typeface, id, pixelsPerEm, growEms);
  auto found = entries_.find(key);
  // Make may erase the entries of a page it empties. It runs before emplace puts the new entry in,
  // so the new one is not among them.
  if (found == entries_.end())
    found = changingSize ? FindChanging(key) : entries_.emplace(key, Make(key)).first;
  const Entry& entry = found->second;
  // A glyph without ink has page index 0 but no place there, and there may be no pages at all yet.
  if (entry.glyph.page) {
    pages_[entry.page].lastUse = ++uses_;
    pages_[entry.page].lastFrame = RasterCache::Shared().Frame();
  }
  return entry.glyph;
}

void GlyphAtlas::Prepare(const Typeface& typeface, unsigned id, float fromPixelsPerEm, float toPixelsPerEm,
                         float growEms) {
  const int from = SizeStep(fromPixelsPerEm), to = SizeStep(toPixelsPerEm);
  // Either end may be the larger. From 30 to 100 pixels, this queues steps 22 to 27, one job for
  // each. A job keeps pointers to the atlas and the typeface, so both must outlive it.
  for (int size = std::min(from, to); size <= std::max(from, to); ++size) {
    RasterCache::Shared().Prepare([this, key = Key(&typeface, id, GrowthStep(growEms), size)] {
      // Find may have made the glyph since the job was queued.
      if (entries_.contains(key)) return false;
      entries_.emplace(key, Make(key));
      return true;
    });
  }
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& typeface, unsigned id, float pixelsPerEm, float growEms) {
  const GlyphImage image = typeface.Rasterise(id, pixelsPerEm, growEms * pixelsPerEm);
  if (image.coverage.empty()) return {};
  // Too big for a page, it is made smaller until it fits. It is still drawn at the right size,
  // since its rectangle is in ems, and it stays under the key first asked for.
  if (std::max(image.width, image.height) > kPageSide) return Add(typeface, id, pixelsPerEm * 0.7f, growEms);

  std::optional<Vec2> corner;
  size_t page = 0;
  // Made ahead, it keeps off the pages on show, which would be drawn again for it.
  const auto onShow = [&](const Page& candidate) {
    return RasterCache::Shared().MakingAhead() && candidate.lastFrame == RasterCache::Shared().Frame();
  };
  while (page < pages_.size() &&
         (onShow(pages_[page]) || !(corner = pages_[page].Reserve(image.width, image.height))))
    ++page;
  if (!corner) {
    page = EmptyPage();
    // This finds room, as the page has no shelves yet and the image is no larger than a page.
    corner = pages_[page].Reserve(image.width, image.height);
  }
  // Taken only now, because EmptyPage may add to `pages_` and so move the pages in memory.
  Texture& texture = pages_[page].texture;
  texture.WriteAlpha(corner->x, corner->y, image.width, image.height, image.coverage.data());
  const Vec2 size(image.width, image.height);
  return {
      {texture, {*corner / kPageSide, size / kPageSide}, {image.corner / pixelsPerEm, size / pixelsPerEm}},
      page};
}

size_t GlyphAtlas::EmptyPage() {
  if (pages_.size() < kMostPages) {
    pages_.emplace_back();
    return pages_.size() - 1;
  }
  // It gets a new texture, since quads that wait to be drawn may still use the old one.
  const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUse);
  // This has to come before the page is replaced, while it still has the old texture. Comparing
  // textures, not indices, spares the glyphs without ink, whose index is 0.
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.glyph.page == stalest->texture; });
  *stalest = Page();
  return stalest - pages_.begin();
}

// Fills rows from left to right and stacks them up the page. A glyph goes on a shelf no more than
// twice its height, so that small ones do not waste a tall row. None means that the page has no
// room.
std::optional<Vec2> GlyphAtlas::Page::Reserve(int width, int height) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
    return height <= row.height && height * 2 >= row.height && row.used + width <= kPageSide;
  });
  if (shelf == shelves.end()) {
    const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
    if (bottom + height > kPageSide) return {};
    // An eighth is added for slightly taller glyphs to come: one 40 high opens a shelf of 45,
    // which then takes heights from 23 to 45.
    shelf = shelves.insert(shelves.end(), {bottom, std::min(height + height / 8, kPageSide - bottom)});
  }
  shelf->used += width;
  return Vec2(shelf->used - width, shelf->bottom);
}

}  // namespace tovin
