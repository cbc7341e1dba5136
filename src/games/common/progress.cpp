#include "games/common/progress.h"

#include "app/settings/constants.h"
#include "engine/core/strings.h"

namespace tovin {

void AdvanceCertificate(int certificate, const std::string& letter) {
  OnCertificateProgress(certificate, ToUpper(Constants::gameplayLocale), letter);
}

}  // namespace tovin
