// The registry's handling of the languages' sound packs.
#include "content/asset_bundle_manager.h"
#include "content/language/language_download.h"
#include "content/language/language_progress_popup.h"
#include "content/packs/one_pack_fetch.h"
#include "content/stored_values.h"
#include "engine/core/strings.h"
#include "localisation/ui_language.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/version.h"
#include "profiles/first_run_values.h"

namespace tovin {
namespace {

constexpr const DeviceValue<int>& kPatchState = kLanguagePatchState;
// While the stored state has this value, FetchLanguage opens the progress popup; a pack that
// arrives moves the state on to kPatchDone.
constexpr int kPatchShowsProgress = 1;
constexpr int kPatchDone = 2;
constexpr DeviceValues<int> kLanguagePackFetched{
    "IsDone_", 0, "1 once a fetch of that language's sound pack has ended, whatever its outcome."};
constexpr DeviceValues<std::string> kSkippedLanguageReady{
    "showPopupinmainmenu_", "",
    "The pack's name once the language the first launch went on without has arrived, until it is offered."};

std::string FirstLaunchPack() {
  return AssetBundleManager::PackNameFor(AssetBundleManager::FirstLaunchDownloadingBundle());
}

// Named in small letters, whatever the pack's name.
std::string ReadyName(const std::string& packName) { return ToLower(packName); }

// The one version that must not trust a cached pack it has never fetched itself.
void DropStaleHash(const std::string& assetName) {
  // OnePackFetch reports failure at once for a pack with a stored hash, so the hash has to go
  // before the fetch starts. A pack whose fetch has ended before keeps its hash.
  if (AppVersion() == "1.6.0" && HasCachedPackHash(assetName) && kLanguagePackFetched.Get(assetName) == 0) {
    ClearCachedPackHash(assetName);
  }
}

}  // namespace

void AssetBundleManager::LoadForceFullEnglishBundle() {
  // Opened once and kept. If opening gives null, nothing is registered and the next call tries
  // again.
  if (!englishPack) englishPack = PackDelivery::OpenInstalled(defaultsName);
  if (englishPack) Register(*englishPack);
}

void AssetBundleManager::LoadEnglishBundle() {
  // Makes a fetch still running for another language end by registering its pack, without taking
  // over the voices.
  Instance->wantedLanguagePack_ = defaultsName;
  LoadForceFullEnglishBundle();
  kLanguageAfterDownload.Set("EN");
  kLanguagePackInUse.Set(PackNameFor("EN"));
  OnDownloadAssetBundle(englishPack);
}

void AssetBundleManager::CacheOrDownloadAssetBundleCall(const std::string& assetName) {
  Instance->wantedLanguagePack_ = assetName;
  DropStaleHash(assetName);
  // A registered pack is announced right away; otherwise the announcement waits for
  // OnLanguageFetched.
  if (const Pack* pack = Bundle(assetName)) {
    kDownloadInProgress.Set("Bundle");
    spokenPack = pack;
    Announce(pack);
  } else {
    StartFetch(assetName);
  }
}

// A fetch that ends while its pack is not the one wanted only registers it (OnLanguageFetched).
void AssetBundleManager::PrefetchLanguage(const std::string& assetName) {
  DropStaleHash(assetName);
  if (!Bundle(assetName)) StartFetch(assetName);
}

void AssetBundleManager::StartFetch(const std::string& assetName) {
  // The insertion fails for a pack already being fetched, so two requests for it share one fetch.
  if (Instance->languagesBeingFetched_.insert(assetName).second)
    Instance->Start(&AssetBundleManager::FetchLanguage, assetName);
}

// The name is taken by value because the routine can outlive the call that started it. The
// callback refers to that copy in the routine's own frame, which lasts while the fetch is awaited.
Routine AssetBundleManager::FetchLanguage(std::string assetName) {
  if (kPatchState.Get() == kPatchShowsProgress) LanguageProgressPopup::Show(kDownloadingLanguage.Get());
  const OnePackFetch::Callback fetched = [&](bool, const Pack* pack) { OnLanguageFetched(assetName, pack); };
  co_await OnePackFetch::DownloadBundleFromCache(assetName, assetName, fetched);
}

void AssetBundleManager::OnLanguageFetched(const std::string& assetName, const Pack* pack) {
  // Erased first, because the branch for a cancelled download may ask for this very pack again,
  // and StartFetch would ignore the request.
  languagesBeingFetched_.erase(assetName);
  // Kept in a local, since the flag behind it is cleared further down.
  const bool skipped = IsSkipped(assetName);
  if (pack) {
    if (skipped) kSkippedLanguageReady.Set(ReadyName(assetName), assetName);
    kPatchState.Set(kPatchDone);
    Register(*pack);
  }

  // If pack A was wanted and then pack B, the end of A stops here with A registered, and B is
  // announced when its own fetch ends.
  if (assetName != wantedLanguagePack_) {
    // Another language has been chosen since, and must keep its own voices.
  } else if (isDownloadingCanceledForcefully && !skipped) {
    // Cleared before going back to the pack in use, otherwise the end of a fetch started for that
    // pack would count as cancelled too.
    isDownloadingCanceledForcefully = false;
    CacheOrDownloadAssetBundleCall(kLanguagePackInUse.Get());
  } else {
    // A skipped language is announced but leaves the spoken pack alone.
    if (pack && !skipped) spokenPack = pack;
    Announce(pack);
  }

  if (skipped) isLanguageDownloadSkipped = false;
  kLanguagePackFetched.Set(assetName, 1);
}

// The chosen language takes over only with its own pack: the choice may have been cancelled or have failed.
void AssetBundleManager::Announce(const Pack* pack) {
  const std::string chosen = kAwaitedLanguage.Get();
  if (pack && !chosen.empty() && pack->name == PackNameFor(chosen)) kLanguageAfterDownload.Set(chosen);
  // Raised for a null pack too, which is how listeners learn of a failure.
  OnDownloadAssetBundle(pack);
}

std::string AssetBundleManager::FirstLaunchDownloadingBundle() {
  // Upper case flattens the two mixed-case codes, so they are restored below: a stored "zhsi"
  // becomes "ZHSI" and then "ZHsi", while "hu" ends as "HU". An empty value gives "N/A".
  const std::string code = ToUpper(kFirstLaunchLanguage.Get());
  if (code == "ZHSI") return "ZHsi";
  if (code == "ZHTR") return "ZHtr";
  return code.empty() ? "N/A" : code;
}

bool AssetBundleManager::IsSkipped(std::string_view assetName) {
  return isLanguageDownloadSkipped && assetName == FirstLaunchPack();
}

bool AssetBundleManager::IsSkippedLanguageReady() {
  // Finds what OnLanguageFetched stored, because both sides build the key with ReadyName from the
  // first launch's pack.
  return !kSkippedLanguageReady.Get(ReadyName(FirstLaunchPack())).empty();
}

void AssetBundleManager::ForgetSkippedLanguage() {
  kSkippedLanguageReady.Set(ReadyName(FirstLaunchPack()), "");
}

bool AssetBundleManager::IsNewLangBundleAvailableForPatch() {
  return uiLanguage == "HU" || uiLanguage == "FI" || uiLanguage == "DE";
}

void AssetBundleManager::SetEmptyHashValue() {
  // With their hashes gone, a fetch of these packs goes on to the source instead of ending in
  // failure at once.
  for (const char* pack : {"sound_hu", "sound_fi", "sound_de"}) ClearCachedPackHash(pack);
}

}  // namespace tovin
