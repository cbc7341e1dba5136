#include "content/steps/line_art.h"

#include <fmt/core.h>

#include "content/core/pictures.h"
#include "content/steps/svg_paint.h"

namespace tovin::tool {
namespace {

constexpr float kDarkest = 0.22f;  // Paint darker than this stays black on a small shape, as pupils do.
constexpr const char* kInk = "#000";

std::string F(float value) { return fmt::format("{:.1f}", value); }

// How much of the view box a shape covers, from 0 to 1, drawn small.
float Coverage(const std::string& shape, const ViewBox& box) {
  constexpr int kSide = 64;
  const std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {2} {3} {4}" )svg"
      R"svg(preserveAspectRatio="none">{5}</svg>)svg",
      kSide, box[0], box[1], box[2], box[3], shape);
  const auto surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
      cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide), cairo_surface_destroy);
  const auto pen =
      std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle area{0, 0, kSide, kSide};
  if (!rsvg_handle_render_document(LoadSvg(svg, {}).get(), pen.get(), &area, nullptr)) return 0;
  cairo_surface_flush(surface.get());
  const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  int covered = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) covered += pixels[y * stride + x] > 127;
  return float(covered) / (kSide * kSide);
}

// Every shape is white to colour in, but for dark paint on a shape as small as an eye or a nose, which stays
// black: a larger dark shape, such as a butterfly's body or a wheel, would print as a blot.
std::string PaintFills(std::string shapes, const ViewBox& box) {
  constexpr float kLargestBlack = 0.012f;  // Of the picture's box.
  const std::string opening = " fill=\"";
  for (size_t at = shapes.find(opening); at != shapes.npos; at = shapes.find(opening, at)) {
    const size_t start = at + opening.size(), end = shapes.find('"', start);
    const std::string paint = shapes.substr(start, end - start);
    std::string painted = "#fff";
    if (paint == "none") {
      painted = paint;
    } else if (paint.starts_with('#') && Lightness(ReadColour(paint, {})) < kDarkest) {
      // Only a shape without children can be measured alone; a dark group stays black as before.
      const size_t tag = shapes.rfind('<', at), close = shapes.find('>', at);
      const bool alone = close != shapes.npos && shapes[close - 1] == '/';
      const bool small = !alone || Coverage(shapes.substr(tag, close + 1 - tag), box) <= kLargestBlack;
      painted = small ? kInk : "#fff";
    }
    shapes.replace(start, end - start, painted);
    at = start + painted.size();
  }
  return shapes;
}

}  // namespace

std::string LineArt(std::string shapes, const ViewBox& box, float strokeWidth) {
  for (const char* paint : {"opacity", "fill-opacity", "stroke-opacity"})
    shapes = Rewrite(std::move(shapes), paint, [](const std::string&) { return std::string(); });
  shapes = PaintFills(std::move(shapes), box);
  shapes = Rewrite(std::move(shapes), "stroke",
                   [](const std::string& paint) { return paint == "none" ? paint : std::string(kInk); });
  // A broad stroke drawn as a shape, such as an ear, would print as a black bar that cannot be colored.
  shapes = Rewrite(std::move(shapes), "stroke-width", [&](const std::string& width) {
    return F(std::min(std::strtof(width.c_str(), nullptr), strokeWidth));
  });
  return fmt::format(
      R"svg(<g fill="#fff" stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round">{}</g>)svg",
      kInk, F(strokeWidth), shapes);
}

ViewBox ReadViewBox(const std::string& svg, const Place& place) {
  const size_t at = svg.find("viewBox=\"");
  ViewBox box{};
  if (at == svg.npos ||
      std::sscanf(svg.c_str() + at + 9, "%f %f %f %f", &box[0], &box[1], &box[2], &box[3]) != 4) {
    throw SourceError(place, "names a picture without a view box");
  }
  return box;
}

}  // namespace tovin::tool
