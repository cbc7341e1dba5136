// Fetches and keeps the packs that hold the English pictures of certificates 3 to 8.
#include <algorithm>
#include <map>

#include "content/packs/one_pack_fetch.h"
#include "content/packs/pack_delivery_runner.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "platform/delivery/pack.h"
#include "rewards/certificates/certificates_manager.h"

namespace tovin {
namespace {

// The certificates' packs that have been loaded, by name.
std::map<std::string, const Pack*>& loadedPacks = PerRun<std::map<std::string, const Pack*>>();

std::vector<std::string> FetchedIds() { return SplitList(CertificatesManager::kFetched.Get()); }

// Keeps each id once: with "3,5" stored, 5 changes nothing and 4 gives "3,5,4".
void RememberFetched(int id) {
  std::vector<std::string> ids = FetchedIds();
  if (std::ranges::count(ids, std::to_string(id)) == 0) ids.push_back(std::to_string(id));
  CertificatesManager::kFetched.Set(Join(ids, ","));
}

}  // namespace

void CertificatesManager::DownloadAssetFromServer(int id) {
  // Reset before the start, so the list does not show the percentage of the fetch before.
  OnePackFetch::downloadingProgress = 0;
  Instance().Start(CacheOrDownloadAssetBundleCall(id));
}

// Starts the fetch for the first certificate whose pack has this name; an unknown name does
// nothing.
void CertificatesManager::DownloadAssetFromServer(const std::string& packName) {
  for (int id = 1; id <= kCount; ++id) {
    if (Definition(id) && Definition(id)->assetBundleName() == packName) return DownloadAssetFromServer(id);
  }
}

bool CertificatesManager::isCertificateBundleDownloaded(int id) {
  return Definition(id) && Definition(id)->isBundleDownloaded;
}

bool CertificatesManager::isCertificateBundleDownloading(int id) {
  return Definition(id) && Definition(id)->isStartBundleDownload;
}

// Gives an empty sprite for an unknown id, a free certificate or a pack not loaded yet. Within its
// pack the picture is looked up under the pack's own name.
Sprite CertificatesManager::getSpriteFromDownloadAsset(int id) {
  if (!Definition(id) || checkCertificateFree(id)) return {};
  const auto loaded = loadedPacks.find(Definition(id)->assetBundleName());
  return loaded == loadedPacks.end() ? Sprite() : Sprite::Find(*loaded->second, loaded->first);
}

Routine CertificatesManager::CacheOrDownloadAssetBundleCall(int id) {
  Certificates* certificate = Definition(id);
  // An unknown id, a running fetch or a pack already loaded ends the call quietly, with no
  // completion event. The running mark is set before the first wait, so a second call made
  // meanwhile stops here.
  if (!certificate || certificate->isStartBundleDownload) co_return;
  const std::string packName = certificate->assetBundleName();
  if (loadedPacks.contains(packName)) co_return;
  certificate->isStartBundleDownload = true;
  // The callback's bool is ignored; whether there is a pack decides success.
  const OnePackFetch::Callback end = [id](bool, const Pack* pack) { EndFetch(id, pack); };
  co_await OnePackFetch::DownloadBundleFromCache(packName, "", end);
}

// Runs only for an id that CacheOrDownloadAssetBundleCall found a definition for, hence the
// unchecked dereference. The marks and the pack are stored before the event is raised, because
// listeners such as the list show the picture straight away. After a failure the running mark is
// cleared, so the fetch can be asked for again.
void CertificatesManager::EndFetch(int id, const Pack* pack) {
  Certificates& certificate = *Definition(id);
  certificate.isStartBundleDownload = false;
  if (pack) {
    RememberFetched(id);
    certificate.isBundleDownloaded = true;
    loadedPacks[certificate.assetBundleName()] = pack;
  }
  OnCertificateDownloadCompleted(id, pack != nullptr);
}

Routine CertificatesManager::FillCertificateDownloadBundleFromCache() {
  // Walks its own copy of the ids, so RememberFetched may rewrite the stored value during the
  // waits.
  for (const std::string& entry : FetchedIds()) {
    // An entry that is not a number becomes 0 and is passed over, like the ids up to
    // DefaultCertificateBundle, which LoadDefaultCertificateBundle loads.
    const int id = ParseInt(entry).value_or(0);
    if (id > DefaultCertificateBundle) co_await CacheOrDownloadAssetBundleCall(id);
  }
}

// Loads the first certificates' packs one after another. A pack that does not arrive is left out
// without an event, and a later call tries it again, since only loaded packs are skipped.
Routine CertificatesManager::LoadDefaultCertificateBundle() {
  for (int id = 1; id <= DefaultCertificateBundle; ++id) {
    const std::string packName = Definition(id)->assetBundleName();
    if (loadedPacks.contains(packName)) continue;
    const Pack* pack = nullptr;
    co_await PackDeliveryRunner::Deliver(packName, &pack);
    co_await NextFrame();
    // Stored under the pack's own name but looked up by assetBundleName(), so the two have to
    // agree for the picture to be found.
    if (pack) loadedPacks[pack->name] = pack;
  }
}

}  // namespace tovin
