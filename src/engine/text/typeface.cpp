/*
 * Opens a font file in both FreeType, for drawing, and HarfBuzz, for character lookup, extents and
 * shaping. Both use the same face index, so their glyph ids agree. Rasterise sizes the face, loads
 * an outline, moves it into a new image and fills it, then runs a round pen along its edge if it
 * is to grow. The size and the loaded outline live in the FreeType face, so two calls on one
 * typeface must not overlap.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace tovin {
namespace {

// FreeType gives outline coordinates in 64ths of a pixel.
constexpr int kSubpixels = 64;
// Far more than the rounding of the pen's sums, far less than a pixel.
constexpr float kSureMargin = 0.05f;

FT_Library FreeType() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

void Fill(GlyphImage& image, FT_Outline& outline) {
  FT_Bitmap bitmap{};
  bitmap.rows = image.height;
  bitmap.width = image.width;
  bitmap.pitch = -image.width;  // Bottom row first.
  bitmap.buffer = image.coverage.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(FreeType(), &outline, &bitmap);
}

// Draws along an outline. Unlike an offset curve, it leaves no holes when it is wider than a dot or a
// counter.
class RoundPen {
 public:
  // The extra half pixel makes a soft edge centred on the radius: at radius 3, coverage is full up
  // to a distance of 2.5, half at 3 and none from 3.5.
  RoundPen(GlyphImage& image, float radius) : image_(image), reach_(radius + 0.5f) {}

  void Trace(FT_Outline& outline) {
    using Point = const FT_Vector*;
    FT_Outline_Funcs steps{};
    steps.move_to = [](Point to, void* pen) { return static_cast<RoundPen*>(pen)->MoveTo(Pixels(to)); };
    steps.line_to = [](Point to, void* pen) { return static_cast<RoundPen*>(pen)->LineTo(Pixels(to)); };
    // A quadratic curve equals the cubic whose controls lie two thirds of the way from each end to
    // its single control.
    steps.conic_to = [](Point control, Point to, void* user) {
      RoundPen& pen = *static_cast<RoundPen*>(user);
      return pen.CurveTo(Lerp(pen.at_, Pixels(control), 2 / 3.f), Lerp(Pixels(to), Pixels(control), 2 / 3.f),
                         Pixels(to));
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* pen) {
      return static_cast<RoundPen*>(pen)->CurveTo(Pixels(first), Pixels(second), Pixels(to));
    };
    FT_Outline_Decompose(&outline, &steps, this);
  }

 private:
  static Vec2 Pixels(const FT_Vector* point) { return Vec2(point->x, point->y) / kSubpixels; }

  // These return FreeType's "no error".
  int MoveTo(Vec2 to) {
    at_ = to;
    return 0;
  }

  int LineTo(Vec2 to) {
    const Vec2 along = to - at_;
    // The lower bound avoids dividing by zero for a segment of no length, which is drawn as a
    // round dot.
    const float inverseSquare = 1 / std::max(Dot(along, along), 1e-6f);
    const int left = std::max(0.f, std::min(at_.x, to.x) - reach_);
    const int right = std::min<int>(image_.width - 1, std::max(at_.x, to.x) + reach_);
    const int top = std::min<int>(image_.height - 1, std::max(at_.y, to.y) + reach_);
    for (int y = std::max(0.f, std::min(at_.y, to.y) - reach_); y <= top; ++y) {
      const float rowY = y + 0.5f - at_.y;
      // Beyond the pen's reach nothing changes; well within it, a pixel less, every pixel is covered whole.
      const auto reached = Across(rowY, along, reach_ + kSureMargin);
      if (!reached) continue;
      const int first = std::max<float>(left, std::floor(at_.x + reached->first));
      const int last = std::min<float>(right, std::ceil(at_.x + reached->second));
      // Starts as an empty run, so that the whole row is measured unless a covered stretch is
      // found.
      int coveredFrom = last + 1, coveredTo = last;
      // Pixels deep inside the stroke are filled without measuring. For a stroke from (20, 10.5)
      // to (30, 10.5) at radius 3, row 10 spans pixels 16 to 34; 18 to 31 are filled outright and
      // only the rest are measured.
      if (const auto covered = Across(rowY, along, reach_ - 1 - kSureMargin)) {
        coveredFrom = std::max<float>(first, std::ceil(at_.x + covered->first + kSureMargin - 0.5f));
        coveredTo = std::min<float>(last, std::floor(at_.x + covered->second - kSureMargin - 0.5f));
      }
      uint8_t* row = &image_.coverage[y * image_.width];
      const auto measure = [&](int from, int until) {
        for (int x = from; x <= until; ++x) {
          uint8_t& pixel = row[x];
          if (pixel == 255) continue;
          const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - at_;
          const float distance = Distance(offset, along * Clamp01(Dot(offset, along) * inverseSquare));
          // Taking the larger value keeps what the fill and earlier strokes covered, and stops
          // overlapping soft edges from adding up.
          pixel = std::max<uint8_t>(pixel, Clamp01(reach_ - distance) * 255);
        }
      };
      if (coveredFrom > coveredTo) {
        measure(first, last);
        continue;
      }
      measure(first, coveredFrom - 1);
      std::fill(row + coveredFrom, row + coveredTo + 1, uint8_t{255});
      measure(coveredTo + 1, last);
    }
    return MoveTo(to);
  }

  int CurveTo(Vec2 first, Vec2 second, Vec2 to) {
    // Kept because each LineTo moves at_.
    const Vec2 from = at_;
    // The count grows with the square root of the control path's length: 100 pixels give 1 + 7 = 8
    // lines.
    const int steps =
        1 + std::sqrt(Distance(from, first) + Distance(first, second) + Distance(second, to)) * 0.7f;
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec2 middle = Lerp(first, second, t);
      LineTo(Lerp(Lerp(Lerp(from, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t));
    }
    return 0;
  }

  // Where a row, `rowY` above the stroke's start, passes within `reach` of the stroke, in x from the start;
  // none if it does not.
  static std::optional<std::pair<float, float>> Across(float rowY, Vec2 along, float reach) {
    // A pen of radius 0.55 or less has no fully covered core, so its pixels are all measured.
    if (reach <= 0) return std::nullopt;
    // The stroke is convex, so a row crosses it in one unbroken run, and the least and greatest x
    // of its parts describe it fully.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    const auto take = [&](float from, float to) {
      if (from > to) return;
      low = std::min(low, from);
      high = std::max(high, to);
    };
    // The round ends.
    for (const Vec2 end : {Vec2(), along}) {
      const float across = rowY - end.y;
      if (std::abs(across) >= reach) continue;
      const float half = std::sqrt(reach * reach - across * across);
      take(end.x - half, end.x + half);
    }
    // The straight band between them: near the line, and between the ends.
    const float length = along.Length();
    if (length > 0) {
      float from = std::numeric_limits<float>::lowest(), to = std::numeric_limits<float>::max();
      bool missed = false;
      // Where slope * x + offset lies from `least` to `most`.
      const auto within = [&](float slope, float offset, float least, float most) {
        // Without a slope the value is the same along the whole row, so it either rules the row
        // out or sets no limit.
        if (slope == 0) {
          missed |= offset < least || offset > most;
          return;
        }
        const float a = (least - offset) / slope, b = (most - offset) / slope;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
      };
      // The cross product is the distance from the line times `length`, and the dot product below
      // is the distance along it times `length`. The limits are scaled to match.
      within(along.y, -rowY * along.x, -reach * length, reach * length);
      within(along.x, rowY * along.y, 0, length * length);
      if (!missed) take(from, to);
    }
    if (low > high) return std::nullopt;
    return std::pair(low, high);
  }

  GlyphImage& image_;
  float reach_;
  Vec2 at_;
};

}  // namespace

Typeface::Typeface(const std::string& file, int index) {
  // If FreeType cannot open the file, face_ stays null and Rasterise gives an empty image.
  if (FT_New_Face(FreeType(), file.c_str(), index, &face_)) face_ = nullptr;
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, index);
  shaper_ = hb_font_create(face);
  emsPerUnit_ = 1.f / hb_face_get_upem(face);
  // The font holds its own reference to the face, and the face to the blob, so both outlive these
  // calls.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Typeface::~Typeface() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, character, &glyph);
}

Rect Typeface::Ink(unsigned glyph) const {
  hb_glyph_extents_t box{};
  hb_font_get_glyph_extents(shaper_, glyph, &box);
  // HarfBuzz measures down from the top edge with a negative height: a bearing of 700 and a height
  // of -710 put the bottom at -10 and make the box 710 high.
  return {Vec2(box.x_bearing, box.y_bearing + box.height) * emsPerUnit_,
          Vec2(box.width, -box.height) * emsPerUnit_};
}

GlyphImage Typeface::Rasterise(unsigned glyph, float pixelsPerEm, float grow) const {
  // A resolution of 0 means 72 dots per inch, where a point is a pixel. Hinting is off so that
  // shapes keep their proportions at each size, and embedded bitmaps are off because the pen needs
  // an outline. A glyph without points, such as a space, gives an empty image.
  if (!face_ || FT_Set_Char_Size(face_, 0, pixelsPerEm * kSubpixels, 0, 0) ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      face_->glyph->outline.n_points == 0) {
    return {};
  }
  FT_Outline& outline = face_->glyph->outline;
  FT_BBox box;
  // This box surrounds the control points, so it may be larger than the curves but does not cut
  // them.
  FT_Outline_Get_CBox(&outline, &box);

  // A clear pixel all round keeps filtering from picking up a neighbour in the atlas.
  const float margin = grow + 1;
  const Vec2 low = Vec2(box.xMin, box.yMin) / kSubpixels - Vec2::All(margin);
  const Vec2 high = Vec2(box.xMax, box.yMax) / kSubpixels + Vec2::All(margin);
  GlyphImage image;
  // Whole pixels, so that the shift below keeps the glyph's position within a pixel. With a left
  // edge at 1.5 and a grow of 2, low.x is -1.5 and the corner -2, which moves the edge to 3.5.
  image.corner = {std::floor(low.x), std::floor(low.y)};
  image.width = std::ceil(high.x) - image.corner.x;
  image.height = std::ceil(high.y) - image.corner.y;
  image.coverage.resize(image.width * image.height);

  FT_Outline_Translate(&outline, -image.corner.x * kSubpixels, -image.corner.y * kSubpixels);
  // The fill comes first, since the pen only raises coverage.
  Fill(image, outline);
  if (grow > 0) RoundPen(image, grow).Trace(outline);
  return image;
}

}  // namespace tovin
