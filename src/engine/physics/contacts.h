// Which colliders touch, and telling their handlers of it.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/physics/collider.h"

namespace tovin::physics {

struct Side {
  Ref<Collider> collider;
  Ref<Object> object;
  bool told = false;  // Of the Enter, so it is owed the Exit.
};

struct Pair {
  std::array<Side, 2> sides;
  bool trigger = false;
};

// The colliders' serial numbers, lower first, which also sets the order in which pairs are told.
using PairKey = std::pair<uint64_t, uint64_t>;
using Pairs = std::map<PairKey, Pair>;

// Tells the exits from `touching` to `now`, then the enters, then the stays, and leaves `now` in `touching`.
void DeliverContacts(Pairs& touching, Pairs now);

}  // namespace tovin::physics
