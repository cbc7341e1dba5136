#pragma once

namespace tovin {

void WireTabbedPanel();

}  // namespace tovin
