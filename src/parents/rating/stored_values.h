/*
 * Names the integers that schedule the requests for a rating, each constant holding a key, a
 * default and a note on its meaning. Code that reads or sets a value goes through the constant, as
 * the story video does when it sets kWanted, so that a key is spelt in one place.
 */
#pragma once

#include "app/rating/rate_us.h"
#include "profiles/first_run_values.h"
#include "profiles/stored/stored_value.h"

namespace tovin::review {

// The schedule of the requests for a rating, kept on the device: a rating is the grown-up's, not a child's.
inline constexpr DeviceValue<int> kCompleted{
    "IsReviewFlowCompleted", 0, "1 once a review has been asked for in the store's way, for good."};
inline constexpr DeviceValue<int> kWanted{"ShouldShowNativeReview", 0,
                                          "1 while the store's own review card is due at the next chance."};
// By its note this is a number of panel openings, on the scale of kPanelOpenings, although its key
// speaks of launches.
inline constexpr DeviceValue<int> kNextStars{
    "NextAutoStarPopUpLaunchCount", 0, "The opening of the grown-ups' panel that brings the star popup."};
inline constexpr DeviceValue<int> kPanelOpenings{"SettingPanelLaunchCount", 0,
                                                 "How many times the grown-ups' panel has been opened."};
inline constexpr DeviceValue<int> kStarsGiven{"GivenNumberOfStar", 0,
                                              "The stars given in the star popup last."};
inline constexpr DeviceValue<int> kHasDisliked{"FromCallAtFive", 0,
                                               "1 once fewer than five stars were given."};
// A count beside the flag kHasDisliked: by their notes, ratings of 3 and then 4 stars leave the
// flag at 1 and this at 2.
inline constexpr DeviceValue<int> kDislikes{"DisLikeCounter", 0,
                                            "How many times fewer than five stars were given."};
// The full qualification matters: a bare kRateUsDone here would name the reference being declared,
// not the value outside this namespace.
inline constexpr const DeviceValue<int>& kRateUsDone = ::tovin::kRateUsDone;
inline constexpr const DeviceValue<int>& kDeviceCanRate = kSystemAboveSix;

// The rating row of the grown-ups' settings and its own prompts.
inline constexpr DeviceValue<int> kRowRemoved{"RemoveRateUsInSettingScreen", 0,
                                              "1 once the rating row was disliked away from the settings."};
inline constexpr DeviceValue<int> kRowPromptLaunch{
    "ShowEnjoyingGamePopupInSettingScreen", 2, "The launch from which the settings offer the stars again."};
inline constexpr DeviceValue<int> kRowPromptStep{
    "ShowRateUsPopupInSettingScreen", 0, "0 before the settings' stars, 1 before their review, 2 after."};
inline constexpr DeviceValue<int> kRowDislikeHand{
    "isDislikeHandRateUs", 0, "1 once the rating row was disliked away; kept, never read."};
inline constexpr DeviceValue<int> kRowHandShown{"IsRateUsHandShow", 0,
                                                "1 once the rating row was disliked away; kept, never read."};

}  // namespace tovin::review
