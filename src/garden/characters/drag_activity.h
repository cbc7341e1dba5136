#pragma once

#include <string>

#include "garden/core/garden_state_info.h"

namespace tovin {

// A character while the child carries it: it dangles from the finger, by the face or by the tummy, until it
// is dropped on a toy, let go elsewhere or lands after a throw. A component on the character's own object.
class DragActivity : public GardenStateInfo {
 public:
  static void Describe(Schema& schema);

  // The name of the part that the finger took: "Face_Midle", "Tummy" or another.
  std::string _currentrayCastObjName;

  // Picks the character up. Its animation is replaced, so that a toy it was playing on lets it go.
  void EnterState(ICharacter& character) override;
  void ExitState() override;
  bool IsactivityFree() const override { return true; }
  // Let go where there is no toy: the character lands, takes presses again and stands idle.
  void SetReleaseAnimation();
  void SetCurrentRaycastObjectName(std::string name) { _currentrayCastObjName = std::move(name); }

 private:
  void OnCompleted(const std::string& animation);
  void OnInterrupted(const std::string& /*animation*/) {}

  CharacterRef _character;
};

}  // namespace tovin
