// A template with its widgets, parameters and repeats worked out: all that instantiation needs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

class Library;
struct FieldContext;
struct Resource;

struct TemplateAttribute {
  std::string name;
  std::string value;
  std::string place;  // "file:line"
};

struct TemplateElement {
  std::string tag;
  std::string place;
  std::vector<TemplateAttribute> attributes;
  std::vector<TemplateElement> children;
  // What a component that reads this element by itself made of it, for every later use of the plan.
  mutable std::shared_ptr<const void> made;

  // Null when absent.
  const std::string* Find(std::string_view name) const;
  std::string Value(std::string_view name) const { return Find(name) ? *Find(name) : ""; }
  void Set(const TemplateAttribute& attribute);
};

// Any XML file of elements and attributes. Throws Fault, naming file and line.
TemplateElement ReadElementTree(const Resource& file);

// A component with this base reads the elements inside its own by itself.
class ReadsElements {
 public:
  // `element` lives as long as its plan, which the library may let go once nothing built from it is left.
  // Throws Fault.
  virtual void ReadElements(const TemplateElement& element, const FieldContext& context) = 0;

 protected:
  ~ReadsElements() = default;
};

struct ObjectPlan {
  TemplateElement own;  // The object's attributes; its children are the components.
  std::vector<ObjectPlan> children;
};

// Read once and kept with the library, until it lets go of it (Library::ForgetCachedSince). Throws Fault,
// naming file and line.
const ObjectPlan& PlanOf(std::string_view templateName, const Library& library);

}  // namespace tovin
