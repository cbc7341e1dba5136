#pragma once

#include <string>

#include "garden/toys/toy_activity.h"

namespace tovin {

class GardenEggControl;

// The egg as a toy: a friend dropped on her stands beside her and the two sing a song together, the happy
// song and the wave song in turn from visit to visit, while the garden music rests.
class GardenEggActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

  CharacterRef GetCharacter() const { return _character; }

  // The happy song's first line has been sung, so the next visit gets the wave song.
  bool isEggFirstVariationPlayed = false;

 protected:
  Status ToyStatus() const override { return Status::EggFunActivity; }
  Layering ToyLayering() const override { return Layering::HeightThenOrder; }
  std::span<const ChainLink> Chain() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void Interrupted() override;
  void OnExit() override;

 private:
  void PlaceBesideEgg(ICharacter& character);
  Ref<GardenEggControl> Egg() const;
};

}  // namespace tovin
