// The driver's eyes: finding objects, and what a player would see and could tap.
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_events.h"
#include "engine/input/selection.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "playtest/driver_state.h"
#include "playtest/legibility.h"

namespace tovin {
namespace {

constexpr float kFaintestVisible = 0.01f;

// A script need not know which objects are copies.
std::string Plain(std::string_view path) { return Replace(path, "(Clone)", ""); }

std::string Quoted(const Object& object) { return '"' + object.Path() + '"'; }

// The objects that show or take presses, and those that hold them, each with its graphics that can be seen.
class View {
 public:
  View() {
    const DrawList list = DrawList::OfScene();
    for (const DrawItem& item : list.items) {
      const Object& object = item.graphic->Self();
      if (item.hidden || item.alpha < kFaintestVisible || !IsShowing(list, item)) continue;
      const bool opaque = item.graphic->colour.a >= kFaintestVisible;
      if (!opaque && !item.graphic->takesPresses) continue;
      if (opaque) graphics_[&object].push_back(item.graphic);
      for (const Object* holder = &object; holder; holder = holder->ParentPointer()) graphics_[holder];
    }
  }

  bool Shows(const Object& object) const { return graphics_.contains(&object); }
  const std::vector<Graphic*>& GraphicsOf(const Object& object) const { return graphics_.at(&object); }

 private:
  static bool IsShowing(const DrawList& list, const DrawItem& item) {
    if (item.toWorld.Determinant() == 0) return false;
    // Rigs and particles have no size of their own; their origin stands for them.
    const Rect bounds = item.toWorld.Bounds(item.graphic->Self().LocalRect()).Grown(Vec2::All(1e-4f));
    for (int mask = item.mask; mask >= 0; mask = list.masks[mask].parent) {
      if (!bounds.Overlaps(list.masks[mask].toWorld.Bounds(list.masks[mask].rect))) return false;
    }
    return bounds.Overlaps(MainCamera().WorldRect());
  }

  std::unordered_map<const Object*, std::vector<Graphic*>> graphics_;
};

// A name that ends in "*" stands for any name that begins so, such as a list item named after its words
// in each language. Any other is the end of a path, whose last name is held against each object first.
class NameSought {
 public:
  explicit NameSought(std::string name) : name_(std::move(name)) {
    anyEnding_ = name_.ends_with('*') && name_.find('/') == std::string::npos;
    own_ = anyEnding_ ? name_.substr(0, name_.size() - 1) : name_.substr(name_.rfind('/') + 1);
  }

  bool Names(const Object& object) const {
    return object.name.starts_with(own_) && (anyEnding_ || PathEndsWith(object.Path(), name_));
  }

 private:
  std::string name_;
  std::string own_;
  bool anyEnding_ = false;
};

void CollectNamed(const Object& parent, const NameSought& name, std::vector<Object*>& found) {
  for (const auto& child : parent.ChildList()) {
    if (name.Names(*child)) found.push_back(child.get());
    CollectNamed(*child, name, found);
  }
}

// Of several with one name, the one that a player would mean.
Object* FindBest(std::string_view name) {
  std::vector<Object*> found;
  CollectNamed(Scene::World(), NameSought(Plain(name)), found);
  if (found.size() < 2) return found.empty() ? nullptr : found[0];
  const View view;
  Object* best = nullptr;
  int bestRank = 0;
  for (Object* object : found) {
    const int rank = !view.Shows(*object) ? object->IsActive() : FindTapPoint(*object) ? 3 : 2;
    if (rank >= bestRank) best = object;
    bestRank = std::max(rank, bestRank);
  }
  return best;
}

bool TakesPresses(const Object& object) {
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->takesPresses) return true;
  }
  return false;
}

// A switched-off control still catches the tap, but nothing comes of it.
bool AnswersTaps(const Object& object) {
  const std::optional<Vec2> point = FindTapPoint(object);
  if (!point) return false;
  const Ref<Object> target = TapTargetAt(*point);
  const Selectable* control = target ? target->Pointer<Selectable>() : nullptr;
  return !control || control->IsUsable();
}

// Whether a drag from it carries something: what takes hold from the first movement, or what listens for
// drags itself, as against a view that pans once the finger has gone some way.
bool TakesHold(const Object& object) {
  const std::optional<Vec2> point = FindTapPoint(object);
  if (!point) return false;
  const Ref<Object> receiver = ReceiverOf(HitObjectAt(*point), PointerAction::BeginDrag);
  if (!receiver) return false;
  if (receiver->Pointer<PointerEvents>()) return true;
  const DragHandler* handler = receiver->Pointer<DragHandler>();
  return handler && handler->DragsAtOnce();
}

void Describe(const Driver& driver, const View& view, Object& object, std::vector<Sighting>& sightings) {
  if (!view.Shows(object)) return;
  const bool takesPresses = TakesPresses(object);
  Sighting seen{object.Path(), driver.RectOf(object), takesPresses && AnswersTaps(object),
                takesPresses && TakesHold(object)};
  for (const Graphic* graphic : view.GraphicsOf(object)) {
    const auto [kind, value] = graphic->Depict();
    if (kind == "text") seen.text = value;
    if (const auto* text = dynamic_cast<const Text*>(graphic)) seen.flaw = FlawOf(*text);
    if (kind == "picture") seen.picture = value;
    if (kind == "animation") seen.animation = value;
  }
  sightings.push_back(std::move(seen));
  for (const auto& child : object.ChildList()) Describe(driver, view, *child, sightings);
}

}  // namespace

bool PathEndsWith(std::string_view path, std::string_view ending) {
  return ('/' + Plain(path)).ends_with('/' + Plain(ending));
}

Vec2 FlipY(Vec2 point) { return {point.x, MainCamera().DisplaySize().y - point.y}; }

Vec2 PointToTap(Object& object) {
  if (!View().Shows(object)) throw DriverError(Quoted(object) + " is hidden");
  if (const std::optional<Vec2> point = FindTapPoint(object)) return FlipY(*point);
  const Ref<Object> hit = HitObjectAt(MainCamera().WorldToScreen(object.WorldBounds().Centre()));
  if (!hit || hit->IsInside(object)) throw DriverError(Quoted(object) + " takes no presses");
  throw DriverError(Quoted(object) + " is covered by " + Quoted(*hit));
}

Object& Driver::Get(std::string_view name) const {
  if (Object* object = FindBest(name)) return *object;
  throw DriverError("there is no object \"" + std::string(name) + '"');
}

bool Driver::IsVisible(std::string_view name) const {
  const Object* object = FindBest(name);
  return object && View().Shows(*object);
}

bool Driver::IsTappable(std::string_view name) const {
  Object* object = FindBest(name);
  return object && View().Shows(*object) && AnswersTaps(*object);
}

std::string Driver::TextOf(std::string_view name) const {
  for (const Sighting& seen : Tree(name)) {
    if (!seen.text.empty()) return seen.text;
  }
  return "";
}

Rect Driver::RectOf(const Object& object) const {
  const Rect bounds = MainCamera().WorldToScreenMatrix().Bounds(object.WorldBounds());
  return {FlipY(bounds.At({0, 1})), bounds.size};
}

Vec2 Driver::PixelOf(Vec2 world) const { return FlipY(MainCamera().WorldToScreen(world)); }
Vec2 Driver::WindowSize() const { return MainCamera().DisplaySize(); }

std::string Driver::PathAt(Vec2 point) const {
  const Ref<Object> hit = HitObjectAt(FlipY(point));
  return hit ? Plain(hit->Path()) : "";
}

std::string Driver::SelectedPath() const {
  const Ref<Object> selected = Selection::Current();
  return selected ? Plain(selected->Path()) : "";
}

std::vector<Sighting> Driver::Tree(std::string_view name) const {
  const View view;
  std::vector<Sighting> sightings;
  if (!name.empty()) {
    Describe(*this, view, Get(name), sightings);
  } else {
    for (const auto& root : Scene::World().ChildList()) Describe(*this, view, *root, sightings);
  }
  return sightings;
}

}  // namespace tovin
