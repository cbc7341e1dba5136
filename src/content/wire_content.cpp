/*
 * Connects the language and pack code to the launch, the screens and the profile store.
 * WireContent fills the first-launch hooks, sets the closing and back rules of two screens and
 * subscribes to three download events. The functions given here run later, when a hook, rule or
 * event is used.
 */
#include "content/wire_content.h"

#include "app/launch/first_launch.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/language/language_list.h"
#include "content/language/language_progress_popup.h"
#include "content/language/language_screen.h"
#include "content/packs/game_pack_loader.h"
#include "content/packs/room_pack_loader.h"
#include "localisation/locale_manager.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/device.h"
#include "profiles/store/pack_availability.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

// The late arrival of a language that the grown-up did not wait for is offered, never imposed.
void SwitchLanguage(const Pack* pack) {
  // Without a pack, or with a skipped one, the language and the loading object both stay as they
  // are.
  if (!pack || Registry::IsSkipped(pack->name)) return;
  LocaleManager::AdoptLanguagePack(pack->name);
  // There may be no loading object. It is hidden only after the language has been adopted.
  if (Registry::loading) Registry::loading->SetActive(false);
}

void WireFirstLaunch() {
  FirstLaunch::Hooks& hooks = FirstLaunch::hooks;
  hooks.isInternetAvailable = PackDelivery::SourceIsAvailable;
  hooks.isCountryServed = [] {
    // Worked out at each call, so it follows the device's present country. One suggested locale is
    // enough.
    return !GroupByCountry(LocaleManager::OfferedLocales(), Device::Current().locale.country)
                .suggested.empty();
  };
}

void WireScreens() {
  ScreenRules& progress = ScreenRules::For(LanguageProgressPopup::kScreenName);
  // Closing and going back are left to the popup's own handlers. The object must carry the
  // component, as the result of Get is used unchecked.
  progress.close = [](Object& popup) { popup.Get<LanguageProgressPopup>()->OnCloseResponse(); };
  progress.back = [](Object& popup) { popup.Get<LanguageProgressPopup>()->OnEscapeBtnPressed(); };
  ScreenRules::For(LanguageScreen::kScreenName).back = [](Object& screen) {
    // Outside the first launch, going back just removes the screen; during it, the screen itself
    // decides.
    if (!Registry::isFirstLaunchDetection) return StackManager::PopAndDestroy();
    screen.Get<LanguageScreen>()->OnBackButton();
  };
}

}  // namespace

void WireContent() {
  WireFirstLaunch();
  WireScreens();
  // Languages pass through SwitchLanguage, which may decline them; the other two events go
  // straight to the profile store.
  Registry::OnDownloadAssetBundle.Add(ThisRun(), SwitchLanguage);
  GamePackLoader::OnModeBundleDownload.Add(ThisRun(), PackAvailability::OnModeBundleDownload);
  RoomPackLoader::OnTovinRoomRevampBundleDownload.Add(ThisRun(),
                                                      PackAvailability::OnTovinRoomRevampBundleDownload);
}

}  // namespace tovin
