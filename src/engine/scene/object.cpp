/*
 * Builds, rearranges, searches and tears down the tree of objects. A parent owns its children
 * through unique_ptr and parent_ is a plain back pointer, so a move takes the owning pointer out
 * of one list and puts it into another. Whether an object is active is cached in active_, pushed
 * down from the object that changed, and callbacks follow once the flags are set. Destruction
 * deactivates the subtree, runs its destroy callbacks, marks it and hands its memory to the scene.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/stir.h"
#include "engine/scene/scene.h"

namespace tovin {
namespace {

// Owns the delayed call of DestroyAfter.
class Fuse : public Component {};

void CollectComponents(const Object& object, std::vector<Component*>& found) {
  for (const auto& component : object.Components()) found.push_back(component.get());
  for (const auto& child : object.ChildList()) CollectComponents(*child, found);
}

}  // namespace

Object::Object() = default;
Object::~Object() = default;

// A parent that is destroyed but still in memory is accepted: the new object is then marked
// destroyed at once, so the caller still gets a valid reference.
Object& Object::Create(std::string name, Ref<Object> parent) {
  Object& home = parent.GetLife().IsInMemory() ? *parent : Scene::World();
  Object& object = *home.children_.emplace_back(new Object);
  object.name = std::move(name);
  object.parent_ = &home;
  object.active_ = home.active_;
  if (home.IsDestroyed()) object.MarkDestroyed();
  return object;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  // A remembered "none" would otherwise hide the new component from Pointer.
  lookedUp_.clear();
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  if (IsDestroyed()) attached.MarkDestroyed();
  attached.SyncActivity();
  return attached;
}

std::vector<Component*> Object::ComponentsInSubtree() const {
  std::vector<Component*> found;
  CollectComponents(*this, found);
  return found;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (dying_ || IsDestroyed()) return;
  Object& home = parent ? *parent : Scene::World();
  // IsInside is true of the object itself too, so this also refuses an object as its own parent. A
  // cycle would cut the subtree off from the world and make the walks up parent_ endless.
  if (home.IsInside(*this)) throw Fault(Path() + " cannot become a child of " + home.Path());
  // All three are measured before the move, because they depend on the old parent_ and its
  // rectangle.
  const Matrix world = WorldMatrix();
  const Vec2 size = Size();
  const Matrix oldToNew = home.WorldMatrix().Inverse() * parent_->WorldMatrix();
  // Detach searches the list of parent_, so parent_ may change only afterwards. With the same
  // parent as before, the object just moves to the end.
  home.children_.push_back(Detach());
  parent_ = &home;
  if (keep == Keep::World) KeepPlacement(world.origin, size, oldToNew);
  RefreshActivity();
}

// The caller must keep the result, or the subtree is freed. parent_ still names the old parent,
// which SetSiblingIndex relies on.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto own = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> detached = std::move(*own);
  siblings.erase(own);
  return detached;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Fault(fmt::format("{} has no child {}", Path(), index));
  return *children_[index];
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  std::unique_ptr<Object> self = Detach();
  auto& siblings = parent_->children_;
  // The count is taken after Detach, so the index is a place among the others. For A in A, B, C,
  // MoveToFront passes 3, which is clamped to 2 and gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

// Takes one step of the path and lets the next object follow the rest. If two children are called
// "Panel" and the first has no "Title", "Panel/Title" goes on to the second.
Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto onward = [&](const Object* next) -> Ref<Object> {
    if (!next || slash == path.npos) return const_cast<Object*>(next);
    return next->Find(path.substr(slash + 1));
  };
  if (step == ".") return onward(this);
  if (step == "..") return onward(ParentPointer());
  for (const auto& child : children_) {
    if (child->name != step) continue;
    if (Ref<Object> found = onward(child.get()); found.GetLife().IsInMemory()) return found;
  }
  return nullptr;
}

// Breadth first: the queue grows while it is walked, hence the index, as push_back may move the
// elements.
Ref<Object> Object::FindBelow(std::string_view path) const {
  std::vector<const Object*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (Ref<Object> found = queue[i]->Find(path)) return found;
    for (const auto& child : queue[i]->children_) queue.push_back(child.get());
  }
  return nullptr;
}

Object& Object::At(std::string_view path) const {
  const Ref<Object> found = Find(path);
  if (!found.GetLife().IsInMemory()) throw Fault(fmt::format("{} has no \"{}\"", Path(), path));
  return *found;
}

std::string Object::Path() const { return ParentPointer() ? parent_->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  // A callback run by Destroy cannot switch the dying object on again.
  if (dying_ || IsDestroyed()) return;
  activeSelf_ = active;
  RefreshActivity();
}

// The whole subtree changes state before any callback runs, so that none sees it half done.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->SyncActivity();
}

// Stops where the effective state stays the same, since nothing below can change then: switching
// off a child of an inactive parent only records activeSelf_. It needs a parent_, so it does not
// serve the world itself.
void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && parent_->active_;
  if (std::exchange(active_, active) == active) return;
  Stir();
  for (const auto& component : components_) {
    if (!active) component->EndRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Object::Destroy() {
  // dying_ is set before any callback, so a callback that destroys the same object again returns
  // here.
  if (IsDestroyed() || std::exchange(dying_, true)) return;
  activeSelf_ = false;
  RefreshActivity();
  for (Component* component : ComponentsInSubtree()) {
    // An earlier callback may have moved part of the subtree elsewhere; what has left is spared.
    if (component->Self().IsInside(*this)) component->RunDestroyCallback();
  }
  MarkSubtreeDestroyed();
  // Buried rather than freed, because a method of one of these objects may still be running
  // further up the stack.
  Scene::Bury(Detach());
}

void Object::MarkSubtreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : components_) component->MarkDestroyed();
  for (const auto& child : children_) child->MarkSubtreeDestroyed();
}

void Object::DestroyAfter(float seconds) {
  GetOrAdd<Fuse>().CallAfter(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
  // Each Destroy erases from children_, so the loop needs the snapshot.
  for (const Ref<Object>& child : Children()) child->Destroy();
}

void Destroy(const Ref<Object>& object) {
  if (object) object->Destroy();
}

}  // namespace tovin
