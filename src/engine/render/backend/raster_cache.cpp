#include "engine/render/backend/raster_cache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/clock.h"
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
// What was made or asked for within this many steps is in use; the rest is stale.
constexpr int64_t kKeptSteps = 10 * Clock::kStepsPerSecond;
// What was made ahead and not yet shown waits longer, as a screen may be made ready under a long intro.
constexpr int64_t kUnshownKeptSteps = 60 * Clock::kStepsPerSecond;
// Stale pages of their own kept at the reference size, the ones last used longest ago going first.
constexpr size_t kStaleBytes = size_t{8} << 20;
// A shared page less than a quarter of which is in use is emptied, with others like it or, once it has
// been filled to half, alone.
constexpr int kPageTexels = kPageSide * kPageSide;
// How often, in frames, the pages are looked over.
constexpr long kLookOverFrames = 30;
// Above this many pixels, too large a raster costs too much.
constexpr float kLargeArea = 400 * 400;
// Allocations from this size are mapped on their own and go back to the system when freed: a shared page
// and the driver's copy of it are 4 MiB, a backdrop's raster nearly 3.
constexpr int kMappedApart = 1 << 20;

bool IsInUse(int64_t now, int64_t usedStep, bool shown) {
  return now - usedStep <= (shown ? kKeptSteps : kUnshownKeptSteps);
}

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

const Raster& RasterCache::Get(const std::shared_ptr<VectorPicture>& shared, Vec2 pixels, bool repeats) {
  VectorPicture& picture = *shared;
  pixels = {Limited(pixels.x), Limited(pixels.y)};
  std::erase_if(picture.rasters, [](const Raster& raster) { return raster.page.expired(); });
  const auto misfit = [&](const Raster& raster) { return (raster.pixels - pixels).Length(); };
  Raster* best = nullptr;
  for (Raster& raster : picture.rasters) {
    if (!Serves(raster.pixels.x, pixels.x) || !Serves(raster.pixels.y, pixels.y)) continue;
    if (repeats && raster.hasMargin) continue;
    if (!best || misfit(raster) < misfit(*best)) best = &raster;
  }
  if (!best) best = &picture.rasters.emplace_back(Make(shared, SizeFor(picture, pixels), repeats));
  RasterPage& page = *best->page.lock();
  best->lastFrame = page.lastFrame = frame_;
  page.usedStep = Clock::Frame();
  if (best->resident >= 0) {
    RasterPage::Resident& resident = page.residents[best->resident];
    resident.usedStep = page.usedStep;
    resident.shown |= !makingAhead_;
  }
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

Raster RasterCache::Make(const std::shared_ptr<VectorPicture>& shared, Vec2 pixels, bool repeats) {
  const VectorPicture& picture = *shared;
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
  if (page->shared) {
    raster.resident = static_cast<int>(page->residents.size());
    page->residents.push_back({shared, pixels, patch.width * patch.height, Clock::Frame()});
  }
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
  if (const auto late = latePage_.lock();
      shared && !makingAhead_ && late && !IsEmptying(*late) && Shelve(*late, patch))
    return late;
  for (const auto& page : pages_) {
    if (!shared || !page->shared || IsEmptying(*page)) continue;
    if (IsOnShow(*page)) {
      keptOff = true;
      continue;
    }
    if (Shelve(*page, patch)) return page;
  }
  const auto& page = pages_.emplace_back(std::make_shared<RasterPage>());
  if (shared && keptOff && !makingAhead_) latePage_ = page;
  page->lastFrame = page->madeFrame = frame_;
  page->madeStep = page->usedStep = Clock::Frame();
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
  Get(picture, size * restScale_, repeats);
  for (size_t i = 0; i < shown.size(); ++i) picture->rasters[i].lastFrame = shown[i];
  if (picture->rasters.size() == shown.size()) return false;
  picture->rasters.back().lastFrame = 0;
  return true;
}

void RasterCache::EndFrame() {
  MakeAhead();
  LetGoOfStale();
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

// What the game has not asked for in a while goes, so that what is kept stays near what is in use: pages
// of their own, oldest first, beyond a few; and shared pages, whose rasters still in use would otherwise
// keep the rest alive, once little of each is in use, with what is in use made again on other pages first,
// with the time that making ahead leaves, so that no frame has to make it.
void RasterCache::LetGoOfStale() {
  // Once a step, so that all that draws one moment of the game, a capture beside the frame, draws from the
  // same rasters.
  const int64_t now = Clock::Frame();
  if (std::exchange(lookedStep_, now) == now) return;
  bool dropped = false;
  if (!emptying_.empty()) {
    if (!EmptyPages()) return;
    dropped = true;
  } else if (frame_ % kLookOverFrames != 0) {
    return;
  }
  const auto inUse = [&](int64_t step, bool shown = true) { return IsInUse(now, step, shown); };
  std::vector<std::shared_ptr<RasterPage>> stale;
  size_t staleBytes = 0;
  bool worthAlone = false;
  for (const auto& page : pages_) {
    if (!page->shared) {
      if (!inUse(page->usedStep, page->shownFrame >= 0)) staleBytes += BytesOf(*stale.emplace_back(page));
      continue;
    }
    int filled = 0, used = 0;
    for (const RasterPage::Shelf& shelf : page->shelves) filled += shelf.height * shelf.used;
    for (const RasterPage::Resident& resident : page->residents) {
      if (inUse(resident.usedStep, resident.shown) && !resident.picture.expired()) used += resident.texels;
    }
    if (used == 0 && !inUse(page->usedStep, page->shownFrame >= 0)) {
      page->residents.clear();  // Marks it to go, below.
    } else if (used * 4 < kPageTexels && !inUse(page->madeStep)) {
      emptying_.push_back(page);
      worthAlone |= filled * 2 >= kPageTexels;
    }
  }
  if (emptying_.size() < 2 && !worthAlone) emptying_.clear();
  dropped |=
      std::erase_if(pages_, [](const auto& page) { return page->shared && page->residents.empty(); }) > 0;
  std::ranges::sort(stale, {}, &RasterPage::usedStep);
  const float scale = std::clamp(restScale_ * restScale_, 1.f, 4.f);
  for (const auto& page : stale) {
    if (staleBytes <= static_cast<size_t>(kStaleBytes * scale)) break;
    staleBytes -= BytesOf(*page);
    std::erase(pages_, page);
    dropped = true;
  }
  // The pages are large, and the allocator would keep what they held for itself.
  if (dropped) {
    TextureData::FreeDead();
    malloc_trim(0);
  }
}

// Makes again on other pages, while this frame's rasterising stays within its share, the rasters in use of
// the pages being emptied, and once none is left lets those pages go. Until then each picture is drawn from
// its old raster, which comes first among its rasters and has the same pixels, and so the pages made into
// are not on show and take the rasters of one page after another.
bool RasterCache::EmptyPages() {
  const int64_t now = Clock::Frame();
  makingAhead_ = true;
  while (nextPage_ < emptying_.size() && rasterisingSeconds_ < aheadSeconds_) {
    const std::shared_ptr<RasterPage> page = emptying_[nextPage_].lock();
    if (!page || nextResident_ >= page->residents.size()) {
      ++nextPage_;
      nextResident_ = 0;
      continue;
    }
    const int index = static_cast<int>(nextResident_++);
    const RasterPage::Resident resident = page->residents[index];
    const std::shared_ptr<VectorPicture> picture = resident.picture.lock();
    if (!picture || !IsInUse(now, resident.usedStep, resident.shown)) continue;
    const auto old = std::ranges::find_if(picture->rasters, [&](const Raster& raster) {
      return raster.resident == index && raster.page.lock() == page;
    });
    if (old == picture->rasters.end()) continue;
    const long lastFrame = old->lastFrame;
    Raster& made = picture->rasters.emplace_back(Make(picture, resident.pixels, false));
    made.lastFrame = lastFrame;
    RasterPage::Resident& moved = made.page.lock()->residents[made.resident];
    moved.usedStep = resident.usedStep;
    moved.shown = resident.shown;
  }
  makingAhead_ = false;
  if (nextPage_ < emptying_.size()) return false;
  std::erase_if(pages_, [&](const auto& page) { return IsEmptying(*page); });
  emptying_.clear();
  nextPage_ = nextResident_ = 0;
  return true;
}

bool RasterCache::IsEmptying(const RasterPage& page) const {
  return std::ranges::any_of(emptying_, [&](const auto& emptying) { return emptying.lock().get() == &page; });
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
