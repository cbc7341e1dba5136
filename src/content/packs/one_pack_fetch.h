#pragma once

#include <functional>
#include <string>

#include "app/common/singleton.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {

class Transfer;

// Fetches one pack for a screen that shows the progress. The caller starts the routines on a component.
class OnePackFetch : public Singleton<OnePackFetch> {
 public:
  using Callback = std::function<void(bool success, const Pack* pack)>;

  static inline float& downloadingProgress = PerRun(0.f);  // A whole percentage.
  static inline bool& isBreakProgress = PerRun(false);     // Ends the following of a transfer.

  // Whether there is a pack source to ask.
  static bool IsInternetAvailable() { return PackDelivery::SourceIsAvailable(); }
  static Ref<Object> ShowNoInternetPopup();
  // For the fetch that has just failed: the no-space popup, the damaged-download one or the no-internet one.
  static Ref<Object> ShowFailurePopup();

  // Calls back once. An `assetPath` inside the folder of installed packs takes the pack from there.
  static Routine DownloadBundleFromCache(std::string assetName, std::string assetPath, Callback callback);
  // The same with no progress; null after a failure.
  static Routine LoadDefaultAssetBundle(std::string BundleName, std::function<void(const Pack*)> callback);
  static Routine ShowProgress(PackDelivery::Request bundleRequest);
  // Follows a plain transfer of so many bytes until it is gone, broken off or without a source.
  static Routine ShowProgress(std::weak_ptr<const Transfer> www, int downloadSize);

 private:
  static inline DeliveryError& lastError_ = PerRun(DeliveryError::None);
};

}  // namespace tovin
