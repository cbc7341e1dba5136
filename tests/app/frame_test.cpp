/*
 * Runs the game in simulated time and checks launching, keyboard focus, scrolling, popups and
 * screen capture. StartUp tests launch it, sometimes repeatedly, and watch which scene or popup
 * comes up. Frame tests clear the main scene's screens and show one written as markup in the test,
 * and Framed tells which control is highlighted. Capturing adds a red rectangle to be
 * photographed. Options and stored values have to be set before the launch that is to use them.
 */
#include "app/capture/camera_script.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/launch/first_launch.h"
#include "app/launch/intro_show.h"
#include "app/launch/loading_screen.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/input/selection.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/signal.h"
#include "engine/scene/templates.h"
#include "engine/ui/selectable.h"
#include "localisation/stored_values.h"
#include "localisation/ui_language.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "profiles/store/profile_keys.h"
#include "profiles/stored/stored_value.h"
#include "support/game_test.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// The profile store's record of the active child, as it stands in the preferences.
constexpr DeviceValue<std::string> kActiveProfile{kActiveProfileKey, "",
                                                  "The name of the child who plays now."};

using StartUp = GameTest;

TEST_F(StartUp, BothShowsFillTheBarAndGrowTheLogoBeforeTheMainScene) {
  options.intro = true;
  for (const auto& [show, track] : {std::pair(1, "good_morning"), std::pair(2, "letter_train")}) {
    Start();
    // Set after the launch, so that both shows are covered whichever one the game itself picked.
    Scene::FindComponent<IntroShow>()->videoId = show;
    Wait(1.5f);
    EXPECT_TRUE(Heard(track));
    EXPECT_FALSE(IsVisible("Bar"));
    EXPECT_EQ(TextOf("Caption"), "Loading...");
    EXPECT_EQ(IsVisible("yt_btn"), show == 2) << "only after an odd number of launches";
    // The waits add up: the bar is full by 8.7 s, the logo has doubled by 9.8 s and the main scene
    // is up by 10.3 s.
    Wait(7.2f);
    EXPECT_EQ(TextOf("Percentage"), "100%");
    Wait(1.1f);
    EXPECT_NEAR(Get("Logo").scale.x, 2, 0.01);
    Wait(0.5f);
    EXPECT_EQ(Scene::Name(), "Scenes/Main");
  }
}

TEST_F(StartUp, WithTheIntroOffTheMainSceneLoadsAtOnce) {
  options.intro = true;
  // Both values are in the preferences before the launch, as an earlier run would leave them. The
  // loading screen has to show the stored caption as it stands.
  options.beforeStart = [] {
    kFriendsShowOnLaunch.Set(0);
    kLoadingCaption.Set("Chargement...");
  };
  Start();
  EXPECT_EQ(TextOf("Caption"), "Chargement...");
  Step(2);
  EXPECT_EQ(Scene::Name(), "Scenes/Main");
}

TEST_F(StartUp, HelpMovesThroughItsStagesAndLaterLaunchesIntroduceTheFriends) {
  int intros = 0;
  options.firstScene = [&] {
    // A counter takes the place of the real introduction, and the main scene is loaded directly,
    // without the start-up scene.
    FirstLaunch::hooks = {.startCharacterIntro = [&] { ++intros; }};
    Scene::Load("Scenes/Main");
  };
  const struct {
    int stage, intros;
    float lockSeconds;
  } launches[] = {{2, 0, 4.15f}, {3, 1, 2.5f}, {3, 2, 2.5f}};  // The onboarding prolongs the first lock.
  // Each pass launches on the data that the last one left. The stage reads 2, 3, 3, and the
  // introduction runs from the second launch on, so its count reads 0, 1, 2.
  for (const auto& launch : launches) {
    Start();
    Until(InputLock::canInput);
    EXPECT_NEAR(Time(), launch.lockSeconds, 0.1);
    EXPECT_EQ(kFirstLaunchesStage.Get(), launch.stage);
    EXPECT_EQ(intros, launch.intros);
  }
  EXPECT_EQ(FirstLaunch::LaunchCount, 3);
}

TEST_F(StartUp, ALostIndexIsOwnedUpToInFrontOfTheAnnouncementsThatFollow) {
  options.returning = true;
  Start();
  // Removed between the two runs: the first has written its profiles, and the second finds the
  // index gone.
  options.beforeStart = [] { RemovePath(DataPath("UserData.xml")); };
  Restart();
  Until("AlertForDataWipeout");
  UntilTappable("btnOk");
  Tap("btnOk");
  Until("InitialLanguageHelp");
  UntilTappable("btnGo");
  EXPECT_EQ(kActiveProfile.Get(), "Child 1");
}

TEST_F(StartUp, KeyboardHelpHoldsTheGreetingBackUntilAKeyIsPressed) {
  options.keyboard = true;
  Start();
  Wait(2);
  EXPECT_EQ(Top(), "KeyBoardIntialHelp");
  EXPECT_FALSE(FirstLaunch::OfferedLanguageThisRun());
  // The key that closes the help must be used up by it; the same press may not bring up the
  // question about quitting as well.
  PressKey("Escape");
  EXPECT_FALSE(IsVisible("KeyBoardIntialHelp"));
  EXPECT_FALSE(IsVisible("QuitConformPopup"));
  EXPECT_TRUE(FirstLaunch::OfferedLanguageThisRun());
}

TEST_F(StartUp, OnTheSecondLaunchTheFrameIsOnTheHomeScreenOnceTheKeyboardHelpCloses) {
  // The first launch is made without the keyboard, so that its help first appears on the second.
  Start();
  Until("OnBoardingHelpPopup");
  options.keyboard = true;
  Restart();
  Wait(2);
  ASSERT_EQ(Top(), "KeyBoardIntialHelp");
  PressKey("space");
  Wait(1);
  const Ref<Object> frame = KeyboardMode::HighlightImage;
  ASSERT_TRUE(frame && frame->IsActive());
  // A frame still attached to the closed help would be active but in the wrong place, hence the
  // check of its parent screen.
  EXPECT_TRUE(frame->IsInside(Get("MainScreen")));
}

// The main scene, emptied, with a screen that the test writes.
class Frame : public GameTest {
 protected:
  // Launches as a returning player straight into the main scene. The launch hooks are emptied and
  // the keyboard help is marked as not showing, which keeps the launch steps out of the way of the
  // test's own screen.
  Frame() {
    options.returning = true;
    options.firstScene = [] {
      FirstLaunch::hooks = {};
      KeyboardMode::isKeyBoardHelpShowingOnLaunch = false;
      Scene::Load("Scenes/Main");
    };
  }

  // Launches the game, takes every screen off the stack and pushes one built from the markup,
  // stretched over the whole canvas. The last Step gives the new screen a frame before the test
  // looks at it. Options must be set before this call.
  Object& Show(const std::string& contents) {
    Start();
    while (StackManager::Peek()) StackManager::PopAndDestroy();
    // A launch keeps the input locked for some seconds, which the tests need not sit through.
    InputLock::EnableInput();
    library_.files["templates/screen.xml"] = "<object anchor='fill'>" + contents + "</object>";
    Object& screen =
        *StackManager::SpawnScreen(Template("Screen", library_), StackManager::CanvasUIInstance());
    StackManager::Push(screen);
    Step();
    return screen;
  }

  // The frame is attached to the control it marks, so its parent's name is the answer. Empty means
  // that there is no frame or that it is hidden.
  static std::string Framed() {
    const Ref<Object> frame = KeyboardMode::HighlightImage;
    return frame && frame->IsActive() ? frame->Parent()->name : "";
  }

 private:
  MemoryLibrary library_;
};

TEST_F(Frame, TheCanvasAndItsObjectsFollowALiveResize) {
  const Object& screen = Show(R"(
      <object name="Cover"><Image sprite="meadow/land"/><FillImageCover/></object>
      <object name="Scaled"><ScaleByScreenClass/><PlaceByScreenClass ExtraTall="0,70" Wide="40,0"/></object>)");
  const struct {
    Vec2 window, canvas;
    float scale;
    Vec2 place;
  } cases[] = {{{1024, 768}, {1136, 852}, 0.7f, {0, 70}},
               {{2340, 1080}, {1386.7f, 640}, 1, {40, 0}},
               {{1100, 1000}, {1136, 1032.7f}, 0.6f, {0, 70}},
               {{1000, 1000}, {1326, 946.7f}, 0.7f, {0, 70}},
               {{1136, 640}, {1136, 640}, 1, {0, 0}}};
  // At 1024x768 the canvas keeps its width and grows in height: 1136 * 768 / 1024 = 852. At
  // 2340x1080 it keeps its height: 640 * 2340 / 1080 = 1386.7. The sizes are applied to one
  // running game, so the last case also proves that scale and place return to normal.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.window.x);
    Resize(expected.window.x, expected.window.y);
    EXPECT_LT(Distance(screen.Size(), expected.canvas), 1);
    EXPECT_FLOAT_EQ(Get("Scaled").scale.x, expected.scale);
    EXPECT_EQ(Get("Scaled").anchoredPosition, expected.place);
    // The smaller overhang must be zero: below that the picture would leave a gap, and above it
    // the picture would be larger than covering needs.
    const Vec2 overhang = Get("Cover").Size() - screen.Size();
    EXPECT_NEAR(std::min(overhang.x, overhang.y), 0, 0.1);
  }
}

TEST_F(Frame, TheSafeAreaKeepsClearOfANotch) {
  options.beforeStart = [] { Settings().notchLeft = 80; };
  Show("<object name='Safe' anchor='fill'><SafeArea/></object>");
  // Only the edge with the notch moves in; the right one stays at the full canvas width.
  EXPECT_NEAR(RectOf(Get("Safe")).min.x, 80, 0.1);
  EXPECT_NEAR(RectOf(Get("Safe")).Max().x, 1136, 0.1);
}

TEST_F(Frame, KeysSkipHiddenButtonsAndTheFocusReturnsAfterAPopup) {
  options.keyboard = true;
  // B is hidden, so the focus starts on A, the second choice. From A, Tab follows the link to B
  // and passes on along B's own link to C.
  Show(R"(<ScreenNavigation first="B, A"/>
      <object name="A" at="-450,0"><Button right="B"/></object>
      <object name="B" active="false"><Button right="C"/></object>
      <object name="C" at="450,0"><Toggle/></object>)");
  Wait(0.7f);
  EXPECT_EQ(Framed(), "A");
  PressKey("Tab");
  EXPECT_EQ(Framed(), "C");

  Open("UIPrefab/QuitConformPopup");
  Wait(0.7f);
  EXPECT_EQ(Framed(), "btnNo");
  PressKey("Right");
  EXPECT_EQ(Framed(), "btnNo") << "the screen beneath is out of reach";
  PressKey("Return");
  Until("Screen");
  Step(2);
  // The focus returns to C, where it was when the popup opened, and not to the screen's first
  // control.
  EXPECT_EQ(Framed(), "C");
  PressKey("Left");
  EXPECT_EQ(Framed(), "A") << "found by position";
  EXPECT_FALSE(Device::Current().QuitRequested());
}

TEST_F(Frame, AnArrowTowardAnEdgeShowsAFrameThatEscapeHid) {
  options.keyboard = true;
  Show(R"(<ScreenNavigation first="A"/>
      <object name="A" at="-450,0"><Button/></object>
      <object name="C" at="450,0"><Button/></object>)");
  Wait(0.7f);
  ASSERT_EQ(Framed(), "A");
  KeyboardMode::ResetHighlightImageProperties();  // What Escape does; the selection stays.
  ASSERT_EQ(Framed(), "");
  // Nothing lies to the left of A, so the selection cannot move, but the press has to bring the
  // frame back. The second press checks that it then stays.
  PressKey("Left");
  EXPECT_EQ(Framed(), "A");
  PressKey("Left");
  EXPECT_EQ(Framed(), "A");
  PressKey("Right");
  EXPECT_EQ(Framed(), "C");
}

TEST_F(Frame, ArrowsPreferTheControlInLineToANearerOneAside) {
  options.keyboard = true;
  Show(R"(<ScreenNavigation first="Children"/>
      <object name="Title" at="0,240" size="200,60"><Button/></object>
      <object name="Children" at="-205,120" size="380,80"><Button/></object>
      <object name="Language" at="205,120" size="380,80"><Button/></object>
      <object name="Letters" at="-205,10" size="380,60"><Button/></object>)");
  Wait(0.7f);
  // From Children, Language is 410 away but level with it, while Title is only about 238 away but
  // off to the side; Right must choose Language. The last move shows that a control aside is still
  // taken when none is in line: Letters has nothing level to its right.
  const std::pair<const char*, const char*> moves[] = {{"Right", "Language"},
                                                       {"Up", "Title"},
                                                       {"Down", "Children"},
                                                       {"Down", "Letters"},
                                                       {"Right", "Language"}};
  for (const auto& [key, expected] : moves) {
    PressKey(key);
    EXPECT_EQ(Framed(), expected) << key;
  }
}

// Both rows are linked as read from the left: B lies between A and C, and the close button wraps round to A.
// The upper one is seen mirrored.
TEST_F(Frame, InArabicArrowsGoToTheLinkedControlSeenOnThatSide) {
  options.keyboard = true;
  std::string rows = R"(<ScreenNavigation first="B1"/>)";
  // The factor mirrors a row. In row 1 A stands at 250, C at -250 and Close at -500; in row 2 the
  // signs are the other way round.
  for (const auto& [row, y, way] : {std::tuple(1, 150, -1), std::tuple(2, -150, 1)}) {
    rows += fmt::format(R"(
        <object name="A{0}" at="{2},{1}"><Button left="Close{0}" right="B{0}"/></object>
        <object name="B{0}" at="0,{1}"><Button left="A{0}" right="C{0}"/></object>
        <object name="C{0}" at="{3},{1}"><Button left="B{0}" right="Close{0}"/></object>
        <object name="Close{0}" at="{4},{1}"><Button left="C{0}" right="A{0}"/></object>)",
                        row, y, -250 * way, 250 * way, 500 * way);
  }
  Show(rows);
  Wait(0.7f);
  using Moves = std::vector<std::pair<const char*, const char*>>;
  // In Arabic the key goes by what is seen: Left from B1 leads to C1 at -250, although that is
  // B1's right link, while in the unmirrored row 2 it leads to A2. In English the links are
  // followed as written, so Left from B1 reaches A1 although it stands on the right.
  const struct {
    const char* language;
    const char* start;
    Moves moves;
  } cases[] = {
      {"AR", "B1", {{"Left", "C1"}, {"Left", "Close1"}, {"Right", "C1"}, {"Right", "B1"}, {"Right", "A1"}}},
      {"AR", "B2", {{"Left", "A2"}, {"Left", "Close2"}, {"Right", "A2"}, {"Right", "B2"}}},
      {"EN", "B1", {{"Left", "A1"}, {"Left", "Close1"}, {"Right", "A1"}}},
  };
  for (const auto& [language, start, moves] : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", language, start));
    uiLanguage = language;
    Get(start).Get<Selectable>()->Select();
    for (const auto& [key, expected] : moves) {
      PressKey(key);
      // Stops the test here if the focus is lost, as the next line reads through the reference.
      ASSERT_TRUE(Selection::Current());
      EXPECT_EQ(Selection::Current()->name, expected) << key;
    }
  }
}

TEST_F(Frame, ArrowsScrollAListToTheSelectedRow) {
  options.keyboard = true;
  Show(R"(<ScreenNavigation/>
      <object size="400,300"><ScrollView content="Rows"/><RectMask/>
        <object name="Rows" anchor="fill-top" pivot="top" size="0,800">
          <repeat count="8" step="0,-100"><object name="Row{i}" anchor="top" at="0,-50"><Button/></object></repeat>
      </object></object>)");
  Wait(0.7f);
  // Seven presses lead from Row1 to Row8. The view shows 300 of the list's 800 units, so having
  // Row8 in view means that Row1 has been scrolled out.
  for (int row = 1; row < 8; ++row) PressKey("Down");
  EXPECT_EQ(Framed(), "Row8");
  EXPECT_TRUE(IsTappable("Row8"));
  EXPECT_FALSE(IsTappable("Row1"));
}

// A game pack fetched by an older build stays on the device, its templates naming components as they were.
TEST_F(Frame, AStoredPacksTemplateStillNavigatesByItsOldNames) {
  options.keyboard = true;
  // The older element names must be accepted along with their attributes: starting on Row2 shows
  // that "first" is read from ExplicitKeyboardNavigation.
  Show(R"(<ExplicitKeyboardNavigation first="Row2"/>
      <object size="400,300"><ScrollView content="Rows"/><RectMask/>
        <object name="Rows" anchor="fill-top" pivot="top" size="0,800">
          <repeat count="8" step="0,-100"><object name="Row{i}" anchor="top" at="0,-50"><Button/>
            <SelectScrollObject Row_ID="{i}" TotalNoOFRow="8"/></object></repeat>
      </object></object>)");
  Wait(0.7f);
  EXPECT_EQ(Framed(), "Row2");
  for (int row = 2; row < 8; ++row) PressKey("Down");
  EXPECT_EQ(Framed(), "Row8");
  EXPECT_TRUE(IsTappable("Row8"));
}

TEST_F(Frame, ArrowsSwitchBetweenNextAndRetry) {
  options.keyboard = true;
  Show(R"(<object name="Retry" at="-200,0"><Button/></object>
      <object name="Next"><Button/><TracingNextButtonFocus retryButton="Retry"/></object>)");
  // Retry lies beside Next and not above it, so Up cannot find it by position; the component has
  // to do the switching.
  for (const char* expected : {"Retry", "Next", "Retry"}) {
    PressKey("Up");
    EXPECT_EQ(Framed(), expected);
  }
}

TEST_F(Frame, ANestedListHandsSidewaysDragsToItsPager) {
  Show(R"(<object anchor="fill"><ScrollView content="Pages" horizontal="true"/>
      <object name="Pages" size="3000,600"><object size="600"><ScrollHandler content="Rows"/>
        <object name="Rows" size="600,3000"/></object></object></object>)");
  // 40 units sideways against 200 along the list: the drag belongs to the list, and the pager must
  // not move at all.
  Drag({600, 300}, {560, 100});
  EXPECT_NEAR(Get("Pages").anchoredPosition.x, 0, 0.1);
  // Lets the list come to rest, so that any later movement can only come from the second drag.
  Wait(5);
  const float scrolled = Get("Rows").anchoredPosition.y;
  EXPECT_GT(scrolled, 100);
  // Now 200 sideways against 40 along, so the pager takes the drag and the list stays where it
  // was.
  Drag({600, 300}, {400, 260});
  EXPECT_LT(Get("Pages").anchoredPosition.x, -100);
  EXPECT_NEAR(Get("Rows").anchoredPosition.y, scrolled, 1);
}

TEST_F(Frame, TheCarouselWrapsRoundAndASwipeMovesItOnePage) {
  Show(R"(<object name="Dots"><repeat count="3"><object name="Dot{i}"><Image/></object></repeat></object>
      <object name="Strip" size="5000,400">
        <PageCarousel circlePanel="Dots" circleEnable="kit/disc" circleDisable="kit/ring"/></object>)");
  // Pages are 727 units apart, so an x of -1454 is page 2.
  const auto page = [&] { return std::lround(Get("Strip").anchoredPosition.x / -727); };
  for (const int expected : {1, 2, 0}) {
    Wait(5);
    EXPECT_EQ(page(), expected);
    EXPECT_EQ(Get("Dots").Child(expected).Get<Image>()->sprite.Name(), "disc");
  }
  // Swiping to the right on page 0 leaves it there; only the turn made by the timer went round
  // from the last page to the first.
  Drag({400, 300}, {700, 300});
  EXPECT_EQ(page(), 0);
  Drag({700, 300}, {400, 300});
  Wait(4);
  EXPECT_EQ(page(), 1);
}

TEST_F(Frame, QuittingIgnoresTheLockButStayingDoesNot) {
  Show("");
  Open("UIPrefab/QuitConformPopup");
  Wait(0.5f);
  InputLock::DisableInput();
  // Ignored because of the lock, so the popup is still there for the tap on the other button.
  Tap("btnNo");
  Wait(0.5f);
  Tap("QuitConformPopup/Panel/btnYes");
  // Quitting follows the tap after a short delay, within half a second, and not in the same frame.
  EXPECT_FALSE(Device::Current().QuitRequested());
  Until([] { return Device::Current().QuitRequested(); }, 0.5f);
}

TEST_F(Frame, EveryPopupClosesOnlyItselfHoweverOftenItIsTapped) {
  Show("");
  int pagesOpened = 0;
  Outward::openExternalURL = [&](const std::string&) { ++pagesOpened; };
  const std::pair<const char*, const char*> popups[] = {
      {"UIPrefab/NoInternetConnectionErrorPopup", "btnOk"},
      {"UIPrefab/NewSettingFlow/AlertForDataWipeout", "btnOk"},
      {"UIPrefab/RateUsPopup", "btnRate"},
      {"UIPrefab/ShareKidsEducationPopup", "btnClose"},
      {"UIPrefab/EarlyAccessPopup", "btnOk"},
      {"UIPrefab/Zelqo_ParentPopup", "btnOk"},
      {"UIScreens/YoutubePopup", "btnClose"},
      {"UIScreens/YoutubeWatchVideoScreen", "btnClose"}};
  for (const auto& [popup, button] : popups) {
    SCOPED_TRACE(popup);
    Open(popup);
    Wait(0.6f);
    // Taken once, because the button may be gone by the second tap, which must not hit anything on
    // the screen beneath either.
    const Vec2 point = CentreOf(button);
    Tap(point);
    Tap(point);
    Wait(1.2f);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  }
  // Sixteen taps on eight popups open a single page, so a repeated tap does not open it again.
  EXPECT_EQ(pagesOpened, 1);
  EXPECT_TRUE(Session::isBackToMain);
}

TEST_F(Frame, SmallComponentsActOnTimeAndOnCue) {
  const Object& screen = Show(R"(
      <object name="Once"><DestroyAfterActivation Delay="1"/></object>
      <object name="Twice"><DestroyAfterDoubleDelay Delay="1"/></object>
      <object name="Spring"><ThemeVisibility EasterTheme_isActive="true"/></object>
      <object name="Chimney"><PuffSmoke/></object>
      <object name="Toy"><Image/><StepThroughPictures Object="." lstofImages="kit/disc, kit/ring" CurrentIndex="1"/></object>
      <object name="Hand"><HintHandPulse ButtonClick="Toy"/></object>
      <object name="Number"><Text/><DigitSwitchButton/><DigitSwitchLabel EnglishValue="4" OtherLangValue="४"/></object>
      <object name="Words" scale="64"><Text text="ab cd ef" fontSize="10"/><WrapToWidth desiredWidthOfMesh="35"/></object>)");
  EXPECT_FALSE(Get("Spring").IsActive());
  // Two words fit into the width of 35 and the third moves to a new line. Each line keeps the
  // space after its last word.
  EXPECT_EQ(TextOf("Words"), "ab cd \nef ");
  for (const char* digit : {"4", "४", "4"}) {
    CallHandler(Get("Number"), "OnButtonClick");
    EXPECT_EQ(TextOf("Number"), digit);
  }
  CallHandler(Get("Toy"), "OnImageChangebuttonClick");
  EXPECT_EQ(Get("Toy").Get<Image>()->sprite.Name(), "disc");

  CallHandler(Get("Chimney"), "StartSmokeAnim");
  CallHandler(Get("Hand"), "onEventTriggerCalled");
  Wait(0.3f);
  EXPECT_GT(Get("Toy").scale.y, 1.05f);
  // Hidden in the middle of a pulse, the hand must still leave the toy at its normal size.
  Get("Hand").SetActive(false);
  Wait(1.3f);
  EXPECT_EQ(Get("Toy").scale, Vec2(1, 1));
  EXPECT_EQ(Get("Chimney").ChildCount(), 1);
  // At 1.6 s the single delay of 1 s is over but the double one is not; 0.5 s later, at 2.1 s,
  // that has passed too.
  EXPECT_FALSE(screen.Find("Once"));
  EXPECT_TRUE(screen.Find("Twice"));
  Wait(0.5f);
  EXPECT_FALSE(screen.Find("Twice"));
}

// A game pack fetched and stored by an older build names some components as that build did.
TEST_F(Frame, APackStoredByAnOlderBuildStillFindsItsComponents) {
  // DeleteObject and ChangeSpriteOnEvent take the same attributes as DestroyAfterActivation and
  // StepThroughPictures in the test above, and must act in the same way.
  const Object& screen = Show(R"(
      <object name="Splash"><DeleteObject Delay="1"/></object>
      <object name="Photo"><Image/><ChangeSpriteOnEvent Object="." lstofImages="kit/disc, kit/ring" CurrentIndex="1"/></object>)");
  CallHandler(Get("Photo"), "OnImageChangebuttonClick");
  EXPECT_EQ(Get("Photo").Get<Image>()->sprite.Name(), "disc");
  EXPECT_TRUE(screen.Find("Splash"));
  Wait(1.1f);
  EXPECT_FALSE(screen.Find("Splash"));
}

TEST_F(Frame, ResumingRemovesThePauseOverlayAndRestoresTheSpeed) {
  Show("");
  Device::Current().timeScale = 0.5f;
  // Paused twice on purpose: a single tap on Resume has to clear the overlay, so the second call
  // may not stack another one.
  ResolutionDetector::Instance->CheckForPauseGame();
  ResolutionDetector::Instance->CheckForPauseGame();
  Wait(0.5f);
  Tap("btnResume");
  EXPECT_FALSE(IsVisible("GamePause"));
  EXPECT_EQ(Device::Current().timeScale, 1);
}

// Makes a plain red rectangle of 200 by 100 the object to be captured, and collects the paths that
// the captures report.
class Capturing : public Frame {
 protected:
  Capturing() {
    CameraScript::CapturedScreen_Obj =
        Show("<object size='200,100'><Image colour='#FF0000'/></object>").Child(0);
  }
  // The path comes back through a callback in a later frame, so a test has to Step before it reads
  // the results. A capture that fails adds nothing to them.
  void Capture(bool toGallery) {
    CameraScript::loadScreenForCapture(
        [this](const std::string& path) {
          written.push_back(FileNameOf(path));
          lastWritten = path;
        },
        toGallery);
  }

  std::vector<std::string> written;
  std::string lastWritten;
};

TEST_F(Capturing, OverlappingCapturesAllArriveAndNoGalleryPictureIsReplaced) {
  const std::string kept = DataPath("lettercoloringgallery/2.jpg");
  WriteFile(kept, "kept");
  Capture(true);
  Capture(true);
  Capture(false);
  Step(2);
  // Numbers continue after the highest one present: with only 2.jpg there, the new pictures become
  // 3 and 4, and the gap at 1 is not filled. A picture outside the gallery is named after the
  // active child.
  EXPECT_EQ(written, (std::vector<std::string>{"3.jpg", "4.jpg", "Child 1.jpg"}));
  EXPECT_EQ(ReadFile(kept), "kept");
  EXPECT_EQ(Bitmap::Load(DataPath("lettercoloringgallery/3.jpg")).value().Width(), 880);
  const Bitmap shared = Bitmap::Load(lastWritten).value();
  EXPECT_EQ(shared.Width(), 200);
  // The middle of the picture must be red. JPEG is lossy, so a little green is tolerated.
  EXPECT_LT(shared.At(100, 50).g, 10);
}

TEST_F(Capturing, AFailureReportsNothingAndDoesNotStallTheNext) {
  {
    // Writing any .jpg fails until the end of this block, so the last capture below can succeed
    // again.
    const FailingWrites diskFull(WriteStep::Write, ".jpg");
    Capture(true);
    Step(2);
  }
  // The file would be named after the child, and this name leads out of the folder, so nothing may
  // be reported for it.
  kActiveProfile.Set("../outside");
  Capture(false);
  Step(2);
  EXPECT_TRUE(written.empty());
  Capture(true);
  Step(2);
  // The failed gallery capture has not used up a number.
  EXPECT_EQ(written, std::vector<std::string>{"1.jpg"});
}

}  // namespace
}  // namespace tovin
