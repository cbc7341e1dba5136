// The steps of Rig::Read.
#pragma once

#include "engine/animation/skeleton/rig.h"

namespace tovin::rig {

// Abandons the drawing or clip being read.
struct BadSource {
  std::string message;
};

// Fills in the bones and pieces. Returns the rig's name and those of the rigs it extends, nearest first.
std::vector<std::string> ReadDrawing(const Sources& sources, Rig& rig);
// Reads every .anim file in the folders of those names.
void ReadClips(const Sources& sources, const std::vector<std::string>& lineage, Rig& rig);

}  // namespace tovin::rig
