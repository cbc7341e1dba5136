#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/common/singleton.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {

class Transfer;

// Fetches one pack for a screen that shows the progress, as a whole percentage that every download popup
// reads. The caller starts the fetch on a component of its own.
class OnePackFetch : public Singleton<OnePackFetch> {
 public:
  using Callback = std::function<void(bool success, const Pack* pack)>;

  static inline float& downloadingProgress = PerRun(0.f);  // A whole percentage.

  // Calls back once. An `assetPath` inside the folder of installed packs takes the pack from there.
  static Routine DownloadBundleFromCache(std::string assetName, std::string assetPath, Callback callback);
  static Routine ShowProgress(PackDelivery::Request bundleRequest);
  // Follows a plain transfer of so many bytes until it is gone or without a source.
  static Routine ShowProgress(std::weak_ptr<const Transfer> www, int downloadSize);
  // Why the latest fetch failed; None when it did not.
  static DeliveryError LastError() { return lastError_; }

 private:
  static inline DeliveryError& lastError_ = PerRun(DeliveryError::None);
};

}  // namespace tovin
