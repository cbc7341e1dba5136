#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

struct PointerEvent;

// The handle in a game's corner. A tap does nothing: its knob has to be dragged all the way to the house,
// which closes the game registered in the GameTable under `Location`.
class CloseHandle : public Component {
 public:
  // A handle is being held.
  static bool IsHeld();
  // Raised with false when a handle is pressed and with true when it is let go: the game under it holds its
  // input meanwhile.
  static Event<bool>& PlayAllowed();

  std::string Location = "Find";

  static void Describe(Schema& schema);
  // Creates "GameplayClose" in the main canvas, in place of any that is there.
  static Ref<Object> Spawn(std::string_view closeKey);
  // The handle's object, hidden or not; none when there is none.
  static Ref<Object> Current();

  // Lets go of the knob, if it is held.
  void FromPause();

 private:
  static constexpr int kNoFinger = -1;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnPause(bool paused) override;

  void OnDowned(const PointerEvent& event);
  void onDrag(const PointerEvent& event);
  void OnUpped(const PointerEvent& event);
  // Shows or hides the aids.
  void SetOff(bool show);
  void CloseGame();

  Ref<Object> knob_;
  Ref<Object> mark_;
  Vec2 Pos_right;
  int finger_ID = kNoFinger;
};

}  // namespace tovin
