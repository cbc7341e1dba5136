#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace tovin {

// The garden's particles, each made once from the built-in template of its name and then moved and
// restarted wherever it is asked for again.
class ParticlePool {
 public:
  // The pooled particle of that name under `parent` at `position`, restarted, or a new one from its
  // template; nothing for a name no template has. The position counts from `anchors` in the parent.
  void Place(const Ref<Object>& parent, const std::string& name, Vec2 position, Vec2 anchors);
  void Hide(std::string_view name);
  // Hides the radio and the particle placed last.
  void HideLastAndRadio();
  // Destroys every particle made.
  void Clear();

  const std::vector<Ref<Object>>& Objects() const { return objects_; }
  // In the order they were made.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  void Remember(const std::string& name);

  std::vector<Ref<Object>> objects_;
  std::vector<std::string> names_;
  Ref<Object> last_;
  Ref<Object> radio_;
};

}  // namespace tovin
