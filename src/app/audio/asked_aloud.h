#pragma once

#include <string_view>

namespace tovin {

class Component;

// A screen's question, asked in the interface language a moment after the screen has come in, so that a child
// who cannot read knows what it asks. The call ends with the screen.
void AskOnEntry(Component& screen, std::string_view phraseId);

}  // namespace tovin
