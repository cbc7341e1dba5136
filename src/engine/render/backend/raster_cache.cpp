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
// Pages of their own not in use that are kept, those drawn from last going first, at the reference size.
constexpr size_t kStaleBytes = size_t{8} << 20;
// How often, in frames, the pages are looked over for what is no longer in use.
constexpr long kLookOverFrames = 60;
// A shared page less than a quarter of which is in use is emptied, with others like it or, once it has been
// filled to half, alone.
constexpr int kPageTexels = kPageSide * kPageSide;
// What emptying pages makes again in a step, in texels, after the first raster.
constexpr int kCopiedTexelsPerStep = 1 << 15;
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
  if (best->resident >= 0) {
    RasterPage::Resident& resident = page.residents[best->resident];
    resident.usedFrame = frame_;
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

Raster RasterCache::Make(const std::shared_ptr<VectorPicture>& picture, Vec2 pixels, bool repeats) {
  ++rasterised_;
  const auto start = Stopwatch::now();
  Bitmap bitmap = Render(*picture, pixels);
  Raster raster{.pixels = pixels,
                .hasMargin = !repeats && std::max(bitmap.Width(), bitmap.Height()) <= kLargestShared};
  Survey(bitmap, raster);
  if (!repeats) raster.middleColour = OneColour(bitmap, picture->middle);
  if (raster.hasMargin) bitmap = bitmap.Cropped(-1, -1, bitmap.Width() + 2, bitmap.Height() + 2);
  Place(picture, bitmap, raster);
  rasterisingSeconds_ += SecondsSince(start);
  return raster;
}

Bitmap RasterCache::Render(const VectorPicture& picture, Vec2 pixels) {
  return picture.drawing->RenderPremultiplied(picture.area, static_cast<int>(pixels.x),
                                              static_cast<int>(pixels.y));
}

void RasterCache::Place(const std::shared_ptr<VectorPicture>& picture, const Bitmap& bitmap, Raster& raster) {
  const int margin = raster.hasMargin;
  const uint8_t* bytes = &bitmap.At(0, 0).r;
  TextureData::Patch patch{
      0, 0, bitmap.Width(), bitmap.Height(), {bytes, bytes + bitmap.Pixels().size() * sizeof(Rgba)}};
  const std::shared_ptr<RasterPage> page = Reserve(patch, raster.hasMargin);
  const Vec2 pageSize(page->texture->width, page->texture->height);
  raster.page = page;
  raster.place = {Vec2(patch.x + margin, patch.y + margin) / pageSize, raster.pixels / pageSize};
  raster.resident = -1;
  if (page->shared) {
    raster.resident = static_cast<int>(page->residents.size());
    page->residents.push_back({picture, patch.width * patch.height, frame_});
  }
  page->texture->patches.push_back(std::move(patch));
  page->texture->Touch();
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
    Drop(
        [&](const RasterPage& page) { return page.madeFrame > forgetMadeSince_ && page.lastFrame < frame_; });
  }
  DropOldest(static_cast<size_t>(kBudgetBytes * std::clamp(restScale_ * restScale_, 1.f, 4.f)), frame_);
}

// What has not been asked for in a while goes, so that what is kept stays near what is shown: a page
// nothing on which was drawn from, made or made ahead for kKeptFrames frames, beyond a few pages of their
// own; and a shared page that little of the rest still draws from, which would otherwise keep the rest
// alive, once what it still shows has been made again elsewhere at the very same size. Decided by counting
// frames, and done a bounded amount a step, so that what a frame shows never depends on the clock or the
// load.
void RasterCache::LetGoOfStale() {
  // Once a game step, at its first drawing, so that all that draws one moment of the game, a capture beside
  // the frame, draws from the same rasters.
  if (std::exchange(lookedStep_, Clock::Frame()) == Clock::Frame()) return;
  if (!emptying_.empty()) return CopyFromEmptying();
  if (frame_ < nextLookOver_) return;
  nextLookOver_ = frame_ + kLookOverFrames;
  std::vector<const RasterPage*> stale;
  bool worthAlone = false;
  for (const auto& page : pages_) {
    if (!InUse(page->lastFrame, page->shownFrame >= 0)) {
      stale.push_back(page.get());
      continue;
    }
    if (!page->shared || InUse(page->madeFrame)) continue;
    int used = 0, filled = 0;
    for (const RasterPage::Resident& resident : page->residents) {
      if (InUse(resident.usedFrame, resident.shown) && !resident.picture.expired()) used += resident.texels;
    }
    if (used * 4 >= kPageTexels) continue;
    for (const RasterPage::Shelf& shelf : page->shelves) filled += shelf.height * shelf.used;
    emptying_.push_back(page);
    worthAlone |= filled * 2 >= kPageTexels;
  }
  if (emptying_.size() < 2 && !worthAlone) emptying_.clear();
  // A few pages of their own are kept, those drawn from last, for a screen that comes back soon.
  std::ranges::sort(stale, std::ranges::greater(), &RasterPage::lastFrame);
  const auto bound = static_cast<size_t>(kStaleBytes * std::clamp(restScale_ * restScale_, 1.f, 4.f));
  size_t kept = 0;
  std::erase_if(stale, [&](const RasterPage* page) {
    if (page->shared || kept + BytesOf(*page) > bound) return false;
    kept += BytesOf(*page);
    return true;
  });
  if (!stale.empty()) {
    Drop([&](const RasterPage& page) { return std::ranges::find(stale, &page) != stale.end(); });
  }
  if (!emptying_.empty()) CopyFromEmptying();
}

// Makes again on other pages, up to a number of texels a step, the rasters in use of the pages being
// emptied. Until all are made each picture draws from its old raster, so the pages made into are not on show
// and take the rasters of one page after another; then each raster moves to its copy, at the end of the
// first drawing of a step, and the old pages go.
void RasterCache::CopyFromEmptying() {
  if (std::ranges::any_of(copies_, [](const Copy& copy) { return copy.to.expired(); })) return Abandon();
  int texels = 0;
  while (nextPage_ < emptying_.size() && texels < kCopiedTexelsPerStep) {
    const std::shared_ptr<RasterPage> page = emptying_[nextPage_].lock();
    if (!page || nextResident_ >= page->residents.size()) {
      ++nextPage_;
      nextResident_ = 0;
      continue;
    }
    const int index = static_cast<int>(nextResident_++);
    if (CopyResident(page, index)) texels += page->residents[index].texels;
  }
  if (nextPage_ < emptying_.size()) return;
  // What was asked for again after it was passed over is made now, so that nothing drawn from goes.
  for (const auto& emptying : emptying_) {
    const std::shared_ptr<RasterPage> page = emptying.lock();
    for (size_t index = 0; page && index < page->residents.size(); ++index) {
      CopyResident(page, static_cast<int>(index));
    }
  }
  FinishEmptying();
}

// Whether the resident was in use and has been made again, at its very size, on a page not being emptied.
bool RasterCache::CopyResident(const std::shared_ptr<RasterPage>& page, int index) {
  RasterPage::Resident& resident = page->residents[index];
  if (resident.copied || !InUse(resident.usedFrame, resident.shown)) return false;
  const std::shared_ptr<VectorPicture> picture = resident.picture.lock();
  if (!picture) return false;
  const auto old = std::ranges::find_if(picture->rasters, [&](const Raster& raster) {
    return raster.resident == index && raster.page.lock() == page;
  });
  if (old == picture->rasters.end()) return false;
  resident.copied = true;
  Raster copy = *old;
  Bitmap bitmap = Render(*picture, copy.pixels);
  bitmap = bitmap.Cropped(-1, -1, bitmap.Width() + 2, bitmap.Height() + 2);
  makingAhead_ = true;
  Place(picture, bitmap, copy);
  makingAhead_ = false;
  const std::shared_ptr<RasterPage> to = copy.page.lock();
  to->residents[copy.resident].usedFrame = resident.usedFrame;
  to->residents[copy.resident].shown = resident.shown;
  copies_.push_back({picture, page, index, to, copy.place, copy.resident});
  return true;
}

void RasterCache::FinishEmptying() {
  for (const Copy& copy : copies_) {
    const std::shared_ptr<VectorPicture> picture = copy.picture.lock();
    const std::shared_ptr<RasterPage> from = copy.from.lock();
    const std::shared_ptr<RasterPage> to = copy.to.lock();
    if (!picture || !from) continue;
    // Drawn from as the old page was, so that no bound drops it before its first frame.
    to->lastFrame = std::max(to->lastFrame, from->lastFrame);
    for (Raster& raster : picture->rasters) {
      if (raster.resident != copy.resident || raster.page.lock() != from) continue;
      raster.page = to;
      raster.place = copy.place;
      raster.resident = copy.toResident;
    }
  }
  Drop([&](const RasterPage& page) { return IsEmptying(page); });
  Abandon();
}

// Leaves the pages as they are, as when a page made into has gone: what was made for them on other pages
// is not drawn from and goes in its turn.
void RasterCache::Abandon() {
  emptying_.clear();
  copies_.clear();
  nextPage_ = nextResident_ = 0;
}

bool RasterCache::IsEmptying(const RasterPage& page) const {
  return std::ranges::any_of(emptying_, [&](const auto& emptying) { return emptying.lock().get() == &page; });
}

// The pages are large, and the allocator would keep what they held for itself.
void RasterCache::Drop(const std::function<bool(const RasterPage&)>& drops) {
  if (std::erase_if(pages_, [&](const auto& page) { return drops(*page); }) == 0) return;
  TextureData::FreeDead();
  malloc_trim(0);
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
