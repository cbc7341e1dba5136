/*
 * Compares the pairs that touch now with those of the previous call and tells the handlers of both
 * sides what changed. DeliverContacts sorts the pairs into exits, enters and stays, Announce takes
 * the two sides of a pair in turn, and Tell calls the handlers on one object. The told flag, kept
 * in the caller's map between calls, links an Enter to its Exit.
 */
#include "engine/physics/contacts.h"

namespace tovin::physics {
namespace {

enum class Moment { Enter, Stay, Exit };

using HandlerMethod = void (ContactHandler::*)(const Contact&);

HandlerMethod MethodFor(Moment moment, bool trigger) {
  static constexpr HandlerMethod kMethods[2][3] = {
      {&ContactHandler::OnCollisionEnter, &ContactHandler::OnCollisionStay, &ContactHandler::OnCollisionExit},
      {&ContactHandler::OnTriggerEnter, &ContactHandler::OnTriggerStay, &ContactHandler::OnTriggerExit}};
  // The row is 0 for collisions and 1 for triggers, and the columns follow the order of Moment, so
  // the two must change together.
  return kMethods[trigger][static_cast<int>(moment)];
}

bool InWorld(const Side& side) { return side.collider && side.collider->IsActive(); }

// False when the side's object cannot hear anything.
bool Tell(const Side& self, const Side& other, Moment moment, bool trigger) {
  const Object* object = self.object.Get();
  if (!object || !object->IsActive()) return false;
  // Collected before the first call, because a handler may add or remove components while the
  // others are still to be told.
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object->Components()) {
    if (dynamic_cast<ContactHandler*>(component.get())) handlers.emplace_back(component.get());
  }
  const Contact contact{self.collider, other.collider};
  const HandlerMethod method = MethodFor(moment, trigger);
  for (const Ref<Component>& component : handlers) {
    if (!component || !component->IsActive()) continue;
    auto* handler = dynamic_cast<ContactHandler*>(component.Get());
    component->Guard("contact", [&] { (handler->*method)(contact); });
  }
  return true;
}

// Handlers may destroy anything, so each side is looked at again just before it is told.
void Announce(Pairs& touching, const PairKey& key, Pair touch, Moment moment) {
  for (int side = 0; side < 2; ++side) {
    const Side& self = touch.sides[side];
    const Side& other = touch.sides[1 - side];
    // An Exit skips the check below, since a collider that has left the world is one of the
    // reasons for it.
    if (moment == Moment::Exit) {
      if (self.told) Tell(self, other, moment, touch.trigger);
      continue;
    }
    if (!InWorld(self) || !InWorld(other)) return;
    const bool heard = Tell(self, other, moment, touch.trigger);
    // Written to the map because touch is a copy; the next step reads the flag from there.
    if (moment == Moment::Enter && heard) touching[key].sides[side].told = true;
  }
}

}  // namespace

void DeliverContacts(Pairs& touching, Pairs now) {
  const Pairs before = std::exchange(touching, {});
  for (auto& [key, touch] : now) {
    if (const auto kept = before.find(key); kept != before.end()) {
      for (int side = 0; side < 2; ++side) touch.sides[side].told = kept->second.sides[side].told;
      // A touch ends as the kind it began, even if a collider's trigger setting changes in
      // between.
      touch.trigger = kept->second.trigger;
    }
  }
  // Filled before any handler runs, so that Announce finds the pair it has to mark.
  touching = now;
  for (const auto& [key, touch] : before) {
    if (!now.contains(key)) Announce(touching, key, touch, Moment::Exit);
  }
  for (const auto& [key, touch] : now) {
    if (!before.contains(key)) Announce(touching, key, touch, Moment::Enter);
  }
  for (const auto& [key, touch] : now) {
    if (before.contains(key)) Announce(touching, key, touching[key], Moment::Stay);
  }
}

}  // namespace tovin::physics
