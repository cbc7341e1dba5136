/*
 * Flattens a scene subtree into lists of graphics, masks and outlines, and answers press tests
 * from the same data. A Gatherer walks the tree depth first and passes its state by value, so a
 * child inherits transform, sorting, alpha, press blocking and mask while its siblings stay
 * unaffected. Items refer to masks and outlines by index; those two vectors only grow during the
 * walk and are not sorted, which keeps the indices valid. HitTest gathers the scene afresh and
 * reads the items backwards, from the topmost down.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/fade_group.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/outline.h"
#include "engine/scene/scene.h"

namespace tovin {
namespace {

enum class Role { None, Graphic, Canvas, FadeGroup, Outline, Mask, RectMask };

// Remembered by type, because casting every component of every frame is slow.
Role RoleOf(const Component& component) {
  // The key is the component's dynamic type, so an Image is looked up as Image and remembered as a
  // Graphic. The chain of casts runs once for each new key.
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [known, isNew] = roles.try_emplace(&typeid(component));
  if (isNew) {
    known->second = dynamic_cast<const Graphic*>(&component)     ? Role::Graphic
                    : dynamic_cast<const Canvas*>(&component)    ? Role::Canvas
                    : dynamic_cast<const FadeGroup*>(&component) ? Role::FadeGroup
                    : dynamic_cast<const Outline*>(&component)   ? Role::Outline
                    : dynamic_cast<const Mask*>(&component)      ? Role::Mask
                    : dynamic_cast<const RectMask*>(&component)  ? Role::RectMask
                                                                 : Role::None;
  }
  return known->second;
}

// Walks a subtree. What an object hands down to its children has the form of an item with no graphic.
class Gatherer {
 public:
  DrawList Gather(const Object& root, const Matrix& toWorld) {
    Visit(root, root.LocalRect(), {.toWorld = toWorld});
    // Stability leaves equal layers and orders in tree order, a parent before its children. The
    // sort must wait for the end of the walk, because TakeShape expects the current object's items
    // at the tail.
    std::ranges::stable_sort(list_.items, {}, [](const DrawItem& item) {
      return std::pair(item.sorting.layer, item.sorting.order);
    });
    return std::move(list_);
  }

 private:
  void Visit(const Object& object, const Rect& rect, DrawItem state) {
    if (!ApplyGroups(object, state)) return;
    AddGraphicsAndMasks(object, rect, state);
    // The loop overwrites state.toWorld, so each child has to start from this copy; otherwise the
    // second child would be placed relative to the first.
    const Matrix toWorld = state.toWorld;
    for (const auto& child : object.ChildList()) {
      if (!child->IsActiveSelf()) continue;
      state.toWorld = toWorld * child->MatrixIn(rect);
      Visit(*child, child->RectIn(rect), state);
    }
  }

  // Takes in what applies to the object's own graphics too. False if the subtree is hidden.
  bool ApplyGroups(const Object& object, DrawItem& state) {
    // Restarted for each object, so outlines are not inherited. With 3 already listed and 2
    // enabled here, the run is firstOutline 3, outlineCount 2.
    state.firstOutline = static_cast<int>(list_.outlines.size());
    for (const auto& component : object.Components()) {
      const Role role = RoleOf(*component);
      if (!component->IsEnabled()) {
        if (role == Role::Canvas) return false;
      } else if (role == Role::Canvas) {
        ApplyCanvas(static_cast<const Canvas&>(*component), state);
      } else if (role == Role::FadeGroup) {
        const auto& group = static_cast<const FadeGroup&>(*component);
        // Clamped before multiplying, so a group set to 1.5 cannot undo the fading above it; 0.5
        // inside 0.5 leaves 0.25.
        state.alpha *= Clamp01(group.alpha);
        state.blocksPresses &= group.blocksPresses;
      } else if (role == Role::Outline) {
        list_.outlines.push_back(static_cast<Outline*>(component.get()));
      }
    }
    state.outlineCount = static_cast<int>(list_.outlines.size()) - state.firstOutline;
    return true;
  }

  static void ApplyCanvas(const Canvas& canvas, DrawItem& state) {
    state.blocksPresses &= canvas.takesPresses;
    if (canvas.sorting.overrides) state.mask = -1;
    // The first canvas met sets the sorting even without its override flag. A nested one without
    // the flag keeps what it inherited.
    const bool outermost = !state.sorting.overrides;
    if (canvas.sorting.overrides || outermost)
      state.sorting = Sorting::At(canvas.sorting.order, canvas.sorting.layer);
  }

  void AddGraphicsAndMasks(const Object& object, const Rect& rect, DrawItem& state) {
    const size_t first = list_.items.size();
    const Mask* mask = nullptr;
    const RectMask* rectMask = nullptr;
    for (const auto& component : object.Components()) {
      const Role role = component->IsEnabled() ? RoleOf(*component) : Role::None;
      if (role == Role::Mask) mask = static_cast<const Mask*>(component.get());
      if (role == Role::RectMask) rectMask = static_cast<const RectMask*>(component.get());
      if (role != Role::Graphic) continue;
      // Copied before this object's masks are added below, so they clip its descendants but not
      // its own graphics.
      DrawItem& item = list_.items.emplace_back(state);
      item.graphic = static_cast<Graphic*>(component.get());
      if (item.graphic->sorting.overrides) item.sorting = item.graphic->sorting;
    }
    // With both kinds present the rectangle goes in first and becomes the parent of the shaped
    // mask, so descendants are limited by both.
    if (rectMask) AddMask(nullptr, rect.Grown(rectMask->margin), state);
    if (mask) AddMask(TakeShape(first, *mask), rect, state);
  }

  // The first of the items from `first` on that draws something.
  Graphic* TakeShape(size_t first, const Mask& mask) {
    for (DrawItem& item : std::span(list_.items).subspan(first)) {
      if (dynamic_cast<HitArea*>(item.graphic)) continue;
      // The hidden item stays in the list, so it can still take presses.
      item.hidden = !mask.showGraphic;
      return item.graphic;
    }
    return nullptr;
  }

  void AddMask(Graphic* shape, const Rect& rect, DrawItem& state) {
    // The parent is already in the list, so its index is smaller than the new one and every chain
    // ends at -1.
    list_.masks.push_back({shape, rect, state.toWorld, state.mask});
    state.mask = static_cast<int>(list_.masks.size()) - 1;
  }

  DrawList list_;
};

}  // namespace

DrawList DrawList::OfScene() { return Of(Scene::World(), Matrix()); }

DrawList DrawList::Of(Object& root, const Matrix& rootToWorld) {
  return Gatherer().Gather(root, rootToWorld);
}

bool DrawList::Unmasked(const DrawItem& item, Vec2 worldPoint) const {
  for (int index = item.mask; index >= 0; index = masks[index].parent) {
    // Tested in the mask's own space, so a rotated mask keeps its true outline.
    if (!masks[index].rect.Contains(masks[index].toWorld.Inverse().Point(worldPoint))) return false;
  }
  return true;
}

std::vector<Graphic*> HitTest(Vec2 screenPoint) {
  std::vector<Graphic*> hits;
  if (!MainCamera().PixelRect().Contains(screenPoint)) return hits;
  const Vec2 world = MainCamera().ScreenToWorld(screenPoint);
  const DrawList list = DrawList::OfScene();
  for (const DrawItem& item : std::views::reverse(list.items)) {
    // The determinant is checked before anything is inverted. It covers the masks too: they belong
    // to ancestors, whose matrices are factors of this one, so a collapsed ancestor gives zero
    // here as well.
    if (item.graphic->takesPresses && item.blocksPresses && item.toWorld.Determinant() != 0 &&
        item.graphic->Covers(item.toWorld.Inverse().Point(world)) && list.Unmasked(item, world)) {
      hits.push_back(item.graphic);
    }
  }
  return hits;
}

bool IsInView(const Object& object) { return object.WorldBounds().Overlaps(MainCamera().WorldRect()); }

}  // namespace tovin
