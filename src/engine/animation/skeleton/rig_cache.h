#pragma once

#include <optional>

#include "engine/animation/skeleton/rig.h"
#include "engine/render/sprite.h"

namespace tovin {

class Library;

// A rig with its pictures, which are made when they are first shown. All its skeletons share it.
class LoadedRig {
 public:
  explicit LoadedRig(std::unique_ptr<rig::Rig> rig) : rig_(std::move(rig)), sprites_(rig_->pictures.size()) {}

  const rig::Rig& GetRig() const { return *rig_; }
  const Sprite& Picture(int index);

 private:
  std::unique_ptr<rig::Rig> rig_;
  std::vector<std::optional<Sprite>> sprites_;
};

// Empty unless the picture is a part of a rig's own drawing.
Sprite PartSprite(const rig::Picture& picture);
// Every file below the library's "rigs".
const rig::Sources& RigSources(const Library& library);
// Never null. The rig's errors are faults when it is first loaded.
std::shared_ptr<LoadedRig> LoadRig(std::string_view name, const Library& library);

}  // namespace tovin
