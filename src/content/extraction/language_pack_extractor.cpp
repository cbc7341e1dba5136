/*
 * While active, starts a routine on the component for each announced pack that is not yet in
 * storage, and lists the pack as downloaded once its images are saved.
 */
#include "content/extraction/language_pack_extractor.h"

#include "content/asset_bundle_manager.h"
#include "content/extraction/sprite_setter.h"
#include "content/sprite_getter.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(LanguagePackExtractor);

void LanguagePackExtractor::OnActivate() {
  instance_ = this;
  AssetBundleManager::OnDownloadAssetBundle.Add(this, Extract);
}

void LanguagePackExtractor::OnDeactivate() { AssetBundleManager::OnDownloadAssetBundle.Remove(this); }

void LanguagePackExtractor::Extract(const Pack* bundle) {
  // The handler is static, so it needs an activated component to run the routine on.
  if (!bundle || !instance_ || SpriteSetter::IsInStorage(*bundle)) return;
  const auto record = [bundle](bool imagesSaved, bool) {
    // Layouts alone do not count.
    if (imagesSaved) SpriteGetter::AddDownloadedBundleToList(1, bundle->name);
  };
  instance_->Start(SpriteSetter::SaveAssetBundleSprite(bundle, record, SpriteSetter::kImageFormat));
}

}  // namespace tovin
