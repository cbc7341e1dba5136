#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/run.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

enum class Themes { Regular, Other, Easter, EnvironmentDay, WinterTheme };
// Which tracing screen the letter chooser leads to.
enum class TracingDesignType { Normal, FunTracing, LetterWriting };

// What the running game holds between its screens for as long as it runs: the languages in play, where the
// child is, and what one screen leaves for the next. Nothing here is stored; the child's own choices are in
// ChildSettings.
struct Session {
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

  // The values of tracingType: which letters tracing and the games show.
  static constexpr int kEnglishCapitals = 1;
  static constexpr int kEnglishSmall = 2;
  static constexpr int kOwnSmall = 3;
  static constexpr int kOwnCapitals = 4;

  // Languages and letters.
  static inline std::string& gameplayLocale = PerRun<std::string>("EN");
  static inline std::string& tracingLocale = PerRun<std::string>();
  static inline std::string& certificateLocale = PerRun<std::string>("EN");
  static inline int& tracingType = PerRun(kEnglishCapitals);
  static inline bool& isLetterToLetterCaseSelected = PerRun(true);
  static inline bool& isLetterToImageCaseSelected = PerRun(false);
  static bool CapitalsShown() { return tracingType == kEnglishCapitals || tracingType == kOwnCapitals; }

  // The running game. Location: 0 tracing, 1 find, 2 match, 5 balloon pop, 6 memory and submarine,
  // 7 fill the blank, 8 I-spy, 9 collect letters.
  static inline int& Location = PerRun(-1);
  static inline bool& isTouchAvailable = PerRun(true);  // On the playing field.
  static inline int& MatchletterTouchID = PerRun(-1);
  static inline bool& currentModeIsLetterColoring = PerRun(false);
  static inline bool& isLetterColoringModeLoaded = PerRun(true);
  static inline std::string& LetterColoringCurrentLetter = PerRun<std::string>();
  static inline int& QuestionCompleteCount_CollectLetterMode = PerRun(0);
  static inline bool& isDragObject_CollectLetterMode = PerRun(false);
  static inline Vec2& ScreenRectSize = PerRun<Vec2>();

  // The home screen and the rooms.
  static inline bool& isBackToMain = PerRun(false);
  static inline bool& isDownloadingStarted = PerRun(false);
  static inline Themes& ActiveTheme = PerRun<Themes>(Themes::WinterTheme);
  static inline bool& isNewUserLoaded = PerRun(false);

  // The grown-up gate.
  static inline ScreenToOpen& _ScreenToOpen = PerRun<ScreenToOpen>(ScreenToOpen::SettingScreen);
  static constexpr DeviceValue<int> kLaunchCount{"LaunchCount", 0,
                                                 "How many times the grown-ups' area was opened."};
  static inline int& LaunchCount = PerRun(0);
  static inline std::string& RATE_US_URL = PerRun<std::string>();

  static inline bool& isNotchDevice = PerRun(false);
  static inline Event<>& OnOrientationChange = PerRun<Event<>>();
  static void OrientationChange() { OnOrientationChange(); }

  // Reads the store link and the launch count as the game starts.
  static void LoadStoreLinkAndLaunches();
};

}  // namespace tovin
