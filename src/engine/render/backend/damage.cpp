#include "engine/render/backend/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/backend/texture_data.h"

namespace tovin {
namespace {

constexpr uint64_t kEmptyTile = 0x9E3779B97F4A7C15;

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0xFF51AFD7ED558CCD;
  return hash ^ (hash >> 29);
}

uint64_t BitsOf(Vec2 v) {
  return static_cast<uint64_t>(std::bit_cast<uint32_t>(v.x)) << 32 | std::bit_cast<uint32_t>(v.y);
}

uint64_t HashOf(const PackedVertex& vertex, uint64_t hash) {
  hash = Mix(hash, BitsOf(vertex.position));
  hash = Mix(hash, BitsOf(vertex.uv));
  return Mix(hash, vertex.colour);
}

// All of a batch but its triangles.
uint64_t HashOf(const DrawBatch& batch, int pass) {
  uint64_t hash = Mix(kEmptyTile, static_cast<uint64_t>(pass));
  hash = Mix(hash, reinterpret_cast<uintptr_t>(batch.texture.get()));
  hash = Mix(hash, batch.texture ? batch.texture->stamp : 0);
  hash = Mix(hash, static_cast<uint64_t>(batch.shading) | batch.repeats << 4 | batch.opaque << 5 |
                       batch.texelExact << 6 | static_cast<uint64_t>(batch.clip.sheet + 1) << 8);
  hash = Mix(hash, BitsOf(batch.clip.box.min));
  return Mix(hash, BitsOf(batch.clip.box.size));
}

// Whole pixels, ends excluded.
struct PixelBox {
  int x0, y0, x1, y1;

  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  PixelBox Within(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
  }
};

PixelBox Around(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long AreaOf(const PixelBox& box) { return static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0); }

long WasteOf(const PixelBox& a, const PixelBox& b) { return AreaOf(Around(a, b)) - AreaOf(a) - AreaOf(b); }

// `boxes[index]` grown to take in `other`, and in any box that it then overlaps, so that boxes stay apart.
void Join(std::vector<PixelBox>& boxes, size_t index, const PixelBox& other) {
  PixelBox joined = Around(boxes[index], other);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (i == index || joined.Within(boxes[i]).Empty()) continue;
    joined = Around(joined, boxes[i]);
    boxes.erase(boxes.begin() + i);
    if (i < index) --index;
    i = static_cast<size_t>(-1);  // Again from the start: the box has grown.
  }
  boxes[index] = joined;
}

// Every rectangle costs the driver a pass over all the batches that meet it, so two are drawn as one where
// that adds few pixels, and the two that add fewest while there are too many.
void JoinNeighbours(std::vector<PixelBox>& boxes) {
  constexpr long kFreePixels = 32 * 32;
  constexpr size_t kMostBoxes = 32;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (WasteOf(boxes[i], boxes[j]) > kFreePixels) continue;
      const PixelBox other = boxes[j];
      boxes.erase(boxes.begin() + j);
      Join(boxes, i, other);
      j = i;
    }
  }
  while (boxes.size() > kMostBoxes) {
    long leastWaste = std::numeric_limits<long>::max();
    size_t first = 0, second = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (const long waste = WasteOf(boxes[i], boxes[j]); waste < leastWaste) {
          leastWaste = waste, first = i, second = j;
        }
      }
    }
    const PixelBox other = boxes[second];
    boxes.erase(boxes.begin() + second);
    Join(boxes, first, other);
  }
}

PixelBox BoxOf(const Rect& rect) {
  return {static_cast<int>(std::floor(rect.min.x)), static_cast<int>(std::floor(rect.min.y)),
          static_cast<int>(std::ceil(rect.Max().x)), static_cast<int>(std::ceil(rect.Max().y))};
}

Rect RectOf(const PixelBox& box) { return {Vec2(box.x0, box.y0), Vec2(box.x1 - box.x0, box.y1 - box.y0)}; }

// The pixels a triangle may cover, within its batch's clip.
PixelBox BoxOf(const DrawPass& pass, const uint32_t* corners, const PixelBox& clip) {
  Vec2 low = pass.vertices[corners[0]].position;
  Vec2 high = low;
  for (int i = 1; i < 3; ++i) {
    const Vec2 p = pass.vertices[corners[i]].position;
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return BoxOf(Rect{low, high - low}).Within(clip);
}

size_t EndOf(const DrawPass& pass, size_t batch) {
  return batch + 1 < pass.batches.size() ? pass.batches[batch + 1].firstIndex : pass.indices.size();
}

}  // namespace

std::vector<Rect> DamageTracker::Find(std::span<const DrawPass> sheets, const DrawPass& main, Vec2 size,
                                      Colour background) {
  const bool sameFrame = known_ && size == size_ && main.area == area_ && background == background_;
  known_ = true;
  size_ = size;
  area_ = main.area;
  background_ = background;
  columns_ = (static_cast<int>(size.x) + kTilePixels - 1) / kTilePixels;
  rows_ = (static_cast<int>(size.y) + kTilePixels - 1) / kTilePixels;
  std::swap(tiles_, last_);
  tiles_.assign(static_cast<size_t>(columns_) * rows_, kEmptyTile);
  for (size_t i = 0; i < sheets.size(); ++i) HashPass(sheets[i], static_cast<int>(i) + 1);
  HashPass(main, 0);
  if (!sameFrame || last_.size() != tiles_.size()) return {{{}, size}};
  std::vector<bool> damaged(tiles_.size());
  bool drop = false;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    damaged[i] = tiles_[i] != last_[i] && !(dropTiles && (drop = !drop));
  }
  return Merge(damaged);
}

void DamageTracker::HashPass(const DrawPass& pass, int index) {
  for (size_t b = 0; b < pass.batches.size(); ++b) {
    const DrawBatch& batch = pass.batches[b];
    const uint64_t batchHash = HashOf(batch, index);
    const PixelBox clip = BoxOf(batch.clip.box);
    for (size_t i = batch.firstIndex, end = EndOf(pass, b); i + 2 < end; i += 3) {
      const uint32_t* corners = &pass.indices[i];
      const PixelBox box = BoxOf(pass, corners, clip);
      if (box.Empty()) continue;
      uint64_t hash = batchHash;
      for (int c = 0; c < 3; ++c) hash = HashOf(pass.vertices[corners[c]], hash);
      const int lastRow = std::min(rows_ - 1, (box.y1 - 1) / kTilePixels);
      const int lastColumn = std::min(columns_ - 1, (box.x1 - 1) / kTilePixels);
      for (int row = std::max(0, box.y0 / kTilePixels); row <= lastRow; ++row) {
        uint64_t* tile = &tiles_[static_cast<size_t>(row) * columns_];
        for (int column = std::max(0, box.x0 / kTilePixels); column <= lastColumn; ++column) {
          tile[column] = Mix(tile[column], hash);
        }
      }
    }
  }
}

// Runs of damaged tiles along each row, and a run joined to the one below it when they span the same
// columns.
std::vector<Rect> DamageTracker::Merge(const std::vector<bool>& damaged) const {
  struct Open {
    int first, end, top;
    int rect;
  };
  std::vector<PixelBox> boxes;
  std::vector<Open> open;
  std::vector<Open> next;
  for (int row = 0; row < rows_; ++row) {
    next.clear();
    for (int column = 0; column < columns_;) {
      if (!damaged[static_cast<size_t>(row) * columns_ + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && damaged[static_cast<size_t>(row) * columns_ + column]) ++column;
      const auto above =
          std::ranges::find_if(open, [&](const Open& o) { return o.first == first && o.end == column; });
      if (above != open.end()) {
        boxes[above->rect].y1 = (row + 1) * kTilePixels;
        next.push_back(*above);
      } else {
        next.push_back({first, column, row, static_cast<int>(boxes.size())});
        boxes.push_back(
            {first * kTilePixels, row * kTilePixels, column * kTilePixels, (row + 1) * kTilePixels});
      }
    }
    std::swap(open, next);
  }
  JoinNeighbours(boxes);
  const PixelBox whole{0, 0, static_cast<int>(size_.x), static_cast<int>(size_.y)};
  // Past this the driver's passes over the batches, one for each rectangle, cost more than the pixels saved.
  constexpr double kMostForParts = 0.6;
  long damagedArea = 0;
  for (const PixelBox& box : boxes) damagedArea += AreaOf(box.Within(whole));
  if (damagedArea > kMostForParts * AreaOf(whole)) return {RectOf(whole)};
  std::vector<Rect> rects;
  rects.reserve(boxes.size());
  for (const PixelBox& box : boxes) rects.push_back(RectOf(box.Within(whole)));
  return rects;
}

void RestrictToDamage(const DrawPass& pass, std::span<const Rect> rects, DrawPass& out) {
  out.Clear();
  out.area = pass.area;
  out.vertices = pass.vertices;
  // Each triangle's pixels within its clip, and each batch's, found once for all the rectangles.
  thread_local std::vector<PixelBox> triangles;
  thread_local std::vector<PixelBox> batches;
  triangles.resize(pass.indices.size() / 3);
  batches.resize(pass.batches.size());
  for (size_t b = 0; b < pass.batches.size(); ++b) {
    const PixelBox clip = BoxOf(pass.batches[b].clip.box);
    PixelBox& all = batches[b] = {clip.x1, clip.y1, clip.x0, clip.y0};
    for (size_t i = pass.batches[b].firstIndex, end = EndOf(pass, b); i + 2 < end; i += 3) {
      const PixelBox box = triangles[i / 3] = BoxOf(pass, &pass.indices[i], clip);
      if (!box.Empty()) all = Around(all, box);
    }
  }
  for (const Rect& rect : rects) {
    const PixelBox damage = BoxOf(rect);
    for (size_t b = 0; b < pass.batches.size(); ++b) {
      const DrawBatch& batch = pass.batches[b];
      if (batches[b].Within(damage).Empty()) continue;
      const auto first = static_cast<uint32_t>(out.indices.size());
      for (size_t i = batch.firstIndex, end = EndOf(pass, b); i + 2 < end; i += 3) {
        if (triangles[i / 3].Within(damage).Empty()) continue;
        out.indices.insert(out.indices.end(), &pass.indices[i], &pass.indices[i] + 3);
      }
      if (out.indices.size() == first) continue;
      DrawBatch& part = out.batches.emplace_back(batch);
      part.firstIndex = first;
      part.clip.box = RectOf(BoxOf(batch.clip.box).Within(damage));
    }
  }
}

}  // namespace tovin
