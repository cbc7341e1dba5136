#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/run.h"

namespace tovin {

// Raised with the certificate's number, the gameplay language in capitals, and the letter.
inline auto& OnCertificateProgress = PerRun<Event<int, const std::string&, const std::string&>>();

// Counts one step towards a certificate. Only those that count each letter once need the letter.
void AdvanceCertificate(int certificate, const std::string& letter = {});

}  // namespace tovin
