#pragma once

namespace tovin {

class Component;

// Base of an interface that has to prepare the object of whichever component implements it.
class Aspect {
 public:
  // Runs just before the component's OnCreate.
  virtual void Prepare(Component& component) = 0;

 protected:
  ~Aspect() = default;
};

}  // namespace tovin
