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
// What a tile holds once an opaque triangle has covered it: nothing drawn before shows.
constexpr uint64_t kCoveredTile = 0xC2B2AE3D27D4EB4F;
// What the backdrop holds in a tile that no frame has copied into it.
constexpr uint64_t kNothingKept = 0;
constexpr uint32_t kNoMark = std::numeric_limits<uint32_t>::max();
// How many frames a change is remembered, for what moves now and then, as a slow sway or a blink.
constexpr uint32_t kLately = 40;
// Drawing into the backdrop is a pass of its own, and the software driver wakes all its threads for each
// pass. On a screen at rest, something slow beneath the moving parts steps in most frames, and each step
// would take that pass: so the backdrop is drawn into only in every few frames, and in the frames between a
// rectangle is drawn as it would be over the backdrop as it stands, which shows the same.
constexpr uint32_t kKeepEvery = 4;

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
  bool operator==(const PixelBox&) const = default;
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
// that adds few pixels, and the two that add fewest while there are more than `mostBoxes`.
void JoinNeighbours(std::vector<PixelBox>& boxes, size_t mostBoxes) {
  constexpr long kFreePixels = 32 * 32;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (WasteOf(boxes[i], boxes[j]) > kFreePixels) continue;
      const PixelBox other = boxes[j];
      boxes.erase(boxes.begin() + j);
      Join(boxes, i, other);
      j = i;
    }
  }
  while (boxes.size() > mostBoxes) {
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

// The whole pixels, ends excluded, across which a triangle may cover any pixel between two heights: the
// tiles of a long slanting triangle, as of a band from one corner of the screen to another, are only those
// along it, not all those of the box round it. A pixel wider each way, for rounding.
std::pair<int, int> ColumnsBetween(const DrawPass& pass, const uint32_t* corners, float low, float high) {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (int i = 0; i < 3; ++i) {
    const Vec2 a = pass.vertices[corners[i]].position;
    const Vec2 b = pass.vertices[corners[(i + 1) % 3]].position;
    if (std::max(a.y, b.y) < low || std::min(a.y, b.y) > high) continue;
    // The part of the edge between the two heights.
    const float rise = b.y - a.y;
    const float from = rise == 0 ? 0 : std::clamp((low - a.y) / rise, 0.f, 1.f);
    const float to = rise == 0 ? 1 : std::clamp((high - a.y) / rise, 0.f, 1.f);
    for (const float along : {from, to}) {
      const float x = a.x + (b.x - a.x) * along;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (left > right) return {0, 0};
  return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::ceil(right)) + 1};
}

// What an opaque triangle wholly hides: a tile within it, by a margin that leaves no doubt about the pixels
// on its edges; or, for the first half of an upright quad as the painter makes one, a tile within the whole
// quad, which its second half then draws over too.
class Cover {
 public:
  Cover(const DrawPass& pass, const uint32_t* corners, size_t left) {
    for (int i = 0; i < 3; ++i) corners_[i] = pass.vertices[corners[i]].position;
    if (left < 6 || corners[3] != corners[0] || corners[4] != corners[2]) return;
    const Vec2 a = corners_[0], b = corners_[1], c = corners_[2], d = pass.vertices[corners[5]].position;
    const bool across =
        (b == Vec2(c.x, a.y) && d == Vec2(a.x, c.y)) || (b == Vec2(a.x, c.y) && d == Vec2(c.x, a.y));
    if (!across || a.x == c.x || a.y == c.y) return;
    quad_ = true;
    low_ = {std::min(a.x, c.x), std::min(a.y, c.y)};
    high_ = {std::max(a.x, c.x), std::max(a.y, c.y)};
  }

  bool IsQuad() const { return quad_; }

  bool Hides(const PixelBox& tile) const {
    if (quad_) return tile.x0 >= low_.x && tile.y0 >= low_.y && tile.x1 <= high_.x && tile.y1 <= high_.y;
    constexpr float kMargin = 0.01f;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2 a = corners_[0], b = corners_[1], c = corners_[2];
    const float turn = cross(b - a, c - a) > 0 ? 1 : -1;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
      const float least = kMargin * (to - from).Length();
      for (const Vec2 corner :
           {Vec2(tile.x0, tile.y0), Vec2(tile.x1, tile.y0), Vec2(tile.x0, tile.y1), Vec2(tile.x1, tile.y1)}) {
        if (turn * cross(to - from, corner - from) < least) return false;
      }
    }
    return true;
  }

 private:
  Vec2 corners_[3];
  bool quad_ = false;
  Vec2 low_, high_;
};

size_t EndOf(const DrawPass& pass, size_t batch) {
  return batch + 1 < pass.batches.size() ? pass.batches[batch + 1].firstIndex : pass.indices.size();
}

}  // namespace

std::vector<Rect> DamageTracker::Find(std::span<const DrawPass> sheets, const DrawPass& main, Vec2 size,
                                      Colour background) {
  const bool sameFrame = known_ && size == size_ && main.area == area_ && background == background_;
  known_ = true;
  ++frame_;
  size_ = size;
  area_ = main.area;
  background_ = background;
  columns_ = (static_cast<int>(size.x) + kTilePixels - 1) / kTilePixels;
  rows_ = (static_cast<int>(size.y) + kTilePixels - 1) / kTilePixels;
  const size_t tiles = static_cast<size_t>(columns_) * rows_;
  batches_ = static_cast<uint32_t>(main.batches.size());
  std::swap(tiles_, last_);
  std::swap(marks_, lastMarks_);
  tiles_.assign(tiles, kEmptyTile);
  marks_.all.clear();
  marks_.first.assign(tiles, kNoMark);
  marks_.last.assign(tiles, kNoMark);
  // The sheets first, as each masked triangle takes in what its sheet holds in the tiles it touches.
  sheetTiles_.resize(sheets.size());
  for (size_t i = 0; i < sheets.size(); ++i) {
    sheetTiles_[i].assign(tiles, kEmptyTile);
    HashPass(sheets[i], static_cast<int>(i) + 1, sheetTiles_[i], nullptr);
  }
  HashPass(main, 0, tiles_, &marks_);
  if (!sameFrame || last_.size() != tiles_.size()) {
    backdrop_.assign(tiles, kNothingKept);
    lately_.assign(tiles, {kNoMark, 0});
    return {{{}, size}};
  }
  std::vector<bool> damaged(tiles_.size());
  bool drop = false;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    damaged[i] = tiles_[i] != last_[i] && !(dropTiles && (drop = !drop));
  }
  // A batch is drawn once for each rectangle it meets. With many of both, the calls cost the software driver
  // more than the pixels they spare, and one box round them all is drawn instead; unless joining them into
  // fewer rectangles, as the calls allow, spares half the window, as the ring of damage round a popup's panel
  // does. Joining could draw again the tiles that the test's fault leaves out.
  constexpr size_t kMostBoxes = 32;
  constexpr size_t kMostCalls = 1500;
  constexpr double kLeastSpared = 0.5;
  const std::vector<Rect> rects = Merge(damaged, kMostBoxes);
  const size_t batches = std::max<size_t>(1, main.batches.size());
  if (dropTiles || rects.size() * batches <= kMostCalls) return rects;
  const std::vector<Rect> fewer = Merge(damaged, std::max<size_t>(1, kMostCalls / batches));
  PixelBox all = BoxOf(rects.front());
  for (const Rect& rect : rects) all = Around(all, BoxOf(rect));
  long fewerPixels = 0;
  for (const Rect& rect : fewer) fewerPixels += AreaOf(BoxOf(rect));
  if (AreaOf(all) - fewerPixels >= kLeastSpared * size.x * size.y) return fewer;
  return {RectOf(all)};
}

void DamageTracker::HashPass(const DrawPass& pass, int index, std::vector<uint64_t>& tiles, Marks* marks) {
  for (size_t b = 0; b < pass.batches.size(); ++b) {
    const DrawBatch& batch = pass.batches[b];
    const uint64_t batchHash = HashOf(batch, index);
    const PixelBox clip = BoxOf(batch.clip.box);
    const uint64_t* sheet = batch.clip.sheet >= 0 ? sheetTiles_[batch.clip.sheet].data() : nullptr;
    // Drawn without blending, over no mask: what it covers whole shows nothing from before.
    const bool hides = batch.opaque && !sheet && index == 0;
    bool secondHalf = false;
    for (size_t i = batch.firstIndex, end = EndOf(pass, b); i + 2 < end; i += 3) {
      const uint32_t* corners = &pass.indices[i];
      // The second half of a quad hides nothing more: what was before it was forgotten by the first.
      const bool covers = hides && !std::exchange(secondHalf, false);
      const Cover cover(pass, corners, covers ? end - i : 0);
      secondHalf = covers && cover.IsQuad();
      const PixelBox box = BoxOf(pass, corners, clip);
      if (box.Empty()) continue;
      uint64_t hash = batchHash;
      for (int c = 0; c < 3; ++c) hash = HashOf(pass.vertices[corners[c]], hash);
      const int lastRow = std::min(rows_ - 1, (box.y1 - 1) / kTilePixels);
      const int lastColumn = std::min(columns_ - 1, (box.x1 - 1) / kTilePixels);
      const int firstRow = std::max(0, box.y0 / kTilePixels);
      for (int row = firstRow; row <= lastRow; ++row) {
        const size_t rowStart = static_cast<size_t>(row) * columns_;
        int x0 = box.x0, x1 = box.x1;
        // The first half of an opaque quad hides the tiles of the whole.
        if (firstRow < lastRow && !cover.IsQuad()) {
          const auto [left, right] = ColumnsBetween(pass, corners, static_cast<float>(row * kTilePixels - 1),
                                                    static_cast<float>((row + 1) * kTilePixels + 1));
          x0 = std::max(x0, left), x1 = std::min(x1, right);
          if (x0 >= x1) continue;
        }
        for (int column = std::max(0, x0 / kTilePixels);
             column <= std::min(lastColumn, (x1 - 1) / kTilePixels); ++column) {
          const size_t at = rowStart + column;
          uint64_t& tile = tiles[at];
          if (marks) {
            uint32_t& last = marks->last[at];
            if (last == kNoMark || marks->all[last].batch != b) {
              const auto mark = static_cast<uint32_t>(marks->all.size());
              (last == kNoMark ? marks->first[at] : marks->all[last].next) = mark;
              marks->all.push_back({static_cast<uint32_t>(b), kNoMark, tile});
              last = mark;
            }
          }
          const PixelBox whole{column * kTilePixels, row * kTilePixels, (column + 1) * kTilePixels,
                               (row + 1) * kTilePixels};
          const bool covered = covers && whole.Within(box) == whole && cover.Hides(whole);
          tile = Mix(covered ? kCoveredTile : tile, hash);
          if (sheet) tile = Mix(tile, sheet[at]);
        }
      }
    }
  }
}

std::vector<DamageRect> DamageTracker::Plan(std::span<const Rect> rects) {
  // A tile's hash before a mark, or after them all.
  const auto hashAt = [](const Marks& marks, uint32_t mark, uint64_t after) {
    return mark != kNoMark ? marks.all[mark].before : after;
  };
  std::vector<DamageRect> plans;
  plans.reserve(rects.size());
  for (const Rect& rect : rects) {
    const PixelBox box = BoxOf(rect);
    // The batches from which on the backdrop may stand for what is beneath: from `low` to `high`.
    uint32_t low = 0, high = batches_;
    bool held = true;
    // The lowest batch that changed of late in any tile.
    uint32_t changed = batches_;
    for (int row = box.y0 / kTilePixels; row * kTilePixels < box.y1; ++row) {
      for (int column = box.x0 / kTilePixels; column * kTilePixels < box.x1; ++column) {
        const size_t tile = static_cast<size_t>(row) * columns_ + column;
        Lately& lately = lately_[tile];
        if (tiles_[tile] != last_[tile]) {
          // Along both frames' marks while what was drawn before the next is the same.
          uint32_t now = marks_.first[tile], before = lastMarks_.first[tile], same = 0;
          while (now != kNoMark && before != kNoMark) {
            const uint32_t nextNow = marks_.all[now].next, nextBefore = lastMarks_.all[before].next;
            if (hashAt(marks_, nextNow, tiles_[tile]) != hashAt(lastMarks_, nextBefore, last_[tile])) break;
            now = nextNow, before = nextBefore, ++same;
          }
          if (now == kNoMark) same = kNoMark;
          if (same <= lately.marks || frame_ - lately.frame > kLately) lately = {same, frame_};
        }
        // What changed lately may change again soon: the backdrop is to hold only what lies beneath it.
        if (frame_ - lately.frame <= kLately) {
          uint32_t mark = marks_.first[tile];
          for (uint32_t i = 0; i < lately.marks && mark != kNoMark; ++i) mark = marks_.all[mark].next;
          if (mark != kNoMark) changed = std::min(changed, marks_.all[mark].batch);
        }
        // The last point among the tile's marks where what was drawn is what the backdrop holds.
        bool found = false;
        uint32_t from = 0, to = 0, after = 0;
        for (uint32_t mark = marks_.first[tile];; mark = marks_.all[mark].next) {
          if (hashAt(marks_, mark, tiles_[tile]) == backdrop_[tile]) {
            found = true, from = after, to = mark != kNoMark ? marks_.all[mark].batch : batches_;
          }
          if (mark == kNoMark) break;
          after = marks_.all[mark].batch + 1;
        }
        held = held && found;
        low = std::max(low, from);
        high = std::min(high, to);
      }
    }
    DamageRect& plan = plans.emplace_back(DamageRect{.rect = rect, .end = batches_});
    if (held && low <= high && high > 0) plan.overBackdrop = true, plan.first = high;
    plan.keep = changed > plan.first && frame_ % kKeepEvery == 0;
    plan.middle = plan.keep ? changed : plan.first;
    if (!plan.keep) continue;
    for (int row = box.y0 / kTilePixels; row * kTilePixels < box.y1; ++row) {
      for (int column = box.x0 / kTilePixels; column * kTilePixels < box.x1; ++column) {
        const size_t tile = static_cast<size_t>(row) * columns_ + column;
        uint32_t mark = marks_.first[tile];
        while (mark != kNoMark && marks_.all[mark].batch < plan.middle) mark = marks_.all[mark].next;
        backdrop_[tile] = hashAt(marks_, mark, tiles_[tile]);
      }
    }
  }
  return plans;
}

// Runs of damaged tiles along each row, and a run joined to the one below it when they span the same
// columns.
std::vector<Rect> DamageTracker::Merge(const std::vector<bool>& damaged, size_t mostBoxes) const {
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
  JoinNeighbours(boxes, mostBoxes);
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

void RestrictToDamage(const DrawPass& pass, std::vector<DamageRect>& rects, DrawPass& out) {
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
  for (DamageRect& rect : rects) {
    const PixelBox damage = BoxOf(rect.rect);
    const uint32_t first = rect.first, middle = rect.middle;
    rect.first = rect.middle = static_cast<uint32_t>(out.batches.size());
    for (size_t b = first; b < std::min<size_t>(rect.end, pass.batches.size()); ++b) {
      if (b == middle) rect.middle = static_cast<uint32_t>(out.batches.size());
      const DrawBatch& batch = pass.batches[b];
      if (batches[b].Within(damage).Empty()) continue;
      const auto firstIndex = static_cast<uint32_t>(out.indices.size());
      for (size_t i = batch.firstIndex, end = EndOf(pass, b); i + 2 < end; i += 3) {
        if (triangles[i / 3].Within(damage).Empty()) continue;
        out.indices.insert(out.indices.end(), &pass.indices[i], &pass.indices[i] + 3);
      }
      if (out.indices.size() == firstIndex) continue;
      DrawBatch& part = out.batches.emplace_back(batch);
      part.firstIndex = firstIndex;
      part.clip.box = RectOf(BoxOf(batch.clip.box).Within(damage));
    }
    rect.end = static_cast<uint32_t>(out.batches.size());
    if (middle >= pass.batches.size()) rect.middle = rect.end;
  }
}

}  // namespace tovin
