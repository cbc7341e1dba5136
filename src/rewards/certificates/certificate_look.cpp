#include "rewards/certificates/certificate_look.h"

#include <fmt/core.h>

#include <charconv>

#include "app/common/local_time.h"
#include "engine/core/strings.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"

namespace tovin {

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
  const bool isMoment = error == std::errc() && stop == end;
  std::vector<std::string> words = SplitList(
      isMoment ? FormatLocalTime(static_cast<double>(seconds), "%B %Y") : Replace(completeDate, "/", " "),
      ' ');
  if (words.empty()) return "";
  if (std::string month = Localised(words[0]); !month.empty()) words[0] = std::move(month);
  return Join(words, " ");
}

Sprite CertificateThumbnail(int id) { return Sprite::Find(fmt::format("certificates/small/{}", id)); }

}  // namespace tovin
