// What an animation file holds, once read. The format is described in engine/animation/animator.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/sprite.h"
#include "engine/scene/template_plan.h"

namespace tovin::animator {

// Every keyed thing is one number; a picture is its index in `Controller::sprites`.
enum class Property {
  X,
  Y,
  ScaleX,
  ScaleY,
  Rotation,
  TiltX,
  TiltY,
  Width,
  Height,
  Red,
  Green,
  Blue,
  Alpha,
  Fill,
  Active,
  Picture
};

inline bool IsStepped(Property property) {
  return property == Property::Active || property == Property::Picture;
}

// One property of one object, whichever states key it.
struct Slot {
  std::string path;
  Property property;
  std::string place;
};

struct Track {
  struct Key {
    float time;
    float value;
    Ease arrival;
  };
  // How the keyed value combines with the rest pose.
  enum class Mode { Set, Add, Multiply };

  size_t slot = 0;
  Mode mode = Mode::Set;
  std::vector<Key> keys;

  float At(float time, float rest) const;
};

struct KeyEvent {
  float time = 0;
  std::string handler;
  std::string text;
};

struct Condition {
  std::string parameter;
  bool equal = true;
  int value = 0;
};

struct Transition {
  std::string to;
  std::string trigger;
  std::vector<Condition> conditions;
  bool waitsForEnd = false;
  std::string place;
};

struct State {
  std::string name;
  float length = 0;
  float blendSeconds = 0.1f;
  bool loops = false;
  bool staggers = false;
  bool keepsPose = false;
  std::vector<Track> tracks;
  std::vector<KeyEvent> events;
  std::vector<Transition> transitions;
};

struct Controller {
  std::string place;
  std::vector<State> states;
  std::vector<Transition> fromAnyState;
  std::vector<Slot> slots;
  std::vector<Sprite> sprites;
  std::vector<std::string> triggers;
  std::vector<std::string> parameters;

  const State* FindState(std::string_view name) const;
};

// Throws Fault, naming file and line.
Controller ReadController(const TemplateElement& root, const Library& library);

}  // namespace tovin::animator
