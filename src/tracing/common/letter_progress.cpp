/*
 * Books a finished letter in the activity log and on a certificate, and starts the rabbit's dance.
 * CountTracedLetter makes both records, while the dance is a separate call. They read the language
 * and alphabet from Session, which must still hold the selection the letter was traced under.
 */
#include "tracing/common/letter_progress.h"

#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "engine/core/strings.h"
#include "profiles/records/activity_record.h"
#include "rewards/certificates/certificates_manager.h"
#include "tracing/common/traced_letters.h"

namespace tovin {
namespace {

constexpr int kChildLoaded = 2;
constexpr int kCapitalsCertificate = 1;
constexpr int kSmallLettersCertificate = 2;

bool IsTeaching() {
  return ChildSettings::gameMode == kChildLoaded &&
         (ChildSettings::teachEnglishSmall || ChildSettings::teachEnglishCapitals ||
          ChildSettings::teachSmall || ChildSettings::teachCapitals);
}

}  // namespace

void CountTracedLetter(const std::string& loadName) {
  const Letter* letter = FindTracedLetter(loadName);
  // A report setting of 0 is the one that records. A load name that is not in the alphabet gets no
  // entry but still reaches the certificate below.
  if (letter && ChildSettings::report == 0) {
    ActivityLog::RecordFinishedLetter(IsTeaching() ? "Teaching" : "Tracing", letter->show,
                                      Session::tracingLocale);
  }
  AdvanceTracingCertificate(loadName);
}

void AdvanceTracingCertificate(const std::string& loadName) {
  const int certificate = Session::CapitalsShown() ? kCapitalsCertificate : kSmallLettersCertificate;
  CertificatesManager::updateCertificateStatus(certificate, ToUpper(Session::tracingLocale), loadName);
}

void StartRabbitDance(const std::string& loadName) {
  const std::vector<Letter>& alphabet = TracedAlphabet();
  // True for the last letter of the whole alphabet, even where teach mode offers fewer.
  DancingRabbit::instance->StartRabbitRoutines(!alphabet.empty() && alphabet.back().load == loadName);
}

}  // namespace tovin
