/*
 * Chooses between a recorded clip and a silent breath, by what the language's locale says.
 */
#include "content/joining_word.h"

#include "content/asset_bundle_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"

namespace tovin {

JoiningWord JoiningWord::In(std::string_view languageCode) {
  const Locale* locale = LocaleManager::GetLocaleFromCode(languageCode.empty() ? uiLanguage : languageCode);
  // A code without a locale falls through to the clip, which may then be missing.
  if (locale && !locale->hasJoiningWord) return {.breath = kBreath};
  return {.clip = AssetBundleManager::LoadAudioFromAssetBundle("is_for", languageCode)};
}

}  // namespace tovin
