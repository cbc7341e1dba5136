#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {

// Moves the pack deliveries on once a frame, and lets routines wait for them to end.
class PackDeliveryRunner : public Component {
 public:
  static inline Ref<PackDeliveryRunner> Instance;

  // Follows a request to its end, and logs what went wrong, if anything did.
  static Routine WaitFor(PackDelivery::Request request);
  // Asks for a pack, if the source has it, and follows the request. `delivered` is null after a failure,
  // and `error`, when given, says what it was (None: the source has no such pack).
  static Routine Deliver(std::string packName, const Pack** delivered, DeliveryError* error = nullptr);

 private:
  void OnCreate() override;
  void OnFrame() override { PackDelivery::Pump(); }
};

}  // namespace tovin
