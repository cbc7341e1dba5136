#pragma once

namespace tovin {

// The panel's first tab.
void WireHomeTab();

}  // namespace tovin
