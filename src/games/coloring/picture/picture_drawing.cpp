/*
 * Splits an SVG drawing into groups and parts and marks as regions those parts whose first shape
 * has a fill that can be read and is not black. ReadPictureDrawing walks the tree once; for each
 * part FirstShape finds the shape, FillOf its paint and ParseSvgPaint the colour. The parsed
 * document is edited in place and written out twice, so order matters: ids are added first, the
 * coloured text is taken next, and the regions are whitened last.
 */
#include "games/coloring/picture/picture_drawing.h"

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/strings.h"

namespace tovin {
namespace {

// Text and comment nodes fail the type test, and a prefixed name such as "sodipodi:namedview"
// fails the colon test. Places in the group and part lists count only what passes here, so a
// change to this test renumbers them.
bool IsDrawn(pugi::xml_node node) {
  static const std::set<std::string_view> kNotDrawn = {"defs", "style",    "title",
                                                       "desc", "metadata", "script"};
  const std::string_view name = node.name();
  return node.type() == pugi::node_element && !kNotDrawn.contains(name) && name.find(':') == name.npos;
}

bool IsShape(pugi::xml_node node) {
  static const std::set<std::string_view> kShapes = {"path",    "rect",     "circle", "ellipse",
                                                     "polygon", "polyline", "line"};
  return node.type() == pugi::node_element && kShapes.contains(node.name());
}

// The value of `property` in a style attribute such as "fill:#fff;stroke:none".
std::optional<std::string> StyleValue(pugi::xml_node node, std::string_view property) {
  // A missing style attribute reads as empty text, which yields no declaration with a colon and so
  // no value.
  for (const std::string& declaration : Split(node.attribute("style").value(), ';')) {
    const size_t colon = declaration.find(':');
    if (colon != declaration.npos && Trim(declaration.substr(0, colon)) == property) {
      return std::string(Trim(declaration.substr(colon + 1)));
    }
  }
  return std::nullopt;
}

// The first shape of a part as it is drawn, and the element that paints it: the shape itself, or the
// <use> that draws it from the definitions.
struct DrawnShape {
  pugi::xml_node shape;
  pugi::xml_node carrier;
};

// The style attribute is asked before the fill attribute because it wins over it in SVG. A fill of
// "none" counts as given, so it also ends the search through the parents in FillOf.
std::optional<std::string> OwnFill(pugi::xml_node node) {
  if (auto styled = StyleValue(node, "fill")) return styled;
  if (const auto fill = node.attribute("fill")) return std::string(fill.value());
  return std::nullopt;
}

// The fill that a shape is drawn with, its own or inherited; black when none is given.
std::string FillOf(const DrawnShape& drawn) {
  // A shape drawn through <use> takes its own fill first, then what the <use> and its ancestors
  // give; the ancestors it has among the definitions are not asked.
  if (drawn.shape != drawn.carrier) {
    if (auto own = OwnFill(drawn.shape)) return *own;
  }
  // The walk ends above the root element, since the document node is not an element.
  for (pugi::xml_node node = drawn.carrier; node.type() == pugi::node_element; node = node.parent()) {
    if (auto own = OwnFill(node)) return *own;
  }
  return "black";
}

// Any fill in the style has to go, or it would override the new attribute: "fill:#f00;stroke:none"
// leaves "stroke:none;" beside fill="#ffffff". The element's own fill-opacity goes too, so that it
// cannot thin the white.
void FillWhite(pugi::xml_node shape) {
  std::string style;
  for (const std::string& declaration : Split(shape.attribute("style").value(), ';')) {
    const std::string_view property = Trim(std::string_view(declaration).substr(0, declaration.find(':')));
    if (property != "fill" && property != "fill-opacity" && !Trim(declaration).empty()) {
      style += declaration + ";";
    }
  }
  shape.remove_attribute("style");
  if (!style.empty()) shape.append_attribute("style") = style.c_str();
  shape.remove_attribute("fill-opacity");
  shape.remove_attribute("fill");
  shape.append_attribute("fill") = "#ffffff";
}

// Follows only references within the document, such as "#leaf", with the plain href preferred to
// the older xlink form. Anything else gives an empty node, which FirstShape takes as no shape.
pugi::xml_node Referred(pugi::xml_node use) {
  std::string_view href = use.attribute("href").value();
  if (href.empty()) href = use.attribute("xlink:href").value();
  if (!href.starts_with('#')) return {};
  return use.root().find_node([id = href.substr(1)](pugi::xml_node node) {
    return node.type() == pugi::node_element && node.attribute("id").value() == id;
  });
}

std::optional<DrawnShape> FirstShape(pugi::xml_node part) {
  std::optional<DrawnShape> found;
  auto look = [&](pugi::xml_node node) {
    if (IsShape(node)) {
      found = DrawnShape{node, node};
    } else if (std::string_view(node.name()) == "use") {
      const pugi::xml_node target = Referred(node);
      const pugi::xml_node shape = IsShape(target) ? target : target.find_node(IsShape);
      if (shape) found = DrawnShape{shape, node};
    }
    return found.has_value();
  };
  // find_node visits descendants only, in document order, so the part itself is looked at first.
  // It stops at the first node for which `look` returns true.
  if (!look(part)) part.find_node(look);
  return found;
}

std::string Text(const pugi::xml_document& document) {
  std::ostringstream stream;
  document.save(stream, "", pugi::format_raw);
  return std::move(stream).str();
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  // Setting this bit turns an upper case letter into its lower case one, so "F" and "f" both give
  // 15.
  digit = static_cast<char>(digit | 0x20);
  return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
}

}  // namespace

std::optional<Rgba> ParseSvgPaint(std::string_view paint) {
  paint = Trim(paint);
  if (paint == "black") return Rgba{0, 0, 0, 255};
  if (paint == "white") return Rgba{255, 255, 255, 255};
  if (!paint.starts_with('#') || (paint.size() != 4 && paint.size() != 7)) return std::nullopt;
  const bool shortForm = paint.size() == 4;
  uint8_t channels[3];
  for (int channel = 0; channel < 3; ++channel) {
    // In the short form one digit serves as both halves: "#f80" gives 255, 136 and 0. In the long
    // form channel 1 reads the characters at 3 and 4.
    const int high = HexDigit(paint[1 + (shortForm ? channel : 2 * channel)]);
    const int low = shortForm ? high : HexDigit(paint[2 + 2 * channel]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[channel] = static_cast<uint8_t>(high * 16 + low);
  }
  return Rgba{channels[0], channels[1], channels[2], 255};
}

std::optional<PictureDrawing> ReadPictureDrawing(std::string_view svgText) {
  pugi::xml_document document;
  if (!document.load_buffer(svgText.data(), svgText.size())) return std::nullopt;
  std::set<std::string> ids;
  // The visitor returns false each time so that the walk covers the whole tree. The ids must all
  // be known before a new one is made.
  document.find_node([&](pugi::xml_node node) {
    if (const auto id = node.attribute("id")) ids.insert(id.value());
    return false;
  });

  PictureDrawing drawing;
  std::vector<pugi::xml_node> regionShapes;  // Their carriers, which are whitened.
  for (pugi::xml_node groupNode : document.document_element().children()) {
    if (!IsDrawn(groupNode)) continue;
    PictureGroup& group = drawing.groups.emplace_back();
    group.id = groupNode.attribute("id").value();
    for (pugi::xml_node partNode : groupNode.children()) {
      if (!IsDrawn(partNode)) continue;
      PicturePart& part = group.parts.emplace_back();
      if (!partNode.attribute("id")) {
        std::string id;
        // Counts up from the number of known ids until one is free: with three ids it tries
        // "part-3", then "part-4". The insert also reserves the id against later parts.
        for (int n = static_cast<int>(ids.size()); !ids.insert(id = "part-" + std::to_string(n)).second;) ++n;
        partNode.append_attribute("id") = id.c_str();
      }
      part.id = partNode.attribute("id").value();
      const std::optional<DrawnShape> drawn = FirstShape(partNode);
      // The part stays in the list without a colour, so the places of the parts after it do not
      // shift.
      if (!drawn) continue;
      const std::optional<Rgba> fill = ParseSvgPaint(FillOf(*drawn));
      if (fill && (fill->r != 0 || fill->g != 0 || fill->b != 0)) {
        part.regionColour = fill;
        regionShapes.push_back(drawn->carrier);
      }
    }
  }
  // Taken before the whitening, because this text must keep the fills that tell the regions apart.
  drawing.text = Text(document);
  for (pugi::xml_node shape : regionShapes) FillWhite(shape);
  drawing.whitened = Text(document);
  return drawing;
}

}  // namespace tovin
