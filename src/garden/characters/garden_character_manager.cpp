/*
 * Connects the characters' events to their drag permissions and colliders. Activation finds the
 * characters and subscribes to three events on each, and deactivation takes those subscriptions
 * back. A begun drag leaves only the carried character draggable, and the end of a drag frees them
 * all, so each begin needs its end.
 */
#include "garden/characters/garden_character_manager.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(GardenCharacterManager);

void GardenCharacterManager::Describe(Schema& schema) {
  schema.Field("characters", &GardenCharacterManager::characters);
}

// Collected afresh on each call, skipping empty references and objects without an ICharacter, so
// callers need no null checks.
std::vector<ICharacter*> GardenCharacterManager::Characters() const {
  std::vector<ICharacter*> found;
  for (const Ref<Object>& character : characters) {
    if (ICharacter* each = character ? character->Pointer<ICharacter>() : nullptr) found.push_back(each);
  }
  return found;
}

void GardenCharacterManager::OnActivate() {
  // Without a list in the template, the characters are those that stand beside the one it is on.
  if (characters.empty() && Self().Parent()) {
    for (const Ref<Object>& each : Self().Parent()->Children()) {
      // The finds go into the field itself, so a later activation uses them without searching
      // again.
      if (each->Pointer<ICharacter>()) characters.push_back(each);
    }
  }
  for (ICharacter* character : Characters()) {
    character->CharacterTriggerStatus().Add(this, &GardenCharacterManager::CharacterTriggerStatus);
    character->SetCharacterBeginDragStatus().Add(this, &GardenCharacterManager::SetCharacterDragStatus);
    character->SetCharacterEndDragStatus().Add(this, &GardenCharacterManager::SetCharacterEndDragStatus);
  }
}

void GardenCharacterManager::OnDeactivate() {
  for (ICharacter* character : Characters()) {
    character->CharacterTriggerStatus().Remove(this);
    character->SetCharacterBeginDragStatus().Remove(this);
    character->SetCharacterEndDragStatus().Remove(this);
  }
}

void GardenCharacterManager::CharacterTriggerStatus(const CharacterEventArgs& characterArgs) {
  if (!characterArgs.Character) return;
  if (Ref<BoxCollider> collider = characterArgs.Character->CharacterCollider()) {
    // Zero makes the collider solid; any other status makes it a trigger.
    collider->isTrigger = characterArgs.Status != 0;
  }
}

void GardenCharacterManager::SetCharacterDragStatus(Ref<Object> currentCharacter) {
  for (ICharacter* character : Characters()) {
    // Compares objects, so the carried character gets true and the others false.
    character->SetIsCharacterCanDrag(character->CharacterTransform() == currentCharacter);
  }
}

void GardenCharacterManager::SetCharacterEndDragStatus() {
  for (ICharacter* character : Characters()) character->SetIsCharacterCanDrag(true);
}

}  // namespace tovin
