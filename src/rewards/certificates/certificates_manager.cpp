/*
 * Keeps the progress of the active child's certificates in memory for one language at a time and
 * writes each change back to the child's data. Events for a change of child or language reload the
 * records. A game's report goes through updateCertificateStatus, which loads the reported
 * language, moves the count or the letter list on, stores the result, and on completion leaves an
 * announcement in device values for the popup. The queries answer from whichever language was
 * loaded last, so they depend on the latest load.
 */
#include "rewards/certificates/certificates_manager.h"

#include <algorithm>

#include "app/common/local_time.h"
#include "app/settings/session.h"
#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"
#include "platform/settings.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"
#include "rewards/certificates/certificate_keys.h"

namespace tovin {
namespace {

namespace keys = certificate_keys;
using Certificates = CertificatesManager::Certificates;

std::vector<Certificates>& definitions = PerRun<std::vector<Certificates>>();
bool& gatePassed = PerRun(false);
int& zoomed = PerRun(0);
// The active child's, in the language loaded last.
std::vector<CertificatesManager::UserCertificatesData>& records =
    PerRun<std::vector<CertificatesManager::UserCertificatesData>>();

// The first two give no target, so it stays at -1 and they cross letters off; the others count.
// The number of reports needed is the target divided by the step, rounded up: certificate 5 takes
// 30 / 3 = 10 reports, and certificate 8 takes 7, since 6 reach only 18 of 20.
std::vector<Certificates> Table() {
  return {
      // id, title, target, step, present without a pack
      {1, "Tracing from A to Z"},
      {2, "Tracing Lowercase A to Z"},
      {3, "Learn 10 Uppercase Letters", 10, 1, false},
      {4, "Learn 10 Lowercase Letters", 10, 1, false},
      {5, "Match 30 Mixed-Case Letters", 30, 3, false},
      {6, "Match 60 Mixed-Case Letters", 60, 3, false},
      {7, "Pop 20 Correct Letters", 20, 1, false},
      {8, "Open 20 Correct Memory Cards", 20, 3, false},
      {9, "Fill in the blank ", 20},
      {10, "Fill in the blank 40", 40},
      {11, "Open 40 Correct Memory Cards", 40, 3},
      {12, "Pop 40 Correct Letters", 40},
      {13, "Learn 20 Uppercase Letters", 20},
      {14, "Learn 20 Lowercase Letters", 20},
  };
}

// Gives the child a blank set of certificates for a language met for the first time. An empty code
// is ignored, and the data is saved only if the copy was really added.
void AddLanguageIfMissing(const std::string& language) {
  if (language.empty() || UserDataManager::getCurrentChildElementsBasedOnLocale(language)) return;
  const XmlDocument fresh = UserDataManager::EmptyCertificates(language);
  if (UserDataManager::Records("CertificatesData").AppendCopy(fresh.Root()))
    UserDataManager::SaveStudentData();
}

// These two move a record's count on, and answer whether it is complete.
bool CountUp(const Certificates& certificate, std::string& count, bool atOnce) {
  // An unreadable count starts again from 0, and one outside the range is pulled back into it.
  const int before = std::clamp(ParseInt(count).value_or(0), 0, certificate.maxCount);
  // The cap keeps the equality test below valid when steps overshoot: 18 + 3 is stored as 20 for
  // certificate 8, which completes it.
  const int reached =
      atOnce ? certificate.maxCount : std::min(before + certificate.step, certificate.maxCount);
  count = std::to_string(reached);
  return reached == certificate.maxCount;
}

bool CrossOff(const std::string& letter, std::string& remaining, bool atOnce) {
  // Tracing "B" turns "A,B,C" into "A,C". A letter already gone, or written in another case than
  // the list's, changes nothing. Crossing off the last one leaves an empty string, which means
  // complete.
  std::vector<std::string> letters = Split(remaining, ',');
  if (const auto found = std::ranges::find(letters, letter); found != letters.end()) letters.erase(found);
  remaining = atOnce ? "" : Join(letters, ",");
  return remaining.empty();
}

// There is room for one announcement: a second certificate won before the popup shows replaces the
// first.
void Announce(const Certificates& certificate) {
  keys::kPopupDue.Set(1);
  keys::kHintDue.Set(1);
  keys::kLatestId.Set(certificate.id);
  // Counted certificates belong to the gameplay language and the letter lists to the tracing one,
  // matching the choice the popup makes for its words.
  keys::kLatestLanguage.Set(certificate.isIncrement() ? Session::gameplayLocale : Session::tracingLocale);
  keys::kSeen.Set(0);
}

// Returns a pointer into the vector, or null if no item has the id.
template <class Item>
Item* WithId(std::vector<Item>& items, int id) {
  const auto found = std::ranges::find(items, id, &Item::id);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

TOVIN_COMPONENT(CertificatesManager);

void CertificatesManager::OnActivate() {
  // An announcement left over from the last run would have nothing to name.
  keys::kPopupDue.Set(0);
  keys::kHintDue.Set(0);
  keys::kLatestId.Set(-1);
  keys::kLatestLanguage.Set(keys::kNoLanguage);
  definitions = Table();
  isDirectUnlockCertificate = Settings().developmentMode;

  // A language that borrows English's letters keeps no records of its own.
  const auto loadInterfaceLanguage = [] {
    // Nothing is loaded until the interface language is known.
    if (LocaleManager::InterfaceLocale()) LoadRecords(LocaleManager::LettersOf(uiLanguage));
  };
  loadInterfaceLanguage();
  // Registered under this object, as are the four below; OnDeactivate must remove whatever is
  // added here, or the handler outlives it.
  LocaleManager::OnLocaleChangedEvent.Add(
      this, [](const Locale& now) { LoadRecords(LocaleManager::LettersOf(now.languageLocale)); });
  UserDataManager::OnLoadUser.Add(this, loadInterfaceLanguage);
  using Languages = GameplayLanguage;
  Languages::gameplayLocalization.Add(this, [] { LoadRecords(Session::gameplayLocale); });
  Languages::tracingLocalization.Add(this, [] { LoadRecords(Session::tracingLocale); });
  Languages::certificateLocalization.Add(this, [] { LoadRecords(Session::certificateLocale); });
}

void CertificatesManager::OnFirstFrame() {
  if (kOffered) Start(FillCertificateDownloadBundleFromCache());
}

void CertificatesManager::OnDeactivate() {
  LocaleManager::OnLocaleChangedEvent.Remove(this);
  UserDataManager::OnLoadUser.Remove(this);
  GameplayLanguage::gameplayLocalization.Remove(this);
  GameplayLanguage::tracingLocalization.Remove(this);
  GameplayLanguage::certificateLocalization.Remove(this);
  OnQuit();
}

void CertificatesManager::OnQuit() { keys::kHintDue.Set(0); }

Certificates* CertificatesManager::Definition(int id) { return WithId(definitions, id); }

// The pointer goes stale at the next LoadRecords, which empties and refills the vector.
CertificatesManager::UserCertificatesData* CertificatesManager::Record(int id) { return WithId(records, id); }

void CertificatesManager::LoadRecords(const std::string& language) {
  const std::string code = ToUpper(language);
  AddLanguageIfMissing(code);
  // English records are made alongside, whichever language was asked for.
  AddLanguageIfMissing("EN");
  records.clear();
  const auto stored = UserDataManager::getCurrentChildElementsBasedOnLocale(code);
  // Leaves the records empty, so every certificate reads as locked and CertificateUnlockDate gives
  // the current month.
  if (!stored) return;
  for (const CertificateRecord& record : *stored) {
    // An unreadable id becomes 0, which matches no certificate because their ids start at 1.
    records.push_back({ParseInt(record.id).value_or(0), record.completeDate, record.completeCount});
  }
}

void CertificatesManager::updateCertificateStatus(int certificateID, const std::string& incomingLocale,
                                                  const std::string& value) {
  const Certificates* certificate = Definition(certificateID);
  if (!kOffered || !certificate) return;
  // A letter certificate cannot advance without a letter. Without this, direct unlocking would
  // complete it on an empty report.
  if (!certificate->isIncrement() && value.empty()) return;
  // Those in memory may be another language's, or for a moment after a switch another child's.
  LoadRecords(incomingLocale);
  UserCertificatesData* record = Record(certificateID);
  // A finished certificate takes no more reports, so its date stays that of the first win and it
  // is announced once.
  if (!record || !record->completeDate.empty()) return;

  const bool complete = certificate->isIncrement()
                            ? CountUp(*certificate, record->completeCount, isDirectUnlockCertificate)
                            : CrossOff(value, record->completeCount, isDirectUnlockCertificate);
  if (complete) record->completeDate = std::to_string(static_cast<int64_t>(Clock::WallTime()));
  // Stored on every report, not just the last, since the next report reloads the records and would
  // lose an unsaved count. The reported language stays loaded afterwards.
  UserDataManager::updateCertificateDataInStudentDataBasedOnLocale(
      std::to_string(certificateID), record->completeDate, record->completeCount, ToUpper(incomingLocale));
  if (complete) Announce(*certificate);
}

bool CertificatesManager::GateIsPassed() { return gatePassed; }

void CertificatesManager::SetGatePassed(bool passed) { gatePassed = passed; }

int CertificatesManager::Zoomed() { return zoomed; }

void CertificatesManager::SetZoomed(int id) { zoomed = id; }

void CertificatesManager::updateSessionCount() { kSessionCount.Set(kSessionCount.Get() + 1); }

bool CertificatesManager::isCertificateUnlock(int id) {
  return Record(id) && !Record(id)->completeDate.empty();
}

std::string CertificatesManager::getCertificateName(int id) {
  return Definition(id) ? Definition(id)->certificateType : "";
}

std::string CertificatesManager::getDefaultCertificateMaxCount(int id) {
  // Gives "-1" for the two letter certificates, which have no target.
  return Definition(id) ? std::to_string(Definition(id)->maxCount) : "";
}

std::string CertificatesManager::getCertificateCompleteCount(int id) {
  return Record(id) ? Record(id)->completeCount : "";
}

std::string CertificatesManager::CertificateUnlockDate(int id) {
  if (records.empty()) return FormatLocalTime(Clock::WallTime(), "%B %Y");
  return Record(id) ? Record(id)->completeDate : "";
}

}  // namespace tovin
