#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/shaping.h"

namespace tovin {

struct PlacedGlyph {
  const Typeface* typeface = nullptr;
  unsigned id = 0;
  Vec2 pen;
  float size = 0;
  std::optional<Colour> colour;
};

// A text broken into lines, sized and placed in a box. A side of the box with no length sets no limit.
class TextLayout {
 public:
  TextLayout(std::string text, TextFormat format, const Rect& box);

  bool IsOf(const std::string& text, const TextFormat& format) const {
    return text == text_ && format == format_;
  }
  const std::string& Words() const { return text_; }
  const Rect& Box() const { return box_; }
  // Lays the same glyphs out afresh.
  void SetBox(const Rect& box);

  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
  float FontSize() const { return fontSize_; }
  bool Overflows() const { return overflows_; }
  bool HasMissingGlyph() const { return shaped_.hasMissingGlyph; }
  // The room needed at the format's own size when wrapped to `width`.
  Vec2 PreferredSize(float width) const;
  std::vector<size_t> LineStarts() const;
  Rect CaretAt(size_t index) const;
  size_t IndexAt(Vec2 point) const;

 private:
  // Lengths are in ems until Place turns them into `rect`.
  struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float height = 0;
    float scale = 0;  // Of its largest characters.
    float top = 0;    // Below the first line's.
    Rect rect;
  };
  struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
    bool breaksWord = false;
  };

  Paragraph BreakLines(float width, float fontSize) const;
  Line MeasureLine(size_t first, size_t end) const;
  std::optional<Rect> LoneLetterInk() const;
  bool Fits(float fontSize) const;
  float ChooseFontSize() const;
  void Place(const Paragraph& paragraph);
  void PlaceGlyphs(const Line& line, Vec2 pen);
  size_t IndexOf(size_t cluster) const;

  std::string text_;
  TextFormat format_;
  ShapedText shaped_;
  std::optional<Rect> letterInk_;
  Rect box_;
  float fontSize_ = 0;
  bool overflows_ = false;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace tovin
