/*
 * Fetches a single pack and reports through a callback, while a second routine keeps the shared
 * percentage up to date. Packs in the installed folder and packs with a stored hash are answered
 * at once, without a request to the source.
 */
#include "content/packs/one_pack_fetch.h"

#include <cmath>

#include "content/packs/pack_delivery_runner.h"
#include "content/packs/pack_error_popup.h"
#include "content/stored_values.h"
#include "engine/core/strings.h"
#include "platform/delivery/transfer.h"
#include "platform/folders.h"

namespace tovin {
namespace {

constexpr float kProgressPeriodSeconds = 0.1f;
constexpr int kKilobyte = 1024;

}  // namespace

Routine OnePackFetch::DownloadBundleFromCache(std::string assetName, std::string assetPath,
                                              Callback callback) {
  if (Contains(assetPath, InstalledPacksFolder())) {
    const Pack* pack = PackDelivery::OpenInstalled(assetName);
    callback(pack != nullptr, pack);
    co_return;
  }
  // A stored hash names a version in a cache of earlier releases, which this device does not hold.
  if (!CachedPackHash(assetName).empty()) {
    callback(false, nullptr);
    co_return;
  }

  // Reset before the first wait, so that a popup opened now does not show the previous fetch's
  // percentage.
  downloadingProgress = 0;
  co_await NextFrame();
  kDownloadInProgress.Set("Bundle");
  const PackDelivery::Request request = PackDelivery::Retrieve(assetName);
  // Runs beside the wait below; both follow the same request and end once it is done.
  Instance().Start(ShowProgress(request));
  co_await PackDeliveryRunner::WaitFor(request);
  // Stored before the callback, so that the callback can already read LastError.
  lastError_ = request->error;
  callback(request->pack != nullptr, request->pack);
  co_await NextFrame();
}

Routine OnePackFetch::ShowProgress(PackDelivery::Request bundleRequest) {
  while (!bundleRequest->done) {
    downloadingProgress = std::nearbyint(bundleRequest->progress * 100);
    co_await Seconds(kProgressPeriodSeconds);
  }
}

Routine OnePackFetch::ShowProgress(std::weak_ptr<const Transfer> www, int downloadSize) {
  // Whole kilobytes: a size below 1024 bytes gives 0, which the check below keeps out of the
  // division. With 2048000 bytes in total and 512000 received, 500 of 2000 gives 25.
  const int kilobytes = downloadSize / kKilobyte;
  while (!www.expired()) {
    const std::int64_t received = www.lock()->Received() / kKilobyte;
    downloadingProgress = kilobytes > 0 ? std::nearbyint(100.f * received / kilobytes) : 0;
    co_await Seconds(kProgressPeriodSeconds);
    if (PackDelivery::SourceIsAvailable()) continue;
    PackErrorPopup::ShowNoConnection();
    break;
  }
  downloadingProgress = 100;
}

}  // namespace tovin
