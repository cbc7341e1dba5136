#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The carpet with the paper plane: the character picks the plane up, throws it, watches it fly and hops off;
// the plane is back on the carpet with a pop.
class CarpetActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  CarpetActivity() { _tovinActivityScale = 0.96f; }

  // Where the character stands.
  Ref<Object> CarpetPos;
  // The plane at rest on the carpet, and the one that flies.
  Ref<Object> _Plane;
  Ref<Object> _planeAnimator;

  void ResetCarpetActivity();

 protected:
  Status ToyStatus() const override { return Status::CarpetActivity; }
  std::span<const EventSound> EventSounds() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override { ResetCarpetActivity(); }
};

}  // namespace tovin
