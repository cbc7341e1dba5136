#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {

// Keeps the pack deliveries moving, and lets routines wait for them.
class PackDeliveryRunner : public Component {
 public:
  using Callback = std::function<void(const PackRequest& request, bool ok)>;

  static inline Ref<PackDeliveryRunner> Instance;

  // Follows a request to its end. The callback may be absent.
  static Routine LoadAssetBundleCoroutine(PackDelivery::Request bundleRequest, Callback callback);
  // Asks for a pack, if the source has it, and follows the request. `delivered` is null after a failure,
  // and `error`, when given, says what it was (None: the source has no such pack).
  static Routine Deliver(std::string packName, const Pack** delivered, DeliveryError* error = nullptr);
  // Logs what went wrong.
  static void GetErrorDataForAssetBundle(const PackRequest& request);
  static void RemoveAssetBundle(const std::string& assetBundleName) { PackDelivery::Remove(assetBundleName); }

 private:
  void OnCreate() override;
  void OnFrame() override { PackDelivery::Pump(); }
};

}  // namespace tovin
