#pragma once

#include <string_view>

#include "garden/toys/toy_activity.h"

namespace tovin {

// The rocking horse. The character climbs on (the horse hides, and the character's animation draws it
// rocking), rocks, cheers and laughs to a clip-clop loop, jumps off, and the horse pops back.
class HorseActivity : public ToyActivity {
 public:
  HorseActivity() { _tovinActivityScale = 0.96f; }
  static void Describe(Schema& schema);

  // Set in the template: the horse's picture, hidden while it is ridden.
  Ref<Object> Horse;
  // Where the rider's feet go, the child "Saddle", found when the horse is made.
  Ref<Object> _saddle;

  void ResetHorseActivity();

 protected:
  Status ToyStatus() const override { return Status::HorseActivity; }
  void OnCreate() override;
  std::span<const ChainLink> Chain() const override;
  std::span<const EventSound> EventSounds() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void ResetToy() override { ResetHorseActivity(); }

 private:
  void PopHorseBack();
};

}  // namespace tovin
