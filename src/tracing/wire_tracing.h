#pragma once

namespace tovin {

// Tells the screen stack and the table of games about the letter chooser and the tracing screens.
void WireTracing();

}  // namespace tovin
