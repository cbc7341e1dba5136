// Turns a rig's SVG into bones and pieces.
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/animation/skeleton/readers.h"
#include "engine/core/strings.h"

namespace tovin::rig {
namespace {

// Each bone's group is stamped with its file and line, since groups move between documents.
constexpr const char* kPlace = "data-place";

bool IsGroupWith(pugi::xml_node node, const char* attribute) {
  return std::string_view(node.name()) == "g" && node.attribute(attribute);
}
bool IsBone(pugi::xml_node node) { return IsGroupWith(node, "id"); }
bool IsVariant(pugi::xml_node node) { return IsGroupWith(node, "data-show"); }

// Goes down through bones and variants but not through plain groups, which count as shapes.
template <class Visit>
void ForEachBone(pugi::xml_node parent, const Visit& visit) {
  for (pugi::xml_node child : parent) {
    if (IsBone(child)) visit(child);
    if (IsBone(child) || IsVariant(child)) ForEachBone(child, visit);
  }
}

// Gives the last group with that id, or a null node if there is none.
pugi::xml_node FindGroup(pugi::xml_node svg, std::string_view id) {
  pugi::xml_node found;
  ForEachBone(svg, [&](pugi::xml_node bone) {
    if (id == bone.attribute("id").value()) found = bone;
  });
  return found;
}

[[noreturn]] void Fail(pugi::xml_node bone, std::string_view why) {
  throw BadSource{fmt::format("{}: {}", bone.attribute(kPlace).value(), why)};
}

// Equal shapes must give equal text, because AddPiece shares pictures by comparing it.
std::string Xml(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

void Parse(const Sources& sources, const std::string& name, pugi::xml_document& document) {
  const auto file = sources.find(name + ".svg");
  if (file == sources.end()) throw BadSource{fmt::format("there is no rig \"{}\"", name)};
  const std::string& text = file->second;
  const auto place = [&](ptrdiff_t offset) {
    // Clamped so that the count stays within the text.
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, text.size());
    return fmt::format("{}:{}", file->first, 1 + std::count(text.begin(), end, '\n'));
  };
  const pugi::xml_parse_result parsed = document.load_string(text.c_str());
  if (!parsed) throw BadSource{fmt::format("{}: {}", place(parsed.offset), parsed.description())};
  ForEachBone(document.document_element(), [&](pugi::xml_node bone) {
    bone.append_attribute(kPlace) = place(bone.offset_debug()).c_str();
  });
}

// A group replaces the base's of the same id, or else joins the bone that it names as its parent.
void Extend(pugi::xml_node base, pugi::xml_node extension) {
  // Bones are looked up anew for each node, so a group may name a parent that an earlier group of
  // the same file has just added.
  for (pugi::xml_node node : extension) {
    if (!IsBone(node)) {
      base.append_copy(node);
    } else if (pugi::xml_node old = FindGroup(base, node.attribute("id").value())) {
      // The copy goes in beside the old group before that is removed, which keeps its place in the
      // drawing order. Bones inside the old group go with it unless the new one has them too.
      old.parent().insert_copy_after(node, old);
      old.parent().remove_child(old);
    } else if (pugi::xml_node parent = FindGroup(base, node.attribute("data-parent").value())) {
      parent.append_copy(node);
    } else {
      Fail(node, "a new bone needs a data-parent that names a bone");
    }
  }
}

// Recurses down to the rig that extends nothing, copies that into whole, and lays the others over
// it on the way back, so the rig asked for has the last word. The lineage grows from that rig to
// its furthest base and also serves to catch a circle.
void Assemble(const Sources& sources, std::vector<std::string>& lineage, pugi::xml_document& whole) {
  pugi::xml_document own;
  Parse(sources, lineage.back(), own);
  const std::string base = own.document_element().attribute("data-extends").value();
  if (base.empty()) return whole.reset(own);
  if (std::ranges::count(lineage, base)) throw BadSource{base + ".svg:1: the rig extends itself"};
  lineage.push_back(base);
  Assemble(sources, lineage, whole);
  Extend(whole.document_element(), own.document_element());
}

std::string OtherSide(const std::string& name) {
  return name.ends_with("-left") ? Replace(name, "-left", "-right") : Replace(name, "-right", "-left");
}

// SVG's y runs down and its angles clockwise.
void ReadTransform(pugi::xml_node group, Bone& bone) {
  // "translate(10,20) rotate(30)" is split into "translate(10 20" and "rotate(30", which give the
  // position (10, -20) and -30 degrees.
  for (const std::string& step : SplitList(Replace(group.attribute("transform").value(), ",", " "), ')')) {
    float x = 0;
    float y = 0;
    if (std::sscanf(step.c_str(), "translate(%f %f", &x, &y) > 0) {
      bone.position = {x, -y};
    } else if (std::sscanf(step.c_str(), "rotate(%f %f", &x, &y) == 1) {
      bone.degrees = -x;
    } else {
      Fail(group, "a bone's transform is translate(x,y) rotate(degrees)");
    }
  }
}

// Walks the groups depth first, so a parent's index is below those of its children, and bones and
// pieces end up in drawing order; Figure and the "without" option count on this. A group with
// data-mirrors has its original read once more, with otherSide turning names and facing round.
class DrawingReader {
 public:
  DrawingReader(pugi::xml_node svg, Rig& rig) : svg_(svg), rig_(rig) {
    for (pugi::xml_node node : svg) {
      if (node.name() == std::string_view("style") || node.name() == std::string_view("defs"))
        shared_ += Xml(node);
    }
  }

  void Read() {
    for (pugi::xml_node node : svg_) {
      if (IsBone(node)) ReadBone(node, kNone, kNone, false);
    }
    // Needs the whole list, variants included. A pair must have the same variants in the same
    // order, because a mirrored swap carries the variant's number over to the opposite bone. A
    // bone without such a partner is its own opposite.
    for (int i = 0; i < std::ssize(rig_.bones); ++i) {
      const int other = rig_.FindBone(OtherSide(rig_.bones[i].name));
      rig_.bones[i].opposite =
          other != kNone && rig_.bones[other].variants == rig_.bones[i].variants ? other : i;
    }
  }

 private:
  void ReadBone(pugi::xml_node group, int parent, int withinVariant, bool otherSide) {
    Bone bone{.name = group.attribute("id").value(), .parent = parent, .withinVariant = withinVariant};
    // Bones inside a mirrored group take the opposite names, so the copy of a hand-left becomes
    // hand-right.
    if (otherSide) bone.name = OtherSide(bone.name);
    if (rig_.FindBone(bone.name) != kNone) Fail(group, fmt::format("two bones are called \"{}\"", bone.name));
    if (rig_.bones.size() == kMostBones) Fail(group, "too many bones");
    if (const pugi::xml_attribute mirrors = group.attribute("data-mirrors")) {
      const pugi::xml_node original = FindGroup(svg_, mirrors.value());
      if (!original) Fail(group, fmt::format("no bone is called \"{}\"", mirrors.value()));
      // From here on the original's attributes and contents are read; just the name and the place
      // in the tree are the mirroring group's own.
      group = original;
      // Of the whole copy only this bone is marked as flipped, since those below it are mirrored
      // by standing in its space.
      otherSide = bone.flipped = true;
    }
    ReadAttributes(group, otherSide, bone);
    const int index = rig_.bones.size();
    // Stored before its contents, which need it as their parent. Reading them can grow the vector,
    // so the index is used afterwards and not a reference.
    rig_.bones.push_back(std::move(bone));
    ReadContents(group, index, kNone, otherSide);
    // Read after the contents, so that the variants are numbered by their order in the drawing,
    // whichever of them is the blink.
    if (const pugi::xml_attribute blink = group.attribute("data-blink")) {
      rig_.bones[index].blinkVariant = VariantOf(index, blink.value());
    }
  }

  static void ReadAttributes(pugi::xml_node group, bool otherSide, Bone& bone) {
    ReadTransform(group, bone);
    if (bone.flipped) bone.position.x = -bone.position.x;
    bone.z = group.attribute("data-z").as_float();
    bone.depth = group.attribute("data-depth").as_float();
    bone.lag = group.attribute("data-lag").as_float();
    if (const std::string_view faces = group.attribute("data-faces").value(); !faces.empty()) {
      // A value other than "right" counts as left, and a mirrored copy swaps the two: "right" read
      // for the other side gives -1.
      bone.faces = (faces == "right") != otherSide ? 1 : -1;
    }
    if (const pugi::xml_attribute trail = group.attribute("data-trail")) {
      if (std::sscanf(trail.value(), "%f,%f", &bone.trail.x, &bone.trail.y) != 2)
        Fail(group, "data-trail is x,y");
      bone.trail.y = -bone.trail.y;
    }
  }

  // Each run of shapes between child bones and variants is one piece.
  void ReadContents(pugi::xml_node group, int bone, int variant, bool otherSide) {
    std::string shapes;
    for (pugi::xml_node node : group) {
      // The run so far is closed before the child is read, so a shape, a bone and another shape
      // become two pieces with the bone's own between them.
      if (IsBone(node) || IsVariant(node)) AddPiece(std::exchange(shapes, {}), bone, variant);
      if (IsBone(node)) {
        ReadBone(node, bone, variant, otherSide);
      } else if (IsVariant(node)) {
        ReadContents(node, bone, VariantOf(bone, node.attribute("data-show").value()), otherSide);
      } else {
        shapes += Xml(node);
      }
    }
    AddPiece(shapes, bone, variant);
  }

  // Numbers a name by its first appearance on the bone, and adds it if it is new.
  int VariantOf(int bone, std::string_view name) {
    std::vector<std::string>& variants = rig_.bones[bone].variants;
    if (!std::ranges::count(variants, name)) variants.emplace_back(name);
    return std::ranges::find(variants, name) - variants.begin();
  }

  void AddPiece(const std::string& shapes, int bone, int variant) {
    if (shapes.empty()) return;
    // A mirrored limb yields the same text as its original, so the two share one picture and
    // differ just in their pieces.
    const auto [known, isNew] = pictureOfShapes_.try_emplace(shapes, rig_.pictures.size());
    if (isNew) {
      rig_.pictures.push_back(
          {.name = rig_.name + "#" + rig_.bones[bone].name,
           .svg = fmt::format(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1" overflow="visible">)"
               R"({}<g id="piece">{}</g></svg>)",
               shared_, shapes)});
    }
    rig_.pieces.push_back({bone, known->second, variant});
  }

  pugi::xml_node svg_;
  Rig& rig_;
  // The styles and definitions that any piece may refer to.
  std::string shared_;
  std::map<std::string, int> pictureOfShapes_;
};

}  // namespace

// Needs the rig's name to be set. The result starts with that name, followed by its bases, nearest
// first.
std::vector<std::string> ReadDrawing(const Sources& sources, Rig& rig) {
  std::vector<std::string> lineage{rig.name};
  pugi::xml_document whole;
  Assemble(sources, lineage, whole);
  DrawingReader(whole.document_element(), rig).Read();
  return lineage;
}

}  // namespace tovin::rig
