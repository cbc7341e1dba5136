#pragma once

#include <span>
#include <string_view>

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<int> kLetterColoringDelivered{"isLetterColoringModeAvilable", 0,
                                                           "1 once the letter colouring pack has come."};
inline constexpr DeviceValue<int> kLetterWritingDelivered{"isLetterWritingModeAvilable", 0,
                                                          "1 once the letter writing pack has come."};
inline constexpr DeviceValue<int> kCollectLetterDelivered{"isCollectLetterModeAvilable", 0,
                                                          "1 once the letter collecting pack has come."};
inline constexpr DeviceValue<int> kFishingDelivered{"isFishModeAvilable", 0,
                                                    "1 once the fishing pack has come."};
inline constexpr DeviceValue<int> kVideoDelivered{"isVideoModeAvilable", 0,
                                                  "1 once the video lessons' pack has come."};
inline constexpr DeviceValue<int> kFunTraceDelivered{"isFunTraceModeAvilable", 0,
                                                     "1 once the fun tracing pack has come."};
inline constexpr DeviceValue<int> kRecogniseLetterDelivered{"isRecogniseLetterModeAvilable", 0,
                                                            "1 once the letter recognising pack has come."};
inline constexpr DeviceValue<int> kCaterpillarDelivered{"isCaterpillarModeAvilable", 0,
                                                        "1 once the caterpillar pack has come."};

// Text, as the home screen reads it.
inline constexpr ChildValue<std::string> kVideoBadge{
    "IsAutoModeBadge", "", "\"0\" shows the video lessons' badge; 1 once the first were seen, 2 the second."};

// A game that keeps its screens, pictures and sounds in a pack of its own.
struct GamePack {
  const char* name;
  DeviceValue<int> delivered;  // 1 once the pack has been delivered, in this run or an earlier one.
  // Set while its pack is being fetched, so that no second fetch starts; every failure clears it.
  bool& requested;

  // In the order in which they are loaded at start-up.
  static std::span<const GamePack> All();
  // Null for any other pack.
  static const GamePack* Named(std::string_view name);

  bool IsAvailable() const;
};

}  // namespace tovin
