#include "content/letters/printed_form.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "content/core/pictures.h"
#include "content/letters/svg_strokes.h"

namespace tovin::tool {
namespace {

constexpr double kFontSize = 500;
// Room for the font's letter on the canvas that measures its box.
constexpr float kCanvas = 560;
// A quarter of the pixels tells the share to within a point.
constexpr float kMeasureZoom = 0.5f;
// Centring on the ink leaves the printed form a few pixels off where a round pen end stands beyond a square
// one, so it may move this far, in pixels measured, to where the strokes cover it best.
constexpr int kFurthestShift = 6;
// A capital with a flat top and foot, to measure the height of capitals by.
const std::string kCapital = "H";

std::string Document(const std::string& body, Vec2 corner, Vec2 size) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", corner.x,
                     corner.y, size.x, size.y, body);
}

std::string TextOf(const std::string& letters, const PrintFont& font) {
  const std::string language = font.language.empty() ? "" : fmt::format(R"( xml:lang="{}")", font.language);
  return fmt::format(R"(<text font-family="{}Andika, sans-serif" font-size="{}"{}>{}</text>)",
                     font.family.empty() ? "" : font.family + ", ", kFontSize, language, letters);
}

// A letter that is a sign alone, such as a chart's anusvara, however it is written, as the sign on a no-break
// space: the font would otherwise draw a dotted circle for the letter it lacks, which the game leaves out.
// The word joiner keeps the space from being trimmed as leading.
std::string Printable(const std::string& letters) {
  icu::UnicodeString signs;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(letters);
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 code = text.char32At(at);
    if (code == 0x200D || code == 0x200C || u_isUWhiteSpace(code)) continue;
    if (!(U_GET_GC_MASK(code) & U_GC_M_MASK)) return letters;
    signs.append(code);
  }
  if (signs.isEmpty()) return letters;
  std::string printable = "\u2060\u00A0";
  return signs.toUTF8String(printable);
}

// Where the font's ink of the text lies on the canvas; of no height when no font has it.
RsvgRectangle PrintedInk(const std::string& text, const Place& place) {
  const RsvgRectangle cell{0, 0, kCanvas * 2, kCanvas};
  RsvgRectangle print{};
  const Svg svg = LoadSvg(Document("<g id=\"print\">" + text + "</g>", {}, {kCanvas * 2, kCanvas}), place);
  rsvg_handle_get_geometry_for_layer(svg.get(), "#print", &cell, &print, nullptr, nullptr);
  return print;
}

// The font's letter made as tall as the traced one and centred on its ink, or "".
std::string CentredForm(const FramedLetter& framed, const PrintFont& font) {
  const std::string text = TextOf(Printable(framed.letter.name), font);
  const RsvgRectangle print = PrintedInk(text, framed.letter.place);
  if (print.height <= 0) return "";
  const Rect ink = framed.letter.Ink();
  return fmt::format(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">{}</g>)svg",
                     ink.Centre().x, ink.Centre().y, ink.size.y / print.height, -print.x - print.width / 2,
                     -print.y - print.height / 2, text);
}

// How much of each pixel a drawing covers, from 0 to 255, row by row.
class Coverage {
 public:
  Coverage(std::string_view svg, int width, int height, const Place& place)
      : width_(width), height_(height), pixels_(size_t(width) * height) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(picture.get()), cairo_destroy);
    const RsvgRectangle area{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(LoadSvg(svg, place).get(), pen.get(), &area, nullptr)) {
      throw SourceError(place, "its picture cannot be drawn");
    }
    cairo_surface_flush(picture.get());
    const unsigned char* rows = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < height; ++y) std::copy_n(rows + y * stride, width, pixels_.begin() + y * width);
  }

  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : pixels_[size_t(y) * width_ + x];
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

struct Fit {
  // In the pixels of the framed letter.
  Vec2 shift;
  float bare = 1;
};

// The share of a drawing's ink that another leaves bare, with the first moved by whole pixels.
class Overlap {
 public:
  Overlap(const Coverage& moved, const Coverage& still) : still_(still) {
    for (int y = 0; y < moved.Height(); ++y) {
      for (int x = 0; x < moved.Width(); ++x) {
        if (const int amount = moved.At(x, y)) inked_.push_back({x, y, amount}), total_ += amount;
      }
    }
  }

  bool Empty() const { return total_ == 0; }
  float BareAt(int dx, int dy) const {
    double bare = 0;
    for (const Inked& pixel : inked_) bare += pixel.amount * (255 - still_.At(pixel.x + dx, pixel.y + dy));
    return float(bare / 255 / total_);
  }

 private:
  struct Inked {
    int x, y, amount;
  };
  const Coverage& still_;
  std::vector<Inked> inked_;
  double total_ = 0;
};

// The share changes smoothly with the shift, so walking downhill from no shift finds the best one.
Fit Downhill(const Overlap& overlap) {
  int bestX = 0, bestY = 0;
  float best = overlap.BareAt(0, 0);
  for (bool moved = true; moved;) {
    moved = false;
    const int fromX = bestX, fromY = bestY;
    for (const int x : {fromX - 1, fromX, fromX + 1}) {
      for (const int y : {fromY - 1, fromY, fromY + 1}) {
        if (std::max(std::abs(x), std::abs(y)) > kFurthestShift) continue;
        if (const float bare = overlap.BareAt(x, y); bare < best)
          best = bare, bestX = x, bestY = y, moved = true;
      }
    }
  }
  return {Vec2(float(bestX), float(bestY)) / kMeasureZoom, best};
}

// Where the printed form, moved a little from the centred one, lies most within the strokes.
Fit BestFit(const FramedLetter& framed, const std::string& centred) {
  // The printed form may be wider than the strokes, so the canvas reaches well past the frame.
  const Vec2 frame(float(framed.width), float(framed.height)), canvas = frame * 2;
  const int width = int(canvas.x * kMeasureZoom), height = int(canvas.y * kMeasureZoom);
  const auto cover = [&](const std::string& body) {
    return Coverage(Document(body, -frame / 2, canvas), width, height, framed.letter.place);
  };
  const Coverage print = cover(centred);
  const Coverage trace =
      cover(R"(<g stroke="black">)" + SvgStrokes(framed.letter, framed.letter.strokes) + "</g>");
  const Overlap overlap(print, trace);
  return overlap.Empty() ? Fit{} : Downhill(overlap);
}

}  // namespace

std::string PrintedForm(const FramedLetter& framed, const PrintFont& font) {
  const std::string centred = CentredForm(framed, font);
  if (centred.empty()) return "";
  const Vec2 shift = BestFit(framed, centred).shift;
  return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", shift.x, shift.y, centred);
}

float PrintedDistance(const std::string& before, const std::string& after, float capitalInk,
                      const Place& place) {
  const auto width = [&place](const std::string& letters) {
    return PrintedInk(TextOf(letters, {}), place).width;
  };
  const double capital = PrintedInk(TextOf(kCapital, {}), place).height;
  if (capital <= 0) throw SourceError(place, "no font prints the letters to lay side by side");
  return float((width(before + after) - (width(before) + width(after)) / 2) * capitalInk / capital);
}

float ShareOfPrintLeftBare(const Letter& letter, const PrintFont& font) {
  const FramedLetter framed = Frame(letter);
  const std::string centred = CentredForm(framed, font);
  return centred.empty() ? 1 : BestFit(framed, centred).bare;
}

}  // namespace tovin::tool
