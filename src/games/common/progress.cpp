/*
 * Announces certificate progress, putting the language code in capitals before listeners receive
 * it.
 */
#include "games/common/progress.h"

#include "app/settings/session.h"
#include "engine/core/strings.h"

namespace tovin {

void AdvanceCertificate(int certificate, const std::string& letter) {
  OnCertificateProgress(certificate, ToUpper(Session::gameplayLocale), letter);
}

}  // namespace tovin
