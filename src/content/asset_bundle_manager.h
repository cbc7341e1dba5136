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

class Sprite;
struct GamePack;

// Which sound pack each language has.
struct LanguagesBundleNames {
  struct Language {
    std::string LangName;
    std::string LangCode;
    std::string LangBundleName;
  };
  std::vector<Language> lstLanguagesBundleNames;
};

// The registry of loaded packs: the voices of the languages, the games' packs and the side packs.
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
  static inline auto& dictDownloadedBundles = PerRun<std::map<std::string, const Pack*, std::less<>>>();
  static inline LanguagesBundleNames& objLanguagesBundleNames = PerRun<LanguagesBundleNames>();

  static void Describe(Schema& schema);

  // Null unless it is loaded.
  static const Pack* Bundle(std::string_view assetName);
  static bool isBundleContains(std::string_view assetName) { return Bundle(assetName) != nullptr; }
  // The sound pack of a language code in any case; the English one for an unknown code.
  static std::string PackNameFor(std::string_view languageCode);

  // --- Languages ---

  static inline const Pack*& englishdownloadedBundle = PerRun<const Pack*>();
  static inline const Pack*& downloadedBundle = PerRun<const Pack*>();  // The current language's.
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

  // --- Games (their table is in packs/game_packs.h) ---

  static inline bool& FishModeBundleRequest = PerRun(false);
  static inline bool& CaterpillarModeBundleRequest = PerRun(false);
  static inline bool& CollectLetterModeBundleRequest = PerRun(false);
  static inline bool& LetterColoringModeBundleRequest = PerRun(false);
  static inline bool& LetterWritingModeBundleRequest = PerRun(false);
  static inline bool& isFunmodeBundleRequest = PerRun(false);
  static inline bool& isRecogniseLetterModeBundleRequest = PerRun(false);
  static inline bool& isVideoModeBundleRequested = PerRun(false);
  static inline bool& videoModeRequestInProgress = PerRun(false);
  // A game's pack has been asked for: time to turn its download icon into progress.
  static inline auto& OnModeBundleRequest = PerRun<Event<const std::string&>>();
  static inline auto& OnModeBundleDownload = PerRun<Event<bool, const std::string&>>();

  // Starts a game's loader, which runs on the registry and so outlives the screen that asked.
  static void LoadGamePack(std::string_view packName);
  static void LoadFishModeBundles() { LoadGamePack(FishingModeBundleName); }
  static void LoadCaterpillarModeBundles() { LoadGamePack(CaterpillarModeBundleName); }
  static void LoadCollectLetterModeBundles() { LoadGamePack(CollectLetterModeBundleName); }
  static void LoadRecogniseLetterModeBundles() { LoadGamePack(RecogniseLetterModeBundleName); }
  static void LoadVideoModeBundles() { LoadGamePack(VideoModeBundleName); }
  static void LoadFunTraceModeBundle() { LoadGamePack(FunTraceModeBundleName); }
  static void LoadLetterColoringModeBundles() { LoadGamePack(LetterColoringModeBundleName); }
  static void LoadLetterWritingModeBundles() { LoadGamePack(LetterWritingModeBundleName); }
  static Routine LoadModeBundle();

  // --- The more-apps banners and the founder's speech ---

  static inline const Pack*& downloadedMoreAppsBannerBundle = PerRun<const Pack*>();
  static inline const Pack*& downloadedSpeech = PerRun<const Pack*>();
  static inline Event<bool>& OnBannerBundleDownloadStatus = PerRun<Event<bool>>();
  static inline auto& OnDownloadSpeechAssetBundle = PerRun<Event<const Pack*>>();

  static Routine LoadBannerBundle();
  static Sprite GetAssetBundleImageForBanner(std::string_view BannerName);
  static Routine LoadSpeechBundle();
  // If it is not, and it can be had, this also asks for it.
  static bool IsSpeechBundleDownloaded();
  static AudioClip GetAssetBundleSoundForSpeech(std::string_view SoundName);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void LoadSoundBundle();
  void LoadSpeechandBannerBundle();
  static void Register(const Pack& pack) { dictDownloadedBundles.emplace(pack.name, &pack); }

  static void StartFetch(const std::string& assetName);
  Routine FetchLanguage(std::string assetName);
  void OnLanguageFetched(const std::string& assetName, const Pack* pack);
  static void Announce(const Pack* pack);

  static void NoteInstalledGamePacks();
  static void LoadGamePacksAtStart();
  static Routine RunGameLoader(const GamePack* game);

  static inline bool& isSpeechBundleRequested = PerRun(false);
  Ref<Object> loading_;
  std::string wantedLanguagePack_;  // The one asked for last.
  std::set<std::string> languagesBeingFetched_;
};

}  // namespace tovin
