/*
 * Plays the grown-ups' gate in a running game: the sums it draws, typing and clearing an answer,
 * the ways out, and what a right answer sets off. Most tests start the game, bring the gate up,
 * press digit keys through the fixture's helpers, and then read the screen stack, the recorded
 * requests or the active child. The gate acts after short delays, so the lengths and order of the
 * waits are part of what is tested.
 */
#include "app/navigation/gate.h"

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "grownup/gate/question.h"
#include "localisation/language_kinds.h"
#include "platform/settings.h"
#include "playtest/monkey.h"
#include "profiles/user_data_manager.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

class GateTest : public GrownUpTest {
 protected:
  void Keys(const std::string& digits) {
    for (const char digit : digits) PressKey(std::string(1, digit));
  }
  // Changes only the last digit, so the result is as long as the right answer and never equal to
  // it: 345 gives 341, and 341 gives 342. A gate must be open with an answer of at least one
  // digit, since back() needs one.
  std::string WrongAnswer() const {
    std::string digits = GateAnswer();
    digits.back() = digits.back() == '1' ? '2' : '1';
    return digits;
  }
  // The highlight hangs below the control it frames, so its parent's name tells where the focus
  // is. No frame, or an inactive one, gives an empty string.
  static std::string Framed() {
    const Ref<Object> frame = KeyboardMode::HighlightImage;
    return frame && frame->IsActive() ? frame->Parent()->name : "";
  }
  std::string Typed() const {
    std::string shown;
    for (const Sighting& slot : Tree("InputArea/Password")) shown += slot.text;
    return shown;
  }
  void AskToSwitchChild() {
    Until("MainScreen");
    TapWhenReady("UserDropdown");
    TapWhenReady("Item 1: Child 1");
    Until("GrownUPScreenForUserSelect");
    Wait(0.5f);
  }
};

TEST(GateQuestions, HaveExactlyTheseAnswers) {
  const std::pair<QuestionType, std::set<int>> kinds[] = {
      {QuestionType::Addition, {6, 7, 8, 9, 10, 11, 12, 13}},
      {QuestionType::Subtraction, {1, 2, 3, 4, 5, 6, 7, 8}},
      {QuestionType::Multiplication, {6, 8, 10, 12, 15, 20}}};
  // Comparing whole sets fails both on an answer outside the list and on one that never came up in
  // the 500 draws. The products listed are those of two different numbers from 2 to 5, so 9 and 16
  // are absent.
  for (const auto& [type, expected] : kinds) {
    std::set<int> answers;
    for (int i = 0; i < 500; ++i) answers.insert(std::stoi(GateQuestion::Draw(type).answer));
    EXPECT_EQ(answers, expected);
  }
}

TEST_F(GateTest, SpelledDigitsAreJoinedWithTheLanguagesOwnComma) {
  Start();
  for (const auto& [code, spelled] : {std::pair("EN", "One, Two, Zero"), {"AR", "واحد، اثنان، صفر"}})
    EXPECT_EQ(Spelled("120", code), spelled) << code;
}

TEST_F(GateTest, AWrongAnswerIsClearedOnceAndTheRightOneActsAfterHalfASecond) {
  Start();
  OpenGate();
  EXPECT_TRUE(Heard("please_ask_an_adult_for_help_EN"));
  const std::string answer = GateAnswer();
  const std::string wrong = WrongAnswer();
  Keys(wrong);
  Wait(0.7f);
  Keys("55");  // During the shake: refused, and must not wipe the next attempt.
  EXPECT_EQ(Typed(), wrong);
  // The clearing falls between 0.7 and 1.05 seconds after the last wrong digit.
  Wait(0.35f);
  EXPECT_EQ(Typed(), "");
  Keys(answer.substr(0, 2) + "9");
  PressKey("Backspace");
  // Longer than the first clearing took, so a second one, set off by the refused digits, would
  // show here as lost input.
  Wait(1.5f);
  EXPECT_EQ(Typed(), answer.substr(0, 2));
  Keys(answer.substr(2));
  // The two waits stand on either side of the half second: the gate is still up at 0.4 and the
  // panel has replaced it at 0.6.
  Wait(0.4f);
  EXPECT_EQ(Top(), "GrownUPScreen");
  Wait(0.2f);
  EXPECT_EQ(Stack(), Names{kPanel});
}

TEST_F(GateTest, LeavingItDoesNothingAndBringsTheHomeScreenBack) {
  Start();
  for (const bool byKey : {true, false}) {
    OpenGate();
    byKey ? PressKey("Escape") : Tap("MainContent/btnClose");
    Wait(1);
    EXPECT_EQ(Stack(), Names{"MainScreen"});
    // The stack alone would not show a home screen that came back but takes no taps.
    EXPECT_TRUE(IsTappable("SettingButton"));
  }
}

TEST_F(GateTest, LeftByKeyboardItGivesTheFocusBackToTheHomeScreen) {
  options.keyboard = true;
  // With a keyboard the game would open on its key help, which would take the presses meant for
  // the home screen.
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Start();
  Until("MainScreen");
  Wait(1);
  // Along the lower row of games, past the for-parents button that stands below it.
  for (const char* key : {"Down", "Right", "Right", "Right", "Down"}) PressKey(key);
  // Stops the test here if the focus went elsewhere, because Return would then press some other
  // control.
  ASSERT_EQ(Framed(), "SettingButton");
  PressKey("Return");
  Until("GrownUPScreen");
  Wait(0.7f);
  PressKey("Escape");
  Wait(1);
  EXPECT_EQ(Framed(), "SettingButton");
}

TEST_F(GateTest, ARightAnswerPerformsTheRequest) {
  Start();
  Until("MainScreen");
  Settings().addresses = {{"channel", "https://example.org/channel"},
                          {"woodenToys", "https://example.org/toys"}};
  for (const auto request :
       {Gate::Request::HomeYoutube, Gate::Request::ShopStore, Gate::Request::WoodenToyStore}) {
    Gate::Ask(request);
    Step(2);
    // Of the three, only the wooden toys are guarded by a written sum.
    EXPECT_EQ(IsVisible("NewInput/Text"), request == Gate::Request::WoodenToyStore);
    AnswerGate();
    Wait(1);
  }
  // Three requests were answered but two pages opened: with only these two addresses set, the
  // shop's request opens nothing.
  EXPECT_EQ(Requests(), (Names{"xdg-open https://example.org/channel", "xdg-open https://example.org/toys"}));
  TapWhenReady("MoreLanguageBtn");
  AnswerGate();
  Until("LanguageChangePopup");
  BackTo("MainScreen");
  UntilTappable("SettingButton");
}

// The seven of each language that writes its own digits.
const std::map<std::string, std::string> kOwnSeven = {{"HI", "७"}, {"MR", "७"}, {"NE", "७"}, {"TE", "౭"},
                                                      {"ML", "൭"}, {"KN", "೭"}, {"BN", "৭"}, {"GU", "૭"},
                                                      {"PA", "੭"}, {"FA", "۷"}};

TEST_F(GateTest, CanBeAnsweredInEveryLanguageWithAHintInTheDevices) {
  for (const std::string& code : OfferedLanguages()) {
    for (const auto type : {QuestionType::SpelledDigits, QuestionType::Multiplication}) {
      SCOPED_TRACE(code);
      StartIn(*this, code);
      ChooseQuestionType(type);
      OpenGate();
      const bool spelled = type == QuestionType::SpelledDigits;
      EXPECT_EQ(IsVisible("RandomPassword_English"), spelled && code != "EN");
      // The Indic languages and Persian show their own digits beside the Latin ones.
      const bool ownDigits = language_kinds::IsIndic(code) || code == "FA";
      EXPECT_EQ(IsVisible("MiniText"), !spelled && ownDigits);
      EXPECT_EQ(TextOf("txt_7"), ownDigits ? "/7" : "7");
      // Each script's seven; the Devanagari one where none is named.
      if (ownDigits) {
        // at() throws for a code without an entry, so a newly offered Indic language needs its
        // seven added to the map.
        EXPECT_EQ(TextOf("txt_7_ar"), kOwnSeven.at(code));
      }
      AnswerGate();
      Until(kPanel);
    }
  }
}

TEST_F(GateTest, AParentAddsAChildAndSwitchesOnlyByARightAnswer) {
  Start();
  OpenSettings();
  OpenRow("Choices/14", "ModifyGrownUpScreen");
  Tap("Choices/sub");
  // The example shown in the settings follows the choice at once; the gate met later must ask a
  // subtraction too.
  EXPECT_EQ(TextOf("NewInput/Text"), "3 - 1 =");
  BackTo(kPanel);
  OpenRow("Left/8", "AddUpdateUserPopup");
  TapWhenReady("Addbtn");
  Wait(0.7f);
  Type("Ann");
  TapWhenReady("btnSave");
  Until("AddUpdateUserPopup");
  BackTo(kPanel);
  EXPECT_EQ(TextOf("txt_userName"), "( Ann )");
  // Ann gets her own music setting and a sticker, so that the checks below can tell her data from
  // Child 1's.
  Tap("5/Toggle");
  UserDataManager::Records("Stickers").Append("Sticker");
  UserDataManager::SaveStudentData();
  LeavePanel();

  AskToSwitchChild();
  EXPECT_NE(TextOf("NewInput/Text").find(" - "), std::string::npos);
  Keys(WrongAnswer());
  Wait(2);
  // Unlike the gate before the settings, this one leaves a wrong answer standing.
  EXPECT_EQ(Typed(), WrongAnswer());
  BackTo("MainScreen");
  // After the refused switch, Ann must still be the active child with her data intact, even when
  // it is loaded afresh.
  Restart();
  AskToSwitchChild();
  EXPECT_EQ(UserDataManager::ActiveName(), "Ann");
  EXPECT_FALSE(ChildSettings::MusicIsOn());
  EXPECT_TRUE(UserDataManager::Records("Stickers").Child("Sticker"));

  Keys(GateAnswer());
  InputLock::DisableInputForDelay(2);  // The answer waits for the lock.
  Until("MainScreen");
  EXPECT_EQ(Stack(), Names{"MainScreen"});
  EXPECT_EQ(UserDataManager::ActiveName(), "Child 1");
  EXPECT_TRUE(ChildSettings::MusicIsOn());
  EXPECT_FALSE(UserDataManager::Records("Stickers").Child("Sticker"));
}

TEST_F(GateTest, TheMonkeyFailsOnlyWhereNoGateWasAnswered) {
  Start();
  OpenSettings();
  EXPECT_NO_THROW(Monkey(*this, 1).Play(0.02f));
  // The plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list.
  for (const auto trespass : {+[] { Gate::ActionFor(Gate::Request::Home).perform(); },
                              +[] { Gate::ActionFor(Gate::Request::OurStory).perform(); }}) {
    // The gate was passed in the run before, so each trespass needs a new one in which no answer
    // was given.
    Restart();
    Until("MainScreen");
    trespass();
    EXPECT_THROW(Monkey(*this, 1).Play(0.02f), DriverError);
  }
}

}  // namespace
}  // namespace tovin
