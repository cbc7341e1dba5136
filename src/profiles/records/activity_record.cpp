/*
 * Logs finished letters in the active child's report document and reads them back as a list.
 * RecordFinishedLetter stamps the time, names an image and hands both to CreateNode, which appends
 * a Screen element, saves the document and extends the shared activities list. LoadActivities goes
 * the other way and rebuilds that list from the document.
 */
#include "profiles/records/activity_record.h"

#include <charconv>

#include "app/common/local_time.h"
#include "engine/core/clock.h"
#include "profiles/records/child_records.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

std::string DisplayTime(const std::string& stored) {
  int64_t seconds = 0;
  const char* end = stored.data() + stored.size();
  const auto [rest, error] = std::from_chars(stored.data(), end, seconds);
  // The whole text must be a number: "1748902400" becomes a date, while "12a", an empty text or a
  // number too large for 64 bits comes back unchanged.
  if (error != std::errc() || rest != end) return stored;
  return FormatLocalTime(static_cast<double>(seconds), "%d %B %Y %I:%M:%S %p");
}

}  // namespace

std::string ActivityLog::ImageName(const std::string& Gamemode, const std::string& LetterChar) {
  return fmt::format("Letter_{}_{}_{}.png", LetterChar, Gamemode,
                     FormatLocalTime(Clock::WallTime(), "%d %B %Y %H:%M:%S"));
}

std::string ActivityLog::RecordFinishedLetter(const std::string& gameMode, const std::string& LetterChar,
                                              const std::string& localeCode) {
  // Fractions of a second are dropped. The same text is stored and returned, so a caller can find
  // the entry again by its TimeOfDo_Unix.
  const std::string seconds = std::to_string(static_cast<int64_t>(Clock::WallTime()));
  ChildRecords::CreateNode(LetterChar, localeCode, seconds, gameMode, ImageName(gameMode, LetterChar));
  return seconds;
}

void ChildRecords::CreateNode(const std::string& Name, const std::string& langCode, const std::string& time,
                              const std::string& Mode, const std::string& ImgName) {
  const XmlNode report = UserDataManager::Records("ReportData");
  // Without a report to write to, the list is left alone too, so the two stay in step.
  if (!report) return;
  // Counted before the append: with three Screen elements present, the new one gets id 4.
  const std::string id = std::to_string(report.Descendants("Screen").size() + 1);
  report.Append("Screen", {{"id", id},
                           {"LetterName", Name},
                           {"lang", langCode},
                           {"Time", time},
                           {"Mode", Mode},
                           {"ImageName", ImgName}});
  UserDataManager::SaveStudentData();
  activities.push_back({Name, langCode, time, Mode, ImgName, time});
}

void ChildRecords::LoadActivities() {
  activities.clear();
  for (const XmlNode entry : UserDataManager::Records("ReportData").Descendants("Screen")) {
    const std::string time = entry.Get("Time");
    activities.push_back({entry.Get("LetterName"), entry.Get("lang"), DisplayTime(time), entry.Get("Mode"),
                          entry.Get("ImageName"), time});
  }
}

}  // namespace tovin
