#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace tovin {

class Component;

// Which of its two placements an object keeps when it is given another parent.
enum class Keep { World, Local };

// A node of the scene: a named rectangle with components and children. Sibling order is drawing order.
class Object final : public Tracked {
 public:
  // An empty, active object; with no parent it stands at the top of the scene.
  static Object& Create(std::string name, Ref<Object> parent = nullptr);
  Object(const Object&) = delete;
  ~Object();

  std::string name;

  // Anchors are fractions of the parent's rectangle and the pivot a fraction of this one, y up.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;  // Of the pivot, from the anchors.
  Vec2 sizeDelta;         // The size, less what the anchors span.
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 tilt;  // Degrees about the x and y axes: 90 is edge-on, 180 mirrored.

  // Local space has its origin at the pivot.
  Rect LocalRect() const { return RectIn(anchorMin == anchorMax ? Rect() : ParentRect()); }
  Vec2 Size() const { return LocalRect().size; }
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  void SetAnchors(Vec2 both) { anchorMin = anchorMax = both; }
  // Of the pivot, in the parent's local space.
  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }
  Vec2 WorldPosition() const { return WorldMatrix().origin; }
  void SetWorldPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }
  Matrix WorldMatrix() const;
  Rect WorldBounds() const { return WorldMatrix().Bounds(LocalRect()); }
  Vec2 WorldScale() const { return parent_ ? parent_->WorldScale() * scale : scale; }
  Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }
  // For walks down the tree, which already know the parent's LocalRect.
  Rect RectIn(const Rect& parent) const;
  Vec2 PositionIn(const Rect& parent) const;
  Matrix MatrixIn(const Rect& parent) const;

  // None at the top of the scene.
  Ref<Object> Parent() const { return ParentPointer(); }
  Object* ParentPointer() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // The object becomes the last child.
  void SetParent(Ref<Object> parent, Keep keep = Keep::World);
  // True of the object itself too.
  bool IsInside(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // A fault when there is no such child.
  Object& Child(int index) const;
  // A snapshot, so the loop over it may change the tree.
  std::vector<Ref<Object>> Children() const;
  const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent_->ChildCount()); }
  void MoveToBack() { SetSiblingIndex(0); }

  // Follows a path such as "Panel/Title" or "../Hand", inactive objects included; none if it leads nowhere.
  Ref<Object> Find(std::string_view path) const;
  // As Find, but the path may begin at any depth; the shallowest match wins.
  Ref<Object> FindBelow(std::string_view path) const;
  // As Find, for what must be there: a fault otherwise.
  Object& At(std::string_view path) const;
  std::string Path() const;

  // Components' callbacks run before this returns, parents' before children's.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Itself and all its ancestors.
  bool IsActive() const { return active_; }

  // Deactivates and removes the subtree at once; its memory lasts to the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  // A copy of the live subtree named "<name>(Clone)": placements, components and their described fields,
  // with references inside the subtree pointing into the copy.
  Object& Copy(Ref<Object> parent) const;

  // On an active object the new component is created and activated before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
  }
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  T& GetOrAdd() {
    T* found = Pointer<T>();
    return found ? *found : Add<T>();
  }

  // The look-ups give none when there is no such component, and include inactive objects.
  template <class T>
  Ref<T> Get() const {
    return Pointer<T>();
  }
  template <class T>
  Ref<T> Get(std::string_view path) const {
    const Ref<Object> found = Find(path);
    return found ? found->Pointer<T>() : nullptr;
  }
  // Also serves interfaces that are not components themselves. What a look-up found, or that it found
  // none, is kept until a component comes or goes: layout asks each object the same every step, and each
  // dynamic_cast that fails compares type names.
  template <class T>
  T* Pointer() const {
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, found] : lookedUp_) {
      if (asked == type) return static_cast<T*>(found);
    }
    T* match = nullptr;
    for (const auto& component : components_) {
      if ((match = dynamic_cast<T*>(component.get()))) break;
    }
    lookedUp_.push_back({type, match});
    return match;
  }
  // These three begin with the object itself.
  template <class T>
  Ref<T> GetInParents() const {
    if (T* own = Pointer<T>()) return own;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }
  template <class T>
  Ref<T> GetInChildren() const {
    if (T* own = Pointer<T>()) return own;
    for (const auto& child : children_) {
      if (Ref<T> found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentsInSubtree()) {
      if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  std::vector<Component*> ComponentsInSubtree() const;

 private:
  friend class Component;
  friend class Scene;

  Object();
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect(); }
  std::unique_ptr<Object> Detach();
  void KeepPlacement(Vec2 worldPosition, Vec2 size, const Matrix& oldParentToNew);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkSubtreeDestroyed();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<std::pair<const std::type_info*, void*>> lookedUp_;
  bool activeSelf_ = true;
  bool active_ = true;
  bool dying_ = false;
};

// Destroys the object if there still is one.
void Destroy(const Ref<Object>& object);

}  // namespace tovin
