/*
 * Compares the code in capitals, so "ar" and "AR" both read from the right.
 */
#include "localisation/ui_language.h"

#include "engine/core/strings.h"

namespace tovin {

bool UiLanguageReadsFromRight() {
  const std::string code = ToUpper(uiLanguage);
  return code == "AR" || code == "FA" || code == "UR" || code == "IW";
}

}  // namespace tovin
