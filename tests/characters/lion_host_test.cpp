/*
 * Plays the real main scene and follows the one shared lion as curtains, reward shows, the touch
 * room and the trampolines borrow him. The tests open a screen, let game time run, and then check
 * which animations and sounds came and whether he is back with his host. The host, the reward
 * rotation and the session are global state, so tests set the counters and locations they depend
 * on before they act.
 */
#include "home/flow/lion_host.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/audio/bg_music_controller.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/shared_lion.h"
#include "characters/lion/transition_lion.h"
#include "characters/room/touch_reactions.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/game_table.h"
#include "home/flow/reward_rotation.h"
#include "localisation/ui_language.h"
#include "rewards/reward_screen.h"
#include "support/game_test.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

class LionHostTest : public GameTest {
 protected:
  // Starts at the main scene and then pops and destroys each screen on the stack, so a test begins
  // with the host alive but nothing on top of it.
  LionHostTest() {
    options.firstScene = [] { Scene::Load("Scenes/Main"); };
    Start();
    while (const Ref<Object> screen = StackManager::Pop()) screen->Destroy();
  }

  static LionHost& Host() { return *LionHost::Instance; }
  static RewardRotation& Rotation() { return *RewardRotation::Instance; }
  static Skeleton& Lion() { return Host()._TovinMain(); }
  // At home means three things at once: he hangs under the host, his skeleton is disabled, and no
  // use is recorded. A loan that undoes only some of these counts as not returned.
  static bool LionIsHome() {
    return Lion().Self().Parent() == &Host().Self() && !Lion().IsEnabled() &&
           SharedLion::Instance->currentUse == SharedLionUse::None;
  }

  // Records the lion's animations, apart from idling.
  void Watch() {
    Lion().started.Add(ThisRun(), [this](const std::string& name) {
      // Keeps the part after the last slash, so "Intro/Loading/Tv_Football" is recorded as
      // "Tv_Football". Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the
      // whole name.
      if (name != kLionIdle) played.push_back(name.substr(name.rfind('/') + 1));
    });
  }

  // The way letter writing opens it, which needs no game behind.
  Ref<Object> OpenShow() {
    // Cleared first because a test may open several shows: a listener left from the last one would
    // count the same hand-back twice.
    RewardRotation::BackToLetterWriting().Clear();
    RewardRotation::BackToLetterWriting().Add(ThisRun(), [this] { ++handBacks; });
    const Ref<Object> screen = StackManager::SpawnObjectFromResource("UIPrefab", "TovinSpecialScreen");
    RewardScreen::BeginShow(screen);
    Step();
    return screen;
  }

  Names played;
  int handBacks = 0;
};

TEST_F(LionHostTest, EveryFourCurtainsShowFourStuntsWithTheirSounds) {
  const std::map<std::string, std::string> sounds = {{"Intro/Loading/Tv_Ball_Jump", "bounce2"},
                                                     {"Intro/Loading/Tv_Football", "kick2"},
                                                     {"Intro/Loading/Tv_Mud_Jump_Dirt", "mud"},
                                                     {"Intro/Loading/Tv_Pogo_Stick_Jump", "pogo2"}};
  const Ref<AudioSource> music = BgMusicController::_instance->_Music;
  for (int cycle = 0; cycle < 2; ++cycle) {
    // A new set for each cycle: four different stunts in four turns means that none repeats before
    // all have been seen, and the second cycle has to manage it again.
    std::set<std::string> stunts;
    for (int turn = 0; turn < 4; ++turn) {
      // Drops what was heard before, so that the sound found below belongs to this curtain.
      TakeHeard();
      Curtain::Show();  // The first comes before the host would have created the lion.
      const std::string stunt = Lion().Current();
      stunts.insert(stunt);
      // Stops a tenth of a second before the curtain's time is up, while the stunt still counts as
      // a running animation.
      Wait(Curtain::kSeconds - 0.1f);
      EXPECT_TRUE(StackManager::IsLeafAnimation());
      EXPECT_TRUE(Heard(sounds.at(stunt))) << stunt;
      EXPECT_EQ(IsVisible("LoadingScreen/Container/Mud"), sounds.at(stunt) == "mud");
      if (cycle > 0) {
        EXPECT_FALSE(music->IsPlaying());
      }
      Curtain::Hide();
      Wait(1);
      EXPECT_TRUE(LionIsHome());
      EXPECT_TRUE(music->IsPlaying());
    }
    EXPECT_EQ(stunts.size(), 4u);
  }
  // Eight curtains have borrowed a lion by now, and they must all have used the same one.
  EXPECT_EQ(Scene::World().GetAllInChildren<SharedLion>().size(), 1u);
}

TEST_F(LionHostTest, TheColouringCurtainWaitsForItsScreen) {
  int starts = 0;
  Curtain::StartGameplay.Add(ThisRun(), [&] { ++starts; });
  Session::currentModeIsLetterColoring = true;
  // While this flag is false the curtain has to stay, here for 5 seconds; once it turns true, the
  // curtain goes within a second and gameplay starts exactly once.
  Session::isLetterColoringModeLoaded = false;
  Curtain::Show();
  Wait(5);
  EXPECT_TRUE(Curtain::IsShowing());
  Session::isLetterColoringModeLoaded = true;
  Wait(1);
  EXPECT_FALSE(Curtain::IsShowing());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(LionIsHome());
}

TEST_F(LionHostTest, TheLionGetsBackACanvasThatTheGiftGameRemoved) {
  Host().OnInitCharacterInSpecificScreen_Tovin(SharedLionUse::FindTovinInGift,
                                               StackManager::CanvasUIInstance());
  // Takes the canvas off while the lion is on loan. Handing him back has to add a new one with
  // sorting order 3, or the lookup below would find nothing.
  Lion().Self().Get<Canvas>()->Remove();
  Host().DisableTovin();
  EXPECT_EQ(Lion().Self().Get<Canvas>()->sorting.order, 3);
}

TEST_F(LionHostTest, ARewardIsDueAtEveryFourthBackgroundAndTheCycleRestarts) {
  // Eight of the nine names cannot be opened, yet each due reward must still come out as
  // TovinSpecialScreen, and between rewards the name must be empty.
  Rotation().ScreenNamesforGame.assign(9, "NotInThisBuild");
  Rotation().ScreenNamesforGame[4] = "TovinSpecialScreen";
  std::vector<int> due;
  for (int background = 1; background <= 40; ++background) {
    Rotation().NextScreenName();
    EXPECT_EQ(Rotation().nextScreenName, Rotation().spawnSpecialScreen ? "TovinSpecialScreen" : "");
    if (Rotation().spawnSpecialScreen) due.push_back(background);
  }
  // Nine names make nine rewards: the first at 3, the ninth at 3 + 8 * 4 = 35. Then the cycle
  // restarts, and the next one takes five backgrounds, to 40.
  EXPECT_EQ(due, std::vector({3, 7, 11, 15, 19, 23, 27, 31, 35, 40}));

  StackManager::OnGameExiting();
  EXPECT_EQ(Rotation().completedLevels, 0);
}

TEST_F(LionHostTest, ARewardClosesWhateverGameItInterrupted) {
  for (const auto& [key, location] : {std::pair("Match", 2), std::pair("BingoMode", -1)}) {
    const Ref<Object> screen = StackManager::SpawnObjectFromResource("UIPrefab", "TovinSpecialScreen");
    Step();
    // Reset in each round so that the result is this round's own: closing sets location 2 for
    // Match, while BingoMode leaves the -1 as it is.
    Session::Location = -1;
    Rotation().CurrentLocation = key;
    Rotation().OnCloseButtonPressed();
    EXPECT_FALSE(screen) << key;
    EXPECT_EQ(Session::Location, location);
    EXPECT_TRUE(StackManager::isbackButtonAvailable);
    // Clears away the background before the next case, which would otherwise find the one from
    // this round.
    Destroy(Scene::Find("GamePlayBG"));
  }
}

TEST_F(LionHostTest, TheShowsTakeTurnsAndHandBack) {
  const std::string kangaroo = "Tv_Jump_Jump_Jump_Kangaroo_";
  const Names jump = {"Tv_Lets_Jump", kangaroo + "P", kangaroo + "Loop", kangaroo + "Loop", kangaroo + "R"};
  // Three shows take turns, so the fourth is the jump again with the same animations. It is
  // checked for a different one of its sounds.
  const std::pair<Names, const char*> shows[] = {
      {jump, "hop2"},
      {{"Tv_Peekaboo", "Tv_Peekaboo", "Tv_Peekaboo", "Touch_Tummy1"}, "peekaboo"},
      {{"Tv_Release_Balloon"}, "three_EN"},
      {jump, "jump"}};
  Watch();
  for (const auto& [animations, sound] : shows) {
    played.clear();
    TakeHeard();
    const Ref<Object> screen = OpenShow();
    Wait(3);
    // Neither the back key nor a pause and resume may end a show halfway. The screen must still
    // exist after them, and the full list of animations must still be played.
    PressKey("Escape");
    Pause();
    Resume();
    ASSERT_TRUE(screen);
    Until([&] { return !screen; });
    EXPECT_EQ(played, animations);
    EXPECT_TRUE(Heard(sound)) << sound;
    EXPECT_TRUE(LionIsHome() && InputAllowed() && StackManager::isbackButtonAvailable);
  }
  EXPECT_EQ(handBacks, 4);
}

TEST_F(LionHostTest, TheTransitionLionStepsAsideForAShowAndComesBack) {
  Instantiate("Animation/LionTransition", StackManager::CanvasUIInstance());
  const Object& corner = TransitionLion::instance->Self();
  const Ref<Object> screen = OpenShow();
  Wait(3);
  // The sign of x tells where he is: below zero he has moved out of the show's way, above zero he
  // is back in view.
  EXPECT_LT(corner.anchoredPosition.x, 0);
  Until([&] { return !screen; });
  EXPECT_GT(corner.anchoredPosition.x, 0);
}

TEST_F(LionHostTest, TheSameGameResumesAfterAShow) {
  Session::Location = 42;
  GameTable::Register({.screenName = "StandIn",
                       .closeKey = "StandIn",
                       .rounds = RoundChange{.location = Session::Location, .rewardLocation = "StandIn"}});
  Object& game = Object::Create("StandIn", StackManager::CanvasUIInstance());
  StackManager::Push(game);
  // Fills all nine places, so it does not matter which one the rotation has reached.
  Rotation().ScreenNamesforGame.assign(9, "TovinSpecialScreen");
  // With 3 levels behind it, the walk leads to a reward instead of straight into the next round.
  // The count stands at 5 when the game is active again.
  Rotation().completedLevels = 3;
  BetweenRoundsWalk::Spawn();
  UntilHeard("hop1");
  EXPECT_EQ(Top(), "TovinSpecialScreen");
  EXPECT_FALSE(game.IsActive());
  // The game stays on the stack, inactive, during the show. Afterwards it must be the only screen
  // there, which proves that it was resumed and not opened a second time.
  Until([&] { return game.IsActive(); });
  EXPECT_EQ(Stack(), Names{"StandIn"});
  EXPECT_EQ(Rotation().completedLevels, 5);
}

TEST_F(LionHostTest, TheShowsLeaveOutEnglishInOtherLanguagesAndObeyTheSoundSwitch) {
  Wait(1);
  uiLanguage = "DE";
  // The value 1 turns the sound off, as the empty list of sounds at the end confirms.
  ChildSettings::sound = 1;
  Watch();
  TakeHeard();
  for (int show = 0; show < 3; ++show) {
    const Ref<Object> screen = OpenShow();
    Until([&] { return !screen; });
  }
  // In English this show begins with "Tv_Lets_Jump". In German that one is left out, and the
  // balloon show ends on a laughing variant of its animation.
  EXPECT_EQ(played.front(), "Tv_Jump_Jump_Jump_Kangaroo_P");
  EXPECT_EQ(played.back(), "Tv_Release_Balloon_Laugh");
  EXPECT_EQ(TakeHeard(), Names());
}

TEST_F(LionHostTest, TheBrushingShowEndsItsScreenToo) {
  Watch();
  const Ref<Object> screen = StackManager::SpawnObjectFromResource("UIPrefab", "TovinSpecialScreen");
  // The brushing is started directly on the screen and not through BeginShow, so the rotation is
  // told here which screen is open.
  Rotation().CurrentGameScreen = screen;
  screen->Get<RewardScreen>()->Start(SharedLion::Instance->StartBrushAnimation());
  Until([&] { return !screen; });
  EXPECT_EQ(played, Names({"Hey friend check out my teeth I brush", "Tv_EEE"}));
}

TEST_F(LionHostTest, LentToHisRoomHeIntroducesHimselfAndPassesTheTime) {
  Watch();
  Host().OnInitCharacterInSpecificScreen_Tovin(SharedLionUse::TovinTouch, StackManager::CanvasUIInstance());
  Wait(35);
  EXPECT_EQ(played, Names({"Tv_Hi_I'm_Tovin", "Idle_EB", "Tv_Wondering", "Tv_Wondering", "Tv_Hi"}));
}

TEST_F(LionHostTest, TheLionOutlivesAScreenThatClosesEarly) {
  // A Ref turns false when its object is destroyed, so testing it later proves that this very
  // skeleton survived, not that a new one took its place.
  const Ref<Skeleton> lion = Lion();
  // The counter starts from 0, so 2 picks the third show, the balloon. Its closing sound must not
  // come once the screen has been destroyed.
  Rotation().TovinSpecialScreenCounter = 2;
  const Ref<Object> show = OpenShow();
  Wait(8);
  show->Destroy();
  Wait(5);
  EXPECT_TRUE(lion && LionIsHome());
  EXPECT_FALSE(Heard("balloon_away"));

  Open("UIPrefab/LionInteractionsScreen");
  TapWhenReady("btnJump");
  Wait(2);
  EXPECT_FALSE(LionIsHome());
  TapWhenReady("LionInteractionsScreen/btnClose");
  Wait(1);
  EXPECT_TRUE(lion && LionIsHome());
}

TEST_F(LionHostTest, HeLandsOnEachTrampolineInTurn) {
  Open("UIPrefab/LionInteractionsScreen");
  TapWhenReady("btnJump");
  for (const char* name : {"Trampoline1", "Trampoline2", "Trampoline3", "Trampoline4"}) {
    const Object& trampoline = Get(name);
    // A trampoline has no animation until he lands on it. Each landing must follow within 1.2
    // seconds, with him centred on that trampoline and no other.
    Until([&] { return !trampoline.Get<Skeleton>()->Current().empty(); }, 1.2f);
    EXPECT_NEAR(Lion().Self().WorldPosition().x, trampoline.WorldPosition().x, 0.01f);
  }
  // He goes home by himself after the last jump, although the screen is still open.
  Wait(5.1f);
  EXPECT_TRUE(LionIsHome());
}

TEST_F(LionHostTest, TheFourthTouchOnTheFacePullsAFace) {
  // This is a lion of its own from the prefab, not the host's, so the checks below use this
  // skeleton and not Lion().
  const Ref<Skeleton> lion =
      Instantiate("Lion/TouchableLion", StackManager::CanvasUIInstance())->Get<Skeleton>();
  Wait(3);
  // The count runs over the whole face: left, middle, right and middle again make four touches,
  // though no single area gets more than two. The tap on the tummy that follows must not cut the
  // funny face short.
  for (const char* area : {"Ray_Face_Left", "Ray_Face_Mid", "Ray_Face_Right", "Ray_Face_Mid"}) {
    TapWhenReady(area);
    Wait(0.1f);
  }
  Tap("Ray_Tummy");
  EXPECT_EQ(lion->Current(), "Intro/Tovin_Room_Touch/Touch_Face_Fun");
  EXPECT_TRUE(Heard("funny_face"));
}

TEST_F(LionHostTest, RepeatedTouchesVaryHisReaction) {
  const std::pair<const char*, Names> cases[] = {
      {"Ray_Left_Leg",
       {"Touch_Left_Leg", "Touch_Left_Leg", "Touch_Left_Leg", "Touch_Left_Leg_Jump", "Touch_left_Leg2",
        "Touch_Left_Leg"}},
      {"Ray_Right_Hand",
       {"Touch_Right_Hand", "Touch_Right_Hand", "Touch_Right_Hand", "Saying_No", "Touch_Right_Hand"}},
      {"Ray_Tummy", {"Touch_Tummy1", "Touch_Tummy4"}}};
  for (const auto& [area, expected] : cases) {
    Names history;
    // The choice depends only on the area and the reactions so far, so each answer is fed back in.
    // For the left leg, three plain reactions lead to the jump, then the second variant, and then
    // the plain one again.
    while (history.size() < expected.size()) {
      history.push_back(ChooseTouchReaction(area, history).name);
      // Also proves that the skeleton has an animation under exactly this name, including odd
      // spellings such as "Touch_left_Leg2".
      EXPECT_TRUE(Lion().HasAnimation(kTouchReactions + history.back())) << history.back();
    }
    EXPECT_EQ(history, expected);
  }
}

}  // namespace
}  // namespace tovin
