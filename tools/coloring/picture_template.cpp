/*
 * Turns a drawing into the XML of nested objects. Group writes one drawing group as an object
 * whose PropChild holds an object for each part, and both templates place these inside an outer
 * object. A background names its groups by their ids and has a fixed size; a letter numbers them
 * and takes its size from the caller.
 */
#include "coloring/picture_template.h"

#include <fmt/core.h>

namespace tovin::tool {
namespace {

// Where a letter stands on its background, from the background's centre.
constexpr const char* kLetterPlace = "0,-10";

std::string Group(const std::string& name, const PictureGroup& group, const std::string& indent) {
  std::string parts;
  for (size_t j = 0; j < group.parts.size(); ++j) {
    // Numbered from 0 in drawing order: two parts give SubProp_0 and SubProp_1, and a group
    // without parts gives an empty PropChild.
    parts += fmt::format("{}    <object name=\"SubProp_{}\"/>\n", indent, j);
  }
  return fmt::format(
      "{0}<object name=\"{1}\" anchor=\"fill\">\n{0}  <object name=\"PropChild\" anchor=\"fill\">\n"
      "{2}{0}  </object>\n{0}</object>\n",
      indent, name, parts);
}

}  // namespace

std::string BackgroundTemplate(const std::string& name, const PictureDrawing& drawing) {
  std::string groups;
  for (const PictureGroup& group : drawing.groups) groups += Group(group.id, group, "  ");
  return fmt::format(
      "<object name=\"{}\" size=\"880,610\">\n  <FadeGroup/>\n  <Image colour=\"clear\"/>\n{}</object>\n",
      name, groups);
}

std::string LetterTemplate(const std::string& name, const PictureDrawing& drawing, float width,
                           float height) {
  std::string groups;
  for (size_t i = 0; i < drawing.groups.size(); ++i) {
    // Indented two spaces deeper than a background's groups, because these sit inside the Letter
    // object.
    groups += Group(fmt::format("Prop_{}", i), drawing.groups[i], "    ");
  }
  return fmt::format(
      "<object name=\"{0}\" size=\"{1},{2}\">\n  <FadeGroup/>\n"
      "  <object name=\"Letter\" at=\"{3}\" size=\"{1},{2}\">\n{4}  </object>\n</object>\n",
      name, width, height, kLetterPlace, groups);
}

}  // namespace tovin::tool
