/*
 * Builds a rig from its sources and finds its bones and clips by name. A search that fails gives
 * kNone or null, not an exception.
 */
#include "engine/animation/skeleton/rig.h"

#include <algorithm>

#include "engine/animation/skeleton/readers.h"

namespace tovin::rig {

std::unique_ptr<Rig> Rig::Read(const Sources& sources, std::string_view name) {
  auto rig = std::make_unique<Rig>();
  rig->name = name;
  try {
    // ReadDrawing finishes before ReadClips starts, as its result is an argument. A BadSource that
    // escapes either discards the whole rig.
    ReadClips(sources, ReadDrawing(sources, *rig), *rig);
  } catch (const BadSource& bad) {
    *rig = {.name = std::string(name), .errors = {bad.message}};
  }
  return rig;
}

int Rig::FindBone(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? kNone : found - bones.begin();
}

const Clip* Rig::FindClip(std::string_view clipName) const {
  const auto found = clips.find(clipName);
  return found == clips.end() ? nullptr : &found->second;
}

}  // namespace tovin::rig
