// Loads the active child's settings from her profile.
#include "app/settings/constants.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"

namespace tovin {

void Constants::SetMarketPlaceLinks() {
  RATE_US_URL = Settings().Address("store");
  LaunchCount = Preferences::GetInt("LaunchCount");
  Update_GamePlayerPrefs();
}

void Constants::Update_GamePlayerPrefs() {
  GameMode = 2;
  CurrentActivatedProfileName = UserDataManager::ActiveName();

  const auto number = UserDataManager::GetPrefsValueInt;
  MUSIC_STATUS = number("isMusic");
  SOUND_STATUS = number("isSound");
  PhnBeforeTrace = number("PhnBT");
  PhnAfterTrace = number("PhnAT");
  PhnLetterDisp = number("PhnLetter");
  GenerateReport = number("Report");
  IsMoreAppBtn = number("IsMoreAppBtn");
  IsShopIconBtn = number("IsShopIconBtn");
  IsOurStoryBtn = number("IsOurStoryBtn");
  IsYouTubeBtn = number("IsYouTubeBtn");
  IsTovinRoomBtn = number("IsTovinRoomBtn");
  IsShowHelp = number("ShowHelp");
  VisibleMode = number("VisibleLetter");

  // An unreadable entry gives the setting's initial value, not the previous child's.
  const auto flag = UserDataManager::GetPrefsValueBool;
  isTeachOnABC = flag("isTeachOnABC", false);
  isTeachOnabc = flag("isTeachOnabc", false);
  isTeachOnCapital = flag("isTeachOnCapital", false);
  isTeachOnSmall = flag("isTeachOnSmall", false);
  IsHideTracing = flag("IsHideTracing", true);
  IsHideFillTheBlank = flag("IsHideFillTheBlank", true);
  IsHideLearn = flag("IsHideLearn", true);
  IsHideMatch = flag("IsHideMatch", true);
  IsAllowStopBtwn = flag("IsAllowStopBtwn", true);
  IsShowModel = flag("IsShowModel", true);
  isUpperCaseSelected = flag("isUpperCaseSelected", true);
  IsLetterCasePopupShown = flag("IsLetterCasePopupShown", false);
  isMemoryCardModeOn = flag("IsMemoryCardModeOn", true);
  isBalloonModeOn = flag("IsBalloonModeOn", true);
  isFunModeOn = flag("IsFunModeOn", true);
  isFishModeOn = flag("IsFishModeOn", true);
  isAutoModeOn = flag("IsAutoModeOn", true);
  isFunTracingModeOn = flag("IsFunTracingModeOn", false);

  if (number("IsStickerReload") == 0) {
    UserDataManager::SetPrefsValue("IsStickerReload", 1);
    RestartStickerPeriod();
  }
}

}  // namespace tovin
