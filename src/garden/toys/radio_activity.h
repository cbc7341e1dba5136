#pragma once

#include <string_view>

#include "garden/toys/toy_activity.h"

namespace tovin {

// The radio on its little table. The character takes the radio and dances to its tune while the garden's
// music waits; the radio is back on the table, and the music on, when the dance ends or the dancer is
// picked up.
class RadioActivity : public ToyActivity {
 public:
  RadioActivity() { _tovinActivityScale = 0.92f; }
  static void Describe(Schema& schema);

  // The radio's picture, the child "Radio", found when the table is made.
  Ref<Object> Radio;

  void ReSetRadioActivity();

 protected:
  Status ToyStatus() const override { return Status::TableActivity; }
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void ResetToy() override { ReSetRadioActivity(); }
};

}  // namespace tovin
