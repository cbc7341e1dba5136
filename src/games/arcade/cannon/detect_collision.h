// What a cannon ball does to what it hits: scores, takes the object apart, sends a right letter into the
// cannon and hides a wrong one, pops and sounds by the object's kind, and goes.
#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tovin {

class DetectCollision : public Component, public ContactHandler {
 public:
  void OnTriggerEnter(const Contact& contact) override { Hit(contact); }
  void OnCollisionEnter(const Contact& contact) override { Hit(contact); }

 private:
  void Hit(const Contact& contact);
  void DisableColliderOfCollidedObject();
  void DisableNonLetterObjects();
  void MoveLetterToCannon(Ref<Object> letterObject, bool isLastGroupObject, bool isGroupItems);
  void ShowParticleEffect();
  void ActivateParticleEffect(std::string_view particleObjectName);
  void DestroyProjectileOnHit();

  Ref<Object> collidedObject;
};

// Pops a hit group's members one after another. It lives on the group, which outlasts the ball.
class GroupPops : public Component {
 public:
  void Begin(float gap) { Start(&GroupPops::PlayGroupParticles, gap); }

 private:
  Routine PlayGroupParticles(float gap);
  void ActivateGroupParticles(int i);
};

}  // namespace tovin
