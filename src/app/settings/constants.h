#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

enum class Themes { Regular, Other, Easter, EnvironmentDay, WinterTheme };
// Which tracing screen the letter chooser leads to.
enum class TracingDesignType { Normal, FunTracing, LetterWriting };

// The app-wide settings and the state that screens pass to each other. The one instance in the scene
// follows the interface language.
class Constants : public Component {
 public:
  // What the grown-up gate does after a right answer.
  enum class ScreenToOpen {
    SettingScreen = 1,
    MoreApps,
    WhyItsFree,
    OurStory,
    ShopScreen,
    certificate,
    certificateFullScreen,
    worksheet,
    Home,
    HomeYoutube,
    PlayStore,
    ShopStore,
    ShopStoreBook,
    SelectLanguage,
    HomeYoutubeVideo,
    TovinFriends,
    WoodenToyStore,
    AboutUsNativeReview,
    shareArtGallery,
    printArtGallery
  };

  // The values of TracingTypeSelection.
  static constexpr int kEnglishCapitals = 1;
  static constexpr int kEnglishSmall = 2;
  static constexpr int kOwnSmall = 3;
  static constexpr int kOwnCapitals = 4;

  static constexpr const char* LetterColoringGalleryPathName = "lettercoloringgallery";
  static constexpr int ReloadStickerHours = 24;
  static constexpr int NativePopupHours = 120;
  static constexpr int ReportCount = 30;
  static constexpr int StickersCount = 50;
  static constexpr float kMegabytesForAPack = 500;  // Megabytes needed before a pack is fetched.

  // The active child's switches, where 0 means on or shown. Whoever changes one also stores it.
  static inline int& SOUND_STATUS = PerRun(0);
  static inline int& MUSIC_STATUS = PerRun(0);
  static inline int& PhnAfterTrace = PerRun(0);
  static inline int& PhnBeforeTrace = PerRun(0);
  static inline int& PhnLetterDisp = PerRun(0);
  static inline int& GenerateReport = PerRun(0);
  static inline int& VisibleMode = PerRun(0);
  static inline int& IsMoreAppBtn = PerRun(0);
  static inline int& IsShopIconBtn = PerRun(0);
  static inline int& IsOurStoryBtn = PerRun(0);
  static inline int& IsYouTubeBtn = PerRun(0);
  static inline int& IsTovinRoomBtn = PerRun(0);
  static inline int& IsShowHelp = PerRun(0);

  // The games on the active child's home screen. True means shown, for the "IsHide" ones too.
  static inline bool& isMemoryCardModeOn = PerRun(true);
  static inline bool& isBalloonModeOn = PerRun(true);
  static inline bool& isFunModeOn = PerRun(true);
  static inline bool& isFishModeOn = PerRun(true);
  static inline bool& isAutoModeOn = PerRun(true);
  static inline bool& IsHideTracing = PerRun(true);
  static inline bool& IsHideFillTheBlank = PerRun(true);
  static inline bool& IsHideLearn = PerRun(true);
  static inline bool& IsHideMatch = PerRun(true);
  static inline bool& isFunTracingModeOn = PerRun(false);

  // The active child and her other choices.
  static inline std::string& CurrentActivatedProfileName = PerRun<std::string>();
  static inline bool& IsAllowStopBtwn = PerRun(true);
  static inline bool& IsShowModel = PerRun(true);
  static inline bool& isUpperCaseSelected = PerRun(true);
  static inline bool& IsLetterCasePopupShown = PerRun(false);
  static inline bool& isTeachOnABC = PerRun(false);
  static inline bool& isTeachOnabc = PerRun(false);
  static inline bool& isTeachOnSmall = PerRun(false);
  static inline bool& isTeachOnCapital = PerRun(false);
  static inline bool& isNewUserLoaded = PerRun(false);
  static inline int& GameMode = PerRun(1);  // 2 once a child is loaded.

  // Languages and letters.
  static inline std::string& gameplayLocale = PerRun<std::string>("EN");
  static inline std::string& tracingLocale = PerRun<std::string>();
  static inline std::string& certificateLocale = PerRun<std::string>("EN");
  static inline int& TracingTypeSelection = PerRun(kEnglishCapitals);
  static inline bool& isLetterToLetterCaseSelected = PerRun(true);
  static inline bool& isLetterToImageCaseSelected = PerRun(false);

  // The running game. Location: 0 tracing, 1 find, 2 match, 5 balloon pop, 6 memory and submarine,
  // 7 fill the blank, 8 I-spy, 9 collect letters.
  static inline int& Location = PerRun(-1);
  static inline bool& isTouchAvailable = PerRun(true);  // On the playing field.
  static inline int& MatchletterTouchID = PerRun(-1);
  static inline int& LionTransitionAnimationCount = PerRun(0);
  static inline bool& IsStickerReloaded = PerRun(false);
  static inline bool& currentModeIsLetterColoring = PerRun(false);
  static inline bool& isLetterColoringModeLoaded = PerRun(true);
  static inline std::string& LetterColoringCurrentLetter = PerRun<std::string>();
  static inline int& QuestionCompleteCount_CollectLetterMode = PerRun(0);
  static inline bool& isDragObject_CollectLetterMode = PerRun(false);
  static inline Vec2& ScreenRectSize = PerRun<Vec2>();

  // The home screen and the rooms.
  static inline int& MainScreenCounter = PerRun(0);
  static inline bool& isBackToMain = PerRun(false);
  static inline bool& OpenEventForFunMode = PerRun(false);
  static inline bool& isDownloadingStarted = PerRun(false);
  static inline bool& isTovinRoomSwitchanimation = PerRun(false);
  static inline bool& _SwitchPositionTovinRoom = PerRun(false);
  static inline Themes& ActiveTheme = PerRun<Themes>(Themes::WinterTheme);

  // The grown-up gate.
  static inline ScreenToOpen& _ScreenToOpen = PerRun<ScreenToOpen>(ScreenToOpen::SettingScreen);
  static inline int& SettingsOpenCnt = PerRun(0);
  static inline int& LaunchCount = PerRun(0);
  static inline std::string& RATE_US_URL = PerRun<std::string>();
  static inline std::string& ShopUrlToRedirect = PerRun<std::string>();
  static inline bool& AboutUsNativeReview_IOS = PerRun(false);

  static inline bool& isNotchDevice = PerRun(false);
  static inline Event<>& OnOrientationChange = PerRun<Event<>>();
  static void OrientationChange() { OnOrientationChange(); }

  static bool SoundIsOn() { return SOUND_STATUS == 0; }
  static bool MusicIsOn() { return MUSIC_STATUS == 0; }

  // Loads the store link, the launch count and the active child's settings.
  static void SetMarketPlaceLinks();
  static void Update_GamePlayerPrefs();

  // Language groups. Without a code they speak of the interface language; a given one is taken as it is.
  static bool IsLatinLanguage(std::string_view incomingLocale = {});
  static bool IsPhonicLanguage(std::string_view incomingLocale = {});
  static bool IsHindiLikeLanguage();
  static bool IsLocalizedNumberLanguage();
  static bool RemoveCertificateOnText() { return !IsLatinLanguage(); }
  static bool IsArabicLanguage();
  static bool allowedLanguageForLetterColoring();
  static bool IsMessageForAdultsEnable();
  static bool IsFullContentOurStory();
  static bool IsShortStoryLang();
  static bool IsOurstoryVideoEnable();
  static bool IsSpeechAvailable();
  static bool IsToyModuleEnable();
  static bool IsInspringTextAvailable() { return true; }
  static bool forceFullCasing() { return gameplayLocale == "VI"; }
  static bool getCapitalSprite() {
    return TracingTypeSelection == kEnglishCapitals || TracingTypeSelection == kOwnCapitals;
  }

  // The lion's size and place on game screens, by screen class.
  static float TovinScale();
  static Vec2 TovinPos();

  // The maker's addresses; empty unless the settings file gives them.
  static std::string worksheetPinterestURL();
  static std::string worksheetSiteURL();
  static std::string coloringPageSiteURL();

  static bool WoodenToyButtonVisibility();
  static bool GetRandomBoolean();
  static bool isValid(std::string_view text);  // One or more ASCII letters.
  static bool ISRunningLowMemory(float requiredMegabytes);

  // Begins the period after which StickerManage reports a reload.
  static void RestartStickerPeriod();
  static void StickerManage();
  static bool Is5daysForNativePopup();

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void localeChange();
  static void setIntital();
};

}  // namespace tovin
