#pragma once

namespace tovin {

void WireOlderScreens();

}  // namespace tovin
