// The preferences through which a new certificate is announced and the album's news is tracked.
#pragma once

namespace tovin::certificate_keys {

// Device-wide.
inline constexpr const char* kPopupDue = "isCertificateUnlockPopupShow";
inline constexpr const char* kHintDue = "isCertificateUnlockMaskPopupShow";
inline constexpr const char* kLatestId = "lastUnlockCertificateIndex";
inline constexpr const char* kLatestLanguage = "lastUnlockCertificateLang";
inline constexpr const char* kNoLanguage = "N/A";

// The active child's.
inline constexpr const char* kSeen = "isCertificateOpen";
inline constexpr const char* kChildName = "CertificateChildName";

}  // namespace tovin::certificate_keys
