#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The skate ramp: the character rides a skateboard across the half-pipe and back twice and hops off.
class SkateRampActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

 protected:
  Status ToyStatus() const override { return Status::SkateRampActivity; }
  Layering ToyLayering() const override { return Layering::HeightThenOrder; }
  std::span<const ChainLink> Chain() const override;
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  // The ramp itself has nothing to put back; the hop off it must not go on without the character.
  void ResetToy() override;

 private:
  Routine HopOff();
};

}  // namespace tovin
