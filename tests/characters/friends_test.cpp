/*
 * Plays out the lions, the rabbits, the balloon bursts and the curved mover, and checks the
 * characters mainly by the names of the animations they start. The fixture lays a full-size stage
 * over the scene and records the starts of every watched character in one shared list. A test runs
 * a routine, then compares and empties that list, so each check covers what started since the one
 * before. Characters made with Bring are watched already, while those reached through a static
 * instance have to be passed to Watch first.
 */
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "characters/effects/balloon_burst.h"
#include "characters/effects/curved_mover.h"
#include "characters/lion/game_lion.h"
#include "characters/lion/gift_lion.h"
#include "characters/lion/sticker_lion.h"
#include "characters/lion/transition_lion.h"
#include "characters/lion/trick_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/reward_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/strings.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

// The main scene, with an empty screen over everything for the friends to stand in.
class Friends : public GameTest {
 protected:
  Friends() {
    options.returning = true;
    Start();
    // Lets startup play out first; the sounds it made are thrown away at the end of the
    // constructor.
    Wait(8);
    stage = Object::Create("Stage", Get("Overlays"));
    // Anchors in opposite corners and no extra size make the stage fill its parent.
    stage->anchorMin = {0, 0};
    stage->anchorMax = {1, 1};
    stage->sizeDelta = {};
    screen = stage->Add<Component>();
    TakeHeard();
  }

  // The template must already carry a T, and T must be a Character. Watching begins once
  // Instantiate has returned, so a start made during creation is not recorded.
  template <class T>
  T& Bring(const char* name) {
    T& character = *Instantiate(name, stage)->Get<T>();
    Watch(character);
    return character;
  }
  // Characters watched together share the list, so their names mix in the order they start.
  void Watch(Character& character) {
    character.skeleton->started.Add(&character, [this](const std::string& name) { played.push_back(name); });
  }
  // The stage's component runs the routine, not the character itself.
  void Run(Routine routine) { screen->Start(std::move(routine)); }

  // Waits for as many animations to start as are named.
  void ExpectNext(std::string_view names) {
    const size_t count = Split(names, ' ').size();
    // Gives up after 3600 frames, so a character that stalls fails the comparison instead of
    // hanging the test. If enough names are already there, as after a long Wait, no frame is
    // stepped.
    for (int frame = 0; frame < 60 * 60 && played.size() < count; ++frame) Step();
    // Compares everything recorded, so a surplus start fails as well, and leaves the list empty
    // for the next call.
    EXPECT_EQ(Join(std::exchange(played, {}), " "), names);
  }
  // Returns the wanted names in the order heard, ignoring case and keeping repeats. It uses up the
  // whole sound log, so sounds not asked for are gone afterwards.
  Names HeardAmong(const Names& wanted) {
    Names found;
    for (const std::string& clip : TakeHeard()) {
      for (const std::string& name : wanted) {
        if (Contains(ToLower(clip), ToLower(name))) found.push_back(name);
      }
    }
    return found;
  }

  Ref<Object> stage;
  Ref<Component> screen;
  Names played;
};

TEST_F(Friends, TheGameLionEncouragesOnlyAnIdleChild) {
  auto& lion = Bring<GameLion>("Animation/LionNew");
  stage->name = "GamePlay";
  StackManager::Push(stage);
  int letterSounds = 0;
  GameLion::LetterSoundDue().Add(&lion, [&] { ++letterSounds; });
  Run(lion.EnterAnimation());
  ExpectNext("Idle Idle Idle Idle Idle Idle_EB Idle_New Showing_Alphabets");
  ExpectNext("Idle Idle Idle Idle Idle_EB Idle_New Showing_Alphabets");
  ExpectNext("Idle Idle Idle Idle Idle_EB Idle_New Showing_Alphabets");
  // From here a round ends in a plain Idle where Idle_New and Showing_Alphabets would have come.
  // The twelve names are two such rounds of six.
  lion.userInteracted = true;
  ExpectNext("Idle Idle Idle Idle Idle_EB Idle Idle Idle Idle Idle Idle_EB Idle");
  const Names lines = {"you_can_do_it", "i_believe_in_you"};
  // The three encouragements above come to two spoken lines, in this order, and one letter sound.
  EXPECT_EQ(HeardAmong(lines), lines);
  EXPECT_EQ(letterSounds, 1);
}

TEST_F(Friends, EachReactionLeadsWhereItShould) {
  const std::pair<Routine (GameLion::*)(), const char*> cases[] = {
      {&GameLion::ShowingAlphabets_ISpyMode, "Vocal/Tv_Tap_The_Picture Idle Idle"},
      {&GameLion::WrongClick, "Saying_No Idle Idle"},
      {&GameLion::Clapping, "Clapping Idle Idle"},
      {&GameLion::HappyJumping, "Happy_Jumping Idle Idle"},
      {&GameLion::MatchWhistle, "Blowing_Whistle Idle Idle"},
      {&GameLion::playWhistle, "Blowing_Whistle Dance_Pose Dance_Loop Dance_Loop"},
      {&GameLion::MatchComplete, "Dance_Pose Dance_Loop Dance_Loop"},
      {&GameLion::OnCompleteAnimation, "Happy_Jumping Blowing_Whistle Dance_Pose Dance_Loop Dance_Loop"},
      {&GameLion::StopDance, "Dance_Reverse Idle Idle"}};
  auto& lion = Bring<GameLion>("Animation/LionNew");
  // One lion takes all the cases in turn, so each reaction must also take over from the loop the
  // last one left running. StopDance is placed after cases that end in Dance_Loop, which gives it
  // a dance to stop.
  for (const auto& [reaction, animations] : cases) {
    Run((lion.*reaction)());
    ExpectNext(animations);
  }

  // The name of the stage is changed before the call, and here the jump leads through one Idle to
  // the whistle.
  stage->name = "FindLetter";
  Run(lion.TouchHappyJumping());
  ExpectNext("Happy_Jumping Idle Blowing_Whistle");
  Run(lion.Clapping());  // Dropped while he whistles.
  ExpectNext("Dance_Pose Dance_Loop");
}

TEST_F(Friends, TwoStrokesAtOnceDoNotStopHimReacting) {
  auto& lion = Bring<GameLion>("Animation/LionNew");
  Run(lion.LineComplete());
  Run(lion.LineComplete());
  // Both strokes start a clap, but only one return to Idle follows. The next stroke gets
  // Dance_Step and the one after claps again, so the pair has not upset the alternation.
  ExpectNext("Clapping Clapping Idle");
  Run(lion.LineComplete());
  ExpectNext("Dance_Step Idle");
  Run(lion.LineComplete());
  ExpectNext("Clapping");
}

TEST_F(Friends, HeLeansInOnlyFromOutsideAndOneAtATime) {
  auto& lion = Bring<GameLion>("Animation/LionNew");
  int missed = 0;
  GameLion::WrongBlastMissed().Add(&lion, [&] { ++missed; });
  lion.setSideEntryFlag();
  // He has not stepped out yet, so this call starts nothing: the list checked at the end begins
  // with Screen_Exit.
  Run(lion.showProperBalloonBlastAnim());
  lion.SideStepOut();
  Wait(1);
  Run(lion.showProperBalloonBlastAnim());
  Wait(1);
  EXPECT_EQ(lion.Self().rotation, -45);
  // He is still leaning in from the call before, so this one plays nothing and raises the missed
  // event instead.
  Run(lion.showWrongBalloonBlastAnim());
  Wait(2);
  EXPECT_EQ(missed, 1);
  // Back at this spot he can be called again, and the same reaction now plays Entry_Smile.
  EXPECT_EQ(lion.Self().anchoredPosition, Vec2(-200, -206));
  Run(lion.showWrongBalloonBlastAnim());
  ExpectNext("Screen_Exit Entry_Thumbs_Up Idle Entry_Smile");
}

TEST_F(Friends, AtThePondHeCheersDancesAndDives) {
  auto& lion = Bring<GameLion>("Animation/LionNew");
  int dives = 0;
  GameLion::Dives().Add(&lion, [&] { ++dives; });
  lion.PlayAnimationForRecogniseLettersMode("Recognize_Letter_Frog/Tv_N_Pop_Up", 0);
  Until([&] { return lion.IsPlaying("Dance_Loop"); });
  // Only the number of starts matters here; emptying the list lets the next check begin at
  // StopDance.
  EXPECT_EQ(std::exchange(played, {}).size(), 4u);
  Run(lion.StopDance());
  // Elsewhere Dance_Reverse leads straight to Idle. After the pop-up entrance he goes down first,
  // and ends at zero scale although Idle has started.
  ExpectNext("Dance_Reverse Recognize_Letter_Frog/Tv_N_Pop_Down Idle");
  EXPECT_EQ(dives, 1);
  EXPECT_EQ(lion.Self().scale, Vec2());
}

TEST_F(Friends, TheTransitionLionTakesHisShowsInTurn) {
  // Every pass uses a new lion, so the turn has to be kept outside the object. There are three
  // shows, and the fourth pass wraps round to the first.
  for (const char* show : {"Running_Animation", "Fan_On_Head_Step_1 Fan_On_Head_Step_2 Fan_On_Head_Step_3",
                           "Skateboard_1 Skateboard_2 Skateboard_2 Skateboard_3", "Running_Animation"}) {
    auto& lion = Bring<TransitionLion>("Animation/LionTransition");
    Run(TransitionLion::instance->TransitionScreen());
    Wait(6);
    ExpectNext(show);
    EXPECT_EQ(lion.Self().ChildCount(), 1) << "the dust clears, and leaves his cards";
    // Removes this lion, and with it the registration, before the next one is brought.
    lion.Self().Destroy();
  }
}

TEST_F(Friends, TheTransitionLionGreetsRewardsAndKeepsHisRegistration) {
  auto& lion = Bring<TransitionLion>("Animation/LionTransition");
  // A second lion arrives and is switched off at once. Neither step may move or clear the first
  // one's registration, while switching off the registered lion, at the end, does clear it.
  Instantiate("Animation/LionTransition", stage)->SetActive(false);
  EXPECT_EQ(TransitionLion::instance.Get(), &lion);

  Run(lion.ShowingAlphabets());
  // The long wait leaves room for further starts, so the exact list shows that he stops after the
  // fourth Idle.
  Wait(20);
  ExpectNext("Showing_Alphabets Idle Idle Idle Idle");
  Run(lion.GiftCollection());
  ExpectNext("Blowing_Whistle Dance_Pose Dance_Loop Dance_Loop");

  int taps = 0;
  TransitionLion::Tapped().Add(&lion, [&] { ++taps; });
  Tap(lion.Self());
  EXPECT_EQ(taps, 1);
  lion.Self().SetActive(false);
  EXPECT_FALSE(TransitionLion::instance);
}

TEST_F(Friends, TheBoardLionsIdleAndDance) {
  auto& lion = Bring<StickerLion>("Animation/LionSticker");
  Run(lion.StickerScreen());
  ExpectNext("Showing_Alphabets Idle Idle Idle Idle Idle_EB Idle_New");
  // Once the child has touched a sticker, the round ends in Idle instead of Idle_New.
  lion.userInteractsWithSticker = true;
  ExpectNext("Idle Idle Idle Idle Idle_EB Idle");
  Run(lion.StickeCollect());
  ExpectNext("Clapping Dance_Pose Dance_Loop Dance_Loop");
  // Both lions would write to the same list, so the first must be gone before the second is
  // watched.
  lion.Self().Destroy();

  // The component is added here rather than found on the template, so Bring cannot be used.
  auto& gift = Instantiate("Animation/LionBody", stage)->Add<GiftLion>();
  Watch(gift);
  Run(gift.Idle(true));
  Wait(20);
  ExpectNext("C_Entry Idle Idle Idle Idle Idle Idle_EB");
  gift.GiftCollect();
  ExpectNext("Blowing_Whistle Dance_Pose Dance_Loop Dance_Loop Dance_Loop Dance_Loop_EB Dance_Loop");
}

TEST_F(Friends, TracingBringsTheSeesawOrTheBoard) {
  auto& seesaw = *SeesawRabbit::instance;
  Watch(seesaw);
  Watch(*DancingRabbit::instance);
  seesaw.DrawLineBottomEntry("c");
  seesaw.DrawLineBottomGoes("c", true);
  Wait(3);
  // A lower-case c moves neither rabbit; the capital of the same letter brings the seesaw.
  EXPECT_EQ(played, Names());

  seesaw.DrawLineBottomEntry("C");
  ExpectNext("See_Board_Entry See_Board_Idle See_Board_Idle See_Board_Idle_2 See_Board_Idle");
  seesaw.DrawLineBottomGoes("C", true);
  Wait(2);
  ExpectNext("See_Board_Go");
  EXPECT_EQ(seesaw.RabbitBottom->anchoredPosition, Vec2(210, -400));

  // For A the board comes instead of the seesaw. The two passes with sound at 0 take the two
  // praises in turn, and the pass at 1 adds none, or a third name would be found below.
  for (const int soundStatus : {0, 0, 1}) {
    ChildSettings::sound = soundStatus;
    seesaw.DrawLineBottomGoes("A", true);
    Wait(4);
    ExpectNext("Enter_With_Board");
    EXPECT_FALSE(DancingRabbit::instance->IsActive());
  }
  const Names praise = {"good_job", "well_done"};
  EXPECT_EQ(HeardAmong(praise), praise);
}

TEST_F(Friends, RoundsAlternateTheSeesawAndTheFlight) {
  auto& rabbit = *SeesawRabbit::instance;
  Watch(rabbit);
  // Despite the method's name the rounds strictly alternate. In the middle one Jump_Fly is the
  // whole record, with no seesaw entry before it.
  for (const char* round : {"See_Board_Entry See_Board_Go", "Jump_Fly", "See_Board_Entry See_Board_Go"}) {
    Run(rabbit.RabbitBottomEntry(0.5f));
    Wait(1.5f);
    rabbit.RabbitBottomCompleteRandom();
    Wait(4);
    ExpectNext(round);
  }

  // Called back in the middle of her exit, she stays.
  Run(rabbit.BottomEntry1());
  Wait(2);
  rabbit.RabbitGoesDown();
  Wait(1);
  Run(rabbit.BottomEntry1());
  Wait(3);
  // Three seconds after the second entry she still holds her seated place and tilt, so the
  // interrupted exit did not carry on and pull her away.
  EXPECT_EQ(rabbit.RabbitBottom->anchoredPosition, Vec2(9, -75));
  EXPECT_EQ(rabbit.RabbitBottom->rotation, 33);
}

TEST_F(Friends, TheRabbitDancesRunsOffAndIsClearedAway) {
  auto& rabbit = *DancingRabbit::instance;
  Watch(rabbit);
  rabbit.StartRabbitRoutines(false);
  ExpectNext("Hop_In Dance_P Dance Dance Dance_EB Dance Dance Dance_EB");
  // Taken while she is dancing, to check later that a new start brings her back to the same place.
  const Vec2 spot = rabbit.Self().anchoredPosition;
  rabbit.rabbitNextCalling(1.6f);
  Wait(2.5f);
  ExpectNext("Dance_R Lion_Passing");

  // Her slow run, cut short, leaves nothing behind.
  rabbit.StartRabbitRoutines(true);
  Wait(4);
  // The run was interrupted part way, so both her place and her animation speed have to be
  // restored.
  EXPECT_EQ(rabbit.Self().anchoredPosition, spot);
  EXPECT_EQ(rabbit.skeleton->timeScale, 1);
  rabbit.rabbitNextCalling(1.6f);
  // Read with no Wait in between: after a start with true, the call moves her there at once.
  EXPECT_EQ(rabbit.Self().anchoredPosition, Vec2(400, -200));

  rabbit.StartRabbitRoutines(false);
  Wait(2);
  rabbit.WhenscreenClosed();
  Wait(1.1f);
  // The screen changes shape 1.1 s after closing, so the place checked below has to hold for the
  // new size too.
  Resize(2340, 1080);
  Wait(1);
  EXPECT_EQ(rabbit.Self().anchoredPosition, Vec2(400, -280));
  EXPECT_EQ(rabbit.skeleton->Current(), "");
}

TEST_F(Friends, TheRewardRabbitPeepsOrThrowsConfetti) {
  auto& rabbit = Bring<RewardRabbit>("Animation/RabbitSticker");
  for (const bool stickers : {true, false}) {
    Run(rabbit.StickerCollectRabit(stickers));
    Wait(3);
    ExpectNext("Sticker_Board");
    // Both cases play the same animation, so her position is what tells them apart.
    EXPECT_EQ(rabbit.Rabbit->anchoredPosition, stickers ? Vec2(180, 0) : Vec2(210, -130));
    Wait(3);
    EXPECT_FALSE(rabbit.Rabbit->IsActive());
  }

  rabbit.animationState = RewardRabbit::State::Gift;
  // The routine above left her inactive, so she is switched on again by hand.
  rabbit.Rabbit->SetActive(true);
  rabbit.PlayOnce("Sketboard_Loop");
  // Only the loop was asked for; in the Gift state the confetti and the kick follow by themselves,
  // and the kick then repeats.
  ExpectNext("Sketboard_Loop Throw_Confetti Sketboard_Kick");
  EXPECT_EQ(rabbit.Self().ChildCount(), 3);
  ExpectNext("Sketboard_Kick");
}

// Runs ten tricks 0.6 s apart. Naming them through Lion lets one function serve both types, and
// the driver is passed in because this stands outside the fixture.
template <class Lion>
void PerformAll(Lion& lion, Driver& driver) {
  void (Lion::*const tricks[])() = {&Lion::Clap,       &Lion::Dance,        &Lion::Jump,   &Lion::Pointing,
                                    &Lion::RoundJump,  &Lion::Skating,      &Lion::Spring, &Lion::Train_HI,
                                    &Lion::Telling_NO, &Lion::Train_Whistle};
  for (const auto trick : tricks) {
    (lion.*trick)();
    driver.Wait(0.6f);
  }
}

TEST_F(Friends, TricksPlayInSilenceAndShowTheirProps) {
  auto& lion = Bring<TrickLionWithProps>("Animation/LionNew");
  Run(lion.Flute());
  Wait(1.5f);
  EXPECT_TRUE(IsVisible("flute"));
  EXPECT_TRUE(Heard("Flute"));
  Wait(0.2f);
  EXPECT_FALSE(IsVisible("flute"));

  ChildSettings::sound = 1;
  // Drops the flute, so that silence can be checked over the tricks alone.
  TakeHeard();
  PerformAll(lion, *this);
  PerformAll(lion.Self().Add<TrickLionWithoutProps>(), *this);
  // One start for the flute and ten for each of the two lions. The second is added to the same
  // object, so its tricks reach the same list.
  EXPECT_EQ(played.size(), 21u);
  EXPECT_EQ(TakeHeard(), Names());
  EXPECT_TRUE(IsVisible("spring"));
}

TEST_F(Friends, BalloonsBurstInTheirColour) {
  const BalloonBurst& handler = *BalloonBurst::Instance;
  EXPECT_EQ(handler.TintFor("green_red"), handler.TintFor("red"));
  // The letters of red occur inside shared, yet there is no tint, so a colour must not be matched
  // in the middle of a word.
  EXPECT_FALSE(handler.TintFor("shared/balloon"));

  Object& balloon = Object::Create("Balloon", stage);
  balloon.anchoredPosition = {120, 40};
  balloon.Add<Image>().sprite = Sprite::Load("emoji/blue-heart");
  for (const int mode : {1, 2, 3, 4, 5, 6}) handler.spawnBalloonParticle(balloon, mode, stage);
  // The balloon is a child of the stage too, so six children mean five bursts from six modes.
  // After two seconds only the balloon is left.
  ASSERT_EQ(stage->ChildCount(), 6);
  EXPECT_EQ(stage->Child(2).LocalPosition(), balloon.LocalPosition());
  // The blue agrees with the colour word in the name of the balloon's sprite.
  EXPECT_EQ(stage->Child(2).Get<Particles>("p-1/Bits")->colours,
            std::vector{Colour::Bytes(28, 130, 255, 200)});
  Wait(2);
  EXPECT_EQ(stage->ChildCount(), 1);
}

TEST_F(Friends, TheCurvedMoverKeepsItsTimeAndLandsExactly) {
  auto& mover = Object::Create("Prize").Add<CurvedMover>();
  // A time of 0 must behave like 2.5 s: half way, and off the straight line, at 1.25 s, and
  // exactly on the target by 2.65 s.
  for (const float seconds : {2.5f, 0.f}) {
    mover.startAnimation({0, 0}, {10, 0}, seconds);
    Wait(1.25f);
    EXPECT_NEAR(mover.Self().WorldPosition().x, 5, 0.3f);
    EXPECT_NE(mover.Self().WorldPosition().y, 0);
    Wait(1.4f);
    EXPECT_EQ(mover.Self().WorldPosition(), Vec2(10, 0));
  }
}

}  // namespace
}  // namespace tovin
