#pragma once

#include "engine/core/run.h"
#include "playroom/cast/character_manager.h"

namespace tovin {

// The friends' room, left of the lion's own: Pella, Sorra and Quindle, whom the lion introduces when he walks
// in, their group dance, and a shelf of toys.
class FreindsRoomAnimations : public CharacterManager {
 public:
  // A dance of the friends is under way: the room buttons and close wait for it.
  static inline bool& FriendsIDleCoroutineRunning = PerRun(false);
  // Quindle waits off screen to burst in late; the hub draws it before each walk here.
  static inline bool& QuindleIsOutSideScreen = PerRun(false);
  // Quindle's anchored x in the room.
  static inline float& QuindlemovingPosition = PerRun(350.f);

  Ref<Object> FrinedsRoomBottompanel;

  static void Describe(Schema& schema);

  void ClickOnFrindsButton(float Delay);
  void ClickOnFamilyButton(float Delay);
  void CloseButtonPressed();
  void OnChacterButtonClick(Ref<Object> character);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void PanelIn();
};

}  // namespace tovin
