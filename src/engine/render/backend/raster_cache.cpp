#include "engine/render/backend/raster_cache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/run.h"
#include "engine/render/svg.h"

namespace tovin {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 256;
constexpr float kSmallestSide = 8;
constexpr float kLargestSide = 4096;
// At the reference size; a larger display gets more.
constexpr size_t kBudgetBytes = size_t{64} << 20;
// A raster serves from half its size, below which filtering skips pixels, to a little over it.
constexpr float kMostEnlarged = 1.08f;
constexpr float kMostReduced = 2.05f;
// Above this many pixels, too large a raster costs too much.
constexpr float kLargeArea = 400 * 400;
// Allocations from this size are mapped on their own and go back to the system when freed: a shared page
// and the driver's copy of it are 4 MiB, a backdrop's raster nearly 3.
constexpr int kMappedApart = 1 << 20;

using Stopwatch = std::chrono::steady_clock;

double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

bool Serves(float have, float need) { return need <= have * kMostEnlarged && have <= need * kMostReduced; }

float Limited(float side) { return side > kSmallestSide ? std::min(side, kLargestSide) : kSmallestSide; }

// The first of rest * 2^(n / stepsPerOctave) that is large enough.
float Rung(float need, float rest, float stepsPerOctave) {
  const float step = std::ceil(std::log2(need / rest / 1.02f) * stepsPerOctave);
  return std::round(Limited(rest * std::exp2(step / stepsPerOctave)));
}

size_t BytesOf(const RasterPage& page) { return sizeof(Rgba) * page.texture->width * page.texture->height; }

void Survey(const Bitmap& bitmap, Raster& raster) {
  const int width = bitmap.Width(), height = bitmap.Height();
  int left = width, right = -1, bottom = height, top = -1;
  int lowestAlpha = 255;
  int edges[4] = {};
  for (int y = 0; y < height; ++y) {
    const Rgba* row = &bitmap.At(0, y);
    int inked = 0;
    for (int x = 0; x < width; ++x) {
      lowestAlpha &= row[x].a;
      if (row[x].a == 0) continue;
      ++inked;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (inked == 0) continue;
    bottom = std::min(bottom, y);
    top = y;
    edges[0] += row[0].a != 0;
    edges[1] += row[width - 1].a != 0;
    if (y == 0) edges[2] = inked;
    if (y == height - 1) edges[3] = inked;
  }
  raster.opaque = lowestAlpha == 255;
  raster.solidEdge = std::max(edges[0], edges[1]) * 2 > height || std::max(edges[2], edges[3]) * 2 > width;
  if (right < 0) return;
  raster.inked = {Vec2(left - 1, bottom - 1) / raster.pixels,
                  Vec2(right - left + 3, top - bottom + 3) / raster.pixels};
}

// The colour of every pixel of `part` (in texture coordinates) and of those around it, which filtering
// reaches.
std::optional<Rgba> OneColour(const Bitmap& bitmap, const Rect& part) {
  if (part.size.x <= 0 || part.size.y <= 0) return std::nullopt;
  const Vec2 size(bitmap.Width(), bitmap.Height());
  const Vec2 from = part.min * size - Vec2(1, 1), to = part.Max() * size + Vec2(1, 1);
  const int left = std::max(0, static_cast<int>(std::floor(from.x)));
  const int bottom = std::max(0, static_cast<int>(std::floor(from.y)));
  const int right = std::min(bitmap.Width(), static_cast<int>(std::ceil(to.x)));
  const int top = std::min(bitmap.Height(), static_cast<int>(std::ceil(to.y)));
  if (left >= right || bottom >= top) return std::nullopt;
  const Rgba colour = bitmap.At(left, bottom);
  for (int y = bottom; y < top; ++y) {
    const Rgba* row = &bitmap.At(0, y);
    if (!std::all_of(row + left, row + right, [&](const Rgba& pixel) { return pixel == colour; }))
      return std::nullopt;
  }
  return colour;
}

bool Shelve(RasterPage& page, TextureData::Patch& patch) {
  auto shelf = std::ranges::find_if(page.shelves, [&](const RasterPage::Shelf& s) {
    return s.height >= patch.height && s.height <= patch.height * 3 / 2 + 8 &&
           s.used + patch.width <= kPageSide;
  });
  if (shelf == page.shelves.end()) {
    const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (y + patch.height > kPageSide) return false;
    shelf = page.shelves.insert(shelf, {y, patch.height, 0});
  }
  patch.x = shelf->used;
  patch.y = shelf->y;
  shelf->used += patch.width;
  return true;
}

}  // namespace

RasterCache& RasterCache::Shared() {
  // What is cached decides which raster is shown, so a run that is to repeat exactly starts without any.
  static RasterCache& cache = PerRun<RasterCache>();
  return cache;
}

// The allocator otherwise raises the size from which it maps to that of the largest block freed, and so
// serves the pages from the heap once one has gone: what they held stayed with the process, in the gaps
// between small blocks made since, tens of MiB of it after a few hundred rounds of a game.
RasterCache::RasterCache() { mallopt(M_MMAP_THRESHOLD, kMappedApart); }

void RasterCache::BeginFrame(float restScale) {
  restScale_ = restScale;
  rasterised_ = 0;
  rasterisingSeconds_ = 0;
  ++frame_;
}

const Raster& RasterCache::Get(VectorPicture& picture, Vec2 pixels, bool repeats) {
  pixels = {Limited(pixels.x), Limited(pixels.y)};
  std::erase_if(picture.rasters, [](const Raster& raster) { return raster.page.expired(); });
  const auto misfit = [&](const Raster& raster) { return (raster.pixels - pixels).Length(); };
  Raster* best = nullptr;
  for (Raster& raster : picture.rasters) {
    if (!Serves(raster.pixels.x, pixels.x) || !Serves(raster.pixels.y, pixels.y)) continue;
    if (repeats && raster.hasMargin) continue;
    if (!best || misfit(raster) < misfit(*best)) best = &raster;
  }
  if (!best) best = &picture.rasters.emplace_back(Make(picture, SizeFor(picture, pixels), repeats));
  RasterPage& page = *best->page.lock();
  best->lastFrame = page.lastFrame = frame_;
  // What is made ahead is not shown, so its page may still take more that is made ahead.
  if (!makingAhead_) {
    if (page.shownFrame != frame_) page.shownBefore = page.shownFrame;
    page.shownFrame = frame_;
  }
  return *best;
}

Vec2 RasterCache::SizeFor(const VectorPicture& picture, Vec2 pixels) const {
  const Vec2 rest = picture.area.size * restScale_;
  // What was on show at another size a frame ago is being scaled: stride, so as to rasterise seldom.
  const bool scaling = std::ranges::any_of(
      picture.rasters, [&](const Raster& raster) { return raster.lastFrame == frame_ - 1; });
  const bool large = pixels.x * pixels.y > kLargeArea;
  const float steps = large ? (scaling ? 2 : 8) : (scaling ? 1 : 3);
  return {Rung(pixels.x, rest.x, steps), Rung(pixels.y, rest.y, steps)};
}

Raster RasterCache::Make(const VectorPicture& picture, Vec2 pixels, bool repeats) {
  ++rasterised_;
  const auto start = Stopwatch::now();
  const int width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
  Bitmap bitmap = picture.drawing->RenderPremultiplied(picture.area, width, height);
  Raster raster{.pixels = pixels, .hasMargin = !repeats && std::max(width, height) <= kLargestShared};
  Survey(bitmap, raster);
  if (!repeats) raster.middleColour = OneColour(bitmap, picture.middle);
  const int margin = raster.hasMargin;
  if (margin) bitmap = bitmap.Cropped(-1, -1, width + 2, height + 2);
  const uint8_t* bytes = &bitmap.At(0, 0).r;
  TextureData::Patch patch{
      0, 0, bitmap.Width(), bitmap.Height(), {bytes, bytes + bitmap.Pixels().size() * sizeof(Rgba)}};
  const std::shared_ptr<RasterPage> page = Reserve(patch, raster.hasMargin);
  const Vec2 pageSize(page->texture->width, page->texture->height);
  raster.page = page;
  raster.place = {Vec2(patch.x + margin, patch.y + margin) / pageSize, pixels / pageSize};
  page->texture->patches.push_back(std::move(patch));
  page->texture->Touch();
  rasterisingSeconds_ += SecondsSince(start);
  return raster;
}

// A new raster changes its page's texture, and so every tile that shows anything of that page is drawn
// again: the whole window, for a page of the backdrop's pictures.
bool RasterCache::IsOnShow(const RasterPage& page) const {
  if (makingAhead_) return page.shownFrame == frame_;
  return page.shownFrame == frame_ - 1 || (page.shownFrame == frame_ && page.shownBefore == frame_ - 1);
}

std::shared_ptr<RasterPage> RasterCache::Reserve(TextureData::Patch& patch, bool shared) {
  bool keptOff = false;
  if (const auto late = latePage_.lock(); shared && !makingAhead_ && late && Shelve(*late, patch))
    return late;
  for (const auto& page : pages_) {
    if (!shared || !page->shared) continue;
    if (IsOnShow(*page)) {
      keptOff = true;
      continue;
    }
    if (Shelve(*page, patch)) return page;
  }
  const auto& page = pages_.emplace_back(std::make_shared<RasterPage>());
  if (shared && keptOff && !makingAhead_) latePage_ = page;
  page->lastFrame = page->madeFrame = frame_;
  page->shared = shared;
  page->texture = std::make_shared<TextureData>();
  page->texture->width = shared ? kPageSide : patch.width;
  page->texture->height = shared ? kPageSide : patch.height;
  if (shared) Shelve(*page, patch);
  return page;
}

void RasterCache::Prepare(const std::shared_ptr<VectorPicture>& picture, Vec2 size, bool repeats,
                          Life asker) {
  if (!picture) return;
  prepared_.push_back([this, made = std::weak_ptr(picture), size, repeats, asker = std::move(asker)] {
    return !asker.HasEnded() && MakePrepared(made, size, repeats);
  });
}

void RasterCache::Prepare(std::function<bool()> make) { prepared_.push_back(std::move(make)); }

void RasterCache::MakeAhead() {
  const auto start = Stopwatch::now();
  // What this frame made itself, which the clock below has not seen.
  const double spent = rasterisingSeconds_;
  while (!prepared_.empty() && spent + SecondsSince(start) < aheadSeconds_) {
    const std::function<bool()> make = std::move(prepared_.front());
    prepared_.pop_front();
    makingAhead_ = true;
    make();
    makingAhead_ = false;
  }
}

bool RasterCache::MakePrepared(const std::weak_ptr<VectorPicture>& made, Vec2 size, bool repeats) {
  const std::shared_ptr<VectorPicture> picture = made.lock();
  if (!picture) return false;
  // Made or found, not shown: what was shown last frame still tells whether the picture is changing size.
  std::erase_if(picture->rasters, [](const Raster& raster) { return raster.page.expired(); });
  std::vector<long> shown;
  for (const Raster& raster : picture->rasters) shown.push_back(raster.lastFrame);
  Get(*picture, size * restScale_, repeats);
  for (size_t i = 0; i < shown.size(); ++i) picture->rasters[i].lastFrame = shown[i];
  if (picture->rasters.size() == shown.size()) return false;
  picture->rasters.back().lastFrame = 0;
  return true;
}

void RasterCache::EndFrame() {
  MakeAhead();
  if (forgetBefore_ == frame_) DropOldest(kBudgetBytes, std::exchange(forgetBefore_, 0));
  if (forgetMadeAt_ == frame_) {
    forgetMadeAt_ = 0;
    // The pages are large, and the allocator would keep what they held for itself.
    if (std::erase_if(pages_, [&](const auto& page) {
          return page->madeFrame > forgetMadeSince_ && page->lastFrame < frame_;
        }) > 0) {
      TextureData::FreeDead();
      malloc_trim(0);
    }
  }
  DropOldest(static_cast<size_t>(kBudgetBytes * std::clamp(restScale_ * restScale_, 1.f, 4.f)), frame_);
}

// Until the rest fit in `bytes`, of the pages last used before frame `before`.
void RasterCache::DropOldest(size_t bytes, long before) {
  while (Bytes() > bytes) {
    const auto oldest = std::ranges::min_element(pages_, {}, &RasterPage::lastFrame);
    if ((*oldest)->lastFrame >= before) return;
    pages_.erase(oldest);
  }
}

size_t RasterCache::Bytes() const {
  size_t bytes = 0;
  for (const auto& page : pages_) bytes += BytesOf(*page);
  return bytes;
}

}  // namespace tovin
