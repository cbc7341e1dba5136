// A language that teaches the English letters is English for letters: one group of letters is offered
// wherever a language with its own would offer two, and its children are counted as English children are.
#include "app/settings/session.h"
#include "games/common/progress.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/files.h"
#include "profiles/user_data_manager.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/language_test.h"
#include "tracing/common/letter_progress.h"

namespace tovin {
namespace {

using BorrowedLetters = GameTest;

constexpr int kFindCapitals = 3;
constexpr int kTraceCapitals = 1;

// The count of the certificate for finding capitals, and the capitals still to trace, or "none".
std::string Progress(const std::string& language) {
  const auto records = UserDataManager::getCurrentChildElementsBasedOnLocale(language);
  if (!records) return "none";
  std::string progress;
  for (const CertificateRecord& record : *records) {
    if (record.id == std::to_string(kTraceCapitals)) progress += " " + record.completeCount.substr(0, 3);
    if (record.id == std::to_string(kFindCapitals)) progress.insert(0, record.completeCount);
  }
  return progress;
}

TEST_F(BorrowedLetters, OfferOneGroupAndCountAsEnglish) {
  const struct {
    std::string language;
    bool offersOwn;
    std::string countedUnder;
  } kCases[] = {{"EN", false, "EN"}, {"ES", true, "ES"}, {"AR", false, "EN"}};
  const std::string folders = DataFolder();
  for (const auto& [language, offersOwn, countedUnder] : kCases) {
    SCOPED_TRACE(language);
    options.dataFolder = JoinPath(folders, language);
    StartIn(*this, language);  // Arabic's folder holds "AR" as its gameplay language, as it did before.
    Until("MainScreen");
    Wait(1);
    EXPECT_EQ(IsVisible("GameplayLangSelect"), offersOwn);
    EXPECT_EQ(Session::gameplayLocale, countedUnder);

    TapWhenReady("btnSticker");
    Until("StickerShowcase");
    TapWhenReady("Btn-Certificate");
    UntilInputAllowed();
    EXPECT_EQ(IsVisible("RightSide"), offersOwn);
    EXPECT_EQ(TextOf("Certificate_1/certificate_name"), Localised("Plimbo_Task_1_Start"));

    Open("UIPrefab/LetterSelection");
    Until("LetterSelection");
    EXPECT_EQ(IsVisible("toggleOtherLeft"), offersOwn);
    EXPECT_EQ(Session::tracingLocale, countedUnder);
    AdvanceTracingCertificate("A");
    AdvanceCertificate(kFindCapitals, "A");
    EXPECT_EQ(Progress(countedUnder), "1 B,C");
    EXPECT_EQ(Progress("EN"), countedUnder == "EN" ? "1 B,C" : "0 A,B");
    EXPECT_EQ(Progress("AR"), "none");

    Open("UIPrefab/TeachMode");
    Wait(1);
    EXPECT_EQ(IsVisible("toggleOtherLeft"), offersOwn);
    Stop();
  }
}

TEST_F(BorrowedLetters, ArabicRecordsFromBeforeStayUnseenAndUntouched) {
  StartIn(*this, "AR");
  CertificatesManager::isDirectUnlockCertificate = true;
  CertificatesManager::updateCertificateStatus(kFindCapitals, "AR");
  CertificatesManager::isDirectUnlockCertificate = false;
  Stop();

  StartIn(*this, "AR");
  TapWhenReady("btnSticker");
  Until("StickerShowcase");
  TapWhenReady("Btn-Certificate");
  UntilInputAllowed();
  EXPECT_FALSE(CertificatesManager::isCertificateUnlock(kFindCapitals));
  AdvanceCertificate(kFindCapitals);
  EXPECT_EQ(Progress("EN"), "1 A,B");
  EXPECT_EQ(Progress("AR"), "10 A,B");
}

}  // namespace
}  // namespace tovin
