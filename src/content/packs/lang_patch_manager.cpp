#include "content/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"
#include "profiles/store/profile_keys.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr DeviceValue<std::string> kActiveProfile{kActiveProfileKey, "", "The name of the child who plays."};
constexpr DeviceValue<int> kPacksUpToDate{
    "IsPatchBundleDownaloded", 0, "1 on an installation that had no earlier language packs to update."};

}  // namespace

// Notes that a fresh installation has no language packs to bring up to date.
class LangPatchManager : public Component {
  void OnActivate() override {
    if (kActiveProfile.IsSet()) {
      Log("Language pack: {}", AssetBundleManager::PackNameFor(uiLanguage));
    } else {
      kPacksUpToDate.Set(1);
    }
  }
};

TOVIN_COMPONENT(LangPatchManager);

}  // namespace tovin
