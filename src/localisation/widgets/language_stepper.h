#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

class Text;

// In development mode, two buttons above every screen that step through the languages.
class LanguageStepper : public Component {
 public:
  // After every press, for screens that must be rebuilt to follow the language.
  static inline Event<>& OnStepped = PerRun<Event<>>();

  Ref<Text> languageName;

  static void Describe(Schema& schema);
  void OnNextButtonPressed() { Step(1); }
  void OnPreviousButtonPressed() { Step(-1); }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void ShowName();
  static void Step(int places);
};

}  // namespace tovin
