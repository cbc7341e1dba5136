/*
 * Reads the offered language codes from the locale data, and starts a game as if one of them had
 * been stored on an earlier run. StartIn puts its own hook in the driver's beforeStart, starts the
 * game, then steps it until a pack is announced.
 */
#include "support/language_test.h"

#include "content/asset_bundle_manager.h"
#include "content/language/language_download.h"
#include "content/stored_values.h"
#include "engine/core/strings.h"
#include "localisation/gameplay_language.h"
#include "localisation/language_data.h"
#include "localisation/stored_values.h"
#include "platform/preferences.h"

namespace tovin {

std::vector<std::string> OfferedLanguages() {
  std::vector<std::string> codes;
  for (const Locale& locale : ReadLocales()) codes.push_back(locale.languageLocale);
  return codes;
}

void StartIn(Driver& game, const std::string& languageCode) {
  const std::function<void()> ownSetUp = game.options.beforeStart;
  const Tracked listener;
  bool announced = false;
  game.options.returning = true;
  game.options.beforeStart = [&] {
    kSavedUiLanguage.Set(languageCode);
    for (const DeviceValue<std::string>& value :
         {GameplayLanguage::kStored, kAwaitedLanguage, kLanguageAfterDownload})
      value.Set(languageCode);
    // "EN" gives "sound_en".
    kLanguagePackInUse.Set("sound_" + ToLower(languageCode));
    AssetBundleManager::OnDownloadAssetBundle.Add(&listener, [&](const Pack* pack) { announced = pack; });
    // Runs last, so a test's own set-up can override the values stored above.
    if (ownSetUp) ownSetUp();
  };
  game.Start();
  // The hook refers to this call's locals, so it must not stay behind after the return.
  game.options.beforeStart = ownSetUp;
  game.Until([&] { return announced; });
}

}  // namespace tovin
