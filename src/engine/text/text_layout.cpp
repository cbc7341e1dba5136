/*
 * Breaks shaped text into lines, picks a font size and places the lines and glyphs in a box.
 * Shaping happens once, in the constructor; SetBox reuses its clusters, choosing the size first
 * because breaking and placing depend on it. Lines are measured in ems, so the same clusters serve
 * each trial size. Place then fills in the line rectangles that the caret and index queries read.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/typeface.h"

namespace tovin {
namespace {

// How far the baseline lies below the middle of a line, in ems: about half the height of a capital.
constexpr float kCapitalMiddle = 0.345f;
// So that a box given exactly the preferred size still fits after rounding.
constexpr float kTolerance = 0.01f;

bool Within(float length, float limit) { return limit <= 0 || length <= limit + kTolerance; }

// (0, 0) is bottom left and (1, 1) top right.
Vec2 Anchor(TextAlign align) {
  const int place = static_cast<int>(align);
  // The enum runs in rows of three from the top left: Right is 5, so x is 2 * 0.5 = 1 and y is 1 -
  // 1 * 0.5 = 0.5.
  return {place % 3 * 0.5f, 1 - place / 3 * 0.5f};
}

}  // namespace

// Fields are initialised in the order they are declared, and this relies on it: shaping reads the
// stored text and format, and the ink reads the shaped clusters.
TextLayout::TextLayout(std::string text, TextFormat format, const Rect& box)
    : text_(std::move(text)),
      format_(std::move(format)),
      shaped_(Shape(text_, format_)),
      letterInk_(LoneLetterInk()) {
  SetBox(box);
}

void TextLayout::SetBox(const Rect& box) {
  box_ = box;
  fontSize_ = ChooseFontSize();
  overflows_ = !text_.empty() && !Fits(fontSize_);
  Place(BreakLines(box_.size.x, fontSize_));
}

TextLayout::Line TextLayout::MeasureLine(size_t first, size_t end) const {
  Line line{.first = first, .end = end, .height = first == end ? kLineHeight : 0};
  float pen = 0;
  for (size_t i = first; i < end; ++i) {
    const Cluster& cluster = shaped_.clusters[i];
    pen += cluster.width;
    // The width stops at the last character that is not a space, so trailing spaces neither widen
    // a line nor shift centred or right-aligned text.
    if (!cluster.isSpace) line.width = pen;
    line.height = std::max(line.height, cluster.height);
    line.scale = std::max(line.scale, cluster.style.scale);
  }
  return line;
}

TextLayout::Paragraph TextLayout::BreakLines(float width, float fontSize) const {
  const std::vector<Cluster>& clusters = shaped_.clusters;
  Paragraph paragraph;
  size_t first = 0;
  float top = 0;
  const auto endLine = [&](size_t end) {
    Line line = MeasureLine(first, end);
    line.top = top;
    top += line.height * format_.lineSpacing;
    paragraph.size = {std::max(paragraph.size.x, line.width), line.top + line.height};
    paragraph.lines.push_back(line);
    first = end;
  };

  size_t wordStart = 0;
  float pen = 0;
  for (size_t i = 0; i < clusters.size();) {
    if (clusters[i].mayStartLine) wordStart = i;
    pen += clusters[i].width;
    if (clusters[i].endsLine) {
      endLine(++i);
      pen = 0;
    } else if (format_.wrap && i > first && !clusters[i].isSpace && !Within(pen * fontSize, width)) {
      // If no word starts after the line's first cluster, the word itself is too wide and is cut
      // before cluster i. Otherwise i goes back to the word's start, to be measured again on the
      // next line. Requiring i > first gives each wrapped line at least one cluster, so the loop
      // advances.
      paragraph.breaksWord |= wordStart <= first;
      if (wordStart > first) i = wordStart;
      endLine(i);
      pen = 0;
    } else {
      ++i;
    }
  }
  // Runs even when no clusters remain, so an empty text still has one line, which Place and
  // CaretAt count on.
  endLine(clusters.size());
  return paragraph;
}

std::optional<Rect> TextLayout::LoneLetterInk() const {
  if (!format_.centreLetter || format_.align != TextAlign::Centre || shaped_.clusters.size() != 1) return {};
  const Cluster& letter = shaped_.clusters[0];
  std::optional<Rect> ink;
  for (const ShapedGlyph& glyph : letter.glyphs) {
    const Rect own = glyph.typeface->Ink(glyph.id);
    Vec2 low = own.min * letter.style.scale + glyph.offset;
    Vec2 high = low + own.size * letter.style.scale;
    if (ink) {
      low = {std::min(low.x, ink->min.x), std::min(low.y, ink->min.y)};
      high = {std::max(high.x, ink->Max().x), std::max(high.y, ink->Max().y)};
    }
    ink = Rect{low, high - low};
  }
  return ink;
}

bool TextLayout::Fits(float fontSize) const {
  const auto holds = [&](Vec2 ems) {
    return Within(ems.x * fontSize, box_.size.x) && Within(ems.y * fontSize, box_.size.y);
  };
  // At least an em high, so that "a" comes out at the same size as "A" in a box like its own.
  if (letterInk_) return holds({letterInk_->size.x, std::max(letterInk_->size.y, 1.f)});
  const Paragraph paragraph = BreakLines(box_.size.x, fontSize);
  // A broken word counts as not fitting even where its pieces do, so best fit shrinks the text
  // before it cuts a word.
  return !paragraph.breaksWord && holds(paragraph.size);
}

float TextLayout::ChooseFontSize() const {
  if (!format_.bestFit) return format_.fontSize;
  float tooLarge = format_.maxSize > 0 ? format_.maxSize : format_.fontSize;
  if (Fits(tooLarge)) return tooLarge;
  // The smallest size is taken untested; SetBox checks the outcome for overflow. The search halves
  // the gap over whole sizes: between 10 and 32 it tries 21, then 26 if that fits or 15 if not.
  float best = std::min(format_.minSize, tooLarge);
  while (tooLarge - best > 1) {
    const float middle = std::ceil((best + tooLarge - 1) / 2);
    if (middle <= best) break;
    (Fits(middle) ? best : tooLarge) = middle;
  }
  return best;
}

void TextLayout::Place(const Paragraph& paragraph) {
  lines_ = paragraph.lines;
  glyphs_.clear();
  const auto depth = [&](const Line& line) { return (line.top + line.height) * fontSize_; };
  size_t shown = lines_.size();
  while (format_.truncate && shown > 1 && !Within(depth(lines_[shown - 1]), box_.size.y)) --shown;

  const Vec2 anchor = Anchor(format_.align);
  // The top of the block, with y running upwards: the anchor point raised by none, half or all of
  // the block's height for top, middle or bottom alignment.
  const Vec2 origin = box_.At(anchor) + Vec2(0, depth(lines_[shown - 1]) * (1 - anchor.y));
  for (size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    const Vec2 size = Vec2(line.width, line.height) * fontSize_;
    line.rect = {origin - Vec2(size.x * anchor.x, depth(line)), size};
    // Lines dropped by truncation keep their rectangles, so carets can still be found in them, but
    // get no glyphs.
    if (i >= shown) continue;
    PlaceGlyphs(line, letterInk_
                          ? box_.Centre() - letterInk_->Centre() * fontSize_
                          : line.rect.At({0, 0.5f}) - Vec2(0, kCapitalMiddle * line.scale * fontSize_));
  }
}

void TextLayout::PlaceGlyphs(const Line& line, Vec2 pen) {
  for (size_t i = line.first; i < line.end; ++i) {
    const Cluster& cluster = shaped_.clusters[i];
    for (const ShapedGlyph& glyph : cluster.glyphs) {
      // Offsets and widths already include the style's scale, so only the glyph's own size is
      // multiplied by it.
      glyphs_.push_back({glyph.typeface, glyph.id, pen + glyph.offset * fontSize_,
                         cluster.style.scale * fontSize_, cluster.style.colour});
    }
    pen.x += cluster.width * fontSize_;
  }
}

Vec2 TextLayout::PreferredSize(float width) const {
  return BreakLines(width, format_.fontSize).size * format_.fontSize;
}

size_t TextLayout::IndexOf(size_t cluster) const {
  return cluster < shaped_.clusters.size() ? shaped_.clusters[cluster].index : text_.size();
}

std::vector<size_t> TextLayout::LineStarts() const {
  std::vector<size_t> starts;
  if (text_.empty()) return starts;
  for (const Line& line : lines_) starts.push_back(starts.empty() ? 0 : IndexOf(line.first));
  return starts;
}

Rect TextLayout::CaretAt(size_t index) const {
  // An index where two lines meet belongs to the later one, and an index past the end to the last.
  auto line = lines_.begin();
  while (line + 1 != lines_.end() && IndexOf(line->end) <= index) ++line;
  Rect caret{line->rect.min, {0, line->rect.size.y}};
  for (size_t i = line->first; i < line->end && IndexOf(i) < index; ++i) {
    caret.min.x += shaped_.clusters[i].width * fontSize_;
  }
  return caret;
}

size_t TextLayout::IndexAt(Vec2 point) const {
  auto line = lines_.begin();
  while (line + 1 != lines_.end() && point.y < line->rect.min.y) ++line;
  // The place after a line's last character belongs to the next line.
  const size_t last = line + 1 == lines_.end() ? line->end : line->end - 1;
  // Finds the nearest gap between characters: for a cluster 10 wide starting at 0, x = 4 gives the
  // place before it and x = 6 the place after.
  size_t at = line->first;
  for (float x = line->rect.min.x; at < last; ++at) {
    const float width = shaped_.clusters[at].width * fontSize_;
    if (point.x < x + width / 2) break;
    x += width;
  }
  return IndexOf(at);
}

}  // namespace tovin
