/*
 * Runs the album screen: it picks an opening tab, shows one tab's content at a time and clears the
 * news badge of a tab once it is shown. The seen flags are device preferences, so news opened by
 * one child counts as seen for the others too. Opening and clicking both go through ManageButtons,
 * which keeps the tabs, flags and badges in step.
 */
#include "rewards/album/album.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "profiles/stored/stored_value.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificates_manager.h"
#include "rewards/home_link.h"

namespace tovin {
namespace {

constexpr float kTabLockSeconds = 0.5f;

bool IsNews(const DeviceValue<int>& seen) { return seen.Get() == 0; }

}  // namespace

TOVIN_COMPONENT(Album);

void Album::TabEntry::Describe(Schema& schema) {
  schema.Field("btnTab", &TabEntry::btnTab).Field("tabContent", &TabEntry::tabContent);
}

void Album::Describe(Schema& schema) {
  schema.List("tab", &Album::MainTabBtnSelect)
      .Handler("OnTabBtnClick", &Album::OnTabBtnClick)
      .Handler("OnCloseBtnClicked", &Album::OnCloseBtnClicked);
}

void Album::Open(bool onCertificateTab) {
  if (StackManager::SpawnObjectFromResource("UIPrefab", "StickerShowcase"))
    Instance->isOpenCertificateTab = onCertificateTab;
}

void Album::OnActivate() { Session::certificateLocale = Session::gameplayLocale; }

void Album::OnFirstFrame() {
  BgMusicController::playAudio(AssetBundleManager::LoadAudioFromAssetBundle("my_collection", ""),
                               SoundType::_SFX);
  StackManager::Push(Self());
  MainTabBtnSelect[kCertificates].btnTab->SetActive(CertificatesManager::kOffered);
  Badge(kStickers).SetActive(IsNews(kStickerBadgeSeen));
  Badge(kStamps).SetActive(IsNews(kStampsSeen));
  // Either flag at 0 shows the badge, and opening the tab sets both.
  Badge(kCertificates).SetActive(IsNews(kCertificatesSeen) || certificate_keys::kSeen.Get() == 0);
  // Comes after the badges are set up, because it hides the badge of the tab it opens.
  ManageButtons(OpeningTab());
}

void Album::OnDeactivate() {
  certificate_keys::kLatestLanguage.Set(certificate_keys::kNoLanguage);
  CertificatesManager::SetGatePassed(false);
}

// When certificates are offered, an explicit request for them wins, then unseen stamps, then
// unseen stickers. With both kStampsSeen and kStickersSeen at 0, the album opens on stamps.
Album::Tab Album::OpeningTab() const {
  if (!CertificatesManager::kOffered) return kToys;
  if (isOpenCertificateTab) return kCertificates;
  if (IsNews(kStampsSeen)) return kStamps;
  return IsNews(kStickersSeen) ? kStickers : kToys;
}

Object& Album::Badge(Tab tab) const { return MainTabBtnSelect[tab].btnTab->At("badge_animation"); }

void Album::ManageButtons(Tab tab) {
  // Switches every tab off first, so exactly one is left on whatever was showing before.
  for (const TabEntry& other : MainTabBtnSelect) {
    other.btnTab->At("Selectbtn").SetActive(false);
    other.tabContent->SetActive(false);
  }
  MainTabBtnSelect[tab].btnTab->At("Selectbtn").SetActive(true);
  MainTabBtnSelect[tab].tabContent->SetActive(true);
  MarkNewsSeen(tab);
}

void Album::MarkNewsSeen(Tab tab) {
  switch (tab) {
    // Toys have no seen flag, so the badge and home screen steps are skipped.
    case kToys: return;
    case kStickers:
      // Must be read before the flag is set to 1 below, or the automatic scroll would never be
      // requested.
      if (IsNews(kStickerBadgeSeen)) doStickersAutoScroll = true;
      kStickersSeen.Set(1);
      kStickerBadgeSeen.Set(1);
      break;
    case kStamps: kStampsSeen.Set(1); break;
    case kCertificates:
      certificate_keys::kSeen.Set(1);
      kCertificatesSeen.Set(1);
      break;
  }
  Badge(tab).SetActive(false);
  HomeLink::certificateBadgeShowCheck();
}

void Album::OnTabBtnClick(Ref<Object> button) {
  if (!GameUIController::AcceptPress(nullptr, kTabLockSeconds)) return;
  for (const Tab tab : {kToys, kStickers, kStamps, kCertificates}) {
    // The button's position gives its tab; a button outside the list changes nothing.
    if (MainTabBtnSelect[tab].btnTab == button) ManageButtons(tab);
  }
}

void Album::OnCloseBtnClicked() {
  ClickSound::Play();
  StackManager::close();
}

}  // namespace tovin
