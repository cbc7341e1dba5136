#pragma once

namespace tovin {

// Tells the language and the profile store of the packs that arrive.
void WireContent();

}  // namespace tovin
