#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/session.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/delivery/pack.h"

namespace tovin {

// The registry of loaded packs, and the languages' sound packs: the one that speaks, fetched when it is
// chosen, and the voice clips in it. The games' packs come in through GamePackLoader, the grown-ups' through
// SidePacks; both run on this component, which lives as long as the game.
//   AudioClip clip = AssetBundleManager::LoadAudioFromAssetBundle("well_done", Session::gameplayLocale);
//   const Pack* pack = AssetBundleManager::Bundle(AssetBundleManager::FishingModeBundleName);
class AssetBundleManager : public Component {
 public:
  static constexpr const char* defaultsName = "sound_en";
  static constexpr const char* FishingModeBundleName = "mode_fishing";
  static constexpr const char* CaterpillarModeBundleName = "mode_caterpillar";
  static constexpr const char* CollectLetterModeBundleName = "mode_collectletter";
  static constexpr const char* RecogniseLetterModeBundleName = "mode_recogniseletter";
  static constexpr const char* VideoModeBundleName = "mode_video";
  static constexpr const char* FunTraceModeBundleName = "mode_funtrace";
  static constexpr const char* LetterColoringModeBundleName = "mode_lettercoloring";
  static constexpr const char* LetterWritingModeBundleName = "mode_letterwriting";
  static constexpr const char* funmodeBundleName = "funmode_1";
  static constexpr const char* defaultsMoreAppsBannerName = "moreappsbanner";

  static inline Ref<AssetBundleManager> Instance;

  static void Describe(Schema& schema);

  // Null unless it is loaded.
  static const Pack* Bundle(std::string_view assetName);
  static bool isBundleContains(std::string_view assetName) { return Bundle(assetName) != nullptr; }
  // Kept for the rest of the run, under its name.
  static void Register(const Pack& pack) { registered.emplace(pack.name, &pack); }
  // The sound pack of a language code in any case; the English one for an unknown code.
  static std::string PackNameFor(std::string_view languageCode);

  // --- Languages ---

  // The current language's sound pack.
  static const Pack* SpokenLanguagePack() { return spokenPack; }
  // A language's pack is ready, or (null) could not be had.
  static inline auto& OnDownloadAssetBundle = PerRun<Event<const Pack*>>();
  static inline Ref<Object> loading;  // The progress popup, shown by activating it.
  // The grown-up went on without waiting for the first launch's download.
  static inline bool& isLanguageDownloadSkipped = PerRun(false);
  static inline bool& isDownloadingCanceledForcefully = PerRun(false);
  static inline bool& isFirstLaunchDetection = PerRun(false);

  // A voice clip by its id in any case, or none. An empty code means the interface language.
  static AudioClip LoadAudioFromAssetBundle(std::string_view audioClip, std::string_view incomingLocale);
  // Makes that pack the current language's, fetching it if need be, and announces the outcome.
  static void CacheOrDownloadAssetBundleCall(const std::string& assetName);
  // Fetches that pack, if it is not here yet, without making it the current language's or saying so.
  static void PrefetchLanguage(const std::string& assetName);
  // Announces the English pack.
  static void LoadEnglishBundle();
  static void LoadForceFullEnglishBundle();
  // The code of the language chosen on the first launch, or "N/A".
  static std::string FirstLaunchDownloadingBundle();
  // Whether this is its pack, and the grown-up has gone on without waiting for it.
  static bool IsSkipped(std::string_view assetName);
  // That language arrived after the grown-up had gone on without it, and has not been offered yet.
  static bool IsSkippedLanguageReady();
  static void ForgetSkippedLanguage();
  static bool IsNewLangBundleAvailableForPatch();
  static void SetEmptyHashValue();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void LoadSoundBundle();

  static void StartFetch(const std::string& assetName);
  Routine FetchLanguage(std::string assetName);
  void OnLanguageFetched(const std::string& assetName, const Pack* pack);
  static void Announce(const Pack* pack);

  static inline auto& registered = PerRun<std::map<std::string, const Pack*, std::less<>>>();
  static inline const Pack*& englishPack = PerRun<const Pack*>();
  static inline const Pack*& spokenPack = PerRun<const Pack*>();

  Ref<Object> loading_;
  std::string wantedLanguagePack_;  // The one asked for last.
  std::set<std::string> languagesBeingFetched_;
};

}  // namespace tovin
