/*
 * Walks through choosing, downloading, cancelling and skipping a language in the running game, on
 * a first launch and on later ones. The fixture's server decides how each pack arrives, and a test
 * changes its manner midway to stall a download or let the rest through. Most tests end by
 * checking that the interface, the gameplay and the voice agree on one language. The last two
 * tests need no game: they check how the list is grouped and how arrow keys move in it.
 */
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/content_test.h"
#include "content/language/language_list.h"
#include "engine/core/strings.h"
#include "engine/input/selection.h"
#include "engine/ui/button.h"
#include "home/onboarding/onboarding_popup.h"
#include "localisation/ui_language.h"
#include "profiles/user_data_manager.h"
#include "support/cut_through.h"

namespace tovin {
namespace {

// These are the names of the screens, both on the stack and as objects in the scene, so the same
// constant serves Until, Top and IsVisible.
constexpr const char* kScreen = "LanguageChangePopup";
constexpr const char* kOffer = "InitialLanguageSelect";
constexpr const char* kProgress = "DownloadingLanguage";
constexpr const char* kSlow = "SlowInternetConnectionErrorPopup";
constexpr const char* kReady = "PreferedLangugaeDownloadedPopup";
constexpr const char* kNoInternet = "NoInternetConnectionErrorPopup";

class Languages : public ContentTest {
 protected:
  void OpenScreen() {
    UntilInputAllowed();
    Open("UIScreens/LanguageChangePopup");
    Until(kScreen);
  }

  // Expects the list to be on top already. The tap only tries the language out; the continue
  // button is what commits to it.
  void Choose(const std::string& code) {
    TapWhenReady("Content_All/" + code);
    TapWhenReady("MainContent/btnContinue");
  }

  // Plays a first launch on a device with the given locale. Most locales lead to the offer of two
  // boxes, but an English device goes straight to the list, so that test passes kScreen.
  void LaunchFirstIn(const char* locale, const char* screen = kOffer) {
    options.returning = false;
    options.locale = locale;
    Launch();
    Until(screen);
  }

  void ExpectPlayingIn(const char* code) {
    EXPECT_EQ(uiLanguage, code);
    EXPECT_EQ(Session::gameplayLocale, code);
    // English has no pack and so no voice to look up; for any other language the pack must really
    // be loaded.
    EXPECT_TRUE(uiLanguage == "EN" || Speaks(code));
    // No screen of the language flow may be left anywhere in the stack, not even covered by
    // another one.
    for (const char* screen : {kScreen, kOffer, kProgress, kSlow}) {
      EXPECT_EQ(std::ranges::count(Stack(), screen), 0) << screen;
    }
    EXPECT_FALSE(IsVisible(kProgress));
  }

  double TimeUntil(const std::function<bool()>& done) {
    const double start = Time();
    Until(done);
    return Time() - start;
  }

  static bool ReachedOnboarding() { return Preferences::GetInt("AppLaunchCountForHelp") == 2; }
};

TEST_F(Languages, ATappedLanguageIsTriedOutAndOnceChosenSurvivesARestart) {
  Launch();
  // Letters picked for teaching belong to one language. Changing to German must empty this list,
  // while a cancelled change keeps it, as a later test shows.
  UserDataManager::SetTeachModeCapitalDataAlt("Ж");
  OpenScreen();
  TapWhenReady("Content_All/DE");
  EXPECT_EQ(TextOf("Frame/Title"), "Sprache wählen");
  EXPECT_EQ(TextOf("MainContent/btnContinue"), "Weiter auf Deutsch");
  // The title and the button already speak German, but the game itself has not changed yet.
  EXPECT_EQ(uiLanguage, "EN");
  TapWhenReady("MainContent/btnContinue");
  Wait(1);
  ExpectPlayingIn("DE");
  EXPECT_EQ(UserDataManager::GetTeachModeCapitalDataAlt(), "");

  Launch();
  ExpectPlayingIn("DE");
  OpenScreen();
  Choose("EN");
  ExpectPlayingIn("EN");
  // One request covers two launches and the change back to English: the German pack is kept
  // between launches, and English needs none.
  EXPECT_EQ(server.packRequests, 1);
}

TEST_F(Languages, TheTitleAndTheButtonsAboveTheListStayOnEveryShape) {
  const struct {
    int width, height;
  } kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}, {2400, 1080}, {2400, 800}};
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    options.width = width;
    options.height = height;
    Launch();
    OpenScreen();
    // Both corners of each rectangle must lie inside the window, so a button that is only partly
    // visible fails as well.
    const Rect window{{0, 0}, {float(width), float(height)}};
    for (const char* name : {"Frame/Title", "Frame/btn_close", "Frame/TranslationFeedback"}) {
      const Rect rect = RectOf(Get(name));
      EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.Max())) << name;
    }
    // The size is set in the options, so each shape needs a launch of its own.
    Stop();
  }
}

TEST_F(Languages, TheListOpensOnWholeRowsOnEveryShape) {
  // With these 26 the game has 30 languages, enough for the list to run past the bottom on each
  // shape.
  for (const char* code : {"AF", "AR", "BN", "CS", "ES", "GU", "HU", "ID", "IT", "JA", "KK", "KN", "KO",
                           "ML", "MR", "MS", "NE", "NL", "PL", "PT", "RU", "SV", "TA", "TE", "TR", "ZH"})
    AddLanguage(code, code, code, "ZZ");
  const std::pair<int, int> kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}, {2400, 800}};
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    options.width = width;
    options.height = height;
    Launch();
    OpenScreen();
    Wait(1);
    // Joining the names of the items that the view's edge cuts through lets a failure print which
    // ones they are.
    for (const char* grid : {"Content_Filtered", "Content_All"})
      EXPECT_EQ(Join(CutThrough(*this, grid, "MainContent/ScrollView"), " "), "") << grid;
    EXPECT_TRUE(IsVisible("MainContent/bottomShadow")) << "the list goes on below";
    Stop();
  }
}

TEST_F(Languages, DownFromContinueStaysAtTheBottom) {
  options.keyboard = true;
  // Replaces the fixture's own function, so the made-up languages are not installed for this test.
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Launch();
  OpenScreen();
  Wait(1);
  Get("MainContent/btnContinue").Get<Selectable>()->Select();
  PressKey("Down");
  // Stops the test if nothing is selected, since the next line would follow a null reference.
  ASSERT_TRUE(Selection::Current());
  EXPECT_EQ(Selection::Current()->name, "btnContinue");
  PressKey("Up");
  EXPECT_EQ(Selection::Current()->Parent()->name, "Content_All") << "up leads back into the list";
}

TEST_F(Languages, CancellingKeepsTheOldLanguageAndItsTeachList) {
  Launch();
  OpenScreen();
  Choose("FR");
  Wait(1);
  UserDataManager::SetTeachModeCapitalDataAlt("É");
  Session::gameplayLocale = "EN";  // The child is learning the English letters just now.
  server.manner = Manner::Stalls;
  OpenScreen();
  Choose("DE");
  // The stalled server holds back half of the pack, so progress stays at 50%.
  Wait(9);
  EXPECT_EQ(TextOf("Percent"), "50%");
  // The back key must not cancel a download; only the close button does.
  PressKey("Escape");
  EXPECT_EQ(Top(), kProgress);
  TapWhenReady("DownloadingLanguage/Panel/btnClose");
  EXPECT_EQ(Top(), kScreen);
  // Lets the rest of the German pack through after the cancel. Its late arrival must change
  // neither the language nor the teach list, even after a restart.
  server.manner = Manner::Prompt;
  Wait(1);
  ExpectPlayingIn("FR");
  EXPECT_EQ(UserDataManager::GetTeachModeCapitalDataAlt(), "É");
  Launch();
  ExpectPlayingIn("FR");
}

TEST_F(Languages, ALateArrivalDoesNotTakeTheVoiceOfALaterChoice) {
  Launch();
  OpenScreen();
  Choose("FR");
  Wait(1);
  server.manner = Manner::Stalls;
  OpenScreen();
  Choose("DE");
  TapWhenReady("DownloadingLanguage/Panel/btnClose");
  // Closing the download leads back to the list, so the next choice needs no OpenScreen.
  Choose("EN");
  OpenScreen();
  Choose("FR");
  server.manner = Manner::Prompt;
  Wait(1);
  // The cancelled German pack has arrived and is registered, yet the voice must remain French, the
  // latest choice.
  EXPECT_TRUE(Registry::isBundleContains("sound_de"));
  ExpectPlayingIn("FR");
}

TEST_F(Languages, EveryFailureIsToldAndLeavesTheScreenForAnotherTry) {
  Launch();
  OpenScreen();
  const auto expectFailure = [&](const char* popup = kNoInternet) {
    Choose("DE");
    // A stalled download has to time out before it is reported, so this waits far longer than
    // usual.
    Until(popup, 90);
    TapWhenReady("btnOk");
    Until(kScreen);
    EXPECT_FALSE(IsVisible(kProgress));
    EXPECT_EQ(uiLanguage, "EN");
  };
  const std::pair<Manner, const char*> failures[] = {{Manner::Stalls, kNoInternet},
                                                     {Manner::CutsOff, kNoInternet},
                                                     {Manner::Corrupts, "LanguageNotInstalled"},
                                                     {Manner::Missing, kNoInternet}};
  for (const auto& [manner, popup] : failures) {
    server.manner = manner;
    expectFailure(popup);
  }
  server.manner = Manner::Prompt;
  {
    // While this object lives, writing a .zip fails as on a full disk. The inner block ends that
    // before the next attempt.
    const FailingWrites fullDisk(WriteStep::Write, ".zip");
    expectFailure("NewCCSpaceError");
  }
  Settings().packSource = "";
  expectFailure();
  Settings().packSource = source;
  // The same language that failed each time must now install, so no failure may leave anything
  // behind that blocks a new try.
  Choose("DE");
  Wait(1);
  ExpectPlayingIn("DE");
}

TEST_F(Languages, AGermanFirstLaunchOffersTwoBoxes) {
  LaunchFirstIn("de_DE");
  EXPECT_EQ(TextOf("Panel/btnContinue"), "Weiter auf Deutsch");
  // The offer does not close on the back key; the box tapped next is still there.
  PressKey("Escape");
  TapWhenReady("LeftBox");
  EXPECT_EQ(TextOf("Panel/btnContinue"), "Continue in English");
  Tap("Panel/btnContinue");
  Wait(2);
  ExpectPlayingIn("EN");
  EXPECT_TRUE(ReachedOnboarding());

  // The onboarding ends the first launch's offer: from then on the screen is the ordinary list.
  TapWhenReady("Corner/btnClose");
  Until("MainScreen");
  OpenScreen();
  EXPECT_FALSE(IsVisible("btnOtherLang"));
  TapWhenReady("DE");
  TapWhenReady("MainContent/btnContinue");
  Wait(1);
  ExpectPlayingIn("DE");
}

TEST_F(Languages, TheGameBehindTheOfferKeepsItsLanguageWhileThePackComes) {
  LaunchFirstIn("hi_IN");
  Wait(3);
  // The pack is fetched while the offer is still open, before anyone has agreed to it. Only the
  // continue button may switch the game over.
  EXPECT_TRUE(Registry::isBundleContains(ToLower(Registry::PackNameFor("HI"))));
  EXPECT_EQ(uiLanguage, "EN");
  EXPECT_EQ(Session::gameplayLocale, "EN");
  TapWhenReady("Panel/btnContinue");
  Wait(2);
  ExpectPlayingIn("HI");
}

TEST_F(Languages, ASwipeAsTheOnboardingComesUpNeitherTurnsNorClosesIt) {
  LaunchFirstIn("de_DE");
  TapWhenReady("Panel/btnContinue");
  // Catches the first moment at which the popup is on top and takes input, when a swipe is most
  // likely to disturb it.
  Until([this] { return Top() == "OnBoardingHelpPopup" && InputLock::canInput(); });
  Drag({800, 300}, {500, 300}, 0.2f);
  Until("OnBoardingHelpPopup");
  EXPECT_EQ(OnboardingPopup::Instance->currentPageCount, 0);
  ExpectPlayingIn("DE");
}

TEST_F(Languages, AnEnglishFirstLaunchCanOnlyGoOn) {
  LaunchFirstIn("en_US", kScreen);
  TapWhenReady("Content_All/DE");
  UntilInputAllowed();
  // The tap on German only tried it out, so leaving with the back key goes on in English.
  PressKey("Escape");
  Wait(1);
  ExpectPlayingIn("EN");
  EXPECT_TRUE(ReachedOnboarding());
}

// Odia devices say "or", which the game knows as OD.
TEST_F(Languages, AnOdiaDeviceIsOfferedOdiaInItsOwnLetters) {
  // Must come before the launch, which is when the list of languages is written.
  AddLanguage("OD", "Odia", "ଓଡ଼ିଆ", "IN");
  LaunchFirstIn("or_IN");
  EXPECT_TRUE(IsVisible("RightBox/OD"));
  EXPECT_FALSE(IsVisible("RightBox/Letter"));
  TapWhenReady("Panel/btnContinue");
  Wait(2);
  ExpectPlayingIn("OD");
}

TEST_F(Languages, AFailedFirstDownloadIsAskedForAgainAndThenLetGo) {
  server.manner = Manner::CutsOff;
  LaunchFirstIn("hi_IN");
  EXPECT_TRUE(IsVisible("RightBox/HI"));
  TapWhenReady("Panel/btnContinue");
  Wait(2);
  // One request is made while the offer is showing and the second after the continue button. When
  // that fails too, the game goes on in English without asking again.
  EXPECT_EQ(server.packRequests, 2);
  ExpectPlayingIn("EN");
  EXPECT_TRUE(ReachedOnboarding());
}

TEST_F(Languages, ASlowFirstDownloadIsSkippedInTheEndAndOfferedOnTheNextLaunch) {
  server.manner = Manner::Stalls;
  LaunchFirstIn("de_DE");
  TapWhenReady("Panel/btnContinue");
  Until([&] { return Top() == kProgress; });
  EXPECT_NEAR(TimeUntil([&] { return Top() == kSlow; }), 10, 0.1);
  TapWhenReady("btn_Wait");
  Wait(1);
  // Together with the second waited above, this makes another 10 seconds of patience. This time
  // there is no button for waiting, and after 15 seconds the popup skips by itself.
  EXPECT_NEAR(TimeUntil([&] { return Top() == kSlow; }), 9, 0.1);
  EXPECT_FALSE(IsVisible("btn_Wait"));
  EXPECT_EQ(TextOf("btn_Skip"), "Weiter auf Englisch");
  EXPECT_NEAR(TimeUntil([&] { return Top() != kSlow; }), 15, 0.1);
  Wait(2);
  // The German pack arrives after the skip and must not change the language now; the next launch
  // offers it instead.
  server.manner = Manner::Prompt;
  Wait(1);
  ExpectPlayingIn("EN");
  EXPECT_TRUE(ReachedOnboarding());

  Launch();
  Until(kReady);
  TapWhenReady("btnOther");
  Wait(1);
  ExpectPlayingIn("DE");
  // Once accepted, the skipped language no longer counts as ready, so it is not offered again.
  EXPECT_FALSE(Registry::IsSkippedLanguageReady());
}

TEST_F(Languages, TheHomeScreenOffersASkippedLanguageOnceItHasCome) {
  server.manner = Manner::Stalls;
  LaunchFirstIn("de_DE");
  TapWhenReady("Panel/btnContinue");
  TapWhenReady("btn_Skip");
  Wait(2);
  server.manner = Manner::Prompt;
  Wait(1);
  while (Top() != "MainScreen") StackManager::close();
  // The offer is made on a change of screen, which is announced by hand here after the stack has
  // been closed down to the home screen.
  StackManager::EventFireForScreenChange();
  TapWhenReady("btnEnglish");
  Wait(1);
  ExpectPlayingIn("EN");
  EXPECT_EQ(Top(), "MainScreen");
}

TEST_F(Languages, TheNewLanguagesHelpIsDeafAtFirstAndShownOnce) {
  // Marks the help as not yet shown; closing it sets the value to 1.
  setUp = [] { Preferences::SetInt("NewLanguagesAdded", 0); };
  Launch();
  EXPECT_FALSE(Get("black_bg").Get<Button>()->interactable);
  Until("InitialLanguageHelp");
  Tap(Vec2(568, 610));
  EXPECT_NE(Top(), "InitialLanguageHelp");
  EXPECT_EQ(Preferences::GetInt("NewLanguagesAdded"), 1);
}

TEST(LanguageList, TheCountrysLanguagesComeFirst) {
  // Hindi has its region in lower case on purpose: "in" must match the country "IN" too.
  const std::vector<Locale> locales = {{"Tamil", "", "TA", {}, {{"IN", 2}}},
                                       {"English", "", "EN", {}, {{"US", 1}}},
                                       {"Hindi", "", "HI", {}, {{"in", 1}}},
                                       {"Arabic", "", "AR", {}, {}}};
  const auto order = [&](const char* country, const char* interface) {
    // The grouping reads the interface language from this global, not from an argument.
    uiLanguage = interface;
    const LanguageGroups groups = GroupByCountry(locales, country);
    std::string codes;
    for (const Locale* locale : groups.suggested) codes += locale->languageLocale + " ";
    codes += "|";
    for (const Locale* locale : groups.others) codes += " " + locale->languageLocale;
    return codes;
  };
  // Within the country the region's order counts, so Hindi (1) comes before Tamil (2). English
  // leads the others here, although Arabic would be first by name. Without a country, all four go
  // by name.
  EXPECT_EQ(order("IN", "HI"), "HI TA | EN AR");
  EXPECT_EQ(order("", "HI"), "| AR EN HI TA");
  EXPECT_EQ(order("IN", "EN"), "HI TA | AR EN");
}

TEST(LanguageList, ArrowKeysCrossFromGridToGrid) {
  constexpr int kAbove = GridLinks::kAbove, kBelow = GridLinks::kBelow;
  // Items are numbered through both grids, in rows of 5. With 7 suggested and 8 others, down from
  // 3 would be 8, past the suggested ones, so it stops at 6, their last. Item 9 is the third of
  // the others: up leads to 6, down to 9 + 5 = 14.
  const struct {
    int item, suggested, others;
    std::vector<int> links;
  } cases[] = {{0, 5, 8, {kAbove, 1, kAbove, 5}},
               {3, 7, 8, {2, 4, kAbove, 6}},
               {6, 7, 8, {5, 7, 1, 7}},
               {9, 7, 8, {8, 10, 6, 14}},
               {14, 7, 8, {13, kBelow, 9, kBelow}},
               {2, 0, 6, {1, 3, kAbove, kBelow}},
               {0, 1, 0, {kAbove, kBelow, kAbove, kBelow}}};
  for (const auto& [item, suggested, others, expected] : cases) {
    const GridLinks links = LinksOf(item, suggested, others, 5);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ((std::vector{links.left, links.right, links.up, links.down}), expected) << item;
  }
}

}  // namespace
}  // namespace tovin
