#include "content/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"
#include "platform/preferences.h"

namespace tovin {

// Notes that a fresh installation has no language packs to bring up to date.
class LangPatchManager : public Component {
  void OnActivate() override {
    if (Preferences::HasKey("CurrentActiveFile")) {
      Log("Language pack: {}", AssetBundleManager::PackNameFor(uiLanguage));
    } else {
      Preferences::SetInt("IsPatchBundleDownaloded", 1);
    }
  }
};

TOVIN_COMPONENT(LangPatchManager);

}  // namespace tovin
