/*
 * Turns a stored name into the words on screen, replacing only the first child's with a localised
 * text.
 */
#include "profiles/screens/shown_name.h"

#include "localisation/text/texts.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr const char* kFirstChildText = "txt_firstChild";

bool IsFirstChild(const std::string& name) { return name == UserDataManager::kFirstChild; }

}  // namespace

std::string ShownName(const std::string& name) {
  if (!IsFirstChild(name)) return name;
  std::string words = Localised(kFirstChildText);
  // Without a text for the key, the stored name is shown rather than a blank.
  return words.empty() ? name : words;
}

void ShowName(Text& label, const std::string& name) {
  ShowWords(label, name);
  if (IsFirstChild(name)) ShowText(label, kFirstChildText);
}

}  // namespace tovin
