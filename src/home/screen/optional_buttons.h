// The side buttons that a grown-up may hide. Each exists only while the build has the screen it leads to.
#pragma once

namespace tovin::optional_buttons {

bool HasRoom();
bool HasForParents();
// Never on a car's display, and only with the maker's apps.
bool HasMoreApps();
// Only with something of the family to show.
bool HasFamilyShop();

inline bool HasAny() { return HasRoom() || HasForParents() || HasMoreApps(); }

}  // namespace tovin::optional_buttons
