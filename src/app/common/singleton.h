#pragma once

#include "engine/scene/scene.h"

namespace tovin {

// Base of managers that come into being on first use. A subclass with its own OnCreate calls this one.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    if (!instance_) instance_ = Scene::FindComponent<T>();
    if (!instance_) instance_ = Object::Create("").Add<T>();
    return *instance_;
  }

 protected:
  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_ != self) return Self().Destroy();
    instance_ = self;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace tovin
