/*
 * Copies a live subtree in two passes. CopyTree first creates the objects and components and
 * records which twin belongs to which original; Object::Copy then fills the components' described
 * fields through their schemas. References can be translated in the second pass because every twin
 * exists by then.
 */
#include <unordered_map>

#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Builds the copy's objects and components and remembers which stands for which.
class Copier : public CopyMap {
 public:
  // Null for whatever was not copied, such as an object outside the subtree.
  Tracked* CopyOf(const Tracked* original) const override {
    const auto found = copies_.find(original);
    return found == copies_.end() ? nullptr : found->second;
  }

  void CopyTree(const Object& original, Object& copy) {
    if (!root_) root_ = &copy;
    copies_[&original] = &copy;
    CopyPlacement(original, copy);
    for (const auto& component : original.Components()) {
      const ComponentType* type = ComponentType::Of(*component);
      // A component whose type is not registered is left out of the copy.
      if (!type) continue;
      Component& twin = copy.Attach(type->create());
      twin.SetEnabled(component->IsEnabled());
      copies_[component.get()] = &twin;
      components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.ChildList()) {
      // Without this, copying an object into itself would meet the new copy as its last child and
      // descend into it without end.
      if (child.get() == root_) continue;  // The copy was put inside its original.
      Object& twin = Object::Create(child->name, copy);
      twin.SetActive(child->IsActiveSelf());
      CopyTree(*child, twin);
    }
  }

  std::vector<std::pair<Component*, Component*>> components;

 private:
  static void CopyPlacement(const Object& original, Object& copy) {
    for (const auto member : {&Object::anchorMin, &Object::anchorMax, &Object::pivot,
                              &Object::anchoredPosition, &Object::sizeDelta, &Object::scale, &Object::tilt}) {
      copy.*member = original.*member;
    }
    copy.rotation = original.rotation;
  }

  const Object* root_ = nullptr;
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

}  // namespace

Object& Object::Copy(Ref<Object> parent) const {
  Object& copy = Create(name + "(Clone)", parent);
  // Kept inactive until the fields are filled, so that no component is activated with default
  // values.
  copy.SetActive(false);
  Copier copier;
  copier.CopyTree(*this, copy);
  for (const auto& [original, twin] : copier.components) {
    ComponentType::Of(*original)->GetSchema().Copy(original, twin, copier);
    twin->OnCopiedFrom(*original);
  }
  copy.SetActive(activeSelf_);
  return copy;
}

}  // namespace tovin
