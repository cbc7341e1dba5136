#pragma once

#include <string>

#include "engine/scene/field_codec.h"

namespace tovin {

// Names an XML description of a subtree (docs/templates.md). Also a template field type.
class Template {
 public:
  Template() = default;
  // A built-in one, such as "UIPrefab/MainScreen".
  explicit Template(std::string_view name);
  // One in a pack. What it names is sought in the pack first, then among the built-in resources.
  Template(std::string_view name, const Library& library);

  // Whether there is such a template.
  explicit operator bool() const;
  const std::string& Name() const { return name_; }

  // Makes "<root's name>(Clone)" as the last child of `parent`, or at the top of the scene. Its components
  // are created and activated before this returns. A missing or malformed template is a fault and gives none.
  Ref<Object> Instantiate(Ref<Object> parent) const { return InstantiateAs({}, parent); }
  Ref<Object> InstantiateAs(std::string_view objectName, Ref<Object> parent) const;
  // Builds the subtree without activating it, so that whatever is wrong with it is reported as a fault.
  // The caller destroys the result.
  Ref<Object> BuildInactive(Ref<Object> parent) const;

 private:
  Ref<Object> Build(std::string_view objectName, Ref<Object> parent, bool activate) const;

  std::string name_;
  Ref<const Library> library_;
};

TOVIN_FIELD_TYPE(Template);

inline Ref<Object> Instantiate(std::string_view templateName, Ref<Object> parent) {
  return Template(templateName).Instantiate(parent);
}

}  // namespace tovin
