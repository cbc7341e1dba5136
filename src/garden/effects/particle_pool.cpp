/*
 * Keeps at most one live particle per name: Place looks the name up among those already made and
 * either moves and restarts that one or makes it from its template. Asking for a name that is
 * still showing elsewhere therefore takes it away from there. Place also notes the latest particle
 * and the radio, which HideLastAndRadio hides without a search.
 */
#include "garden/effects/particle_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

constexpr const char* kRadio = "Radio";

}  // namespace

void ParticlePool::Place(const Ref<Object>& parent, const std::string& name, Vec2 position, Vec2 anchors) {
  const auto pooled = std::ranges::find_if(
      objects_, [&](const Ref<Object>& object) { return object && object->name == name; });
  if (pooled != objects_.end()) {
    last_ = *pooled;
    Log("=========ExistingParticle|{}", name);
    Remember(name);
    last_->SetParent(parent, Keep::Local);
    last_->SetAnchors(anchors);
    last_->anchoredPosition = position;
    // Hiding and showing again restarts the effect.
    last_->SetActive(false);
    last_->SetActive(true);
    return;
  }
  const Template particle(name);
  if (!particle) return;
  last_ = particle.InstantiateAs(name, parent);
  if (!last_) return;
  Log("_particleSpawnName|{}::{}", name, last_->name);
  Remember(name);
  last_->SetAnchors(anchors);
  last_->anchoredPosition = position;
  names_.push_back(name);
  objects_.push_back(last_);
}

// Copies last_, so it must run after Place has set that. The radio then stays known while other
// particles are placed after it.
void ParticlePool::Remember(const std::string& name) {
  if (name == kRadio) radio_ = last_;
}

void ParticlePool::Hide(std::string_view name) {
  for (const Ref<Object>& particle : objects_) {
    if (particle && particle->name == name) particle->SetActive(false);
  }
}

void ParticlePool::HideLastAndRadio() {
  if (last_) Log("_SpawnedParticle|{}", last_->name);
  if (radio_) radio_->SetActive(false);
  if (last_) last_->SetActive(false);
}

void ParticlePool::Clear() {
  for (const Ref<Object>& particle : objects_) Destroy(particle);
  objects_.clear();
  names_.clear();
}

}  // namespace tovin
