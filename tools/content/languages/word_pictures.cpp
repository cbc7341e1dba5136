#include "content/languages/word_pictures.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "content/core/xml_check.h"

namespace tovin::tool {
namespace {

constexpr int kPictureSize = 256;

std::string FindSvg(const PictureWord& word, const FileSet& emoji) {
  if (word.picture.parent_path() == "emoji") {
    if (const auto found = emoji.find(word.picture.filename()); found != emoji.end()) return found->second;
  } else if (is_regular_file(word.picture)) {
    std::string svg = ReadFile(word.picture);
    CheckXml(svg, word.picture);
    return svg;
  }
  throw SourceError(word.place, fmt::format("there is no picture '{}'", word.picture.native()));
}

cairo_status_t AppendBytes(void* png, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

std::string ToPng(const std::string& svg, const Place& place) {
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
      g_object_unref);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureSize, kPictureSize), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  const RsvgRectangle area{0, 0, kPictureSize, kPictureSize};
  std::string png;
  if (!drawing || !rsvg_handle_render_document(drawing.get(), context.get(), &area, nullptr) ||
      cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    throw SourceError(place, "its picture cannot be drawn");
  }
  return png;
}

}  // namespace

void AddWordPictures(const Language& language, const FileSet& emoji, const Cache& cache, Outputs& outputs) {
  if (language.alphabet.borrowed) return;
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    for (const PictureWord& word : letter.words) {
      const std::string svg = FindSvg(word, emoji);
      const std::string description = fmt::format("picture {}\n{}", kPictureSize, svg);
      std::optional<std::string> png = cache.Find(description);
      if (!png) cache.Store(description, png.emplace(ToPng(svg, word.place)));
      outputs.Add(language.Pack(), "images/" + word.id + ".bytes", std::move(*png), word.place);
    }
  }
}

}  // namespace tovin::tool
