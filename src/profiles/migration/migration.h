// Brings what older versions of the game stored up to date, while the profile store starts.
#pragma once

#include "engine/scene/routine.h"

namespace tovin {

// For a first run, which has nothing to migrate.
void MarkDataAsCurrent();
// Once per installation: old versions kept their documents in plain text.
void EncryptPlainDocuments();
// Moves the settings and the activity log that were once device-wide to the active child.
Routine DoCheckPreviousData();
// Repairs and upgrades every listed child's document. If one cannot be saved, the next start tries again.
void SetPatchForGame();

}  // namespace tovin
