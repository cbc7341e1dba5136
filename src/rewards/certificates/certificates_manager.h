#pragma once

#include <string>
#include <vector>

#include "app/common/singleton.h"
#include "app/settings/session.h"
#include "engine/core/event.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Pack;
class Sprite;

// The fourteen certificates: counts what the games report, for each child and language, unlocks them and
// fetches their pictures. A game reports a win, and later asks CertificateUnlockPopup::ShowIfDue:
//   CertificatesManager::updateCertificateStatus(7, Session::gameplayLocale);
class CertificatesManager : public Singleton<CertificatesManager> {
 public:
  static constexpr DeviceValue<std::string> kFetched{
      "CertificateBundleDownloadDataDetails", "1", "The ids of the certificates' packs fetched, by commas."};
  struct Certificates {
    int id = 0;
    std::string certificateType;  // Its English title.
    int maxCount = -1;            // Negative where a list of letters is crossed off instead.
    int step = 1;                 // What one report adds.
    bool isBundleDownloaded = true;
    bool isStartBundleDownload = false;

    bool isIncrement() const { return maxCount >= 0; }
    std::string assetBundleName() const { return "certificates_" + std::to_string(id); }
  };

  struct UserCertificatesData {
    int id = 0;
    std::string completeDate;   // Seconds since 1970; empty while locked.
    std::string completeCount;  // The count so far, or the letters still to be traced.
  };

  static constexpr int kCount = 14;
  static constexpr int DefaultCertificateBundle = 2;  // The first two are free.
  static constexpr int kLastWithPack = 8;

  static constexpr DeviceValue<int> kSessionCount{
      "CertificateInstaShowSessionCount", 0,
      "How often, over every run, the gate was passed to print or share a full-screen certificate."};
  // Whether the album offers certificates at all.
  static constexpr bool kOffered = true;

  static inline bool& isDirectUnlockCertificate = PerRun(false);  // In development mode.

  // Counts one win in that language. `value` is the traced letter for certificates 1 and 2.
  static void updateCertificateStatus(int certificateID, const std::string& incomingLocale,
                                      const std::string& value = "");
  // One more pass of the gate to print or share.
  static void updateSessionCount();

  // An unknown id is locked, and its texts are empty.
  static bool isCertificateUnlock(int id);
  static std::string getCertificateName(int id);
  static std::string getDefaultCertificateMaxCount(int id);
  static std::string getCertificateCompleteCount(int id);
  // As stored; this month, as "May 2026", if no records are loaded.
  static std::string CertificateUnlockDate(int id);
  static bool checkCertificateFree(int id) { return id >= 1 && id <= DefaultCertificateBundle; }
  static bool checkInstaPopupShowOrNot(int id) { return checkCertificateFree(id); }

  // Whether the grown-up gate has been passed on this visit to the certificates. The list, the full-screen
  // certificate and the album each begin or end a visit.
  static bool GateIsPassed();
  static void SetGatePassed(bool passed);
  // The certificate shown full-screen, which its picture draws; the list and the full-screen popup choose it.
  static int Zoomed();
  static void SetZoomed(int id);

  // --- The picture packs of certificates 3 to 8 ---

  // With the id and whether it succeeded, once for each fetch that began.
  static inline auto& OnCertificateDownloadCompleted = PerRun<Event<int, bool>>();

  static void DownloadAssetFromServer(int id);
  static void DownloadAssetFromServer(const std::string& packName);
  static bool isCertificateBundleDownloaded(int id);
  static bool isCertificateBundleDownloading(int id);
  // None unless the certificate has a pack and that is loaded.
  static Sprite getSpriteFromDownloadAsset(int id);
  static Routine LoadDefaultCertificateBundle();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnQuit() override;

  static Certificates* Definition(int id);
  static UserCertificatesData* Record(int id);
  static void LoadRecords(const std::string& language);

  static Routine CacheOrDownloadAssetBundleCall(int id);
  static Routine FillCertificateDownloadBundleFromCache();
  static void EndFetch(int id, const Pack* pack);
};

}  // namespace tovin
