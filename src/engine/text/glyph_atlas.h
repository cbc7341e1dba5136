#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace tovin {

// Keeps the glyphs that have been drawn, each at about the size shown, on a bounded number of pages.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr size_t kMostPages = 12;

  struct Glyph {
    Texture page;  // None for a glyph with no ink.
    Rect uv;
    Rect rect;  // In ems from the pen.
  };

  // `growEms` fattens the glyph, for outlines. One that is `changingSize` is drawn from the glyph made for
  // the next size up to twice its own, made at one size in each doubling where there is none, so that a
  // letter swelling is rasterised a few times, not at every step it passes. The result holds until the
  // next call.
  const Glyph& Find(const Typeface& typeface, unsigned id, float pixelsPerEm, float growEms = 0,
                    bool changingSize = false);
  // Makes ahead, in frames with time to spare, what Find would make for every size from
  // `fromPixelsPerEm` to `toPixelsPerEm`: all that a glyph swelling or shrinking between them needs.
  void Prepare(const Typeface& typeface, unsigned id, float fromPixelsPerEm, float toPixelsPerEm,
               float growEms = 0);
  size_t PageCount() const { return pages_.size(); }

 private:
  struct Shelf {
    int bottom = 0;
    int height = 0;
    int used = 0;
  };
  struct Page {
    Texture texture = Texture::AlphaOnly(kPageSide, kPageSide);
    std::vector<Shelf> shelves;
    uint64_t lastUse = 0;
    // The frame that last drew from it.
    long lastFrame = -1;

    std::optional<Vec2> Reserve(int width, int height);
  };
  struct Entry {
    Glyph glyph;
    size_t page = 0;
  };

  // By typeface, glyph, growth step and size step, so that a glyph's sizes lie together.
  using Key = std::tuple<const Typeface*, unsigned, int, int>;

  static Key KeyOf(const Typeface& typeface, unsigned id, float pixelsPerEm, float growEms);
  Entry Make(const Key& key);
  // The glyph to draw one that is changing size from, made if need be.
  std::map<Key, Entry>::iterator FindChanging(const Key& key);
  Entry Add(const Typeface& typeface, unsigned id, float pixelsPerEm, float growEms);
  size_t EmptyPage();

  std::map<Key, Entry> entries_;
  std::vector<Page> pages_;
  uint64_t uses_ = 0;
};

}  // namespace tovin
