/*
 * Plays the balloon game by taps, keys and simulated time, and checks what can be seen and heard.
 * Two plain tests cover the rules without opening the game; the rest share a fixture that finds
 * balloons by sort, waits for one to come into reach and taps it. A pass runs from the big letter,
 * through the lion's entrance and the pops that fill the picture, to the next big letter or the
 * end board. The helpers depend on that order. A stored preference decides whether the hand comes,
 * so tests set it or leave it unset to play a practised or a new child.
 */
#include <algorithm>
#include <set>

#include "app/common/letter_case.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/strings.h"
#include "engine/input/selection.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "games/finding/balloon_pop/balloon_launcher.h"
#include "games/finding/balloon_pop/first_pop_hint.h"
#include "games/finding/balloon_pop/rising_balloon.h"
#include "localisation/letters/characters_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/earned.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "BalloonMode";

// Counting from one, the rule puts in an "A" at places 3 and 5, after two misses and then one. The
// next is due at place 8, where the candidate is "A" anyway. That leaves the wait at two, so the
// next ones come at places 11 and 13.
TEST(BalloonPopRules, TheWantedLetterKeepsComing) {
  KeepComing rule;
  std::string shown;
  // The last "A" comes by chance just when it is due, so the wait stays as it was.
  for (const char candidate : std::string("xxxxxxxAxxxxx")) shown += rule.Next({candidate}, "A");
  EXPECT_EQ(shown, "xxAxAxxAxxAxA");
}

TEST(BalloonPopRules, TheLetterTakesTheColourOfTheFirstColourWordInThePicturesName) {
  // No index can be -1, so it marks the cases that expect plain white instead of an entry of the
  // skin.
  constexpr int kWhite = -1;
  struct Case {
    int skin;
    const char* picture;
    int colour;  // In the skin's TextColor.
  };
  // The index depends on skin and name together: red_purple gives 2 on skin 1 but 1 on skin 2, and
  // balloon_yellow gives 5 on skin 2 but white on skin 1.
  for (const Case& balloon :
       {Case{1, "balloon_pink", 1}, Case{4, "balloon_red", 3}, Case{1, "red_purple", 2},
        Case{2, "red_purple", 1}, Case{3, "balloon_green", 2}, Case{2, "balloon_pink", 4},
        Case{1, "balloon_yellow", kWhite}, Case{4, "Balloon_Blue", kWhite}, Case{2, "balloon_yellow", 5},
        Case{3, "", 5}}) {
    SCOPED_TRACE(fmt::format("{} on skin {}", balloon.picture, balloon.skin));
    const BalloonSkins skins(balloon.skin);
    const Colour expected = balloon.colour == kWhite ? palette::kWhite : skins.TextColor().at(balloon.colour);
    EXPECT_EQ(skins.calculateTextColor(balloon.picture), expected);
  }
  // Shows that entry 5 of skin 2 is not itself white; otherwise the balloon_yellow case above
  // could not be told from the white one.
  EXPECT_NE(BalloonSkins(2).calculateTextColor("balloon_yellow"), palette::kWhite);
}

// The helpers look objects up by name at each call and keep no state, so a result such as a
// balloon's place holds only until game time moves on.
class BalloonPop : public RoundGameTest {
 protected:
  // Right and Wrong are judged against the letter wanted at that moment, so a balloon's sort can
  // change with the next pass. A Flyer is one without letter text.
  enum class Sort { Right, Wrong, Flyer };

  // For a child who has played before.
  void OpenWithoutHint() {
    // The preference must be set before the game opens; otherwise the hand would come and hold the
    // balloons still.
    StartIn(*this, "EN");
    FirstPopHint::kHasPopped.Set(1);
    OpenGame(kGame);
  }
  std::string Wanted() { return Get("LetterTxt").Get<Text>()->text; }
  float Filled() { return Get("Fill_Image").Get<Image>()->fillAmount; }
  // A pop that is accepted adds a child to Flights, which is how the tests tell it from a tap that
  // was ignored.
  int InFlight() { return Get("Flights").ChildCount(); }
  std::vector<Ref<Object>> Sky() { return Get("BalloonContainer").Children(); }
  std::string LionDoes() { return Get("BalloonMode/Lion").GetInChildren<Skeleton>()->Depict().value; }

  // Those whose middle a finger can reach, told apart by what they show.
  std::vector<Ref<Object>> InReach(Sort sort) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& balloon : Sky()) {
      const Vec2 middle = RectOf(*balloon).Centre();
      // In a window 768 high the middle must lie between 60 and 688. PathAt must also give back
      // the balloon itself, which leaves out one that is covered at that point.
      if (middle.y < 60 || middle.y > WindowSize().y - 80 || PathAt(middle) != balloon->Path()) continue;
      const Ref<Object> letter = balloon->FindBelow("NumberText");
      const Sort is = !letter                                 ? Sort::Flyer
                      : letter->Get<Text>()->text == Wanted() ? Sort::Right
                                                              : Sort::Wrong;
      if (is == sort) found.push_back(balloon);
    }
    return found;
  }
  // Looks again every 0.2 s and throws after some 120 s, so a balloon that never comes fails the
  // test instead of hanging it. No time passes between the last look and the return, so the place
  // is still current and can be tapped at once.
  Vec2 Await(Sort sort, size_t count = 1) {
    for (int patience = 600; InReach(sort).size() < count; Wait(0.2f)) {
      if (--patience == 0) throw DriverError("no such balloon came");
    }
    return RectOf(*InReach(sort).front()).Centre();
  }
  // Taps right balloons until one more letter is in flight, since a tap may be ignored, for
  // instance while a flyer's picture is shown. After 200 taps it gives up without an error, so a
  // test that depends on the pop checks InFlight() itself.
  void Pop() {
    const int before = InFlight();
    for (int patience = 200; InFlight() <= before && patience > 0; --patience) Tap(Await(Sort::Right));
  }
  void UntilTheLionIsOut() {
    Until([] { return GameLion::instance && GameLion::instance->isTovinOutSide; });
  }
  // Pops until the next pass's big letter or the end board appears.
  void FinishPass() {
    // Returns at once if the big letter is still showing, so the caller must let it go first. The
    // limit is about 180 s of waiting.
    for (int patience = 600; !IsVisible("numberContainer") && !IsVisible("FinalScreen"); Wait(0.3f)) {
      if (--patience == 0) throw DriverError("the pass does not end");
      for (const auto& balloon : InReach(Sort::Right)) Tap(RectOf(*balloon).Centre());
    }
  }
  // Waiting for the lion on each turn gets past the big letter, at which FinishPass would stop
  // straight away. The loop suits languages with one pass and with two, as only the end board ends
  // it.
  void FinishRound() {
    while (!IsVisible("FinalScreen")) {
      UntilTheLionIsOut();
      FinishPass();
    }
  }
  // Which of the board's pictures, or the flyer's, the voice has named since the last call.
  std::vector<std::string> WordsHeard() {
    // The clips form the outer loop, so the words keep the order in which they were spoken,
    // repeats included. They are matched with the words of the letter wanted at the time of the
    // call.
    std::vector<std::string> words;
    for (const std::string& clip : TakeHeard()) {
      for (const PictureWord& word : CharactersManager::WordsOf(Wanted())) {
        if (clip == Voice(word.id).Name()) words.push_back(word.id);
      }
    }
    return words;
  }
  // The sprite bears the id of its word, so the result can be passed to Voice() or compared with
  // WordsHeard().
  std::string PictureOf(std::string_view name) { return Get(name).Get<Image>()->sprite.Name(); }
};

using Words = std::vector<std::string>;

TEST_F(BalloonPop, IsPlayedFromHomeThroughARewardInEveryLanguage) {
  // A family for each language: one that borrows English's letters would carry on from English's counts.
  const std::string families = DataFolder();
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    options.dataFolder = JoinPath(families, language);
    OpenFromHome({"BalloonPopButton"}, kGame, language);
    const bool twoPasses = LanguageTraits::IsLatin(language);
    std::set<std::string> asked;
    bool rewarded = false;
    // Set only once the game is open, so that the screens on the way from home do not count. Any
    // frame with another screen on top of the game is taken as the reward.
    OnEachFrame([&] { rewarded |= Top() != kGame; });

    for (int round = 1; round <= 4; ++round) {
      const std::string capital = Wanted();
      // The insertion fails on a letter that was asked before, so the four rounds must bring four
      // different capitals.
      EXPECT_TRUE(asked.insert(capital).second);
      EXPECT_FALSE(IsVisible("FinalScreen"));
      for (int pass = 0; pass < (twoPasses ? 2 : 1); ++pass) {
        EXPECT_EQ(Wanted(), pass == 0 ? capital : CaseConversion::CustomLower(capital));
        Step();
        EXPECT_TRUE(IsVisible("numberContainer/Letter_" + Wanted()));
        // Empties the record first, so the two phrases checked below must have been spoken in this
        // pass.
        TakeHeard();
        UntilTheLionIsOut();
        EXPECT_TRUE(Heard(Phrase("touch_letter").Name()));
        EXPECT_TRUE(Heard(LetterVoice(Wanted()).Name()));
        EXPECT_EQ(Count("GameplayClose"), 1);
        // While the hand shows, only the right balloon answers. Otherwise a wrong one is tapped,
        // to show that a mistake does not stop the pass from being finished.
        Tap(Await(IsVisible("hand_click") ? Sort::Right : Sort::Wrong));
        FinishPass();
      }
      ASSERT_TRUE(IsVisible("FinalScreen"));
      Wait(1.5f);
      // The left letter can be tapped only where the round had a capital and a small pass.
      EXPECT_EQ(IsTappable("Letter_Left"), twoPasses);
      TakeHeard();
      UntilHeard(Voice(PictureOf("image_Left/Hanging/Picture")).Name());
      PressNext();
      UntilNextRound(kGame);
    }
    // The callback refers to a local of this turn of the loop, so it is removed before that local
    // goes away, and before leaving puts other screens on top.
    OnEachFrame({});
    EXPECT_TRUE(rewarded);
    DragHandle();
    ExpectHome(kGame);
    // Four rounds count as four, not eight, even where each round has two passes.
    EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(7), "4");
    EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(12), "4");
  }
}

TEST_F(BalloonPop, TheKeysFrameABalloonInTheAirAndPopIt) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  OpenWithoutHint();
  Await(Sort::Right);
  // Each Tab moves the frame to some balloon, right or wrong, and Return is pressed only on a
  // right one. The first pop ends the loop through InFlight().
  for (int tries = 0; tries < 60 && InFlight() == 0; ++tries) {
    PressKey("Tab");
    const Ref<Object> framed = Selection::Current();
    ASSERT_TRUE(framed && framed->Get<RisingBalloon>());
    const Ref<Object> letter = framed->FindBelow("NumberText");
    if (letter && letter->Get<Text>()->text == Wanted()) PressKey("Return");
  }
  EXPECT_EQ(InFlight(), 1);
  const Ref<Object> frame = KeyboardMode::HighlightImage;
  EXPECT_FALSE(frame && frame->IsActive()) << "the popped balloon takes no frame away with it";
}

TEST_F(BalloonPop, HoldsStillUnderAHandUntilTheFirstPopOfANewChildAndNeverAgain) {
  OpenGame(kGame);
  Tap(Await(Sort::Right));
  // Before the hand has come, even a right balloon does not pop for a new child.
  EXPECT_EQ(InFlight(), 0);
  Until([this] { return IsVisible("hand_click"); });
  const Ref<Object> pointedAt = Sky().front();
  EXPECT_TRUE(Get("hand_click").IsInside(*pointedAt));
  const size_t risen = Sky().size();
  const Vec2 place = pointedAt->LocalPosition();
  // Far longer than balloons need to rise, so an unchanged count and place show that both
  // launching and rising have stopped.
  Wait(30);
  EXPECT_EQ(Sky().size(), risen);
  EXPECT_EQ(pointedAt->LocalPosition(), place);
  TakeHeard();
  for (const auto& balloon : InReach(Sort::Wrong)) Tap(RectOf(*balloon).Centre());
  Step(2);
  EXPECT_EQ(TakeHeard(), Words{});

  Tap(*pointedAt);
  EXPECT_EQ(Count("hand_click"), 0);
  // The picture fills when the letter arrives, not when the balloon pops: nothing is added after
  // 2.3 s, but something is by 5.3 s.
  Wait(2.3f);
  EXPECT_EQ(Filled(), 0);
  Wait(3);
  EXPECT_GT(Filled(), 0);
  EXPECT_GE(Sky().size(), risen);

  // The second start finds the stored first pop, so 12 s pass without a hand.
  Stop();
  OpenGame(kGame);
  Wait(12);
  EXPECT_EQ(Count("hand_click"), 0);
}

TEST_F(BalloonPop, ANewChildPopsTheBalloonUnderTheHandWithTheKeyThatTheFrameOffers) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  OpenGame(kGame);
  Until([this] { return IsVisible("hand_click"); });
  const Ref<Object> frame = KeyboardMode::HighlightImage;
  ASSERT_TRUE(frame && frame->IsActive());
  // The frame is a child of the balloon it surrounds, so this shows that hand and frame are on the
  // same one.
  EXPECT_TRUE(Get("hand_click").IsInside(*frame->Parent()));
  PressKey("Return");
  EXPECT_EQ(Count("hand_click"), 0);
  EXPECT_EQ(InFlight(), 1);

  // The popped balloon took the frame away, and one that rises out of sight takes the selection along:
  // either way the next key frames one in view.
  const auto framedInView = [this, &frame] {
    const Ref<Object> framed = Selection::Current();
    ASSERT_TRUE(framed && framed->Get<RisingBalloon>());
    EXPECT_TRUE(RectOf(*framed).Overlaps({{}, WindowSize()}));
    EXPECT_TRUE(framed->IsInside(Get("BalloonContainer")));
    EXPECT_TRUE(frame->IsActive() && frame->IsInside(*framed));
  };
  Await(Sort::Wrong);
  PressKey("Tab");
  framedInView();
  const Ref<Object> rising = Selection::Current();
  // The balloon may be destroyed on its way out, so the reference is tested before its rectangle
  // is read.
  Until([&] { return !rising || !RectOf(*rising).Overlaps({{}, WindowSize()}); });
  PressKey("Right");
  framedInView();
}

TEST_F(BalloonPop, EveryEleventhIsAFlyerWhoseOwnPictureIsNamedWhilePressesWait) {
  OpenWithoutHint();
  int launched = 0;
  // Balloons 11, 22, 33 and so on must be flyers, and none between them.
  Get("BalloonContainer").Get<BalloonLauncher>()->launched.Add(ThisRun(), [&](RisingBalloon& balloon) {
    EXPECT_EQ(balloon.IsFlyer(), ++launched % 11 == 0);
  });
  std::set<std::string> pictures;
  for (int flyer = 0; flyer < 8; ++flyer) {
    const Vec2 place = Await(Sort::Flyer);
    const std::string carried = PictureOf(InReach(Sort::Flyer).front()->Path() + "/Body/Image/NumberImage");
    pictures.insert(carried);
    TakeHeard();
    // The second tap on the same place must not have the picture named twice.
    Tap(place);
    Tap(place);
    // For 2.8 s right balloons are tapped while the flyer's picture is up, and none of them may
    // pop.
    for (int moment = 0; moment < 7; ++moment) {
      Wait(0.4f);
      for (const auto& balloon : InReach(Sort::Right)) Tap(RectOf(*balloon).Centre());
    }
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(PictureOf("SpecialObject/Image"), carried);
    EXPECT_EQ(WordsHeard(), Words{carried});
    // The flyer must also be out of reach, or the next turn would find the same one again.
    Until([this] { return !IsVisible("SpecialObject") && InReach(Sort::Flyer).empty(); });
  }
  EXPECT_EQ(pictures.size(), 2u);
  EXPECT_EQ(Filled(), 0);
  Pop();
  EXPECT_EQ(InFlight(), 1);
  // The launch handler counts in a local variable, so the game is stopped before that variable
  // goes away.
  Stop();
}

TEST_F(BalloonPop, TheLionLeansInToEncourageToSmileAtOneMistakeAndToCheer) {
  OpenWithoutHint();
  UntilTheLionIsOut();
  Wait(1);
  const std::string letter = LetterVoice(Wanted()).Name();
  for (const std::string& line :
       {letter, Phrase("you_can_do_it").Name(), letter, Phrase("i_believe_in_you").Name()}) {
    TakeHeard();
    Until([this] { return LionDoes() == "Entry_Pointing"; });
    Wait(3);
    EXPECT_EQ(TakeHeard(), Words{line});
  }

  // In this wide window the resting lion lies beyond the left edge, so it has to lean in to be
  // seen.
  Resize(2340, 1080);
  Wait(0.5f);
  EXPECT_LT(RectOf(Get("BalloonMode/Lion")).Centre().x, 0);

  for (int pop = 1; pop <= 7; ++pop) {
    Pop();
    Wait(0.5f);
    // The cheer comes with pops 3 and 6 of the seven. The mistakes made after pops 1 and 2 must
    // bring a smile for the first only.
    EXPECT_EQ(LionDoes() == "Entry_Thumbs_Up", pop % 3 == 0) << pop;
    Wait(2.2f);
    if (pop > 2) continue;
    Tap(Await(Sort::Wrong));
    Wait(0.2f);
    EXPECT_EQ(LionDoes() == "Entry_Smile", pop == 1);
    Wait(2.2f);
  }
}

TEST_F(BalloonPop, PopsThatArriveTogetherEndThePassOnce) {
  OpenWithoutHint();
  UntilTheLionIsOut();
  const std::string capital = Wanted();
  Pop();
  Wait(3.2f);
  // One landed letter adds an equal share of 0.41, the mark at which the first pass ends. A share
  // of about 0.0456 gives 9 pops.
  const long needed = std::lround(0.41f / Filled());
  EXPECT_TRUE(needed >= 8 && needed <= 10) << needed;
  // Leaves an even number for the pairs: of 8 pops, two are single and three pairs remain; of 9,
  // one is single and four pairs remain.
  if (needed % 2 == 0) Pop();
  Wait(3.2f);
  // The rest with two fingers at a time.
  for (int pairs = 0; Filled() < 0.4f; ++pairs) {
    ASSERT_LT(pairs, 6);
    Await(Sort::Right, 2);
    const auto pair = InReach(Sort::Right);
    Down(RectOf(*pair[0]).Centre(), 0);
    Down(RectOf(*pair[1]).Centre(), 1);
    Up(0);
    Up(1);
    EXPECT_EQ(InFlight(), 2);
    Wait(3.2f);
  }
  EXPECT_FLOAT_EQ(Filled(), 0.41f);
  TakeHeard();
  Wait(14);
  EXPECT_EQ(Wanted(), ToLower(capital));
  // The last two letters land together, and each could end the pass. A single prompt shows that
  // the small letter was started once.
  EXPECT_EQ(std::ranges::count(TakeHeard(), Phrase("touch_letter").Name()), 1);
  EXPECT_FALSE(IsVisible("FinalScreen"));
  EXPECT_EQ(Filled(), 0);
}

TEST_F(BalloonPop, TheEndBoardSpeaksRepeatsAndAnswersTaps) {
  OpenWithoutHint();
  FinishRound();
  const Words both{PictureOf("image_Left/Hanging/Picture"), PictureOf("image_Right/Hanging/Picture")};
  TakeHeard();
  // A tap while the board is still opening must not make it speak. Afterwards it names left then
  // right by itself, and does so again within the next 17 s.
  Wait(2);
  Tap("image_Right");
  Wait(0.5f);
  EXPECT_EQ(WordsHeard(), Words{});
  Wait(10);
  EXPECT_EQ(WordsHeard(), both);
  Wait(17);
  EXPECT_EQ(WordsHeard(), both);

  Tap("image_Right");
  Tap("image_Left");
  Wait(4);
  // The right picture was tapped first and is still being named, so the tap on the left one is
  // dropped.
  EXPECT_EQ(WordsHeard(), Words{both[1]});
  Tap("Letter_Left");
  UntilHeard(LetterVoice(Wanted()).Name(), 0.1f);

  // Makes the certificate popup due, so that Next leads through it to the next round.
  certificate_keys::kPopupDue.Set(1);
  PressNext();
  Until([this] { return Top() == "CertificateGetPopup"; });
  UntilNextRound(kGame);
  EXPECT_EQ(WordsHeard(), Words{});
  EXPECT_FALSE(IsVisible("FinalScreen"));
}

TEST_F(BalloonPop, ASmallLetterWithFewWordsOrNoneStillFillsTheBoard) {
  OpenWithoutHint();
  // The cast gives access to the manager's own list, so the changes below reach the game while it
  // runs.
  auto& smallLetters = const_cast<std::vector<Letter>&>(CharactersManager::Letters(LetterCase::Small));
  for (Letter& letter : smallLetters) letter.words.resize(1);
  FinishRound();
  Wait(1.5f);
  EXPECT_FALSE(IsVisible("image_Right"));
  // With a single word the right picture is hidden and the board moves by 100; with both pictures,
  // further down, it is back at zero.
  EXPECT_EQ(Get("FinalScreen").anchoredPosition.x, 100);

  smallLetters.clear();
  PressNext();
  UntilNextRound(kGame);
  FinishRound();
  Wait(1.5f);
  EXPECT_TRUE(IsVisible("image_Right"));
  EXPECT_EQ(Get("FinalScreen").anchoredPosition, Vec2());
}

TEST_F(BalloonPop, ALanguageWithoutLettersOrVoicesIsPlayedWithEnglishLetters) {
  StartIn(*this, "EN");
  UntilInputAllowed();
  // Switched after the start and before the game opens, so the game itself meets a locale without
  // letters.
  Session::gameplayLocale = "XX";
  OpenGame(kGame);
  EXPECT_TRUE(IsVisible("numberContainer/Letter_" + Wanted()));
  FinishRound();
  PressNext();
  UntilNextRound(kGame);
  UntilTheLionIsOut();
  Pop();
  EXPECT_EQ(InFlight(), 1);
}

TEST_F(BalloonPop, GoesOnUnderAChildWhoSlapsEverythingTwiceAndTurnsTheTablet) {
  OpenGame(kGame);
  for (int round = 0; round < 2; ++round) {
    // A finished round is left when a slap hits Next and the game's screen turns inactive. The
    // limit of 2000 slaps is about 400 s.
    for (int slap = 0; Get(kGame).IsActive(); ++slap) {
      ASSERT_LT(slap, 2000);
      // Where Next will come up, and every balloon.
      std::vector<Vec2> places{WindowSize() - Vec2(90, 70)};
      for (const Sort sort : {Sort::Wrong, Sort::Right, Sort::Flyer}) {
        for (const auto& balloon : InReach(sort)) places.push_back(RectOf(*balloon).Centre());
      }
      for (const Vec2 place : places) {
        Down(place, 0);
        Down(place, 1);
        Up(0);
        Up(1);
      }
      // Slap 0 sets the width to 1600, slap 13 to 1024, slap 26 to 1600 again. The pauses come
      // every 17 slaps, so the two seldom coincide.
      if (slap % 13 == 0) Resize(slap % 2 ? 1024 : 1600, 768);
      if (slap % 17 == 0) {
        Pause();
        Resume();
      }
      Wait(0.2f);
    }
    UntilNextRound(kGame);
  }
  UntilTheLionIsOut();
  EXPECT_EQ(Count("GameplayClose"), 1);
  // Two rounds count as two, although each place was pressed with two fingers.
  EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(7), "2");
}

TEST_F(BalloonPop, IsLeftAtAnyMomentWhateverWasInterrupted) {
  const auto afterNext = [this](float seconds) {
    FinishRound();
    PressNext();
    Wait(seconds);
  };
  // The order matters: the hand comes only until the first pop, so its moment stands before those
  // that pop balloons.
  const std::function<void()> moments[] = {[] {},
                                           [this] { Until([this] { return IsVisible("hand_click"); }); },
                                           [this] { Pop(); },
                                           [this] { Tap(Await(Sort::Flyer)); },
                                           [this] {
                                             // Stops just short of or at 0.41, where the pass is
                                             // about to end.
                                             while (Filled() < 0.4f) {
                                               Pop();
                                               Wait(3.1f);
                                             }
                                           },
                                           [this] { FinishRound(); },
                                           [&] { afterNext(0.1f); },
                                           [&] { afterNext(1); },
                                           [&] { afterNext(2.5f); }};
  for (const auto& reachMoment : moments) {
    SCOPED_TRACE(&reachMoment - moments);
    OpenFromHome({"BalloonPopButton"}, kGame);
    reachMoment();
    Pause();
    Resume();
    PressBackTwice();
    Wait(0.1f);
    // Between rounds the back key does nothing; the next round must then come, and can be left.
    if (!Curtain::IsShowing()) {
      UntilTheLionIsOut();
      PressBackTwice();
    }
    ExpectHome(kGame);
  }
}

// Hands the shared check its four steps: win, wait for Next, go on, and leave by the back key. The
// first pop is stored beforehand so that no hand holds up the win.
TEST_F(BalloonPop, AWinIsCountedAsItIsJudgedAndKeptWhenTheChildLeavesAtOnce) {
  StartIn(*this, "EN");
  FirstPopHint::kHasPopped.Set(1);
  OpenFromHome({"BalloonPopButton"}, kGame);
  ExpectCountedAsJudged(*this, {.win = [&] { FinishRound(); },
                                .untilNext = [&] { UntilTappable("btnFindNext"); },
                                .next = [&] { PressNext(), UntilNextRound(kGame); },
                                .leave = [&] { PressBackTwice(); }});
}

}  // namespace
}  // namespace tovin
