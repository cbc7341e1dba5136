#pragma once

namespace tovin {

// The worksheets: the panel's tab, the stand-alone screen and the gate's request for it.
void WireWorksheets();

}  // namespace tovin
