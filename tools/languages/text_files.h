// Compares the text ids of the offered languages, English and the Indic ones aside, with those of a reference
// language. The ids of picture words differ by nature and are left out. Each tool throws at the first file
// that it cannot read or write.
#pragma once

#include <string>

namespace tovin::tool {

inline constexpr const char* kReferenceLanguage = "ES";

// Writes each language's text file, completed from its working copy.
struct FindMissingTags {
  std::string projectFolder;
  std::string stringCopyDataPath;  // The folder of working copies.
  std::string resourcepath = "/Vantoro/TextLocalization/Resources/Locales";
  std::string LatinBaseLang = kReferenceLanguage;

  void FindTags() const;
};

// Reports the ids that the reference language lacks. It removes nothing.
struct RemoveExtraTags {
  std::string LatinBaseLang = kReferenceLanguage;

  void FindTags() const;
};

}  // namespace tovin::tool
