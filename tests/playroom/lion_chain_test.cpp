/*
 * Tests the rules by which the lion goes from one animation to the next. LionAfter takes the name
 * of the animation that has just ended and the situation, and returns a reaction: what to play,
 * what to do to the counter, what to free or hide. IdleLion does the room's part, applying each
 * reaction and feeding the result into the next call, so long runs of idling can be checked. The
 * other tests mostly call LionAfter directly with a chosen count or lock.
 */
#include "playroom/cast/lion_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovin {
namespace {

using namespace lion_chain;

// The lion left alone in one room: every animation he is given plays to its end, and the next follows.
struct IdleLion {
  LionSituation situation;
  std::string playing = kIdle;
  std::vector<std::pair<int, std::string>> greetings;  // The count at which each began.
  int nameRoutines = 0;

  void Complete(int times) {
    for (int i = 0; i < times; ++i) {
      // Taken before the reaction changes the counter, so a greeting is recorded with the count
      // that set it off.
      const int count = situation.idleCounter;
      const LionReaction reaction = LionAfter(playing, situation);
      if (reaction.counterBefore) situation.idleCounter = *reaction.counterBefore;
      if (reaction.startNameRoutine) {
        ++nameRoutines;
        situation.nameRoutineDone = true;
      }
      // Applied last, so it wins over counterBefore when a reaction sets both.
      if (reaction.counterAfter) situation.idleCounter = *reaction.counterAfter;
      // An empty play means that the same animation goes on, and its next end is asked about
      // again.
      if (!reaction.play.empty()) playing = reaction.play;
      // The second condition keeps a touch animation from being recorded again when a later
      // reaction plays nothing.
      if (playing.starts_with(kTouchPrefix) && reaction.play == playing)
        greetings.emplace_back(count, playing);
    }
  }
};

TEST(RoomLion, AloneAtHomeHeGreetsAtOneTenAndFifteenAndSpellsHisNameOnceAtTwenty) {
  IdleLion lion;
  int completions = 0;
  // When the name comes, completions holds the length of one round; the limit of 100 ends the loop
  // if it never does.
  for (; lion.nameRoutines == 0 && completions < 100; ++completions) lion.Complete(1);
  const std::vector<std::pair<int, std::string>> round = {{1, kHiImTovin}, {10, kWondering}, {15, kHi}};
  EXPECT_EQ(lion.greetings, round);
  EXPECT_EQ(lion.situation.idleCounter, 1) << "the count starts again after the name";

  // Twice the length again gives three rounds of three greetings, hence the nine below.
  lion.Complete(completions * 2);
  EXPECT_EQ(lion.nameRoutines, 1) << "once a screen";
  ASSERT_GE(lion.greetings.size(), 9u) << "but the greetings come round again";
  for (size_t i = 0; i < lion.greetings.size(); ++i)
    EXPECT_EQ(lion.greetings[i], round[i % round.size()]) << i;
}

TEST(RoomLion, TheFirstGreetingIsFollowedByOneBlinkingIdle) {
  IdleLion lion;
  lion.Complete(2);
  EXPECT_EQ(lion.playing, kHiImTovin);
  lion.Complete(1);
  EXPECT_EQ(lion.playing, kIdleBlink);
  // IdleLion does not look at loop, so it is asked for here directly. The blink is set to loop,
  // yet its first end already gives way to the plain idle.
  EXPECT_TRUE(LionAfter(kHiImTovin, {}).loop);
  lion.Complete(1);
  EXPECT_EQ(lion.playing, kIdle);
}

TEST(RoomLion, WhileHisButtonsAreLockedIdlesOnlyCountAndTheNameWaitsForThemToBeFree) {
  const LionReaction locked = LionAfter(kIdle, {.buttonsClickable = false, .idleCounter = 24});
  EXPECT_TRUE(locked.play.empty());
  EXPECT_FALSE(locked.startNameRoutine);
  EXPECT_EQ(locked.counterAfter, 25);

  // A count of 25 still starts the routine, so a lion who was locked past twenty has not missed
  // it.
  const LionReaction free = LionAfter(kIdle, {.idleCounter = 25});
  EXPECT_TRUE(free.startNameRoutine);
  EXPECT_EQ(free.counterAfter, 1);
  EXPECT_FALSE(LionAfter(kIdle, {.idleCounter = 25, .nameRoutineDone = true}).startNameRoutine);
}

TEST(RoomLion, InTheOtherRoomsHeBlinksAfterThreeIdlesAndThenAfterEveryTwo) {
  IdleLion lion{.situation = {.inHub = false}};
  std::vector<std::string> played;
  for (int i = 0; i < 8; ++i) {
    lion.Complete(1);
    played.push_back(lion.playing);
  }
  // The end of a blink is what brings the first of the two idles: blink, idle, idle, blink.
  EXPECT_EQ(played,
            (std::vector<std::string>{kIdle, kIdle, kIdle, kIdleBlink, kIdle, kIdle, kIdleBlink, kIdle}));
  EXPECT_TRUE(lion.greetings.empty());
  EXPECT_EQ(LionAfter(kIdle, {.inHub = false, .buttonsClickable = false, .idleCounter = 7}).play, "");
}

TEST(RoomLion, EachEndOfAnActionPutsTheRoomBackAsItsTableSays) {
  struct Case {
    const char* completed;
    std::string play;
    bool loop;
    bool freeButtons;
    bool hideBlocks;
    bool restoreScale;
  };
  const Case cases[] = {
      {"Music_Game/Tv_Flute", kIdle, true, false, false, false},
      {"Blowing_Whistle", kIdle, true, false, false, false},
      {"Intro/Dance/Tv_Jump_Dance", kIdle, true, true, true, false},
      {"Tv_Juggling", kIdle, true, false, true, false},
      {"N2/Tv_Laugh_03_Tummy_Hand", "N2/Tv_Laugh_03_Tummy_Hand_R", false, false, false, false},
      {"N2/Tv_N_ROLF", kIdle, false, true, false, true},
      {"Room_Game/Family/Tv_N_Meet my lovely mom", kIdle, false, false, false, false},
      {"Room_Game/Friends/Tv_N_They are my best friends, just_L", kIdle, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    const LionReaction reaction = LionAfter(c.completed, {.buttonsClickable = false, .idleCounter = 4});
    EXPECT_EQ(reaction.play, c.play);
    EXPECT_TRUE(reaction.clearTracks);
    EXPECT_EQ(reaction.loop, c.loop);
    EXPECT_EQ(reaction.freeButtons, c.freeButtons);
    // One column stands for two flags, so true asks for both.
    EXPECT_EQ(reaction.hideRadio && reaction.hideBlock, c.hideBlocks);
    EXPECT_EQ(reaction.restoreScale && reaction.hideBigBlock, c.restoreScale);
    EXPECT_FALSE(reaction.counterAfter) << "actions leave the count alone";
  }
}

TEST(RoomLion, AnyTouchReactionEndsInOneIdleAndAFreshCountButTheGreetingsCount) {
  for (const char* touch : {"Intro/Tovin_Room_Touch/Touch_Tummy3", "Intro/Tovin_Room_Touch/Saying_No_2"}) {
    const LionReaction reaction = LionAfter(touch, {.idleCounter = 12});
    EXPECT_EQ(reaction.matched, kAnyTouch);
    EXPECT_EQ(reaction.logLine, std::string("Setting idle|") + touch) << "the log names it in full";
    EXPECT_EQ(reaction.play, kIdle);
    EXPECT_FALSE(reaction.loop);
    EXPECT_EQ(reaction.counterAfter, 0);
  }
  // This greeting shares the touch prefix but has a rule of its own: the count goes from 16 to 17
  // and is not set to 0, and the idle loops.
  const LionReaction hi = LionAfter(kHi, {.idleCounter = 16});
  EXPECT_EQ(hi.play, kIdle);
  EXPECT_TRUE(hi.loop);
  EXPECT_EQ(hi.counterAfter, 17);
}

TEST(RoomLion, TheEndOfAFriendsDanceOnlyEndsTheDanceAndUnknownNamesDoNothing) {
  const LionReaction dance = LionAfter("Room_Game/Dance/Jump_Dance_R", {});
  EXPECT_TRUE(dance.endFriendsDance);
  EXPECT_TRUE(dance.play.empty());
  for (const char* other : {kAskName, "Music_Game/Tv_Trumpet_P", "Tv_Happy_Walk"}) {
    const LionReaction none = LionAfter(other, {});
    EXPECT_TRUE(none.matched.empty()) << other;
    EXPECT_TRUE(none.play.empty()) << other;
    EXPECT_FALSE(none.counterAfter) << other;
  }
}

}  // namespace
}  // namespace tovin
