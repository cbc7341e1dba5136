// The child's log of finished letters, which the report card shows.
#pragma once

#include <string>

namespace tovin {

// One finished letter.
struct clsShotsInfo {
  std::string LetterName;
  std::string LangCode;
  std::string TimeOfDo;  // "02 June 2025 10:13:20 PM", or the stored text if that is not a number.
  std::string GameMode;  // "Tracing", "Teaching", "Learning" or "writing".
  std::string ImageName;
  std::string TimeOfDo_Unix;
};

// Writes finished letters into the child's log; games check the report switch first.
struct ActivityRecord {
  // The picture name an entry is stored with, as earlier versions did; no picture is taken.
  static std::string ImageName(const std::string& Gamemode, const std::string& LetterChar);
  // Adds an entry, and answers its time, in seconds since 1970.
  static std::string Add(const std::string& gameMode, const std::string& LetterChar,
                         const std::string& localeCode);
};

}  // namespace tovin
