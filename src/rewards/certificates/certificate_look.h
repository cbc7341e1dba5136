// The words and the small picture by which every screen shows a certificate.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace tovin {

// The language in which the certificates counted under `language` are written. An interface that borrows
// the English letters has English's certificates, in its own words.
std::string CertificateWordsLanguage(std::string_view language);
// What there is to do for it, and what has been done, for one counted under `language`.
std::string CertificateTask(int id, std::string_view language);
std::string CertificateAchievement(int id, std::string_view language);
// "May 2026", "mayo de 2026" in the interface language, from a record's date or an older, written one; of
// another text, what there is.
std::string CertificateMonth(const std::string& completeDate);
// None for an unknown id.
Sprite CertificateThumbnail(int id);

}  // namespace tovin
