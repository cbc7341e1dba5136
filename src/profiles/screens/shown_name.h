// How a child's stored name is put on screen. The first child keeps the name "Child 1" in the store, since
// files and the index are named by it, but until she is renamed she is called in the interface language.
#pragma once

#include <string>

namespace tovin {

class Text;

// The words for a stored name, in the interface language of now.
std::string ShownName(const std::string& name);
// Puts the name into a label that keeps following the interface language.
void ShowName(Text& label, const std::string& name);

}  // namespace tovin
