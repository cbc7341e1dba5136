// A lighter way to use a screen from the keyboard, for screens that the engine's own navigation serves.
#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

// Leaves moving and pressing to the engine, and only keeps the frame on whatever is selected.
class EngineNavigation : public Component {
 public:
  Ref<Selectable> firstSelectable;
  bool isCallFromGamePlay = false;  // Select it on every activation, not only the first.

  static void Describe(Schema& schema);
  void SelectFirstSelectable();
  void HandleHotKeySelect();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;
  void OnPause(bool paused) override;
};

}  // namespace tovin
