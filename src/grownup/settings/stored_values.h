#pragma once

#include "profiles/stored/stored_value.h"

// What a grown-up chooses in the settings. Most of it is the active child's: her games, letters and sounds.
namespace tovin::grownup_settings {

// Switches where 0 means on, as the child's document has always kept them.
inline constexpr ChildValue<int> kMusicOff{"isMusic", 0, "0 while the music plays, 1 when it is off."};
inline constexpr ChildValue<int> kSoundOff{"isSound", 0, "0 while the sounds play, 1 when they are off."};
inline constexpr ChildValue<int> kLetterSoundOff{"PhnLetter", 0,
                                                 "0 while a letter's sound is spoken, 1 if not."};
inline constexpr ChildValue<int> kReportOff{"Report", 0, "0 while her report card is kept, 1 if not."};
inline constexpr ChildValue<int> kHelpOff{"ShowHelp", 0,
                                          "0 while the games show their helping hands, 1 if not."};

// Which letters are taught, a flag for each set that has any chosen.
inline constexpr ChildValue<bool> kTeachesCapitals{"isTeachOnABC", false,
                                                   "Some English capitals are chosen."};
inline constexpr ChildValue<bool> kTeachesSmalls{"isTeachOnabc", false,
                                                 "Some English small letters are chosen."};
inline constexpr ChildValue<bool> kTeachesOwnCapitals{"isTeachOnCapital", false,
                                                      "Some of her language's capitals are chosen."};
inline constexpr ChildValue<bool> kTeachesOwnSmalls{"isTeachOnSmall", false,
                                                    "Some of her language's small letters are chosen."};

// How tracing goes.
inline constexpr ChildValue<bool> kShowsModel{"IsShowModel", true, "A model shows how a letter is traced."};
inline constexpr ChildValue<bool> kAllowsStops{"IsAllowStopBtwn", true, "A stroke may stop and go on."};
inline constexpr ChildValue<bool> kTracesCapitals{"isUpperCaseSelected", true,
                                                  "Capitals are traced, not smalls."};

// Which games her home screen offers. The "IsHide" ones mean shown, despite their names.
inline constexpr ChildValue<bool> kTracingShown{"IsHideTracing", true, "The tracing game is offered."};
inline constexpr ChildValue<bool> kLearnShown{"IsHideLearn", true, "The learning game is offered."};
inline constexpr ChildValue<bool> kMatchShown{"IsHideMatch", true, "The matching game is offered."};
inline constexpr ChildValue<bool> kBalloonShown{"IsBalloonModeOn", true, "The balloon game is offered."};
inline constexpr ChildValue<bool> kMemoryShown{"IsMemoryCardModeOn", true, "The memory cards are offered."};
inline constexpr ChildValue<bool> kFillTheBlankShown{"IsHideFillTheBlank", true,
                                                     "Fill the blank is offered."};
inline constexpr ChildValue<bool> kFunShown{"IsFunModeOn", true, "The fun games are offered."};
inline constexpr ChildValue<bool> kFishShown{"IsFishModeOn", true, "The fishing game is offered."};
inline constexpr ChildValue<bool> kVideoShown{"IsAutoModeOn", true, "The video lessons are offered."};
inline constexpr ChildValue<bool> kFunTracingShown{"IsFunTracingModeOn", false, "Fun tracing is offered."};

// The device's own.
inline constexpr DeviceValue<int> kIntroOnLaunch{
    "IsShowCharIntroOnLaunch", 1, "1 while the characters greet the child as the game starts."};

}  // namespace tovin::grownup_settings
