#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace tovin {

// A glyph's coverage, row 0 at the bottom. `corner` is its bottom left, in pixels from the pen.
struct GlyphImage {
  int width = 0;
  int height = 0;
  Vec2 corner;
  std::vector<uint8_t> coverage;
};

// One font file, open for shaping and rasterising. Typefaces are shared and last as long as the program.
class Typeface {
 public:
  // The best installed face that has the character, or null.
  static const Typeface* For(char32_t character, const Font& font, bool bold, bool italic);

  Typeface(const std::string& file, int index);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool Has(char32_t character) const;
  hb_font_t* Shaper() const { return shaper_; }
  float EmsPerUnit() const { return emsPerUnit_; }
  // In ems from the pen.
  Rect Ink(unsigned glyph) const;
  // `grow` fattens the glyph by that many pixels all round, with round corners.
  GlyphImage Rasterise(unsigned glyph, float pixelsPerEm, float grow) const;

 private:
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  float emsPerUnit_ = 0;
};

}  // namespace tovin
