/*
 * Holds the one tree of objects, the lists of components due for callbacks and the remains of
 * destroyed objects. Enlist puts a component on the lists, RunFirstFrames and RunPhase work
 * through them, and entries that no longer apply are dropped along the way. Destroyed objects stay
 * in memory until FreeDestroyed, so code still using them can finish its step.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/stir.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

constexpr int kPhaseCount = static_cast<int>(Phase::Count);

struct SceneState {
  std::string name;
  std::optional<std::string> next;
  std::vector<Ref<Object>> kept;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::array<std::vector<Ref<Component>>, kPhaseCount> phases;
  std::vector<std::shared_ptr<void>> graveyard;
  std::unique_ptr<Object> world;
};

SceneState& state = PerRun<SceneState>();

// Depth first through active objects only, so the first match in tree order wins, not the
// shallowest as in Object::FindBelow.
Object* FindActive(const Object& parent, std::string_view path) {
  if (Object* found = parent.Find(path).Get(); found && found->IsActive()) return found;
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActive()) continue;
    if (Object* found = FindActive(*child, path)) return found;
  }
  return nullptr;
}

template <class Callback>
void Broadcast(const char* what, Callback callback) {
  for (Component* component : Scene::World().ComponentsInSubtree()) {
    // Asked just before each call, so a component that an earlier callback switched off is passed
    // over.
    if (component->IsActive()) component->Guard(what, [&] { callback(*component); });
  }
}

}  // namespace

Object& Scene::World() {
  // Made on first use, and so again after Discard. The constructor is private, which rules out
  // make_unique.
  if (!state.world) state.world.reset(new Object);
  return *state.world;
}

Ref<Object> Scene::Find(std::string_view path) { return FindActive(World(), path); }

void Scene::Load(std::string_view templateName) {
  state.name = templateName;
  for (const Ref<Object>& object : World().Children()) {
    // Looking at the top level is enough, because KeepAcrossScenes moves what it keeps there.
    if (std::ranges::find(state.kept, object) == state.kept.end()) Destroy(object);
  }
  // "Menus/Start" gives an object named "Start". Without a slash rfind returns npos, and npos + 1
  // is 0, so the whole name is used.
  Template(state.name).InstantiateAs(state.name.substr(state.name.rfind('/') + 1), nullptr);
}

void Scene::LoadAsync(std::string_view templateName) { state.next = templateName; }
const std::string& Scene::Name() { return state.name; }

void Scene::FinishLoading() {
  // next is emptied before loading, so a LoadAsync made during Load is kept for the following
  // frame.
  if (state.next) Load(*std::exchange(state.next, std::nullopt));
}

void Scene::KeepAcrossScenes(Object& object) {
  object.SetParent(nullptr);
  state.kept.emplace_back(object);
}

void Scene::NotifyPause(bool paused) {
  Broadcast("pause", [paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() {
  Broadcast("quit", [](Component& component) { component.OnQuit(); });
}

void Scene::Enlist(Component& component) {
  Stir();
  if (!component.started_) state.awaitingFirstFrame.emplace_back(component);
  for (int index = 0; index < kPhaseCount; ++index) {
    const unsigned bit = Component::Bit(static_cast<Phase>(index));
    // The listed bit keeps a component that is enlisted again from being called twice in a phase.
    if ((component.skippedPhases_ | component.listedPhases_) & bit) continue;
    component.listedPhases_ |= bit;
    state.phases[index].emplace_back(component);
  }
}

void Scene::RunFirstFrames() {
  // First frames may enlist new components, which get theirs in this same call. The list is taken
  // out before the loop because callbacks add to it.
  while (!state.awaitingFirstFrame.empty()) {
    for (const Ref<Component>& component : std::exchange(state.awaitingFirstFrame, {})) {
      // started_ is set before the callback, so a component listed twice still has one first
      // frame.
      if (!component || !component->activated_ || std::exchange(component->started_, true)) continue;
      component->Guard("first frame", [&] { component->OnFirstFrame(); });
    }
  }
}

void Scene::RunPhase(Phase phase) {
  // Indexed by the value of Phase, so the order here must match the enumerators.
  static constexpr void (Component::*kCallbacks[kPhaseCount])() = {
      &Component::OnFrame, &Component::OnAnimate, &Component::OnLateFrame, &Component::OnLayout};
  const auto callback = kCallbacks[static_cast<int>(phase)];
  auto& listed = state.phases[static_cast<int>(phase)];
  // Components enlisted during the phase are added behind count and wait for its next run.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i].Get();
    if (!component || !component->activated_ || !component->started_) continue;
    component->Guard("frame", [&] { (component->*callback)(); });
  }
  const unsigned bit = Component::Bit(phase);
  std::erase_if(listed, [bit](const Ref<Component>& component) {
    if (!component) return true;
    if (component->activated_ && !(component->skippedPhases_ & bit)) return false;
    // Cleared together with the entry; otherwise Enlist would take the component for listed and
    // never add it again.
    component->listedPhases_ &= ~bit;
    return true;
  });
}

void Scene::Bury(std::shared_ptr<void> remains) { state.graveyard.push_back(std::move(remains)); }
void Scene::FreeDestroyed() { state.graveyard.clear(); }

void Scene::Discard() {
  // Marked before anything is freed, so that references read as gone while the destructors run.
  if (state.world) state.world->MarkSubtreeDestroyed();
  scheduler::DiscardRoutines();
  state = {};
}

}  // namespace tovin
