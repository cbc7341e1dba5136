#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin {

// Device values that the profile store sets as an installation starts; the rooms that show what they mean
// read them, and mark them as their moments pass.

inline constexpr DeviceValue<int> kSupportsVideo{"IsDeviceSupportVideo", 1,
                                                 "1 where the video lessons can play; every desktop can."};
inline constexpr DeviceValue<int> kSystemAboveSix{
    "IsAndroidVersionAboveSix", 0, "1 where the system is recent enough for ratings and stories."};

inline constexpr DeviceValue<int> kStickersSeen{"Sticker_Event", 0,
                                                "1 while the stickers' page of the album has nothing new."};
inline constexpr DeviceValue<int> kStickerBadgeSeen{"StickerBadgeONOff", 0,
                                                    "1 while the album's stickers carry no badge."};
inline constexpr DeviceValue<int> kStampsSeen{"Stamp_Event", 0,
                                              "1 while the stamps' page of the album has nothing new."};
inline constexpr DeviceValue<int> kBalloonBadgeSeen{"BalloonModeUpdate", 0,
                                                    "1 once the balloon game's button has lost its badge."};
inline constexpr DeviceValue<int> kCannonBadgeSeen{"IsNewContentAvailable", 0,
                                                   "1 once the cannon game's button has lost its badge."};
inline constexpr DeviceValue<int> kStickerForcedVisits{
    "StickerFirstTwoTimes", 0,
    "How many of the first two visits went to the sticker board; a new installation has had both."};
inline constexpr DeviceValue<int> kLanguagePatchState{
    "IsPacthNewLangBundlesDownling", 0, "How far the fetching of the new languages' packs has come."};
// Written for the sake of earlier builds' files; nothing reads it.
inline constexpr DeviceValue<int> kBundlesPatched{"IsPatchDoneForIosBundles", 0,
                                                  "1 once the packs of an earlier store build were mended."};

}  // namespace tovin
