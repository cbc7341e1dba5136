// The registry's two packs for grown-ups: the more-apps banners and the founder's speech.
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
constexpr DeviceValue<int> kSpeechDelivered{"IsSpeechBundleDownloaded", 0,
                                            "1 once the founder's speech has been delivered."};

}  // namespace

void AssetBundleManager::LoadSpeechandBannerBundle() {
  Start(LoadBannerBundle());
  if (kSpeechDelivered.Get() == 1) Start(LoadSpeechBundle());
}

Routine AssetBundleManager::LoadBannerBundle() {
  if (Settings().developmentMode) {
    downloadedMoreAppsBannerBundle = PackDelivery::OpenInstalled(defaultsMoreAppsBannerName);
  } else {
    const Pack* pack = nullptr;
    co_await PackDeliveryRunner::Deliver(defaultsMoreAppsBannerName, &pack);
    if (pack) {
      downloadedMoreAppsBannerBundle = pack;
      Register(*pack);
      kBannerPackDelivered.Set(1);
    }
    OnBannerBundleDownloadStatus(pack != nullptr);
  }
  co_await NextFrame();
}

Sprite AssetBundleManager::GetAssetBundleImageForBanner(std::string_view BannerName) {
  return downloadedMoreAppsBannerBundle ? Sprite::Find(*downloadedMoreAppsBannerBundle, BannerName)
                                        : Sprite();
}

Routine AssetBundleManager::LoadSpeechBundle() {
  if (downloadedSpeech || isSpeechBundleRequested) {
    isSpeechBundleRequested = false;
    co_return;
  }
  isSpeechBundleRequested = true;
  const PackDelivery::Request request = PackDelivery::Retrieve(kSpeechPack);
  Instance->Start(OnePackFetch::ShowProgress(request));  // For the row that waits for it.
  co_await PackDeliveryRunner::LoadAssetBundleCoroutine(request, nullptr);
  isSpeechBundleRequested = false;
  if (request->pack) {
    kSpeechDelivered.Set(1);
    downloadedSpeech = request->pack;
    Register(*downloadedSpeech);
  } else if (request->error == DeliveryError::Network &&
             StackManager::GetPeekScreenName() == "Setting_ScreenNew") {
    // Over the panel, in the grown-ups' canvas.
    StackManager::SpawnUIObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup", true);
  }
  OnDownloadSpeechAssetBundle(downloadedSpeech);
}

bool AssetBundleManager::IsSpeechBundleDownloaded() {
  if (downloadedSpeech) return true;
  if (OnePackFetch::IsInternetAvailable()) Instance->Start(LoadSpeechBundle());
  return downloadedSpeech != nullptr;
}

AudioClip AssetBundleManager::GetAssetBundleSoundForSpeech(std::string_view SoundName) {
  return downloadedSpeech ? AudioClip::Find(*downloadedSpeech, SoundName) : AudioClip();
}

}  // namespace tovin
