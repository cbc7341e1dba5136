#include "coloring/letter_drawing.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tovin::tool {
namespace {

constexpr double kCapHeight = 360;
constexpr double kMargin = 16;  // Round the ink, for the outline.
// The outline lies wholly outside the letter: it is stroked twice as wide and masked to the outside, so the
// font's contours that overlap inside a letter (W, M) leave no lines there.
constexpr double kOutline = 8;
constexpr double kBandLine = 6;
// Where the cut between the upper and lower region may lie, in shares of the capital's height.
constexpr double kBandFrom = 0.4;
constexpr double kBandTo = 0.6;
constexpr double kSpotRadius = 13;
constexpr double kSpotsApart = 110;
constexpr int kMostSpots = 3;
// The regions' colours, which no background uses.
constexpr const char* kUpper = "#e6194b";
constexpr const char* kLower = "#4363d8";
constexpr const char* kSpots = "#3cb44b";

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Glyph {
  std::shared_ptr<cairo_path_t> outline;
  std::string path;  // The same as SVG path data, in units with the page's top left at (0, 0).
  double width = 0;
  double height = 0;
  double capTop = 0;  // Where a capital's top and baseline lie on the page.
  double baseline = 0;
};

void UseFont(cairo_t* pen, const std::string& font, double size) {
  cairo_select_font_face(pen, font.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen, size);
}

std::string PathData(cairo_path_t* path) {
  std::string data;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* point = &path->data[i];
    auto at = [&](int n) { return fmt::format("{:.1f} {:.1f}", point[n].point.x, point[n].point.y); };
    switch (point->header.type) {
      case CAIRO_PATH_MOVE_TO: data += "M" + at(1); break;
      case CAIRO_PATH_LINE_TO: data += "L" + at(1); break;
      case CAIRO_PATH_CURVE_TO: data += "C" + at(1) + " " + at(2) + " " + at(3); break;
      case CAIRO_PATH_CLOSE_PATH: data += "Z"; break;
    }
  }
  // Text paths end by moving on to where the next letter would begin.
  if (const size_t last = data.rfind('M');
      last != data.npos && data.find_first_of("LCZ", last) == data.npos) {
    data.resize(last);
  }
  return data;
}

Glyph Outline(const std::string& letter, const std::string& font) {
  const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  UseFont(pen.get(), font, 1000);
  cairo_text_extents_t capital;
  cairo_text_extents(pen.get(), "H", &capital);
  const double size = 1000 * kCapHeight / capital.height;
  UseFont(pen.get(), font, size);
  cairo_text_extents_t ink;
  cairo_text_extents(pen.get(), letter.c_str(), &ink);
  if (ink.width <= 0) throw std::runtime_error("the font has no letter " + letter);
  cairo_move_to(pen.get(), kMargin - ink.x_bearing, kMargin - ink.y_bearing);
  cairo_text_path(pen.get(), letter.c_str());
  const std::shared_ptr<cairo_path_t> path(cairo_copy_path(pen.get()), cairo_path_destroy);
  Glyph glyph{path, PathData(path.get()), std::ceil(ink.width + 2 * kMargin),
              std::ceil(ink.height + 2 * kMargin)};
  glyph.baseline = kMargin - ink.y_bearing;
  glyph.capTop = glyph.baseline - kCapHeight;
  return glyph;
}

// Which pixels of the page the letter covers, row by row from the top, with a cut across it at `cutY`.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<bool> inside;

  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && inside[size_t(y) * width + x];
  }
};

Mask Cover(const Glyph& glyph, std::optional<double> cutY = std::nullopt) {
  Mask mask{static_cast<int>(glyph.width), static_cast<int>(glyph.height)};
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height),
                        cairo_surface_destroy);
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  cairo_append_path(pen.get(), glyph.outline.get());
  cairo_fill(pen.get());
  if (cutY) {
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(pen.get(), 0, *cutY - 1, mask.width, 2);
    cairo_fill(pen.get());
  }
  cairo_surface_flush(surface.get());
  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) mask.inside.push_back(rows[y * stride + x] > 127);
  }
  return mask;
}

// The row near the middle of the capital that cuts the letter into an upper and a lower region with
// neither left as a sliver: the one whose thinnest cut piece is the thickest.
double BandRow(const Glyph& glyph) {
  const Mask mask = Cover(glyph);
  const int first = static_cast<int>(glyph.capTop + kCapHeight * kBandFrom);
  const int last = static_cast<int>(glyph.capTop + kCapHeight * kBandTo);
  int bestRow = (first + last) / 2, bestThinnest = -1;
  for (int row = first; row <= last; ++row) {
    int thinnest = std::numeric_limits<int>::max();
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.At(x, row)) continue;
      int up = 0, down = 0;
      while (mask.At(x, row - up - 1)) ++up;
      while (mask.At(x, row + down + 1)) ++down;
      thinnest = std::min({thinnest, up, down});
    }
    // Nearer the middle wins a tie.
    if (thinnest > bestThinnest || (thinnest == bestThinnest && std::abs(row - (first + last) / 2) <
                                                                    std::abs(bestRow - (first + last) / 2))) {
      bestRow = row, bestThinnest = thinnest;
    }
  }
  return bestRow;
}

// How far each pixel of the letter lies from its edge or from the band line, in units.
std::vector<float> InsideDistances(const Glyph& glyph, double bandY) {
  const Mask mask = Cover(glyph, bandY);
  const int width = mask.width, height = mask.height;
  constexpr float kFar = 1e6f;
  std::vector<float> distance(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) distance[size_t(y) * width + x] = mask.At(x, y) ? kFar : 0;
  }
  // Two chamfer passes, near enough to the true distance for placing spots.
  auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx, ny = y + dy;
    const float through =
        nx < 0 || ny < 0 || nx >= width || ny >= height ? step : distance[size_t(ny) * width + nx] + step;
    float& own = distance[size_t(y) * width + x];
    own = std::min(own, through);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, 1.414f), relax(x, y, 1, -1, 1.414f);
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, 1.414f), relax(x, y, -1, 1, 1.414f);
    }
  }
  return distance;
}

struct Spot {
  double x, y;
};

// Up to three spots well inside the letter and well apart, the roomiest first.
std::vector<Spot> PlaceSpots(const Glyph& glyph, double bandY) {
  const int width = static_cast<int>(glyph.width);
  const std::vector<float> distance = InsideDistances(glyph, bandY);
  const float room = static_cast<float>(kSpotRadius + kOutline + 4);
  std::vector<size_t> candidates;
  for (size_t i = 0; i < distance.size(); ++i) {
    if (distance[i] >= room) candidates.push_back(i);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](size_t a, size_t b) { return distance[a] > distance[b]; });
  std::vector<Spot> spots;
  for (const size_t i : candidates) {
    const Spot spot{double(i % width) + 0.5, double(i / width) + 0.5};
    const bool apart = std::ranges::all_of(spots, [&](const Spot& other) {
      return std::hypot(spot.x - other.x, spot.y - other.y) >= kSpotsApart;
    });
    if (apart) spots.push_back(spot);
    if (spots.size() == kMostSpots) break;
  }
  std::ranges::sort(spots,
                    [](const Spot& a, const Spot& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
  return spots;
}

}  // namespace

LetterDrawing DrawLetter(const std::string& letter, const std::string& font) {
  const Glyph glyph = Outline(letter, font);
  const double bandY = BandRow(glyph);
  const std::vector<Spot> spots = PlaceSpots(glyph, bandY);

  std::string spotFills, spotEdges;
  for (size_t i = 0; i < spots.size(); ++i) {
    spotFills += fmt::format("    <use id=\"spot-{}\" href=\"#spot-shape-{}\" fill=\"{}\"/>\n", i, i, kSpots);
    spotEdges += fmt::format("    <use id=\"spot-edge-{}\" href=\"#spot-shape-{}\"/>\n", i, i);
  }
  std::string spotShapes;
  for (size_t i = 0; i < spots.size(); ++i) {
    spotShapes += fmt::format("    <circle id=\"spot-shape-{}\" cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\"/>\n", i,
                              spots[i].x, spots[i].y, kSpotRadius);
  }
  const double w = glyph.width, h = glyph.height;
  std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <defs>
    <path id="shape" d="{path}"/>
{spotShapes}    <clipPath id="inside"><use href="#shape"/></clipPath>
    <mask id="outside"><rect width="{w}" height="{h}" fill="#fff"/><use href="#shape" fill="#000"/></mask>
  </defs>
  <g id="body">
    <rect id="upper" width="{w}" height="{band}" fill="{upper}" clip-path="url(#inside)"/>
    <rect id="lower" y="{band}" width="{w}" height="{lowerHeight}" fill="{lower}" clip-path="url(#inside)"/>
  </g>
  <g id="spots">
{spotFills}  </g>
  <g id="outline" fill="none" stroke="#000000" stroke-width="{bandLine}" stroke-linejoin="round">
    <line id="band" x1="0" y1="{band}" x2="{w}" y2="{band}" clip-path="url(#inside)"/>
{spotEdges}    <use id="edge" href="#shape" stroke-width="{outline}" mask="url(#outside)"/>
  </g>
</svg>
)svg",
      fmt::arg("w", w), fmt::arg("h", h), fmt::arg("path", glyph.path), fmt::arg("spotShapes", spotShapes),
      fmt::arg("band", bandY), fmt::arg("lowerHeight", h - bandY), fmt::arg("upper", kUpper),
      fmt::arg("lower", kLower), fmt::arg("spotFills", spotFills), fmt::arg("spotEdges", spotEdges),
      fmt::arg("bandLine", kBandLine), fmt::arg("outline", 2 * kOutline));
  return {std::move(svg), static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace tovin::tool
