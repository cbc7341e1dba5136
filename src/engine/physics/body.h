#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Makes the colliders of its object take part in contacts, and a dynamic one moves the object itself.
//   <Body kind="kinematic"/>   <Body fixedRotation="true"/>
// A static or kinematic body goes where its object is put; a dynamic one falls, bounces off solid colliders
// and puts its object where it has gone, unless code has moved the object since, which it then follows.
class Body : public Component {
 public:
  enum class Kind { Static, Kinematic, Dynamic };

  static void Describe(Schema& schema);

  // In templates: "static", "kinematic", "dynamic".
  Kind kind = Kind::Dynamic;
  float gravityScale = 1;
  // Stays as upright as its object is put: what it hits pushes it, but never turns it over.
  bool fixedRotation = false;
  // World units a second. Kept up to date for a dynamic body, and given to it at each step.
  Vec2 velocity;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace tovin
