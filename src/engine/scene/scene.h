#pragma once

#include "engine/scene/component.h"

namespace tovin {

// The one tree of objects, and the scene that fills it. A scene is a template.
class Scene {
 public:
  // The nameless parent of the top-level objects; its local space is the world.
  static Object& World();

  // The first active object that the name or path leads to, beginning at any depth.
  static Ref<Object> Find(std::string_view path);
  // The first such component on an active object.
  template <class T>
  static Ref<T> FindComponent() {
    for (const Ref<T>& component : World().GetAllInChildren<T>()) {
      if (component->Self().IsActive()) return component;
    }
    return nullptr;
  }

  // Destroys everything not kept across scenes, then instantiates the template.
  static void Load(std::string_view templateName);
  // Loads at the start of the next frame, so the caller's step finishes in its own scene.
  static void LoadAsync(std::string_view templateName);
  static const std::string& Name();
  static void KeepAcrossScenes(Object& object);

  // For the program's loop.
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static void FinishLoading();
  static void RunFirstFrames();
  static void RunPhase(Phase phase);
  static void FreeDestroyed();
  // Drops every object without a callback, as if the process had been killed.
  static void Discard();

 private:
  friend class Component;
  friend class Object;

  static void Enlist(Component& component);
  static void Bury(std::shared_ptr<void> remains);
};

}  // namespace tovin
