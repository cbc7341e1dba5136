// The album's news, which the home screen shows and its links reset. Each is 0 until that news was seen.
#pragma once

#include "profiles/stored/stored_value.h"
#include "rewards/album/album.h"

namespace tovin {

inline constexpr DeviceValue<int> kCertificatesSeen{Album::kCertificatesSeen, 0,
                                                    "1 once the album showed its certificates."};
inline constexpr DeviceValue<int> kStampsSeen{Album::kStampsSeen, 0,
                                              "1 once the album showed its new stamps."};
inline constexpr DeviceValue<int> kStickersSeen{Album::kStickersSeen, 0,
                                                "1 once the album showed its new stickers."};
inline constexpr DeviceValue<int> kStickerBadgeSeen{Album::kStickerBadgeSeen, 0,
                                                    "1 once the stickers button's badge was seen."};

}  // namespace tovin
