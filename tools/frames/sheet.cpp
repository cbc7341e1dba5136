/*
 * Draws animation clips as a contact sheet: a grid of cells, each showing a rig's figure at one
 * moment, saved as a PNG. DrawSheet sizes a Sheet for the clips, adds them in order and saves at
 * the end, since the cells share one cairo surface. AddClip plays a clip forward and hands the
 * figure to AddCell at even moments; AddCell sets up the cell's coordinates and passes each layer
 * to DrawLayer. Pictures become rasters on first use and are kept for later cells. A missing
 * picture or a failed save goes into a list of problems, and drawing goes on.
 */
#include "sheet.h"

#include <cairo.h>
#include <fmt/core.h>

#include <memory>

#include "engine/animation/skeleton/figure.h"
#include "engine/animation/skeleton/rig_cache.h"
#include "engine/core/strings.h"
#include "engine/render/svg.h"

namespace tovin::tool {
namespace {

constexpr float kFrameSeconds = 1 / 60.f;
constexpr int kCaptionPixels = 16;
// Rasters get twice the pixels that the sheet's zoom needs, which leaves detail for layers that
// are turned or enlarged.
constexpr float kOversampling = 2;

// Without pixels, this stands for a picture that has no drawing, and DrawLayer passes over it.
struct Raster {
  std::shared_ptr<cairo_surface_t> pixels;
  Vec2 size;
  Matrix toPicture;
};

Raster Rasterise(const Sprite& sprite, float pixelsPerUnit) {
  const Rect bounds = sprite.Bounds();
  // At least one pixel each way, so that an empty sprite still gives a valid surface and the
  // division by width and height below holds.
  const int width = std::max<int>(std::ceil(bounds.size.x * pixelsPerUnit), 1);
  const int height = std::max<int>(std::ceil(bounds.size.y * pixelsPerUnit), 1);
  Bitmap bitmap = sprite.Drawing()->RenderPremultiplied(sprite.Drawing()->Page(), width, height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  auto* word = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  // Cairo wants each pixel as one premultiplied word with alpha in the top byte. Rows of this
  // format have no padding, so one pointer can run through the whole surface.
  for (const Rgba pixel : bitmap.Pixels()) *word++ = pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
  cairo_surface_mark_dirty(surface);
  // Rounding up makes pixels slightly smaller than asked, so the scale comes from the real counts:
  // 10.5 units at 1 pixel a unit give 11 pixels of about 0.955 units.
  return {{surface, cairo_surface_destroy},
          bounds.size,
          Matrix::Of(bounds.min, 0, bounds.size / Vec2(width, height))};
}

class Sheet {
 public:
  // The last row may be part empty: 25 cells at 10 a row give (25 + 9) / 10 = 3 rows.
  // `layout.frames` must be at least 1, and `files` is kept by reference, so it has to outlive the
  // sheet.
  Sheet(const SheetLayout& layout, int cells, const PictureFiles& files)
      : layout_(layout),
        cell_(std::round(layout.view.size.x * layout.zoom),
              std::round(layout.view.size.y * layout.zoom) + kCaptionPixels),
        files_(files),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cell_.x * layout.frames,
                                            cell_.y * ((cells + layout.frames - 1) / layout.frames)),
                 cairo_surface_destroy),
        cairo_(cairo_create(surface_.get()), cairo_destroy) {
    cairo_set_source_rgb(cairo_.get(), 1, 1, 1);
    cairo_paint(cairo_.get());
  }

  std::vector<std::string> problems;

  // One figure serves the whole clip, because its swinging parts depend on the poses before.
  void AddClip(const rig::Rig& rig, const rig::Clip& clip, int frames) {
    rig::Figure figure(rig);
    rig::Pose pose;
    const auto place = [&](float time, float sinceLast) {
      pose.Rest(rig.bones.size());
      Apply(rig, clip, time, pose);
      figure.Place(pose, sinceLast);
    };
    place(0, rig::kForEver);
    float time = 0;
    for (int frame = 0; frame < frames; ++frame) {
      // The first cell shows the start and the last the very end: with 10 frames of a 1.8 s clip,
      // frame 3 falls at 1.8 * 3 / 9 = 0.6 s. A single frame shows the middle, which also avoids
      // dividing by zero.
      const float due = clip.seconds * (frames > 1 ? frame / (frames - 1.f) : 0.5f);
      // Every frame between is played too, so that ears and tails swing as they do in the game.
      while (time < due) place(time = std::min(time + kFrameSeconds, due), kFrameSeconds);
      AddCell(rig, figure, frame == 0 ? clip.name : fmt::format("{:.2f}", due));
    }
  }

  void Save(const std::string& path) {
    if (cairo_surface_write_to_png(surface_.get(), path.c_str())) problems.push_back("cannot write " + path);
  }

 private:
  void AddCell(const rig::Rig& rig, const rig::Figure& figure, const std::string& caption) {
    cairo_t* cairo = cairo_.get();
    // Cells fill row by row: with 10 to a row, cell 23 lands in column 3 of row 2, counted from 0.
    const int column = cells_ % layout_.frames;
    const int row = cells_++ / layout_.frames;
    cairo_save(cairo);
    cairo_translate(cairo, column * cell_.x, row * cell_.y);
    cairo_rectangle(cairo, 0, 0, cell_.x, cell_.y);
    // Keeps a figure that reaches beyond the view out of the neighbouring cells, until the restore
    // below lifts the clip.
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, (row + column) % 2 ? 0.75 : 0.7, (row + column) % 2 ? 0.9 : 0.87, 1);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.23, 0.16, 0.29);
    cairo_set_font_size(cairo, kCaptionPixels - 4);
    cairo_move_to(cairo, 3, kCaptionPixels - 3);
    // Shows what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole
    // caption is shown.
    cairo_show_text(cairo, caption.substr(caption.rfind('/') + 1).c_str());
    // From here y points up from the cell's bottom edge, as in the rig's space; the caption comes
    // earlier because it would be mirrored. With the default view and zoom, the rig's origin lands
    // 87.5 pixels from the left and 17.5 above the bottom.
    cairo_translate(cairo, 0, cell_.y);
    cairo_scale(cairo, layout_.zoom, -layout_.zoom);
    cairo_translate(cairo, -layout_.view.min.x, -layout_.view.min.y);
    for (const rig::Layer& layer : figure.Layers()) DrawLayer(rig.pictures[layer.picture], layer);
    cairo_restore(cairo);
  }

  void DrawLayer(const rig::Picture& picture, const rig::Layer& layer) {
    const Raster& raster = RasterOf(picture);
    if (!raster.pixels) return;
    const Matrix place = layer.PlaceOf(raster.size) * raster.toPicture;
    // A matrix that cannot be inverted would put the cairo context into an error state, and
    // nothing drawn after it would show.
    if (std::abs(place.Determinant()) < 1e-6f) return;

    cairo_t* cairo = cairo_.get();
    const cairo_matrix_t matrix{place.xAxis.x, place.xAxis.y,  place.yAxis.x,
                                place.yAxis.y, place.origin.x, place.origin.y};
    cairo_save(cairo);
    cairo_transform(cairo, &matrix);
    cairo_set_source_surface(cairo, raster.pixels.get(), 0, 0);
    cairo_paint_with_alpha(cairo, layer.alpha);
    cairo_restore(cairo);
  }

  // The entry is made before the drawing is looked for, so a missing one is reported once and not
  // again for each cell. Keys are addresses: the rigs must stay where they are while the sheet is
  // drawn.
  const Raster& RasterOf(const rig::Picture& picture) {
    const auto [entry, isNew] = rasters_.try_emplace(&picture);
    if (!isNew) return entry->second;
    // The name is lowered before the search, so only lower-case keys can match.
    const auto file = files_.find(ToLower(picture.name));
    const Sprite sprite = file == files_.end() ? PartSprite(picture) : Sprite::FromFile(file->second);
    if (sprite.Drawing()) {
      entry->second = Rasterise(sprite, layout_.zoom * kOversampling);
    } else {
      problems.push_back(fmt::format("{}: there is no drawing \"{}\"", picture.place, picture.name));
    }
    return entry->second;
  }

  SheetLayout layout_;
  Vec2 cell_;
  const PictureFiles& files_;
  std::shared_ptr<cairo_surface_t> surface_;
  std::shared_ptr<cairo_t> cairo_;
  std::map<const rig::Picture*, Raster> rasters_;
  int cells_ = 0;
};

}  // namespace

std::vector<std::string> DrawSheet(const std::vector<SheetRow>& rows, const SheetLayout& layout,
                                   const PictureFiles& pictures, const std::string& path) {
  // With one cell for each clip, `layout.frames` still sets how many stand in a row.
  const int framesEach = layout.oneEach ? 1 : layout.frames;
  Sheet sheet(layout, rows.size() * framesEach, pictures);
  for (const SheetRow& row : rows) sheet.AddClip(*row.rig, *row.clip, framesEach);
  sheet.Save(path);
  return sheet.problems;
}

}  // namespace tovin::tool
