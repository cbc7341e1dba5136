#pragma once

#include "app/popups/small_popup.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {

// Says why a pack cannot be fetched.
class PackErrorPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema);

  static Ref<Object> ShowNoConnection();
  // The no-space popup, the damaged-download one or the no-connection one.
  static Ref<Object> ShowFor(DeliveryError error);

 private:
  static constexpr float kLockSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.4f;

  void OnCloseButtonPressed(Ref<Object> button);
};

}  // namespace tovin
