#include "sheet.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "engine/animation/skeleton/figure.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr float kFrameSeconds = 1 / 60.f;
constexpr int kCaptionPixels = 16;
// A part of a rig lies around its origin, so it is drawn in the middle of a page this large.
constexpr float kPartPage = 1000;

class Sheet {
 public:
  Sheet(const SheetLayout& layout, int cells, const PictureFiles& files)
      : layout_(layout),
        cell_(std::round(layout.view.size.x * layout.zoom),
              std::round(layout.view.size.y * layout.zoom) + kCaptionPixels),
        files_(files),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cell_.x * layout.frames,
                                            cell_.y * ((cells + layout.frames - 1) / layout.frames)),
                 cairo_surface_destroy),
        cairo_(cairo_create(surface_.get()), cairo_destroy) {}

  std::vector<std::string> problems;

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
  using Drawing = std::shared_ptr<RsvgHandle>;

  void AddCell(const rig::Rig& rig, const rig::Figure& figure, const std::string& caption) {
    cairo_t* cairo = cairo_.get();
    const int column = cells_ % layout_.frames;
    const int row = cells_++ / layout_.frames;
    cairo_save(cairo);
    cairo_translate(cairo, column * cell_.x, row * cell_.y);
    cairo_rectangle(cairo, 0, 0, cell_.x, cell_.y);
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, (row + column) % 2 ? 0.75 : 0.7, (row + column) % 2 ? 0.9 : 0.87, 1);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.23, 0.16, 0.29);
    cairo_set_font_size(cairo, kCaptionPixels - 4);
    cairo_move_to(cairo, 3, kCaptionPixels - 3);
    cairo_show_text(cairo, caption.substr(caption.rfind('/') + 1).c_str());
    cairo_translate(cairo, 0, cell_.y);
    cairo_scale(cairo, layout_.zoom, -layout_.zoom);
    cairo_translate(cairo, -layout_.view.min.x, -layout_.view.min.y);
    for (const rig::Layer& layer : figure.Layers()) DrawLayer(rig.pictures[layer.picture], layer);
    cairo_restore(cairo);
  }

  void DrawLayer(const rig::Picture& picture, const rig::Layer& layer) {
    RsvgHandle* drawing = DrawingOf(picture);
    if (!drawing) return;
    const Vec2 size = SizeOf(drawing);
    const Matrix place = layer.PlaceOf(size);
    if (std::abs(place.Determinant()) < 1e-5f) return;

    cairo_t* cairo = cairo_.get();
    const cairo_matrix_t matrix{place.xAxis.x,  place.xAxis.y,  -place.yAxis.x,
                                -place.yAxis.y, place.origin.x, place.origin.y};
    const RsvgRectangle page{-size.x / 2, -size.y / 2, size.x, size.y};
    cairo_push_group(cairo);
    cairo_transform(cairo, &matrix);
    rsvg_handle_render_document(drawing, cairo, &page, nullptr);
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, layer.alpha);
  }

  static Vec2 SizeOf(RsvgHandle* drawing) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(drawing, &width, &height)) return Vec2(width, height);
    RsvgRectangle box{0, 0, 1, 1};
    gboolean hasBox = false;
    rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, &hasBox, &box);
    return Vec2(box.width, box.height);
  }

  RsvgHandle* DrawingOf(const rig::Picture& picture) {
    const auto [entry, isNew] = drawings_.try_emplace(&picture);
    if (!isNew) return entry->second.get();
    RsvgHandle* drawing = nullptr;
    if (!picture.svg.empty()) {
      const std::string page = fmt::format(R"(viewBox="{0} {0} {1} {1}")", -kPartPage / 2, kPartPage);
      const std::string svg = Replace(picture.svg, R"(width="1" height="1" overflow="visible")", page);
      drawing = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    } else if (const auto file = files_.find(ToLower(picture.name)); file != files_.end()) {
      drawing = rsvg_handle_new_from_file(file->second.c_str(), nullptr);
    }
    if (drawing) entry->second = Drawing(drawing, g_object_unref);
    if (!drawing) problems.push_back(fmt::format("{}: cannot draw \"{}\"", picture.place, picture.name));
    return drawing;
  }

  SheetLayout layout_;
  Vec2 cell_;
  const PictureFiles& files_;
  std::shared_ptr<cairo_surface_t> surface_;
  std::shared_ptr<cairo_t> cairo_;
  std::map<const rig::Picture*, Drawing> drawings_;
  int cells_ = 0;
};

}  // namespace

std::vector<std::string> DrawSheet(const std::vector<SheetRow>& rows, const SheetLayout& layout,
                                   const PictureFiles& pictures, const std::string& path) {
  const int framesEach = layout.oneEach ? 1 : layout.frames;
  Sheet sheet(layout, rows.size() * framesEach, pictures);
  for (const SheetRow& row : rows) sheet.AddClip(*row.rig, *row.clip, framesEach);
  sheet.Save(path);
  return sheet.problems;
}

}  // namespace tovin::tool
