/*
 * Pairs each stored setting of the active child with a field that holds its value while the game
 * runs. Load fills the fields from storage, and the game then reads the fields. Assigning a field
 * does not store it, and setting a declared value does not change the field, so a lasting change
 * needs both steps.
 */
#pragma once

#include <string>

#include "engine/core/run.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// The active child's settings, as the grown-up set them for her, read from her document whenever a child is
// loaded. The numbers are switches where 0 means on or shown; the flags mean what they say. Whoever changes
// one changes the field and stores it through its declared value.
struct ChildSettings {
  // Each declaration gives the key in the child's document, the value used when no readable entry
  // exists, and a description. The keys are what saved documents contain, so renaming one would
  // make existing choices fall back to the initial value.
  static constexpr ChildValue<int> kMusic{"isMusic", 0, "The music; 0 plays it."};
  static constexpr ChildValue<int> kSound{"isSound", 0, "The sounds and voices; 0 plays them."};
  // The three phonics switches are independent: a child can hear the sound after tracing, for
  // example, while the one before it is turned off.
  static constexpr ChildValue<int> kPhonicsBeforeTrace{"PhnBT", 0,
                                                       "The letter's sound before tracing; 0 says it."};
  static constexpr ChildValue<int> kPhonicsAfterTrace{"PhnAT", 0,
                                                      "The letter's sound after tracing; 0 says it."};
  static constexpr ChildValue<int> kPhonicsLetter{"PhnLetter", 0,
                                                  "The letter's sound when shown; 0 says it."};
  static constexpr ChildValue<int> kReport{"Report", 0, "The report card is kept; 0 keeps it."};
  static constexpr ChildValue<int> kMoreAppsButton{"IsMoreAppBtn", 0, "The more-apps button; 0 shows it."};
  static constexpr ChildValue<int> kShopButton{"IsShopIconBtn", 0, "The shop button; 0 shows it."};
  static constexpr ChildValue<int> kOurStoryButton{"IsOurStoryBtn", 0,
                                                   "The makers' story button; 0 shows it."};
  static constexpr ChildValue<int> kVideosButton{"IsYouTubeBtn", 0, "The videos button; 0 shows it."};
  static constexpr ChildValue<int> kRoomsButton{"IsTovinRoomBtn", 0, "The lion's rooms button; 0 shows it."};
  static constexpr ChildValue<int> kShowHelp{"ShowHelp", 0, "The hand that shows how to play; 0 shows it."};
  // Unlike the switches around it, this number selects among displays, so 0 is a choice here and
  // not "on".
  static constexpr ChildValue<int> kVisibleLetter{"VisibleLetter", 0, "Which letters the chooser shows."};
  // This one has no field below: Load is its only user here, reading it and setting it to 1 at the
  // child's first load.
  static constexpr ChildValue<int> kStickerPeriodBegun{"IsStickerReload", 0,
                                                       "1 once her sticker period was first begun."};

  // This key and the next differ only in the case of their last three letters, so keys must be
  // compared with case respected, or capitals and small letters would share one entry.
  static constexpr ChildValue<bool> kTeachEnglishCapitals{"isTeachOnABC", false,
                                                          "Teach mode limits the English capitals."};
  static constexpr ChildValue<bool> kTeachEnglishSmall{"isTeachOnabc", false,
                                                       "Teach mode limits the English small letters."};
  static constexpr ChildValue<bool> kTeachCapitals{"isTeachOnCapital", false,
                                                   "Teach mode limits her own alphabet's capitals."};
  static constexpr ChildValue<bool> kTeachSmall{"isTeachOnSmall", false,
                                                "Teach mode limits her own alphabet's small letters."};
  // Despite "IsHide" in the key, true means shown, here and for the three other keys of that form.
  // The field names carry the real meaning; negating the value to suit the key would turn every
  // saved choice round.
  static constexpr ChildValue<bool> kTracingShown{"IsHideTracing", true, "Tracing is on her home screen."};
  static constexpr ChildValue<bool> kFillTheBlankShown{"IsHideFillTheBlank", true,
                                                       "Fill the blank is shown."};
  static constexpr ChildValue<bool> kLearnShown{"IsHideLearn", true, "Find the letter is shown."};
  static constexpr ChildValue<bool> kMatchShown{"IsHideMatch", true, "Match the letter is shown."};
  static constexpr ChildValue<bool> kAllowStopBetween{"IsAllowStopBtwn", true,
                                                      "She may lift her finger in the middle of a stroke."};
  static constexpr ChildValue<bool> kShowModel{"IsShowModel", true, "Tracing shows the model letter first."};
  static constexpr ChildValue<bool> kUpperCase{"isUpperCaseSelected", true, "She plays with capitals."};
  // Set back to false when the interface language changes, so that the chooser is offered again
  // for the new alphabet.
  static constexpr ChildValue<bool> kLetterCaseAsked{"IsLetterCasePopupShown", false,
                                                     "The letter-case chooser was offered to her."};
  static constexpr ChildValue<bool> kMemoryCardsShown{"IsMemoryCardModeOn", true, "Memory cards are shown."};
  static constexpr ChildValue<bool> kBalloonPopShown{"IsBalloonModeOn", true, "Balloon pop is shown."};
  static constexpr ChildValue<bool> kFunModesShown{"IsFunModeOn", true, "The fun games are shown."};
  static constexpr ChildValue<bool> kFishingShown{"IsFishModeOn", true, "The fishing game is shown."};
  static constexpr ChildValue<bool> kVideoLessonsShown{"IsAutoModeOn", true, "The video lessons are shown."};
  // The only game that starts hidden; a child without an entry for it does not see it until it is
  // turned on.
  static constexpr ChildValue<bool> kFunTracingShown{"IsFunTracingModeOn", false, "Fun tracing is shown."};

  // The fields are references to per-run values, so assigning one writes the shared value and
  // never rebinds the reference. Each starts with the same value as its declaration above, so code
  // that runs before the first Load sees the defaults. Keep both in step when changing one.
  static inline int& music = PerRun(0);
  static inline int& sound = PerRun(0);
  static inline int& phonicsBeforeTrace = PerRun(0);
  static inline int& phonicsAfterTrace = PerRun(0);
  static inline int& phonicsLetter = PerRun(0);
  static inline int& report = PerRun(0);
  static inline int& moreAppsButton = PerRun(0);
  static inline int& shopButton = PerRun(0);
  static inline int& ourStoryButton = PerRun(0);
  static inline int& videosButton = PerRun(0);
  static inline int& roomsButton = PerRun(0);
  static inline int& showHelp = PerRun(0);
  static inline int& visibleLetter = PerRun(0);

  static inline bool& teachEnglishCapitals = PerRun(false);
  static inline bool& teachEnglishSmall = PerRun(false);
  static inline bool& teachCapitals = PerRun(false);
  static inline bool& teachSmall = PerRun(false);
  // These start as true, like their declarations, so before a child is loaded the games count as
  // shown.
  static inline bool& tracingShown = PerRun(true);
  static inline bool& fillTheBlankShown = PerRun(true);
  static inline bool& learnShown = PerRun(true);
  static inline bool& matchShown = PerRun(true);
  static inline bool& allowStopBetween = PerRun(true);
  static inline bool& showModel = PerRun(true);
  static inline bool& upperCase = PerRun(true);
  static inline bool& letterCaseAsked = PerRun(false);
  static inline bool& memoryCardsShown = PerRun(true);
  static inline bool& balloonPopShown = PerRun(true);
  static inline bool& funModesShown = PerRun(true);
  static inline bool& fishingShown = PerRun(true);
  static inline bool& videoLessonsShown = PerRun(true);
  static inline bool& funTracingShown = PerRun(false);

  // Her name, and 2 once a child is loaded (1 before).
  static inline std::string& activeChild = PerRun<std::string>();
  // Not a stored setting: Load sets it to 2, and nothing in Load sets it back to 1.
  static inline int& gameMode = PerRun(1);

  // Only 0 counts as on; any other number means off. Both checks read the field, so a change to it
  // takes effect at once, even before it is stored.
  static bool SoundIsOn() { return sound == 0; }
  static bool MusicIsOn() { return music == 0; }

  // Reads every setting of the active child; an unreadable entry gives the setting's initial value, not the
  // previous child's.
  static void Load();
};

}  // namespace tovin
