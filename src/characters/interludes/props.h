// Small components for the templates of interludes.
#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Shows and hides a character's name label.
class Char_Name_Handler : public Component {
 public:
  Ref<Object> char_name;

  static void Describe(Schema& schema);

  void EnableName();
  void DisableName();
};

// Ends the stream of balloons on its sibling "balloon-test", and then shows its own child "balloon".
class EnableBalloonParticleCC : public Component {
  void OnActivate() override { Start(BalloonEnable()); }
  Routine BalloonEnable();
};

// On that stream: lets it flow again the next time it is shown.
class EnableBalloonTestParticleCC : public Component {
  void OnDeactivate() override;
};

// The settings of an interlude's close slider.
class GamePlayCloseCC : public Component {
 public:
  static inline Ref<GamePlayCloseCC> Instance;

  Ref<Object> BlackBackground, HandObj, slidermenu;
  bool isClose = false;

  static void Describe(Schema& schema);

 private:
  void OnCreate() override { Instance = this; }
};

// How long an effect should stay.
class ParticleDespawnerCC : public Component {
 public:
  float Delay = 0;

  static void Describe(Schema& schema);
};

}  // namespace tovin
