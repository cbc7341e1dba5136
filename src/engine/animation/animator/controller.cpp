/*
 * Samples a keyed track against the rest pose, and looks up a controller's states by name.
 */
#include "engine/animation/animator/controller.h"

#include <algorithm>

#include "engine/core/geometry.h"

namespace tovin::animator {

// Needs at least one key, in rising time; outside their range the nearest key's value holds. The
// ease belongs to the key being approached.
float Track::At(float time, float rest) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& last = next == keys.begin() ? *next : next[-1];
  float value = last.value;
  if (next != keys.begin() && next != keys.end()) {
    value = Lerp(value, next->value, Eased(next->arrival, (time - last.time) / (next->time - last.time)));
  }
  return mode == Mode::Add ? rest + value : mode == Mode::Multiply ? rest * value : value;
}

const State* Controller::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace tovin::animator
