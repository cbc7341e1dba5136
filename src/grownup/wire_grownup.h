#pragma once

namespace tovin {

// Gives the gates and the grown-up panel their rules on the stack, their actions and the settings tab.
void WireGrownUp();

}  // namespace tovin
