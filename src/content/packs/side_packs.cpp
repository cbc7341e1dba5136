/*
 * Loads the banner pack and the founder's speech, and serves pictures and sounds from them. Both
 * loaders run on the registry and raise an event when a delivery ends. The banners are asked for
 * at start-up, the speech just when an earlier run has had it delivered; otherwise
 * IsSpeechBundleDownloaded starts its fetch.
 */
#include "content/packs/side_packs.h"

#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/pack_delivery_runner.h"
#include "content/stored_values.h"
#include "engine/render/sprite.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kSpeechPack = "speechfounder";
constexpr DeviceValue<int> kSpeechDelivered{
    "IsSpeechBundleDownloaded", 0, "1 once the founder's speech has been delivered: later starts load it."};

}  // namespace

void SidePacks::LoadAtStart() {
  AssetBundleManager::Instance->Start(LoadBannerBundle());
  if (kSpeechDelivered.Get() == 1) AssetBundleManager::Instance->Start(LoadSpeechBundle());
}

Routine SidePacks::LoadBannerBundle() {
  if (Settings().developmentMode) {
    // In development mode the installed pack is used as it is: it is not registered, and no status
    // event follows.
    banners = PackDelivery::OpenInstalled(AssetBundleManager::defaultsMoreAppsBannerName);
  } else {
    const Pack* pack = nullptr;
    co_await PackDeliveryRunner::Deliver(AssetBundleManager::defaultsMoreAppsBannerName, &pack);
    if (pack) {
      banners = pack;
      AssetBundleManager::Register(*pack);
      kBannersDelivered.Set(1);
    }
    OnBannerBundleDownloadStatus(pack != nullptr);
  }
  co_await NextFrame();
}

Sprite SidePacks::GetAssetBundleImageForBanner(std::string_view BannerName) {
  // Gives an empty sprite until the banners have arrived.
  return banners ? Sprite::Find(*banners, BannerName) : Sprite();
}

Routine SidePacks::LoadSpeechBundle() {
  if (speech || isSpeechBundleRequested) {
    isSpeechBundleRequested = false;
    co_return;
  }
  isSpeechBundleRequested = true;
  // Retrieved directly instead of through Deliver, because the request itself is needed to show
  // progress.
  const PackDelivery::Request request = PackDelivery::Retrieve(kSpeechPack);
  AssetBundleManager::Instance->Start(OnePackFetch::ShowProgress(request));  // For the row that waits for it.
  co_await PackDeliveryRunner::WaitFor(request);
  isSpeechBundleRequested = false;
  if (request->pack) {
    kSpeechDelivered.Set(1);
    speech = request->pack;
    AssetBundleManager::Register(*speech);
  } else if (request->error == DeliveryError::Network &&
             StackManager::GetPeekScreenName() == "Setting_ScreenNew") {
    // Over the panel, in the grown-ups' canvas.
    StackManager::SpawnUIObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup", true);
  }
  // Raised after a failure as well, with a null pack.
  OnDownloadSpeechAssetBundle(speech);
}

bool SidePacks::IsSpeechBundleDownloaded() {
  if (speech) return true;
  // Asking also starts the fetch when a source is available. The answer does not wait for it: a
  // pack that arrives later is announced by the event.
  if (PackDelivery::SourceIsAvailable()) AssetBundleManager::Instance->Start(LoadSpeechBundle());
  return speech != nullptr;
}

AudioClip SidePacks::GetAssetBundleSoundForSpeech(std::string_view SoundName) {
  return speech ? AudioClip::Find(*speech, SoundName) : AudioClip();
}

}  // namespace tovin
