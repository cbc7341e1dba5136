/*
 * Works template XML out into ObjectPlans, which hold no parameters, conditions or repeats any
 * more. PlanOf asks Planner::PlanFile for a plan, which reads the file through Source, settles the
 * parameters against the element that uses the template, and unrolls the content. PlanObject then
 * follows each `is` back into PlanFile, one level deeper, and Overlay lays the using element over
 * the result. The library caches both the raw element tree of a file and the finished plan of a
 * name. Problems are thrown as Fault, so a plan that fails is not cached.
 */
#include "engine/scene/template_plan.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/assets/library.h"
#include "engine/core/fault.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/nesting.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

using Variables = std::map<std::string, std::string>;

// Counted in steps through `is`, not in XML depth. A longer chain is taken for a template that
// contains itself.
constexpr int kDeepestNesting = 16;
constexpr int kMostRepeats = 1000;
constexpr std::string_view kObjectAttributes[] = {"name",  "at",       "size", "anchor", "pivot",
                                                  "scale", "rotation", "tilt", "active"};
// Read by the planner itself; they reach neither the finished object's attributes nor a template's
// parameters.
constexpr std::string_view kDirectives[] = {"is", "if", "before"};

[[noreturn]] void Fail(const std::string& place, const std::string& problem) {
  throw Fault(place + ": " + problem);
}

bool IsAmong(const auto& names, std::string_view name) { return std::ranges::count(names, name) > 0; }

// One XML file, able to say on which line something stands.
class Source {
 public:
  explicit Source(const Resource& resource) : path_(resource.path), text_(resource.Read()) {
    // Offsets of the newlines, in ascending order, as the binary search in Place needs.
    for (size_t at = 0; (at = text_.find('\n', at)) != text_.npos; ++at) lineEnds_.push_back(at);
  }

  TemplateElement Parse() const {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text_.data(), text_.size());
    if (!result) Fail(Place(result.offset), result.description());
    return Convert(document.document_element(), 1);
  }

 private:
  std::string Place(size_t offset) const {
    return fmt::format("{}:{}", path_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
  }

  TemplateElement Convert(pugi::xml_node node, int depth) const {
    TemplateElement element{node.name(), Place(node.offset_debug())};
    if (depth > kDeepestXmlNesting) Fail(element.place, "elements nested too deep");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // Attributes take the place of their element, so a fault in one names the line of the tag
      // even when the attribute stands further down.
      element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    }
    for (const pugi::xml_node child : node.children()) {
      // The parser's default options drop comments and blank text, so what fails here is real text
      // or CDATA.
      if (child.type() != pugi::node_element) Fail(element.place, "unexpected text");
      element.children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

  std::string path_;
  std::string text_;
  std::vector<size_t> lineEnds_;
};

// With name = "Bo", "Hi {name}!" has open = 3 and close = 8: "Hi " and "Bo" are appended and "!"
// is left for the end. Inserted values are not searched for braces again, and a brace without its
// partner stays as plain text.
std::string Substitute(const TemplateAttribute& attribute, const Variables& variables) {
  std::string result;
  std::string_view rest = attribute.value;
  for (size_t open, close; (close = rest.find('}', open = rest.find('{'))) != rest.npos;
       rest.remove_prefix(close + 1)) {
    const std::string name(rest.substr(open + 1, close - open - 1));
    if (!variables.contains(name))
      Fail(attribute.place, fmt::format("{}: no parameter \"{}\"", attribute.name, name));
    result.append(rest.substr(0, open)).append(variables.at(name));
  }
  return result.append(rest);
}

// An attribute that a parameter leaves empty is as good as not written.
TemplateElement WithValues(const TemplateElement& element, const Variables& variables) {
  TemplateElement result{element.tag, element.place};
  for (const TemplateAttribute& attribute : element.attributes) {
    std::string value = Substitute(attribute, variables);
    // Only a value that became empty is dropped: title="{t}" with an empty t vanishes, and an
    // inherited title or a parameter's default then applies. A literal title="" is kept and does
    // override.
    if (attribute.name == "if" || (value.empty() && !attribute.value.empty())) continue;
    result.attributes.push_back({attribute.name, std::move(value), attribute.place});
  }
  return result;
}

// Only an empty text and "false" count as no; "0" is a yes. The element's other attributes are not
// looked at, so those of an unwanted one may name parameters that do not exist.
bool IsWanted(const TemplateElement& element, const Variables& variables) {
  if (!element.Find("if")) return true;
  const std::string condition = Substitute({"if", element.Value("if"), element.place}, variables);
  return !condition.empty() && condition != "false";
}

// Gives one set of variables for each round. Two names x and y with values="1,2;3,4" make x=1, y=2
// and then x=3, y=4; count="3" from="5" makes 5, 6, 7. `repeat` must have its own attributes
// filled in already.
std::vector<Variables> Rounds(const TemplateElement& repeat, const Variables& outer) {
  std::vector<std::string> rows;
  const std::vector<std::string> names = SplitList(repeat.Find("as") ? repeat.Value("as") : "i");
  if (const std::string* values = repeat.Find("values")) {
    // A semicolon anywhere makes it the separator, so that with a single name a value may contain
    // commas: "a,b;c" is the two values "a,b" and "c".
    rows = SplitList(*values, names.size() > 1 || Contains(*values, ";") ? ';' : ',');
  } else {
    // A count that does not parse becomes -1 and fails the range check below.
    const int count = ParseInt(repeat.Value("count")).value_or(-1);
    if (count < 0 || count > kMostRepeats) Fail(repeat.place, "<repeat> needs values or a count");
    const int first = ParseInt(repeat.Value("from")).value_or(1);
    for (int i = 0; i < count; ++i) rows.push_back(std::to_string(first + i));
  }
  std::vector<Variables> rounds;
  for (const std::string& row : rows) {
    const std::vector<std::string> cells = names.size() > 1 ? Split(row, ',') : std::vector{row};
    if (cells.size() != names.size()) Fail(repeat.place, fmt::format("\"{}\" does not fit the names", row));
    // Starts from the outer variables, so nested repeats see them; a repeat that reuses a name
    // hides the outer one within its rounds.
    Variables& round = rounds.emplace_back(outer);
    for (size_t i = 0; i < names.size(); ++i) round[names[i]] = Trim(cells[i]);
  }
  return rounds;
}

// Absent means 0,0. A single number serves for both axes, since front and back are then the same
// entry.
Vec2 PointOf(const TemplateElement& element, std::string_view name) {
  if (!element.Find(name)) return {};
  const std::vector<std::string> numbers = Split(element.Value(name), ',');
  const auto x = ParseFloat(numbers.front());
  const auto y = ParseFloat(numbers.back());
  if (!x || !y) Fail(element.place, fmt::format("{}: not a pair of numbers", name));
  return {*x, *y};
}

// The element's children with parameters put in, conditions decided and repeats unrolled, at every depth.
void Unroll(const TemplateElement& element, const Variables& variables, std::vector<TemplateElement>& into) {
  for (const TemplateElement& child : element.children) {
    if (child.tag == "param" || !IsWanted(child, variables)) continue;
    TemplateElement filled = WithValues(child, variables);
    if (child.tag != "repeat") {
      // Recurses into `child`, not `filled`: WithValues copies no children, and those still need
      // their own values and conditions.
      Unroll(child, variables, filled.children);
      into.push_back(std::move(filled));
      continue;
    }
    Vec2 shift;
    for (const Variables& round : Rounds(filled, variables)) {
      const size_t first = into.size();
      // A repeat leaves no element of its own; its content lands directly among its siblings.
      Unroll(child, round, into);
      // Moves what this round added, including the output of nested repeats, whose own steps are
      // thus added to this one. With step="0,-40" the third round has shift 0,-80, and an object
      // at "10,5" ends up at "10,-75". The first round has no shift and keeps its attributes as
      // written.
      for (size_t i = first; i < into.size() && shift != Vec2(); ++i) {
        const Vec2 at = PointOf(into[i], "at") + shift;
        if (into[i].tag == "object") into[i].Set({"at", fmt::format("{},{}", at.x, at.y), into[i].place});
      }
      shift += PointOf(filled, "step");
    }
  }
}

// Turns unrolled elements into a plan by laying each over the template that it `is`.
class Planner {
 public:
  explicit Planner(const Library& library) : library_(library) {}

  // `user` is the element whose `is` names this template, with its values already filled in; its
  // attributes supply the parameters. For the outermost template it is empty and depth is 0.
  ObjectPlan PlanFile(std::string_view name, const TemplateElement& user, int depth) const {
    if (depth > kDeepestNesting) Fail(user.place, fmt::format("\"{}\" contains itself", name));
    const auto resource = FindResource(library_, "templates", name, {".xml"});
    if (!resource) throw Fault(fmt::format("{}{}no template \"{}\"", user.place, depth ? ": " : "", name));
    // The tree is kept as written, before any parameter is put in, so uses with different
    // parameters can share it.
    std::shared_ptr<void>& cached = resource->library->CacheSlot("source:" + resource->path);
    if (!cached) cached = std::make_shared<TemplateElement>(ReadElementTree(*resource));
    const auto& source = *static_cast<TemplateElement*>(cached.get());
    if (source.tag != "object") Fail(source.place, "a template begins with <object>");

    const Variables variables = Parameters(source, user);
    TemplateElement root = WithValues(source, variables);
    // "ui/button" is named "button"; without a slash, npos + 1 wraps to 0 and the whole name is
    // taken.
    if (!root.Find("name")) root.Set({"name", std::string(name.substr(name.rfind('/') + 1)), root.place});
    Unroll(source, variables, root.children);
    return PlanObject(root, depth);
  }

 private:
  static bool IsParameter(const TemplateAttribute& attribute) {
    return !IsAmong(kObjectAttributes, attribute.name) && !IsAmong(kDirectives, attribute.name);
  }

  // Declarations are handled in order, so a default may use parameters declared before it, and
  // sees the value given by the user if there is one: after w="10", h="{w}" follows w. Given
  // values are taken as they are.
  static Variables Parameters(const TemplateElement& source, const TemplateElement& user) {
    Variables variables;
    for (const TemplateElement& child : source.children) {
      if (child.tag != "param") continue;
      for (const TemplateAttribute& declared : child.attributes) {
        const std::string* given = user.Find(declared.name);
        variables[declared.name] = given ? *given : Substitute(declared, variables);
      }
    }
    for (const TemplateAttribute& attribute : user.attributes) {
      if (!IsParameter(attribute) || variables.contains(attribute.name)) continue;
      Fail(attribute.place, fmt::format("{}: not a parameter of {}", attribute.name, user.Value("is")));
    }
    return variables;
  }

  // The template's plan comes first and the element is laid over it, so what the user writes wins
  // over what the template says.
  ObjectPlan PlanObject(const TemplateElement& element, int depth) const {
    ObjectPlan plan = element.Find("is") ? PlanFile(element.Value("is"), element, depth + 1) : ObjectPlan();
    Overlay(plan, element, depth);
    return plan;
  }

  void Overlay(ObjectPlan& plan, const TemplateElement& element, int depth) const {
    for (const TemplateAttribute& attribute : element.attributes) {
      if (IsAmong(kObjectAttributes, attribute.name)) plan.own.Set(attribute);
      // With an `is`, Parameters has already checked these attributes against the template's
      // declarations.
      if (IsParameter(attribute) && !element.Find("is"))
        Fail(attribute.place, attribute.name + ": no such attribute");
    }
    // Both this count and the names below are taken before anything is added. Only what came from
    // the template can be overridden; two components with the same tag in one element therefore
    // both stay.
    const size_t inheritedComponents = plan.own.children.size();
    std::vector<std::string> inheritedChildren;
    for (const ObjectPlan& child : plan.children) inheritedChildren.push_back(child.own.Value("name"));
    for (const TemplateElement& child : element.children) {
      if (child.tag != "object") {
        OverlayComponent(plan.own.children, inheritedComponents, child);
      } else if (!IsAmong(inheritedChildren, child.Value("name"))) {
        // `before` may name an inherited child or one that this element added earlier.
        const auto place = child.Find("before") ? ChildNamed(plan, child, "before") : plan.children.end();
        plan.children.insert(place, PlanObject(child, depth));
      } else if (child.Find("is")) {
        *ChildNamed(plan, child, "name") = PlanObject(child, depth);
      } else {
        Overlay(*ChildNamed(plan, child, "name"), child, depth);
      }
    }
  }

  static std::vector<ObjectPlan>::iterator ChildNamed(ObjectPlan& plan, const TemplateElement& element,
                                                      std::string_view attribute) {
    const std::string name = element.Value(attribute);
    const auto found = std::ranges::find_if(
        plan.children, [&](const ObjectPlan& child) { return child.own.Value("name") == name; });
    if (found == plan.children.end())
      Fail(element.place, fmt::format("{}: no sibling \"{}\"", attribute, name));
    return found;
  }

  static void OverlayComponent(std::vector<TemplateElement>& components, size_t inherited,
                               const TemplateElement& component) {
    for (size_t i = 0; i < inherited; ++i) {
      if (components[i].tag != component.tag) continue;
      for (const TemplateAttribute& attribute : component.attributes) components[i].Set(attribute);
      // Inner elements are replaced as a whole, not merged: one <skin> here takes the place of
      // three inherited ones. Writing none keeps the inherited ones.
      if (!component.children.empty()) components[i].children = component.children;
      return;
    }
    components.push_back(component);
  }

  const Library& library_;
};

}  // namespace

// The pointer leads into `attributes` and holds only until that list changes.
const std::string* TemplateElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &TemplateAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

// An overridden attribute keeps its position in the order but takes the new place, so a later
// fault points at the element that overrode it.
void TemplateElement::Set(const TemplateAttribute& attribute) {
  const auto found = std::ranges::find(attributes, attribute.name, &TemplateAttribute::name);
  (found == attributes.end() ? attributes.emplace_back() : *found) = attribute;
}

TemplateElement ReadElementTree(const Resource& file) { return Source(file).Parse(); }

const ObjectPlan& PlanOf(std::string_view templateName, const Library& library) {
  std::shared_ptr<void>& cached = library.CacheSlot(fmt::format("plan:{}", templateName));
  // When planning throws, the slot stays empty and the next call tries again.
  if (!cached) cached = std::make_shared<ObjectPlan>(Planner(library).PlanFile(templateName, {}, 0));
  return *static_cast<ObjectPlan*>(cached.get());
}

}  // namespace tovin
