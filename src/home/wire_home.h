#pragma once

namespace tovin {

// Joins the home screen to the first-launch help and the back key.
void WireHome();

}  // namespace tovin
