// What the device keeps of a language on its way: a download may outlast the run that began it, and the
// next start still knows which language was chosen and which the game is to take.
#pragma once

#include <string>

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<std::string> kAwaitedLanguage{"SelectedLanguageForDownload", "",
                                                           "The language last chosen; it takes over when its "
                                                           "pack is announced, in this run or a later one."};
inline constexpr DeviceValue<std::string> kDownloadingLanguage{"LocaleCodeDownloading", "EN",
                                                               "The language whose pack was asked for last, "
                                                               "in whose words the download speaks."};
inline constexpr DeviceValue<std::string> kLanguageAfterDownload{"GameLanguageAfterDownload", "",
                                                                 "The language the game takes when a "
                                                                 "language pack is announced; empty "
                                                                 "keeps its own."};

}  // namespace tovin
