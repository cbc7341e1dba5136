#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Pack;
class Sprite;

// The two packs for grown-ups: the more-apps banners and the founder's speech. Their loaders run on the
// registry, which registers them once they are here.
class SidePacks {
 public:
  static bool HasBanners() { return banners != nullptr; }
  static bool HasSpeech() { return speech != nullptr; }
  static inline Event<bool>& OnBannerBundleDownloadStatus = PerRun<Event<bool>>();
  static inline auto& OnDownloadSpeechAssetBundle = PerRun<Event<const Pack*>>();
  static constexpr DeviceValue<int> kBannersDelivered{"isMoreAppsBannerBundleDownloaded", 0,
                                                      "1 once the more-apps banners have been delivered."};

  // The banners, and the speech where an earlier run had it.
  static void LoadAtStart();
  static Routine LoadBannerBundle();
  static Sprite GetAssetBundleImageForBanner(std::string_view BannerName);
  static Routine LoadSpeechBundle();
  // If it is not, and it can be had, this also asks for it.
  static bool IsSpeechBundleDownloaded();
  static AudioClip GetAssetBundleSoundForSpeech(std::string_view SoundName);

 private:
  static inline const Pack*& banners = PerRun<const Pack*>();
  static inline const Pack*& speech = PerRun<const Pack*>();
  static inline bool& isSpeechBundleRequested = PerRun(false);
};

}  // namespace tovin
