// A run is one life of the game. All static state belongs to it, so that a test can start a whole
// fresh game in the same process.
#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace tovin {

void AddRunState(void* state, void (*reset)(void* state));
// Puts every PerRun value back as it began. Programs call ResetEngine, which empties the scene first.
void ResetRunState();

// Declares static state:  static inline int& rounds = PerRun(0);  auto& names = PerRun<std::vector<Name>>();
// A static Ref needs none of this: it is none once its target has gone.
template <class T>
T& PerRun() {
  T* value = new T();
  AddRunState(value, [](void* state) {
    std::destroy_at(static_cast<T*>(state));
    std::construct_at(static_cast<T*>(state));
  });
  return *value;
}

template <class T>
T& PerRun(T initial) {
  struct Slot {
    T initial;
    T value;
  };
  Slot* slot = new Slot{initial, initial};
  AddRunState(slot,
              [](void* state) { static_cast<Slot*>(state)->value = static_cast<Slot*>(state)->initial; });
  return slot->value;
}

// An owner for subscriptions that last the whole run.
const Tracked* ThisRun();

}  // namespace tovin
