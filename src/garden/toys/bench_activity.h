#pragma once

#include "garden/toys/toy_activity.h"

namespace tovin {

// The bench: the character sits, dozes off, is tickled awake by a feather, sneezes, wonders where it is and
// jumps down.
class BenchActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  BenchActivity() { _tovinActivityScale = 0.88f; }

  void ResetBenchActivity();

  // The sleep particle has been shown this visit.
  bool Tovin_ZzzParticleDone = false;

 protected:
  Status ToyStatus() const override { return Status::BenchActivity; }
  std::span<const ChainLink> Chain() const override;
  std::span<const EventSound> EventSounds() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override { ResetBenchActivity(); }
};

}  // namespace tovin
