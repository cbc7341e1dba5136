#include "content/wire_content.h"

#include "content/asset_bundle_manager.h"
#include "content/packs/room_packs.h"
#include "localisation/locale_manager.h"
#include "profiles/store/pack_availability.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

// The late arrival of a language that the grown-up did not wait for is offered, never imposed.
void SwitchLanguage(const Pack* pack) {
  if (!pack || Registry::IsSkipped(pack->name)) return;
  LocaleManager::AdoptLanguagePack(pack->name);
  if (Registry::loading) Registry::loading->SetActive(false);
}

}  // namespace

void WireContent() {
  Registry::OnDownloadAssetBundle.Add(ThisRun(), SwitchLanguage);
  Registry::OnModeBundleDownload.Add(ThisRun(), PackAvailability::OnModeBundleDownload);
  ZorurIrovazDownloadManager::OnTovinRoomRevampBundleDownload.Add(
      ThisRun(), PackAvailability::OnTovinRoomRevampBundleDownload);
}

}  // namespace tovin
