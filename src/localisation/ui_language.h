#pragma once

#include <string>

#include "engine/core/run.h"

namespace tovin {

// The code of the interface language, as its locale stores it. Only LocaleManager changes it.
inline std::string& uiLanguage = PerRun<std::string>("EN");

// Whether the interface language is written from right to left.
bool UiLanguageReadsFromRight();

}  // namespace tovin
