/*
 * Plays the fill-the-blank game on its screen, and tests the dealing of questions on
 * BlankQuestions directly. The fixture finds the place that shows "?", reads a neighbour and steps
 * through the locale's alphabet to the missing letter; choosing a right or wrong balloon rests on
 * that. These helpers read the live board, so they need an open question on it. Session,
 * ChildSettings and CharactersManager hold static state that some tests set themselves.
 */
#include <algorithm>
#include <set>

#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "games/common/voices.h"
#include "games/finding/fill_blank/blank_questions.h"
#include "localisation/letters/characters_manager.h"
#include "platform/files.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/earned.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FillTheBlankMode";
constexpr const char* kBalloons[] = {"balloon1", "balloon2", "balloon3", "balloon4"};

class FillTheBlank : public RoundGameTest {
 protected:
  static std::string Space(int place) { return "BlankSpace" + std::to_string(place + 1); }
  // Places count from 0 while the objects are numbered from 1; -1 means that no place shows "?",
  // as after a right answer.
  int BlankPlace() {
    for (int place = 0; place < 4; ++place) {
      if (TextOf(Space(place)) == "?") return place;
    }
    return -1;
  }
  int ShownPlace() { return BlankPlace() == 0 ? 1 : 0; }
  // Worked out from a neighbour on the board, as a child would.
  std::string Missing() {
    const Letters alphabet = BlankQuestions::Pool(Session::gameplayLocale);
    // The distance between the two places is also the distance in the alphabet. With C ? E F the
    // blank is place 1 and the neighbour place 0, so one step on from C gives D. With ? D E F the
    // neighbour is place 1 and the step is -1, from D back to C.
    return *(std::ranges::find(alphabet, TextOf(Space(ShownPlace()))) + (BlankPlace() - ShownPlace()));
  }
  std::string Balloon(bool right) {
    for (const char* name : kBalloons) {
      if ((TextOf(name) == Missing()) == right) return name;
    }
    throw DriverError("no such balloon");
  }
  void Choose(bool right) {
    UntilPlayable();
    Tap(Balloon(right));
  }
};

TEST_F(FillTheBlank, IsPlayedThroughARewardAndLeftInEveryLanguage) {
  // A family for each language: one that borrows English's letters would carry on from English's counts.
  const std::string families = DataFolder();
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    options.dataFolder = JoinPath(families, language);
    OpenFromHome({"FillTheBlankButton"}, kGame, language);
    std::set<std::string> asked;
    for (int round = 1; round <= 4; ++round) {
      UntilPlayable();
      EXPECT_TRUE(Heard(Phrase("fill_in_the_blank").Name()));
      EXPECT_EQ(Count("GameplayClose"), 1);
      EXPECT_TRUE(IsVisible("LionModel") && !IsVisible("GamePlayBG/Lion"));
      for (const char* name : kBalloons) {
        EXPECT_TRUE(IsTappable(name));
        EXPECT_NEAR(Get(name).scale.x, 1, 0.01);
      }
      // Letter and place are read before the answer, which puts the letter where "?" was and
      // leaves BlankPlace() nothing to find.
      const std::string letter = Missing();
      const int place = BlankPlace();
      EXPECT_TRUE(asked.insert(letter).second);

      Choose(false);
      Choose(true);
      const double answered = Time();
      UntilTappable("btnFindNext");
      EXPECT_NEAR(Time() - answered, 4.1, 0.2);
      EXPECT_EQ(TextOf(Space(place)), letter);
      EXPECT_TRUE(Heard(LetterVoice(letter).Name()));
      for (const char* name : kBalloons) EXPECT_FALSE(IsVisible(name));
      TakeHeard();
      PressNext();
      UntilNextRound(kGame);
    }
    // Four rounds were won with one mistake in each, so a count of 4 shows that wrong choices add
    // nothing.
    for (const int id : {9, 10}) EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(id), "4");
    DragHandle();
    ExpectHome(kGame);
  }
}

TEST_F(FillTheBlank, OneHandComesAtTheSecondMistakeUnlessHelpIsOff) {
  OpenGame(kGame);
  // Each pair is the showHelp value, where 1 turns help off, and the hands expected after one more
  // mistake. Two mistakes with help off are not carried over: once it is on, the first gives 0,
  // the second gives 1, and the third adds no second hand.
  for (const auto& [helpOff, hands] : {std::pair{1, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 1}}) {
    ChildSettings::showHelp = helpOff;
    Choose(false);
    Tap(Balloon(false));  // A double tap counts once.
    EXPECT_EQ(Count("hand_click"), hands);
  }
  // On the slot that the balloon floats in.
  const Object& hand = *Get("hand_click").Parent();
  EXPECT_TRUE(hand.Parent() == Get(Balloon(true)).Parent());
  EXPECT_NEAR(hand.LocalPosition().x, 50, 0.01);
  EXPECT_NEAR(hand.LocalPosition().y, -35, 0.01);
  Choose(true);
  EXPECT_EQ(Count("hand_click"), 0);
}

TEST_F(FillTheBlank, BoardLettersSpeakWithoutCuttingALockShort) {
  StartIn(*this, "EN");
  TapWhenReady("FillTheBlankButton");
  // UntilPlayable() is left out because the opening lock must still hold when the letter is
  // tapped, or the check that input is refused would fail.
  Until([this] { return Top() == kGame; });
  const std::string space = Space(ShownPlace());
  const std::string voice = LetterVoice(TextOf(space)).Name();
  Tap(space);
  Wait(1);
  EXPECT_TRUE(Heard(voice));
  EXPECT_FALSE(InputAllowed());

  Choose(true);
  TakeHeard();
  Tap(space);
  Wait(1);
  EXPECT_FALSE(Heard(voice) || InputAllowed());
}

TEST_F(FillTheBlank, SurvivesAResizeAPauseAnEarlyNextAndBackAtAnyMoment) {
  // Next becomes tappable about 4.1 seconds after a right answer, so the shortest times leave
  // before it and the longest after it has been tapped.
  for (const float seconds : {0.1f, 2.2f, 4.3f, 5.5f, 7.f, 8.5f}) {
    SCOPED_TRACE(seconds);
    OpenGame(kGame);
    Choose(true);
    const double until = Time() + seconds;
    Resize(1024, 768);
    Pause();
    Resume();
    while (Time() < until) {
      if (IsTappable("btnFindNext")) Tap("btnFindNext");
      Step();
    }
    PressBackTwice();
    ExpectHome(kGame);
    Resize(1136, 640);
  }
}

TEST_F(FillTheBlank, TwoFingersAndADoubleTapOnNextCountOnce) {
  OpenGame(kGame);
  for (const bool rightLiftedFirst : {true, false}) {
    UntilPlayable();
    const std::vector<std::string> heard = rightLiftedFirst ? TapTogether(Balloon(true), Balloon(false))
                                                            : TapTogether(Balloon(false), Balloon(true));
    EXPECT_EQ(std::ranges::count(heard, "right") + std::ranges::count(heard, "wrong"), 1);
    // If the wrong balloon was lifted first, that was the tap that counted, so the round is still
    // open and needs a right answer before Next can come.
    if (!rightLiftedFirst) Choose(true);
    PressNext(2);
    UntilNextRound(kGame);
    UntilPlayable();
    EXPECT_EQ(Count("GameplayClose"), 1);
    for (const char* name : kBalloons) EXPECT_TRUE(IsTappable(name));
  }
}

TEST_F(FillTheBlank, TheFinishingSoundRepeatsUntilNext) {
  OpenGame(kGame);
  Choose(true);
  ExpectRepeatsUntilNext(kGame, "sparkle");
}

TEST_F(FillTheBlank, AsksEachLetterOnceAndNeverShowsAFilteredWord) {
  StartIn(*this, "EN");
  for (const Letters& pool : {Letters{"D", "U", "M", "B"}, CharactersManager::char_upper_en}) {
    BlankQuestions questions(pool);
    for (int cycle = 0; cycle < 60; ++cycle) {
      Letters missing;
      for (size_t i = 0; i < pool.size(); ++i) {
        const BlankQuestions::Question question = questions.GenerateNumForBlank();
        EXPECT_TRUE(Contains(Join(pool, ""), Join(question.row, "")));
        EXPECT_EQ(std::set(question.choices.begin(), question.choices.end()).size(), 4u);
        EXPECT_EQ(std::ranges::count(question.choices, question.Missing()), 1);
        // Neither as the balloons show it, nor as it was shuffled.
        EXPECT_NE(Join(question.choices, ""), "DUMB");
        // The balloons take the third, first, fourth and second shuffled letter, so D, U, M, B is
        // shown as M, D, B, U. Choices that read MDBU would mean that the shuffle had spelled the
        // word.
        EXPECT_NE(Join(question.choices, ""), "MDBU");
        missing.push_back(question.Missing());
      }
      // The questions object lives through all the cycles while this list starts anew, so each run
      // of pool.size() draws must use up the pool exactly once, also straight after a refill.
      EXPECT_TRUE(std::ranges::is_permutation(missing, pool));
    }
  }

  EXPECT_EQ(BlankQuestions::showOnBalloon({"A", "B", "C", "D"}), (Letters{"C", "A", "D", "B"}));

  Session::gameplayLocale = "DE";
  CharactersManager::char_upper_nontracing = {"A", "Ä", "B", "C", "D"};
  EXPECT_EQ(BlankQuestions::Pool("DE"), (Letters{"A", "B", "C", "D"}));
  CharactersManager::char_upper_nontracing.pop_back();
  // Without Ä just A, B and C are left, too few for a row of four, so the English capitals are
  // used instead.
  EXPECT_EQ(BlankQuestions::Pool("DE"), CharactersManager::char_upper_en);
}

TEST_F(FillTheBlank, AWinIsCountedAsItIsJudgedAndKeptWhenTheChildLeavesAtOnce) {
  OpenFromHome({"FillTheBlankButton"}, kGame);
  ExpectCountedAsJudged(*this, {.win = [&] { Choose(true); },
                                .untilNext = [&] { UntilTappable("btnFindNext"); },
                                .next = [&] { PressNext(), UntilNextRound(kGame); },
                                .leave = [&] { PressBackTwice(); }});
}

}  // namespace
}  // namespace tovin
