#pragma once

#include "playroom/cast/character_manager.h"

namespace tovin {

// The family's room, right of the lion's own: father, mother, the baby and their cat, whom the lion
// introduces when he walks in, and the furniture they play with.
class FamilyRoomAnimations : public CharacterManager {
 public:
  Ref<Object> FamilyRoomBottompanel;

  static void Describe(Schema& schema);

  void ClickOnFamilButton(float Delay);
  void ClickOnFrindsButton(float Delay);
  void CloseButtonPressed();
  void OnChacterButtonClick(Ref<Object> character);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void PanelIn();
};

}  // namespace tovin
