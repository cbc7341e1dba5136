#pragma once

#include "engine/core/event.h"
#include "engine/core/run.h"
#include "garden/toys/toy_activity.h"

namespace tovin {

// The balloon stand: the character hangs on, looks up, pops the first balloon with a pin and then points at
// the rest for the child to pop; the effects controller ends the ride when the last rope is empty.
class BalloonActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);
  BalloonActivity() { _tovinActivityScale = 0.88f; }

  // Raised at each step of the waiting loop, for the effects controller to pop what is left once the child
  // has stopped.
  static Event<>& RideWaits();

  // Where the character hangs.
  Ref<Object> BalloonStandPos;

 protected:
  Status ToyStatus() const override { return Status::BalloonActivity; }
  std::span<const ChainLink> Chain() const override;
  std::span<const EventSound> EventSounds() const override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
};

}  // namespace tovin
