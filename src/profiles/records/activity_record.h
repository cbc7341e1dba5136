// The child's log of finished letters, which the report card shows.
#pragma once

#include <string>

namespace tovin {

// One finished letter.
struct ActivityRecord {
  std::string LetterName;
  std::string LangCode;
  std::string TimeOfDo;  // "02 June 2025 10:13:20 PM", or the stored text if that is not a number.
  std::string GameMode;  // "Tracing", "Teaching", "Learning" or "writing".
  std::string ImageName;
  std::string TimeOfDo_Unix;
};

// The door through which games write an entry; they check the report switch first. It captures no image.
struct ActivityLog {
  static std::string ImageName(const std::string& Gamemode, const std::string& LetterChar);
  // Answers the entry's time, in seconds since 1970.
  static std::string RecordFinishedLetter(const std::string& gameMode, const std::string& LetterChar,
                                          const std::string& localeCode);
};

}  // namespace tovin
