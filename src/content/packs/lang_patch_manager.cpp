#include "content/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"
#include "profiles/store/profile_keys.h"

namespace tovin {
namespace {

constexpr DeviceValue<int> kFreshInstallPatched{
    "IsPatchBundleDownaloded", 0, "1 where the game was installed with its language packs current."};

}  // namespace

// Notes that a fresh installation has no language packs to bring up to date.
class LangPatchManager : public Component {
  void OnActivate() override {
    if (kActiveProfile.IsSet()) {
      Log("Language pack: {}", AssetBundleManager::PackNameFor(uiLanguage));
    } else {
      kFreshInstallPatched.Set(1);
    }
  }
};

TOVIN_COMPONENT(LangPatchManager);

}  // namespace tovin
