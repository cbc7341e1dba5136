/*
 * Answers questions about ids, attributes and size from the XML tree alone. Measuring and drawing
 * go through Handle(), which saves the tree as text for librsvg; Cairo then paints into the
 * bitmap's own memory. Extract builds a second tree from parts of the first and finds its page by
 * measuring it. The library counts y downwards and this class upwards, so Bounds, SetPage and
 * RenderPremultiplied each turn the axis over.
 */
#include "engine/render/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

// Keeps an element's anti-aliased edge off the edge of its page.
constexpr Vec2 kElementMargin{1, 1};

std::optional<float> Length(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  return ParseFloat(text);
}

// Width and height count only as a pair: if either fails to parse, both come from the viewBox. "0
// 0 24 16" gives 24 by 16, and a viewBox without four parts gives a zero size, which Parse
// refuses.
Vec2 PageSize(pugi::xml_node root) {
  const auto width = Length(root.attribute("width").value());
  const auto height = Length(root.attribute("height").value());
  if (width && height) return {*width, *height};
  const auto box = SplitList(Replace(root.attribute("viewBox").value(), ",", " "), ' ');
  if (box.size() != 4) return {};
  return {ParseFloat(box[2]).value_or(0), ParseFloat(box[3]).value_or(0)};
}

// Visits `node` and every element under it.
template <class Visitor>
void ForEachElement(pugi::xml_node node, const Visitor& visit) {
  visit(node);
  node.find_node([&](pugi::xml_node inner) {
    if (inner.type() == pugi::node_element) visit(inner);
    return false;
  });
}

// The id in href="#id" or url(#id); empty if the attribute refers to nothing.
std::string ReferredId(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
    return std::string(value.substr(1));
  }
  // Without "url(" the inner find gives npos, and a search from npos finds nothing. In url(#a) the
  // '#' is at 4 and the ')' at 6, which leaves 6 - 4 - 1 = 1 character.
  const size_t start = value.find('#', value.find("url("));
  if (start == value.npos) return {};
  return std::string(value.substr(start + 1, value.find_first_of(")'\"", start) - start - 1));
}

// Copies what an element hands down to its children, but not where or whether it is drawn.
void CopyInherited(pugi::xml_node from, pugi::xml_node to) {
  static const std::set<std::string_view> kOwn = {
      "id",    "transform", "display", "clip-path", "mask",     "filter",      "viewBox",
      "width", "height",    "x",       "y",         "overflow", "data-border", "preserveAspectRatio"};
  for (pugi::xml_attribute attribute : from.attributes()) {
    if (!kOwn.contains(attribute.name())) to.append_copy(attribute);
  }
}

bool HasOrInherits(pugi::xml_node node, const char* name) {
  return node && (node.attribute(name) || HasOrInherits(node.parent(), name));
}

// The rasteriser gives everything with an opacity a layer the size of the page. A shape that is only filled
// or only stroked looks the same with translucent paint, which is many times faster.
void FoldOpacityIntoPaint(pugi::xml_node shape) {
  static const std::set<std::string_view> kShapes = {"path", "rect",    "circle",  "ellipse",
                                                     "line", "polygon", "polyline"};
  pugi::xml_attribute opacity = shape.attribute("opacity");
  if (!opacity || !kShapes.contains(shape.name())) return;
  // A style or class could set paint that these attribute checks do not see, and an opacity
  // already on the paint would have to be multiplied, not replaced.
  for (const char* name : {"style", "class", "fill-opacity", "stroke-opacity"}) {
    if (HasOrInherits(shape, name)) return;
  }
  // Where a stroke overlaps its own fill, translucent paint would let the fill show through, which
  // a layer does not. Only the shape's own fill="none" counts as unfilled.
  const bool unfilled = std::string_view(shape.attribute("fill").value()) == "none";
  if (!unfilled && HasOrInherits(shape, "stroke")) return;
  // Renaming keeps the value: an opacity of 0.5 becomes 0.5 on both paints, and a second pass
  // finds nothing left to fold.
  opacity.set_name("fill-opacity");
  shape.append_attribute("stroke-opacity") = opacity.value();
}

// Cairo's rows run downwards and its pixels are blue, green, red, alpha.
void ConvertFromCairo(Bitmap& bitmap) {
  static_assert(G_BYTE_ORDER == G_LITTLE_ENDIAN);
  for (Rgba& pixel : bitmap.Pixels()) std::swap(pixel.r, pixel.b);
  for (int low = 0, high = bitmap.Height() - 1; low < high; ++low, --high) {
    Rgba* row = &bitmap.At(0, low);
    std::swap_ranges(row, row + bitmap.Width(), &bitmap.At(0, high));
  }
}

}  // namespace

struct Svg::Document {
  ~Document() {
    if (handle) g_object_unref(handle);
  }

  pugi::xml_node Element(std::string_view id) {
    if (id.empty()) return xml.document_element();
    // Filled at the first lookup and not refreshed afterwards. The keys are views into strings
    // owned by `xml`, and emplace keeps the first element of a repeated id.
    if (elements.empty()) {
      ForEachElement(xml.document_element(),
                     [&](pugi::xml_node node) { elements.emplace(node.attribute("id").value(), node); });
    }
    const auto found = elements.find(id);
    return found == elements.end() ? pugi::xml_node() : found->second;
  }

  // Made on first use: most of what is asked of a drawing needs only its XML.
  RsvgHandle* Handle() {
    // `rejected` remembers a failure, so a bad drawing is reported once and not parsed again at
    // every call.
    if (handle || rejected) return handle;
    // Must come before saving, since librsvg sees only the saved text. It alters `xml` itself, so
    // a later Extract copies the folded attributes.
    ForEachElement(xml.document_element(), FoldOpacityIntoPaint);
    std::ostringstream stream;
    xml.save(stream, "", pugi::format_raw);
    const std::string text = std::move(stream).str();
    GError* error = nullptr;
    handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    Complain(error);
    rejected = !handle;
    return handle;
  }

  // Leaves the pointer null, as GLib requires before the same variable is passed to another call.
  void Complain(GError*& error) const {
    if (error) ReportFault(fmt::format("Cannot draw the picture \"{}\": {}", name, error->message));
    g_clear_error(&error);
  }

  RsvgRectangle Viewport() const { return {0, 0, page.size.x, page.size.y}; }

  // For a drawing whose y is simply the negative of ours.
  void SetPage(const Rect& rect) {
    page = rect;
    pugi::xml_node root = xml.document_element();
    root.remove_attribute("viewBox");
    // The top edge in SVG is the page's greatest y negated: a page from (2, 3) of size 10 by 20
    // gets "2 -23 10 20".
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", page.min.x, -page.Max().y, page.size.x, page.size.y).c_str();
    // This handle was made from the old viewBox.
    g_clear_object(&handle);
  }

  // Copies into `definitions` all that `user` refers to, directly or not.
  void CopyReferred(pugi::xml_node user, pugi::xml_node definitions) {
    std::set<std::string> present;
    std::vector<pugi::xml_node> pending{user};
    while (!pending.empty()) {
      const pugi::xml_node next = pending.back();
      pending.pop_back();
      std::vector<std::string> wanted;
      ForEachElement(next, [&](pugi::xml_node node) {
        present.insert(node.attribute("id").value());
        for (pugi::xml_attribute attribute : node.attributes()) wanted.push_back(ReferredId(attribute));
      });
      // Waits until the whole subtree is walked, so that a reference to an id further down inside
      // it is not taken for an outside one. Inserting the id before copying also ends cycles.
      for (const std::string& id : wanted) {
        if (!id.empty() && present.insert(id).second && Element(id)) {
          // Element looks in this document, while `definitions` may belong to another. The copy is
          // queued so that its own references are followed in turn.
          pending.push_back(definitions.append_copy(Element(id)));
        }
      }
    }
  }

  std::string name;
  pugi::xml_document xml;
  Rect page;
  std::unordered_map<std::string_view, pugi::xml_node> elements;
  RsvgHandle* handle = nullptr;
  bool rejected = false;
};

Svg::Svg() : document_(std::make_unique<Document>()) {}
Svg::~Svg() = default;

std::shared_ptr<Svg> Svg::Parse(std::string text, std::string_view name) {
  std::shared_ptr<Svg> svg(new Svg);
  Document& document = *svg->document_;
  document.name = name;
  const pugi::xml_parse_result parsed = document.xml.load_buffer(text.data(), text.size());
  const pugi::xml_node root = document.xml.document_element();
  const Vec2 size = document.page.size = PageSize(root);
  if (!parsed) {
    const auto line =
        1 + std::count(text.begin(), text.begin() + std::min<size_t>(parsed.offset, text.size()), '\n');
    LogError("Cannot read the picture \"{}\": line {}: {}", name, line, parsed.description());
  } else if (std::string_view(root.name()) != "svg") {
    LogError("Cannot read the picture \"{}\": its root is not <svg>", name);
  } else if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.Length())) {
    // NaN lands here too, since it is not greater than 0; the finite check is for infinity.
    LogError("Cannot read the picture \"{}\": it needs a width and a height, or a viewBox", name);
  } else {
    return svg;
  }
  return nullptr;
}

Vec2 Svg::Size() const { return document_->page.size; }

Rect Svg::Page() const { return document_->page; }

std::string Svg::Attribute(const char* name) const { return document_->Element({}).attribute(name).value(); }

// Element takes an empty id for the root, so it is refused first.
bool Svg::Has(std::string_view id) const { return !id.empty() && document_->Element(id); }

std::vector<std::string> Svg::ChildIds(std::string_view id) const {
  std::vector<std::string> ids;
  for (pugi::xml_node child : document_->Element(id).children()) {
    if (const auto childId = child.attribute("id")) ids.push_back(childId.value());
  }
  return ids;
}

std::optional<Rect> Svg::Bounds(std::string_view id) const {
  if (!document_->Element(id) || !document_->Handle()) return std::nullopt;
  const RsvgRectangle viewport = document_->Viewport();
  const std::string fragment = "#" + std::string(id);
  RsvgRectangle ink{};
  RsvgRectangle geometry{};
  GError* error = nullptr;
  const bool measured = rsvg_handle_get_geometry_for_layer(
      document_->Handle(), id.empty() ? nullptr : fragment.c_str(), &viewport, &ink, &geometry, &error);
  document_->Complain(error);
  if (!measured) return std::nullopt;
  // Ink is measured down from the page's top. On a page 100 high, ink at y 10 that is 20 high has
  // its bottom at 100 - 10 - 20 = 70. Page().min matters for extracted drawings, whose page need
  // not start at (0, 0).
  return Rect{Page().min + Vec2(ink.x, Size().y - ink.y - ink.height), Vec2(ink.width, ink.height)};
}

std::shared_ptr<Svg> Svg::Extract(std::string_view id) const {
  if (!Has(id)) return nullptr;
  std::shared_ptr<Svg> part(new Svg);
  part->document_->name = document_->name + "#" + std::string(id);
  const pugi::xml_node element = document_->Element(id);
  std::vector<pugi::xml_node> ancestors;
  // The walk ends at the document node, so ancestors[0] is the root unless `element` is the root
  // itself.
  for (auto node = element.parent(); node.type() == pugi::node_element; node = node.parent()) {
    ancestors.insert(ancestors.begin(), node);
  }
  pugi::xml_node root = part->document_->xml.append_child("svg");
  // Lets ink outside the provisional 1 by 1 page be measured instead of clipped.
  root.append_attribute("overflow") = "visible";
  CopyInherited(document_->Element({}), root);
  pugi::xml_node definitions = root.append_child("defs");
  pugi::xml_node holder = root.append_child("g");
  // Keeps the outermost group, because `holder` moves inwards and references on the ancestors'
  // groups must be followed too.
  const pugi::xml_node drawn = holder;
  // Starts at 1 because the root's attributes are already on the new root.
  for (size_t i = 1; i < ancestors.size(); ++i)
    CopyInherited(ancestors[i], holder = holder.append_child("g"));
  pugi::xml_node copy = holder.append_copy(element);
  copy.remove_attribute("transform");
  copy.remove_attribute("display");
  // Style rules may match the copied elements by class or id, so the style elements come along.
  ForEachElement(document_->Element({}), [&](pugi::xml_node node) {
    if (std::string_view(node.name()) == "style") definitions.append_copy(node);
  });
  document_->CopyReferred(drawn, definitions);
  // Any page will do for measuring.
  part->document_->SetPage({{}, {1, 1}});
  // Without a measurement the page is just the margin around (0, 0).
  part->document_->SetPage(part->Bounds().value_or(Rect()).Grown(kElementMargin));
  return part;
}

Bitmap Svg::RenderPremultiplied(const Rect& area, int width, int height,
                                const std::vector<std::string>& ids) const {
  Bitmap bitmap(width, height);
  // Leaving here also keeps At(0, 0) and the divisions below valid.
  if (bitmap.Empty() || area.size.x <= 0 || area.size.y <= 0 || !document_->Handle()) return bitmap;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      &bitmap.At(0, 0).r, CAIRO_FORMAT_ARGB32, width, height, width * static_cast<int>(sizeof(Rgba)));
  cairo_t* cairo = cairo_create(surface);
  // Scaling comes first, so the translation is in drawing units. For a page from y 0 to 100 and an
  // area from 20 to 60, y moves by 60 - 100 = -40, which brings the area's top to the first row.
  cairo_scale(cairo, width / double{area.size.x}, height / double{area.size.y});
  cairo_translate(cairo, Page().min.x - area.min.x, area.Max().y - Page().Max().y);
  const RsvgRectangle viewport = document_->Viewport();
  GError* error = nullptr;
  if (ids.empty()) rsvg_handle_render_document(document_->Handle(), cairo, &viewport, &error);
  document_->Complain(error);
  // Drawn in the order given, so later ids cover earlier ones; a failing id is reported and the
  // rest still follow.
  for (const std::string& id : ids) {
    rsvg_handle_render_layer(document_->Handle(), cairo, ("#" + id).c_str(), &viewport, &error);
    document_->Complain(error);
  }
  // The surface borrows the bitmap's memory, so it is finished before the pixels are rearranged.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  ConvertFromCairo(bitmap);
  return bitmap;
}

Bitmap Svg::Render(const Rect& area, int width, int height, const std::vector<std::string>& ids) const {
  Bitmap bitmap = RenderPremultiplied(area, width, height, ids);
  for (Rgba& pixel : bitmap.Pixels()) pixel = pixel.Unpremultiplied();
  return bitmap;
}

}  // namespace tovin
