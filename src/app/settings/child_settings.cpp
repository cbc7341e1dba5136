/*
 * Copies the active child's stored settings into the shared fields that the rest of the game
 * reads. The fields do not follow the storage by themselves, so Load has to run again after
 * another child becomes active; until then they hold the previous child's values.
 */
#include "app/settings/child_settings.h"

#include "app/settings/session.h"
#include "profiles/records/sticker_period.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int kChildLoaded = 2;

}  // namespace

void Session::LoadLaunchCount() { LaunchCount = kLaunchCount.Get(); }

void ChildSettings::Load() {
  gameMode = kChildLoaded;
  activeChild = UserDataManager::ActiveName();

  music = kMusic.Get();
  sound = kSound.Get();
  phonicsBeforeTrace = kPhonicsBeforeTrace.Get();
  phonicsAfterTrace = kPhonicsAfterTrace.Get();
  phonicsLetter = kPhonicsLetter.Get();
  report = kReport.Get();
  moreAppsButton = kMoreAppsButton.Get();
  shopButton = kShopButton.Get();
  ourStoryButton = kOurStoryButton.Get();
  videosButton = kVideosButton.Get();
  roomsButton = kRoomsButton.Get();
  showHelp = kShowHelp.Get();
  visibleLetter = kVisibleLetter.Get();

  teachEnglishCapitals = kTeachEnglishCapitals.Get();
  teachEnglishSmall = kTeachEnglishSmall.Get();
  teachCapitals = kTeachCapitals.Get();
  teachSmall = kTeachSmall.Get();
  tracingShown = kTracingShown.Get();
  fillTheBlankShown = kFillTheBlankShown.Get();
  learnShown = kLearnShown.Get();
  matchShown = kMatchShown.Get();
  allowStopBetween = kAllowStopBetween.Get();
  showModel = kShowModel.Get();
  upperCase = kUpperCase.Get();
  letterCaseAsked = kLetterCaseAsked.Get();
  memoryCardsShown = kMemoryCardsShown.Get();
  balloonPopShown = kBalloonPopShown.Get();
  funModesShown = kFunModesShown.Get();
  fishingShown = kFishingShown.Get();
  videoLessonsShown = kVideoLessonsShown.Get();
  funTracingShown = kFunTracingShown.Get();

  // The marker is kept per child, so a child's first load starts her sticker period and later
  // loads leave it running. Without it, each load would restart the period and push its end
  // further away.
  if (kStickerPeriodBegun.Get() == 0) {
    kStickerPeriodBegun.Set(1);
    StickerPeriod::Restart();
  }
}

}  // namespace tovin
