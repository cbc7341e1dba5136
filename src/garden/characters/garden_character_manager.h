#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "garden/core/garden_types.h"

namespace tovin {

// Lets one garden character be carried at a time, and turns a character's collider into a trigger or back
// when the character asks. It listens to the characters only while it is active.
class GardenCharacterManager : public Component {
 public:
  static void Describe(Schema& schema);

  // Each carries a component that is an ICharacter. Left empty, the characters beside the manager's own
  // object.
  std::vector<Ref<Object>> characters;

  void CharacterTriggerStatus(const CharacterEventArgs& characterArgs);
  // Only the character being carried may be dragged.
  void SetCharacterDragStatus(Ref<Object> currentCharacter);
  void SetCharacterEndDragStatus();

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  std::vector<ICharacter*> Characters() const;
};

}  // namespace tovin
