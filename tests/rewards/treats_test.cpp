// The presents, the shell game and the two balloon rewards, met as a child meets them: in a game's rotation.
#include <algorithm>
#include <set>
#include <tuple>

#include "app/audio/bg_music_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particles.h"
#include "home/flow/lion_host.h"
#include "home/flow/reward_rotation.h"
#include "platform/preferences.h"
#include "profiles/records/child_records.h"
#include "profiles/user_data_manager.h"
#include "rewards/balloons/good_job.h"
#include "rewards/gifts/toy_choice.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FindLetter";
// These names are used twice: Earn puts them into the rotation, and Top() gives them back once the
// screen is up.
constexpr const char* kPresents = "CollectGiftScreen";
constexpr const char* kShellGame = "FindTovinGiftScreen";
constexpr const char* kGoodJob = "GoodJob";
constexpr const char* kBalloonPop = "TovinBalloonPopScreen";

class Treats : public RoundGameTest {
 protected:
  // Stops whatever runs first, so a second call in the same test begins afresh in the new
  // language.
  void OpenFindTheLetter(const std::string& language = "EN") {
    Stop();
    StartIn(*this, language);
    OpenFromHome(FindTheLetterRoad(), kGame, language);
  }
  // Wins a round with that reward due, and waits until it has slid in.
  void Earn(const std::string& reward) {
    if (!Running()) OpenFindTheLetter();
    UntilPlayable();
    // All nine places hold the same reward, so it does not matter which of them the rotation
    // reads.
    RewardRotation::Instance->ScreenNamesforGame.assign(9, reward);
    RewardRotation::Instance->completedLevels = 3;
    // The balloon whose text equals the asked letter is the right answer. The loop ends at the
    // first match, so that only one balloon is tapped.
    for (const char* balloon : {"Letter_1", "Letter_2", "Letter_3", "Letter_4"}) {
      if (TextOf(balloon) != TextOf("txt_letter")) continue;
      Tap(balloon);
      break;
    }
    PressNext();
    // The reward is on top of the stack before it has finished sliding, so both conditions are
    // needed.
    Until([this] { return Top() != kGame && !tween::IsTweening(StackManager::Peek()); });
    // Times count from the end of the slide, and sounds heard before it are dropped, so the tests
    // measure the reward alone.
    arrived_ = Time();
    TakeHeard();
  }
  double SinceArrival() const { return Time() - arrived_; }
  // Gives the seconds that the reward still lasted.
  double UntilHandedBack() {
    // Gives 0 if the game is already on top, which the twelfth pop of the balloon test relies on.
    // Every return also checks that the back key works again and that the lion and Pella_CC are
    // back inside the host.
    const double from = Time();
    Until([this] { return Top() == kGame; }, 40);
    const double lasted = Time() - from;
    EXPECT_TRUE(StackManager::BackKeyAllowed());
    EXPECT_TRUE(Lion().Self().IsInside(Host().Self()));
    EXPECT_TRUE(Host()._PellaCC->Self().IsInside(Host().Self()));
    return lasted;
  }
  // Empties the list of heard clips, so a second call counts only what has sounded since. To count
  // two clips over the same stretch, take the list once and count in that.
  int TimesHeard(const std::string& clip) { return std::ranges::count(TakeHeard(), clip); }
  static std::string Balloon(int number) { return "Balloon_" + std::to_string(number); }
  static LionHost& Host() { return *LionHost::Instance; }
  static Skeleton& Lion() { return Host()._TovinMain(); }

 private:
  double arrived_ = 0;
};

TEST_F(Treats, UntouchedEachHandsBackByItselfAndSoItDoesAfterAPause) {
  OpenFindTheLetter();
  // Seconds from the end of the slide until the game is on top again. The shell game's includes
  // its spoken question, measured from the clip itself.
  const std::pair<const char*, double> lengths[] = {
      {kPresents, 17.4},
      {kGoodJob, 23.7},
      {kBalloonPop, 14.4},
      {kShellGame, 25.3 + AudioClip::Load("shell/where_am_i").Length()}};
  for (const auto& [reward, seconds] : lengths) {
    SCOPED_TRACE(reward);
    Earn(reward);
    EXPECT_EQ(Top(), reward);
    // The back key must not cut a reward short: the full length is still expected after it.
    PressKey("Escape");
    UntilHandedBack();
    EXPECT_NEAR(SinceArrival(), seconds, 0.25);

    Earn(reward);
    ChildSettings::sound = 1;
    // The three pauses come after 4, 8 and 12 s of play. Even the shortest reward lasts 14.4 s, so
    // each pause meets one that is still running.
    for (int pauses = 0; pauses < 3; ++pauses) {
      Wait(4);
      Pause();
      Wait(30);
      Resume();
    }
    UntilHandedBack();
    // With the setting at 1, nothing but music may sound, not even after a resume.
    for (const std::string& clip : TakeHeard()) EXPECT_TRUE(clip.ends_with("Music")) << clip;
    // The same game goes on to the next reward, so the setting has to be put back.
    ChildSettings::sound = 0;
  }
  UntilPlayable();
  // The rewards must leave the main menu's music in place as the current clip.
  EXPECT_EQ(BgMusicController::_instance->_Music->clip, BgMusicController::_instance->MainMenuMusic);
}

// The first 23 choices must all differ. After that the collection no longer grows, yet repeated
// choices must bring up all 25 toys, so both repeats and the two missing toys are possible. If the
// draw is even, the chance that a given toy is missed 600 times is about 2 in 100,000 million.
TEST(ToyChoice, GivesANewToyUntilTheCollectionIsNearlyComplete) {
  std::vector<std::string> collected;
  for (int gift = 0; gift < 23; ++gift) collected.push_back(ChooseToy(collected));
  EXPECT_EQ(std::set(collected.begin(), collected.end()).size(), 23u);
  std::set<std::string> later;
  for (int gift = 0; gift < 600; ++gift) later.insert(ChooseToy(collected));
  EXPECT_EQ(later.size(), 25u);
}

TEST_F(Treats, AHammeredPresentTeasesAndGivesOneToyThatOnlyThisChildKeeps) {
  // Gathered over all five presents, since one present alone need not show both teasing states.
  std::set<std::string> states;
  std::vector<std::string> shown;
  for (const std::string box : {"GiftBox_1", "GiftBox_2", "GiftBox_3", "GiftBox_1", "GiftBox_2"}) {
    Earn(kPresents);
    UntilTappable(box);
    // The box may take several taps to open. The appearance of the ToyHolder beneath it marks the
    // moment, and the tapping then goes on for another second to try for a second toy.
    while (!Get(box).Find("ToyHolder")) {
      Wait(0.2f);
      states.insert(Get(box).Get<Animator>()->StateName());
      Tap(box);
    }
    const double opened = Time();
    while (Time() < opened + 1) Tap(CentreOf(box));
    // On disk already, although nobody has seen it yet.
    UserDataManager::LoadCurrentUserData();
    // The toy just given is not in `shown` yet, hence one more. A second toy from the extra taps
    // would break this count.
    EXPECT_EQ(UserDataManager::Records("Gifts").Children().size(), shown.size() + 1);
    Wait(4.5f);
    const Object& toy = Get("ToyHolder").Child(0);
    EXPECT_GT(toy.scale.x, 1);
    // Whichever box was chosen, it has come to x 0 by now.
    EXPECT_EQ(Get(box).anchoredPosition.x, 0);
    EXPECT_EQ(TimesHeard("open"), 1);
    shown.push_back(toy.name);
    UntilHandedBack();
    EXPECT_NEAR(Time() - opened, 7.9, 0.1);
  }
  EXPECT_TRUE(states.contains("Somersault") && states.contains("Raspberry"));
  Restart();
  // Compared as lists: the toys must survive the restart in the order in which they were given.
  EXPECT_EQ(ChildRecords::Toys(), shown);
  ASSERT_TRUE(UserDataManager::CreateNewUserXML("Ada"));
  // Reads the toys again for the new child, so that the first child's list does not linger in
  // memory.
  ChildRecords::GetAllToys();
  EXPECT_TRUE(ChildRecords::Toys().empty());
}

TEST_F(Treats, ComingBackToThePresentsStartsTheWaitAgain) {
  Earn(kPresents);
  Wait(8);
  Pause();
  Resume();
  // 9.5 s of waiting and 7.9 s from the opening make the full 17.4 s of an untouched visit. Had
  // the 8 s before the pause counted, only 9.4 s would be left.
  EXPECT_NEAR(UntilHandedBack(), 9.5 + 7.9, 0.1);
}

TEST_F(Treats, TheShellGameMayShowTheRabbitOnceAndThenTheLion) {
  std::set<bool> foundRabbit;
  // Who is found first varies from game to game, so games are played until both have turned up,
  // twelve at most.
  for (int game = 0; foundRabbit.size() < 2 && game < 12; ++game) {
    Earn(kShellGame);
    // Box 1 standing to the right of box 3 shows that the shuffle is under way, and touches must
    // be refused during it.
    Until([this] { return Get("GiftBox_1").WorldPosition().x > Get("GiftBox_3").WorldPosition().x; });
    EXPECT_FALSE(InputAllowed());
    UntilInputAllowed();
    Wait(0.2f);
    // The pointing hand is shown in the first game only.
    EXPECT_EQ(IsVisible("hand_clickParent"), game == 0);
    EXPECT_EQ(TimesHeard("entry"), 1);
    Tap("GiftBox_1");
    Wait(1.5f);
    const bool rabbit = IsVisible("GiftBox_1/TovinContainer/Pella_CC");
    foundRabbit.insert(rabbit);
    if (rabbit) {
      EXPECT_EQ(Host()._PellaCC->Current(), "Px_Saying_No");
      // The same box is tapped again after the rabbit, and this time it must hold the lion.
      TapWhenReady("GiftBox_1");
      Wait(1.5f);
    }
    EXPECT_TRUE(IsVisible("GiftBox_1/TovinContainer/Tovin_CC"));
    EXPECT_EQ(Lion().Current(), "Intro/Tv_Surprise");
    UntilHandedBack();
  }
  EXPECT_EQ(foundRabbit.size(), 2u);
}

TEST_F(Treats, TheShellGameGivesBackWhomeverItHoldsWhenClosedEarly) {
  // Several rounds, because the tapped box may hold either figure. UntilHandedBack checks that
  // both are home again.
  for (int game = 0; game < 4; ++game) {
    Earn(kShellGame);
    Wait(1);
    TapWhenReady("GiftBox_2");
    Wait(1);
    RewardRotation::Instance->OnCloseButtonPressed();
    UntilHandedBack();
    Until([this] { return Session::isTouchAvailable; });
    ASSERT_TRUE(InputAllowed());
  }
}

TEST_F(Treats, TheLionLooksUpAtTheFourthAndTenthPopAndTheTwelfthEndsIt) {
  Earn(kBalloonPop);
  Wait(6.5f);
  EXPECT_EQ(TimesHeard("pop1"), 1);  // His bubble.
  for (int pop = 1; pop < 12; ++pop) {
    // Waits out an earlier look, so that the check below sees only what this pop has caused.
    Until([] { return Lion().Current() != "Intro/Tv_Look_Bubble"; });
    Tap(Balloon(pop));
    // A second tap on the same spot must do nothing: the pop's sound is counted once.
    Tap(CentreOf(Balloon(pop)));
    EXPECT_EQ(Lion().Current() == "Intro/Tv_Look_Bubble", pop == 4 || pop == 10) << pop;
    // The six sounds go round: pop 6 plays pop6, pop 7 plays pop1 and pop 11 plays pop5.
    EXPECT_EQ(TimesHeard("pop" + std::to_string((pop - 1) % 6 + 1)), 1);
  }
  // With the 6.5 s above, at least 14.5 s have now passed, more than the 14.4 s of an untouched
  // visit. A child who is popping is not sent away.
  Wait(8);
  Tap(Balloon(12));
  EXPECT_EQ(UntilHandedBack(), 0);
  // The pop that ended it is heard whole, after the screen has gone.
  Wait(0.1f);
  EXPECT_EQ(TimesHeard("pop6"), 1);
  EXPECT_TRUE(BgMusicController::_instance->_SFX->IsPlaying());
}

TEST_F(Treats, TheEighthPopEndsTheParty) {
  Earn(kGoodJob);
  Wait(4.5f);
  EXPECT_TRUE(Heard("good_job_EN"));
  // Too early: the balloons do not answer yet, so Release stays 0.
  Tap(CentreOf(Balloon(1)));
  EXPECT_EQ(Get(Balloon(1)).Get<Animator>()->GetInt("Release"), 0);
  Wait(3);
  // The first balloon is tapped last: it is also the first that the ending pops.
  for (int balloon = 8; balloon >= 1; --balloon) Tap(Balloon(balloon));
  const Colour tint = Get(Balloon(8)).FindBelow("Bits")->Get<Particles>()->colours.at(0);
  EXPECT_NE(tint, palette::kAmber);
  const double lastPop = Time();
  Wait(2);
  // Taken once and counted twice, as TimesHeard would empty the list after the first count.
  const std::vector<std::string> heard = TakeHeard();
  EXPECT_EQ(std::ranges::count(heard, "whizz"), 5);
  EXPECT_EQ(std::ranges::count(heard, "burst"), 9);
  UntilHandedBack();
  EXPECT_NEAR(Time() - lastPop, 6.9, 0.2);
}

TEST_F(Treats, AFriendTappedThreeTimesLeavesAndNextSendsOffTheRest) {
  Earn(kGoodJob);
  Wait(7.5f);
  // Each tap brings the guest's next line, and touches are refused as it begins. The third tap
  // makes Pella and Sorra say goodbye; the lion is tapped only twice.
  for (const auto& [guest, lines] :
       {std::pair("GamePlayBG/Lion", std::vector<std::string>{"tovin_1", "tovin_2"}),
        {"GoodJob/Pella", {"pella_1", "pella_2", "bye_pella"}},
        {"Friends/Sorra", {"sorra_1", "sorra_2", "bye_sorra"}}}) {
    for (const std::string& line : lines) {
      TapWhenReady(guest);
      EXPECT_FALSE(InputAllowed());
      UntilHeard(line, 1);
    }
  }
  Wait(2);
  EXPECT_FALSE(IsTappable("GoodJob/Pella") || IsTappable("Friends/Sorra"));
  EXPECT_EQ(GoodJob::kHandTapped.Get(), 1);
  Tap("panel_Next/btnNext");
  EXPECT_NEAR(UntilHandedBack(), 2.9, 0.1);
  EXPECT_TRUE(Heard("bye_quindle"));
}

// A child who cannot read hears what each asks, in the language of the interface; in English the lion asks
// the shell game's question himself.
TEST_F(Treats, ThePresentsAndTheShellGameAskTheirQuestionsAloud) {
  const std::tuple<std::string, const char*, std::string> cases[] = {{"EN", kPresents, "pick_a_present_EN"},
                                                                     {"AR", kPresents, "pick_a_present_AR"},
                                                                     {"EN", kShellGame, "where_am_i"},
                                                                     {"AR", kShellGame, "where_is_tovin_AR"}};
  for (const auto& [language, reward, question] : cases) {
    SCOPED_TRACE(question);
    // The language is set at the start, so each case needs a fresh game.
    OpenFindTheLetter(language);
    Earn(reward);
    UntilHeard(question, 8);
  }
}

TEST_F(Treats, OtherLanguagesGetThePartyForTheLionsBalloonsAndNoEnglishRiddle) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    OpenFindTheLetter(language);
    Earn(kBalloonPop);
    // Outside English the party takes the place of the lion's balloons, although the rotation
    // named the balloons.
    EXPECT_EQ(Top(), language == "EN" ? kBalloonPop : kGoodJob);
    UntilHandedBack();
    Earn(kShellGame);
    // In English the riddle has been heard by the time the shuffle sounds, so its absence here is
    // conclusive for the other languages.
    UntilHeard("shuffle");
    EXPECT_EQ(Heard("where_am_i"), language == "EN");
  }
}

}  // namespace
}  // namespace tovin
