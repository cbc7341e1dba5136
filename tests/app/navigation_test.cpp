/*
 * Runs the screen stack, input lock, back key, music and settings helpers inside the started main
 * scene and checks what can be seen, heard or counted. The fixture empties the stack and frees
 * input, then each test pushes bare objects whose names stand for screens. Timed behaviour is
 * checked from both sides: a test waits to just before a change, checks, waits a little more and
 * checks again.
 */
#include "app/audio/bg_music_controller.h"
#include "app/common/letter_case.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/press_then.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/packs/free_space.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "profiles/records/sticker_period.h"
#include "support/game_test.h"

namespace tovin {
namespace {

// The main scene with an empty stack, on which each test puts screens of its own.
class Navigation : public GameTest {
 protected:
  Navigation() {
    options.firstScene = [] { Scene::Load("Scenes/Main"); };
    Start();
    while (StackManager::Peek()) StackManager::PopAndDestroy();
    // The input state is static, so it is reset here whatever startup and the popped screens left
    // in it.
    InputLock::IsFirstLaunchPopupOpen = false;
    InputLock::EnableInput();
    // Counts exits into this fixture instead of leaving the game.
    ScreenRules::For("Game").exitGame = [this](Object&) { ++exits; };
  }

  // The returned reference lets a test destroy the screen while its entry is still on the stack.
  static Object& PushScreen(const char* name) {
    Object& screen = Object::Create(name, StackManager::CanvasUIInstance());
    StackManager::Push(screen);
    return screen;
  }

  int exits = 0;
};

TEST_F(Navigation, PeekDropsOneDestroyedEntryAndCloseAnnouncesTheNewTop) {
  PushScreen("Bottom");
  PushScreen("Middle");
  PushScreen("Gone").Destroy();
  // Asking for the top meets the destroyed entry, answers with an empty name and drops it. The
  // close below therefore acts on Middle and announces Bottom.
  EXPECT_EQ(StackManager::GetPeekScreenName(), "");
  std::string announced;
  StackManager::OnScreenStatusUpdatedEvent.Add(ThisRun(),
                                               [&](bool, const std::string& top) { announced = top; });
  StackManager::close();
  EXPECT_EQ(announced, "Bottom");
  EXPECT_FALSE(Scene::Find("Middle"));
}

TEST_F(Navigation, AMissingScreenIsReportedByFolderAndNameAndOpensNothing) {
  PushScreen("Bottom");
  EXPECT_FALSE(StackManager::SpawnUIObjectFromResource("UIPrefab/Nowhere", "NoSuchScreen"));
  const std::vector<std::string> faults = TakeFaults();
  // Must be an assertion, because the next line reads the first fault and an empty list has none.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(Contains(faults[0], "UIPrefab/Nowhere/NoSuchScreen")) << faults[0];
  EXPECT_EQ(Stack(), std::vector<std::string>{"Bottom"});
}

TEST_F(Navigation, ClosingTheCertificatePopupStartsTheNextRound) {
  int rounds = 0;
  // The rule is set on Game, the screen under the popup, and closing the popup has to run it.
  ScreenRules::For("Game").nextRound = [&](Object&) { ++rounds; };
  PushScreen("Game");
  PushScreen("CertificateGetPopup");
  StackManager::close();
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(Top(), "Game");
}

TEST_F(Navigation, AGameIsLeftOnlyByASecondBackPressInTimeAndOnlyOnce) {
  PushScreen("Game");
  PressKey("Escape");
  Wait(1);
  EXPECT_TRUE(IsVisible("GamePlayAccidentalBack"));
  // The hint is gone 2.1 s after the first press, so the next press counts as a first one again.
  // The press a second after that leaves the game, and the one right behind it is ignored.
  Wait(1.1f);
  EXPECT_FALSE(IsVisible("GamePlayAccidentalBack"));
  PressKey("Escape");
  EXPECT_EQ(exits, 0);
  Wait(1);
  PressKey("Escape");
  PressKey("Escape");
  EXPECT_EQ(exits, 1);
  // Leaving locks input for more than 3.3 s and at most 3.6 s.
  Wait(3.3f);
  EXPECT_FALSE(InputLock::canInput());
  Wait(0.3f);
  EXPECT_TRUE(InputLock::canInput());
}

TEST_F(Navigation, TheLatestLockDecides) {
  InputLock::DisableInputForDelay(3.5f);
  // The shorter lock comes later and wins, so input is free after 0.3 s and not 3.5 s.
  InputLock::DisableInputForDelay(0.3f);
  Wait(0.3f);
  EXPECT_TRUE(InputLock::canInput());
  InputLock::DisableInputForDelay(0.2f);
  // An open-ended lock must also cancel the pending 0.2 s release.
  InputLock::DisableInput();
  Wait(0.3f);
  EXPECT_FALSE(InputLock::canInput());
}

TEST_F(Navigation, ADelayedActionDiesWithItsButtonAndABounceSettles) {
  Object& kept = Object::Create("Kept");
  Object& lost = Object::Create("Lost");
  int actions = 0;
  // Kept is pressed twice and Lost once. Destroying Lost drops its action, which leaves two, and
  // the overlapping bounces on Kept must still end at full scale.
  for (Object* button : {&kept, &lost, &kept}) {
    GameUIController::Object_Scale_Animation(button);
    GameUIController::Popup_Open_Delay(button, 0.4f, [&] { ++actions; });
  }
  lost.Destroy();
  // The 0.4 s delay is not the whole wait: actions run between 0.7 and 0.8 s.
  Wait(0.7f);
  EXPECT_EQ(actions, 0);
  Wait(0.1f);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(kept.scale, Vec2(1, 1));
}

// A second tap within the second is lost, and the button's action waits for its bounce.
TEST_F(Navigation, APressThatLeadsOnLocksASecondAndActsOnceTheBounceIsSeen) {
  for (const float delay : {0.f, 0.4f}) {
    Object& button = Object::Create("Button");
    int actions = 0;
    EXPECT_TRUE(PressThen(&button, delay, [&] { ++actions; }));
    EXPECT_FALSE(PressThen(&button, delay, [&] { ++actions; }));
    EXPECT_FALSE(InputLock::canInput());
    Wait(delay + 0.3f);
    EXPECT_EQ(actions, 0) << delay;
    Wait(0.1f);
    EXPECT_EQ(actions, 1) << delay;
    // Brings either pass to 0.95 s after the press: 0.4 + 0.55 without a delay, 0.8 + 0.15 with
    // one.
    Wait(0.95f - delay - 0.4f);
    EXPECT_FALSE(InputLock::canInput()) << delay;
    Wait(delay + 0.1f);
    EXPECT_TRUE(InputLock::canInput()) << delay;
    button.Destroy();
  }
}

TEST_F(Navigation, MusicDipsSwapsAndRisesWhateverTheSoundSwitch) {
  Wait(3);
  // Clears what startup played, so that later checks hear only this test.
  TakeHeard();
  // At 1 the effect stays silent while the music still plays.
  ChildSettings::sound = 1;
  BgMusicController& player = *BgMusicController::_instance;
  player.playAudio(AudioClip::Load("sfx/pop"), SoundType::_SFX);
  player.Start(player.GoodJobBackgroundMusic());
  // The old track fades first; the new one is heard only after the dip.
  Wait(0.85f);
  EXPECT_LT(player._Music->volume, 0.45f);
  EXPECT_FALSE(Heard("GoodJobMusic"));
  Wait(1.5f);
  EXPECT_TRUE(Heard("GoodJobMusic"));
  EXPECT_FALSE(Heard("pop"));
  EXPECT_FLOAT_EQ(player._Music->volume, 1);
}

TEST_F(Navigation, ResizingReclassifiesAndAddsBarsAtTheExtremes) {
  // Bars depend on the ratio, not the class: 1.05 gets them and 1.2 does not, 2.85 does not and
  // 3200 / 1120, about 2.857, does.
  const struct {
    int width, height;
    ScreenType type;
    bool bars;
  } cases[] = {{1050, 1000, ScreenType::NearSquare, true},  {1200, 1000, ScreenType::NearSquare, false},
               {1080, 800, ScreenType::ExtraTall, false},   {1500, 1000, ScreenType::Tall, false},
               {1650, 1000, ScreenType::NormalTall, false}, {1920, 1080, ScreenType::Normal, false},
               {2000, 1000, ScreenType::Wide, false},       {2850, 1000, ScreenType::ExtraWide, false},
               {3200, 1120, ScreenType::ExtraWide, true}};
  size_t events = 0;
  ResolutionDetector::OnResolutionChangedEvent.Add(ThisRun(), [&](Vec2) { ++events; });
  for (const auto& [width, height, type, bars] : cases) {
    Resize(width, height);
    EXPECT_EQ(ResolutionDetector::ScreenClass(), type) << width;
    EXPECT_EQ(MainCamera().Viewport().size != Vec2(1, 1), bars) << width;
  }
  EXPECT_EQ(events, std::size(cases));
}

TEST_F(Navigation, SettingsRules) {
  Device::Current().pretendedFreeBytes = 500ll << 20;
  EXPECT_FALSE(FreeSpace::IsShort(500));
  // Exactly 500 << 20 bytes is still enough; one byte less is short.
  --*Device::Current().pretendedFreeBytes;
  EXPECT_TRUE(FreeSpace::IsShort(500));

  StickerPeriod::Restart();
  for (const bool dayIsOver : {false, true}) {
    // The clock moves on 13 hours per pass, so the checks fall at 13 and 26 hours, either side of
    // a full day.
    Clock::FixWallTime(Clock::WallTime() + 13 * 3600);
    StickerPeriod::Check();
    EXPECT_EQ(StickerPeriod::reloaded, dayIsOver);
  }

  EXPECT_EQ(CaseConversion::CustomUpper("i"), "I");
  // Turkish capitalises i with its dot, so the result must follow the gameplay locale.
  Session::gameplayLocale = "TR";
  EXPECT_EQ(CaseConversion::CustomUpper("i"), "İ");
}

}  // namespace
}  // namespace tovin
