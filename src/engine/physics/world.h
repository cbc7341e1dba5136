// How colliders and bodies join the world and leave it.
#pragma once

namespace tovin {

class Body;
class Collider;

namespace physics {

void Enlist(Collider& collider);
void Withdraw(const Collider& collider);
void Enlist(Body& body);
void Withdraw(const Body& body);

}  // namespace physics
}  // namespace tovin
