// A template with its widgets, parameters and repeats worked out: all that instantiation needs.
#pragma once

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
  // `element` lives as long as the context's library. Throws Fault.
  virtual void ReadElements(const TemplateElement& element, const FieldContext& context) = 0;

 protected:
  ~ReadsElements() = default;
};

struct ObjectPlan {
  TemplateElement own;  // The object's attributes; its children are the components.
  std::vector<ObjectPlan> children;
};

// Read once and kept with the library. Throws Fault, naming file and line.
const ObjectPlan& PlanOf(std::string_view templateName, const Library& library);

}  // namespace tovin
