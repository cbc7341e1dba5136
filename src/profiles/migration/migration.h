// Brings what older versions of the game stored up to date, while the profile store starts.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<int> kDataVersion{"CurrentGameVersionCode", 0,
                                               "The version of the stored data, raised by each upgrade."};
inline constexpr DeviceValue<std::string> kOldActivityLog{
    "CaptureScreenData", "", "The oldest versions' log of finished letters, moved into the child's records."};

// For a first run, which has nothing to migrate.
void MarkDataAsCurrent();
// Once per installation: old versions kept their documents in plain text.
void EncryptPlainDocuments();
// Moves the settings and the activity log that were once device-wide to the active child.
Routine DoCheckPreviousData();
// Repairs and upgrades every listed child's document. If one cannot be saved, the next start tries again.
void SetPatchForGame();

}  // namespace tovin
