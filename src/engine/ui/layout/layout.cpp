/*
 * Runs layout over a tree of objects: UpdateLayout takes the children first, then the object's own
 * fitter, then its group. Arrange gathers the children as plain sizes, has the subclass turn them
 * into places, and writes these back only if something differs from the last time. OnLayout is
 * where both components start, and each leaves the work to the parent's group if that is enabled.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/text/text.h"

namespace tovin {
namespace {

// Less than this is rounding.
constexpr float kTinyDistance = 0.01f;

template <class T>
T* Enabled(const Object* object) {
  T* component = object ? object->Pointer<T>() : nullptr;
  return component && component->IsEnabled() ? component : nullptr;
}

bool Resize(Object& object, Vec2 size) {
  // Ignoring rounding matters to UpdateLayout, which takes another round when a size is reported
  // as changed.
  if (Distance(object.Size(), size) < kTinyDistance) return false;
  object.SetSize(size);
  return true;
}

Vec2 Overridden(Vec2 size, const LayoutElement* element) {
  if (!element) return size;
  return {element->preferredWidth < 0 ? size.x : element->preferredWidth,
          element->preferredHeight < 0 ? size.y : element->preferredHeight};
}

// For the height, at the object's present width.
float PreferredLength(const Object& object, Axis axis) {
  Vec2 size = object.Size();
  if (const auto* group = Enabled<LayoutGroup>(&object)) {
    size = group->PreferredSize();
  } else if (const Text* text = object.Pointer<Text>()) {
    size = OnAxis(axis, axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight(size.x));
  }
  return Along(Overridden(size, Enabled<LayoutElement>(&object)), axis);
}

}  // namespace

void UpdateLayout(Object& object) {
  // Sizes flow up from fitted children and down from stretching groups, so a change takes a second round.
  constexpr int kRounds = 2;
  LayoutGroup* group = Enabled<LayoutGroup>(&object);
  SizeFitter* fitter = Enabled<SizeFitter>(&object);
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; group && i < object.ChildCount(); ++i) {
      // The descent stops at an object without an enabled group; a group further down starts from
      // its own OnLayout.
      if (object.Child(i).IsActiveSelf()) UpdateLayout(object.Child(i));
    }
    if (fitter) fitter->Fit();
    if (!group || !group->Arrange()) return;
  }
}

void ForceLayout(Object& object) {
  // Emptying the stored children makes the next Arrange see a difference and write the children
  // again, even if their places are the same.
  if (auto* group = object.Pointer<LayoutGroup>()) group->Invalidate();
  UpdateLayout(object);
  for (const auto& child : object.ChildList()) ForceLayout(*child);
}

std::vector<LineItem> LayoutGroup::Gather(std::vector<Ref<Object>>& children) const {
  std::vector<LineItem> items;
  items.reserve(Self().ChildCount());
  children.reserve(Self().ChildCount());
  for (const auto& child : Self().ChildList()) {
    const auto* element = Enabled<LayoutElement>(child.get());
    if (!child->IsActiveSelf() || (element && element->ignoreLayout)) continue;
    const float flexible = element ? element->flexible : 0;
    // A flexible child's present length is only what it was given last time.
    const Vec2 size = flexible > 0 ? child->Size() * OnAxis(MainAxis(), 0, 1) : child->Size();
    // The override comes after the zeroing, so a preferred length is what a flexible child starts
    // from before it takes its share.
    items.push_back({Overridden(size, element), flexible});
    children.emplace_back(child.get());
  }
  if (reverse) {
    std::ranges::reverse(items);
    std::ranges::reverse(children);
  }
  return items;
}

Vec2 LayoutGroup::PreferredSize() const {
  std::vector<Ref<Object>> children;
  // The present size matters only to a grid with neither columns nor rows set, where the room
  // decides how many cells go in a line.
  return SizeOf(Gather(children), Self().Size() - padding.Total()) + padding.Total();
}

bool LayoutGroup::Arrange() {
  std::vector<Ref<Object>> children;
  const Rect rect = Self().LocalRect();
  const Rect area = padding.Inside(rect);
  std::vector<Rect> places = PlacesOf(Gather(children), area);
  if (fromRight) {
    // In an area from 0 to 300, a place from 20 to 120 moves to 180 to 280.
    for (Rect& place : places) place.min.x = area.min.x + area.Max().x - place.Max().x;
  }
  if (rect == rect_ && places == places_ && children == placed_) return false;
  bool resized = false;
  for (size_t i = 0; i < children.size(); ++i) {
    resized |= Resize(*children[i], places[i].size);
    children[i]->SetLocalPosition(places[i].At(children[i]->pivot));
  }
  rect_ = rect;
  places_ = std::move(places);
  placed_ = std::move(children);
  return resized;
}

// A group sees to its children, so only the outermost one starts the work.
void LayoutGroup::OnLayout() {
  if (!Enabled<LayoutGroup>(Self().ParentPointer())) UpdateLayout(Self());
}

void SizeFitter::OnLayout() {
  if (!Enabled<LayoutGroup>(&Self()) && !Enabled<LayoutGroup>(Self().ParentPointer())) Fit();
}

void SizeFitter::Fit() {
  // Width goes first, because wrapped text and a grid with a free number of columns take their
  // height from it.
  if (width) Resize(Self(), {PreferredLength(Self(), Axis::Horizontal), Self().Size().y});
  if (height) Resize(Self(), {Self().Size().x, PreferredLength(Self(), Axis::Vertical)});
}

}  // namespace tovin
