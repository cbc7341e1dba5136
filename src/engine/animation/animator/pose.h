#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animator/controller.h"
#include "engine/scene/component.h"

namespace tovin::animator {

// Writes a state's keys to the objects under an animator, and remembers how they stood before.
class Pose {
 public:
  Pose(std::shared_ptr<const Controller> controller, Object& root);

  void Begin(const State& state, float blendSeconds);
  // `passed` is the time since the last call. After showing an end, it writes nothing until the next Begin.
  void Show(float time, float passed, bool atEnd);
  bool HasShown() const { return hasShown_; }
  // Takes back the offsets of relative keys.
  void Release();
  // Puts everything that was keyed back to rest.
  void Restore();

 private:
  // A slot, tied to its object.
  struct Link {
    const Slot* slot;
    const Track* track = nullptr;
    Ref<Object> object;
    Ref<Component> component;
    float* value = nullptr;  // Null for the stepped properties.
    Sprite restSprite;
    float rest = 0;
    std::optional<float> written;
    std::optional<float> blendFrom;
    bool returning = false;
    bool sought = false;
  };

  bool Connect(Link& link);
  static bool IsConnected(const Link& link);
  float Read(Link& link) const;
  void Write(Link& link, float value) const;
  bool IsUntouched(Link& link) const { return IsConnected(link) && link.written == Read(link); }

  std::shared_ptr<const Controller> controller_;
  Object& root_;
  std::vector<Link> links_;
  float blendSeconds_ = 0;
  float blended_ = 0;
  bool hasShown_ = false;
  bool settled_ = false;
};

}  // namespace tovin::animator
