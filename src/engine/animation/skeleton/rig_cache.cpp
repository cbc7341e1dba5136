/*
 * Loads rigs and their pictures on first use and keeps them. The source texts and each loaded rig
 * sit in cache slots of the library, while a rig's sprites are kept in the LoadedRig, so all who
 * share it share them.
 */
#include "engine/animation/skeleton/rig_cache.h"

#include "engine/assets/library.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace tovin {

const Sprite& LoadedRig::Picture(int index) {
  std::optional<Sprite>& sprite = sprites_[index];
  // An empty sprite counts as loaded too, so a picture that gave none is not tried again.
  if (sprite) return *sprite;
  const rig::Picture& picture = rig_->pictures[index];
  return sprite.emplace(picture.svg.empty() ? Sprite::Load(picture.name) : PartSprite(picture));
}

Sprite PartSprite(const rig::Picture& picture) {
  if (picture.svg.empty()) return {};
  return Sprite::FromBytes(picture.svg, picture.name).Element("piece", picture.name);
}

const rig::Sources& RigSources(const Library& library) {
  constexpr std::string_view kFolder = "rigs/";
  std::shared_ptr<void>& slot = library.CacheSlot("rig sources");
  if (!slot) {
    auto sources = std::make_shared<rig::Sources>();
    // Keys lose the folder: "rigs/tovin.svg" becomes "tovin.svg".
    for (const std::string& path : library.Matching(kFolder)) {
      (*sources)[path.substr(kFolder.size())] = library.Read(path).value_or("");
    }
    slot = sources;
  }
  return *static_cast<const rig::Sources*>(slot.get());
}

std::shared_ptr<LoadedRig> LoadRig(std::string_view name, const Library& library) {
  const std::string lowerName = ToLower(name);
  std::shared_ptr<void>& slot = library.CacheSlot("rig " + lowerName);
  if (slot) return std::static_pointer_cast<LoadedRig>(slot);
  // RigSources asks for a slot of its own meanwhile, so the reference held here must survive that.
  const auto loaded = std::make_shared<LoadedRig>(rig::Rig::Read(RigSources(library), lowerName));
  for (const std::string& error : loaded->GetRig().errors) ReportFault(error);
  slot = loaded;
  return loaded;
}

}  // namespace tovin
