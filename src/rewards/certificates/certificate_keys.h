// The stored values through which a new certificate is announced and the album's news is tracked.
#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin::certificate_keys {

// Device-wide.
inline constexpr DeviceValue<int> kPopupDue{"isCertificateUnlockPopupShow", 0,
                                            "1 while a new certificate waits for its popup."};
// The home screen's hint clears this together with kPopupDue on its first frame.
inline constexpr DeviceValue<int> kHintDue{"isCertificateUnlockMaskPopupShow", 0,
                                           "1 while a new certificate waits for the home screen's hint."};
// The certificate list also passes -1 itself when the latest certificate belongs to the other
// language's list.
inline constexpr DeviceValue<int> kLatestId{"lastUnlockCertificateIndex", -1,
                                            "The id of the certificate won last this run, or -1."};
// The certificate list treats kLatestId as its latest only if this equals the language it is
// showing, so "N/A" matches no list.
inline constexpr DeviceValue<std::string> kLatestLanguage{"lastUnlockCertificateLang", "EN",
                                                          "The language it was won in, or \"N/A\"."};
inline constexpr const char* kNoLanguage = "N/A";

// The active child's.
inline constexpr ChildValue<int> kSeen{"isCertificateOpen", 0,
                                       "1 once her newest certificate was looked at."};
// While this is empty, pressing share or print in the list opens the full-screen view instead of
// sending.
inline constexpr ChildValue<std::string> kChildName{"CertificateChildName", "",
                                                    "The name she typed for her certificates."};

}  // namespace tovin::certificate_keys
