#pragma once

namespace tovin {

// Tells the language and the profile store of the packs that arrive, and the app of the language screens.
void WireContent();

}  // namespace tovin
