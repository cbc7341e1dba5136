/*
 * Turns a certificate's id, language and stored date into the words and small picture shown for
 * it. Task texts are looked up by a key built from the id, in the language that
 * CertificateWordsLanguage settles. Dates come in more than one form, so CertificateMonth tries
 * each reading in turn and falls back to the stored text.
 */
#include "rewards/certificates/certificate_look.h"

#include <fmt/core.h>

#include <charconv>

#include "app/common/local_time.h"
#include "engine/core/strings.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

// A day that is in the same month in every time zone.
constexpr const char* kMidMonth = "15 ";

}  // namespace

std::string CertificateWordsLanguage(std::string_view language) {
  return LocaleManager::HasOwnLetters() ? std::string(language) : uiLanguage;
}

std::string CertificateTask(int id, std::string_view language) {
  return LocaleManager::GetTextFromIDByLocaleCode(fmt::format("Plimbo_Task_{}_Start", id),
                                                  CertificateWordsLanguage(language));
}

std::string CertificateAchievement(int id, std::string_view language) {
  return LocaleManager::GetTextFromIDByLocaleCode(fmt::format("Plimbo_Task_{}_End", id),
                                                  CertificateWordsLanguage(language));
}

std::string CertificateMonth(const std::string& completeDate) {
  int64_t seconds = 0;
  const char* end = completeDate.data() + completeDate.size();
  const auto [stop, error] = std::from_chars(completeDate.data(), end, seconds);
  // The whole text must be a number: "1778803200" gives May 2026, while "5 May" stops after the 5
  // and goes on to the readings below.
  if (error == std::errc() && stop == end) return FormatLocalMonth(static_cast<double>(seconds), uiLanguage);
  // An older record wrote the English month and the year.
  const std::string written = Replace(completeDate, "/", " ");
  // "May/2026" has become "May 2026" and is read as "15 May 2026".
  if (const std::optional<double> moment = ParseLocalTime(kMidMonth + written, "%d %B %Y"))
    return FormatLocalMonth(*moment, uiLanguage);
  std::vector<std::string> words = SplitList(written, ' ');
  // Guards words[0] below. Text that is no date keeps its words, except that the first is
  // translated if a translation exists.
  if (words.empty()) return "";
  if (std::string month = Localised(words[0]); !month.empty()) words[0] = std::move(month);
  return Join(words, " ");
}

Sprite CertificateThumbnail(int id) { return Sprite::Find(fmt::format("certificates/small/{}", id)); }

}  // namespace tovin
