#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tovin {

// The names in the active child's records, oldest first; a name may come more than once.
std::vector<std::string> OwnedStickers();
std::vector<std::string> OwnedStamps();

// Lights those of the footer's dots, "page1" and on, whose share of the scroll range holds `position`.
void LightPageDots(const Object& footer, int pages, float position);
void LightPageDot(const Object& footer, int page);

}  // namespace tovin
