// The letters one by one, played by pointer from the home screen in every offered language: the sounds of a
// letter, the panel, pause and resume, Next and Previous, the interlude after the last letter, and the
// bunches after it.
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/core/strings.h"
#include "engine/render/backend/texture_data.h"
#include "engine/render/image.h"
#include "games/video/common/video_letters.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

class LettersOneByOne : public ActionGameTest {
 protected:
  // The bunches come first and have their own test: the lesson is moved on to the letters at once.
  void OpenLetters(const std::string& language) {
    StartIn(*this, language);
    TapWhenReady("VideoButton");
    Until(AutoMode::kScreenName);
    TakeHeard();  // What the bunches said.
    AutoMode::Instance->SetupUIAsPerModeType();
    Step();
    ASSERT_TRUE(AutoMode::Instance->objContent);
  }

  static AutoModeMainContent& Content() { return *AutoMode::Instance->objContent; }
  static std::string Letter() { return AutoMode::Instance->objContent ? Content().CurrentLetter() : ""; }
  bool PanelShown() const { return IsVisible("ButtonContainer"); }

  void UntilLetter(const std::string& letter, float seconds = 20) {
    Until([&] { return Letter() == letter; }, seconds);
  }
  // A tap on the show, once it takes one.
  void TapShow() {
    Until([] { return Content().AllowInput; });
    Tap(Get("PlayerButton"));
  }
  void Press(const Ref<Object>& button) {
    Until([] { return Content().AllowInput; });
    Tap(*button);
  }
};

TEST_F(LettersOneByOne, PlaysPausesAndSkipsInEveryLanguageAndEndsWithAFriendBeforeTheBunches) {
  InEveryLanguage([this](const std::string& language) {
    OpenLetters(language);
    const std::vector<std::string> letters = VideoLetters(Session::gameplayLocale);
    ASSERT_GE(letters.size(), 2u);
    if (Session::gameplayLocale == "EN") {
      EXPECT_TRUE(Content().HasFriendOnStage()) << "the lion greets first";
      UntilHeard("Hey friends lets learn ABCs");
      UntilLetter(letters.front(), 15);
    }
    EXPECT_EQ(Letter(), letters.front());

    // Paused, nothing moves on and the panel stays up.
    TapShow();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(IsVisible("btnNext") && IsVisible("btnPrevious"));
    Press(Content().btnPlayPause);
    Until([] { return !Content().isVideoPlaying; }, 1);
    Wait(8);
    EXPECT_EQ(Letter(), letters.front());
    EXPECT_TRUE(IsVisible("Text (Legacy)")) << "the letter stands still on its card";
    EXPECT_TRUE(PanelShown());
    TakeHeard();
    Press(Content().btnPlayPause);
    Until([] { return Content().isVideoPlaying; }, 1);
    EXPECT_FALSE(PanelShown());
    const std::string gameplay = Session::gameplayLocale;
    const LetterClipSource clip = LetterClipFor(letters.front(), gameplay, kPhaseOneClipSuffix);
    const std::string letterClip = clip.fromVideoPack ? clip.name : ToLower(clip.name) + "_" + gameplay;
    Wait(0.5f);
    EXPECT_FALSE(std::ranges::count(TakeHeard(), letterClip)) << "the letter's clip goes on where it stopped";

    // Previous on the first letter shows the last, Next on the last the first, and Next and Previous step.
    const std::vector<std::string> steps = {letters.back(), letters.front(), letters[1], letters.front()};
    for (size_t step = 0; step < steps.size(); ++step) {
      TapShow();
      Press(step == 0 || step == 3 ? Content().btnPrevious : Content().btnNext);
      UntilLetter(steps[step], 2);
    }

    // A tap brings the panel for a moment.
    TapShow();
    Wait(1.2f + 0.4f + 0.1f);
    EXPECT_FALSE(PanelShown()) << "it fades away after 1.2 s";

    TapShow();
    Press(Content().btnPrevious);
    UntilLetter(letters.back(), 2);
    // The last letter is followed by a friend, with no skips on the panel, and then by the bunches.
    Until([] { return Content().HasFriendOnStage(); }, 20);
    TapShow();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(IsVisible("btnNext") || IsVisible("btnPrevious"))
        << "no skipping while a friend is on stage";
    Until([] { return static_cast<bool>(AutoMode::Instance->objContent2); }, 20);
    EXPECT_FALSE(AutoMode::Instance->objContent);
  });
}

TEST_F(LettersOneByOne, OtherLanguagesSayTheLetterIsForAndTheWordInTurnWithoutAGreeting) {
  InEveryLanguage([this](const std::string& language) {
    OpenLetters(language);
    const std::string gameplay = Session::gameplayLocale;
    if (gameplay == "EN") return;
    Wait(3);
    const LetterClipSource letter =
        LetterClipFor(VideoLetters(gameplay).front(), gameplay, kPhaseOneClipSuffix);
    std::vector<std::string> said;
    for (const std::string& clip : TakeHeard()) {
      if (clip.ends_with("_" + gameplay)) said.push_back(clip);
    }
    // Marathi says the word straight after its letter.
    const bool joins = LocaleManager::GetLocaleFromCode(gameplay)->hasJoiningWord;
    ASSERT_GE(said.size(), joins ? 3u : 2u) << language;
    EXPECT_EQ(said[0], ToLower(letter.name) + "_" + gameplay);
    EXPECT_EQ(said[1] == "is_for_" + gameplay, joins) << said[1];
    EXPECT_FALSE(Heard("Hey friends lets learn ABCs"));
  });
}

// English's own clip says "X is for xylophone", and the card shows its picture, smooth: the word begins with
// the letter.
TEST_F(LettersOneByOne, EnglishXIsForAWordThatBeginsWithXShownSmooth) {
  OpenLetters("EN");
  UntilLetter("A", 15);
  for (const char* letter : {"Z", "Y", "X"}) {
    TapShow();
    Press(Content().btnPrevious);
    UntilLetter(letter, 2);
  }
  UntilHeard("x_videoMode", 2);
  const Sprite xylophone = SpriteGetter::GetSprite(CharactersManager::WordsOf("X", "EN").front().id, "EN");
  ASSERT_TRUE(xylophone);
  const Sprite shown = Get("LetterImage/Image").Get<Image>()->sprite;
  EXPECT_EQ(shown.Name(), xylophone.Name());
  // Smooth, as the same picture is in every other game.
  ASSERT_TRUE(shown.Pixels());
  EXPECT_EQ(shown.Pixels().Data()->filter, Filter::Bilinear);
}

TEST_F(LettersOneByOne, NextJustBeforeTheEndIsNotUndoneByTheWaitingAdvance) {
  OpenLetters("EN");
  UntilLetter("A", 15);
  UntilLetter("B", 15);
  const double shown = Time();
  // The panel comes up late in B's card, and Next is pressed as the card ends: the advance that its "END"
  // starts is still waiting for B's last words when Next shows C.
  Wait(4.0f);
  TapShow();
  Until([&] { return Time() >= shown + 4.4; }, 2);
  Tap(*Content().btnNext);
  UntilLetter("C", 2);
  Wait(2.5f);
  EXPECT_EQ(Letter(), "C") << "the advance that was waiting replaced the letter chosen";
}

TEST_F(LettersOneByOne, BackPressedOnALetterOrUnderAFriendLeavesAndANewWindowSizeKeepsItGoing) {
  OpenLetters("EN");
  UntilLetter("A", 15);
  Resize(1024, 768);
  Step(5);
  Resize(2340, 1080);
  Wait(1);
  EXPECT_EQ(Letter(), "A");
  EXPECT_TRUE(Content().isVideoPlaying);
  PressBackTwice();
  ExpectHome(AutoMode::kScreenName);

  TapWhenReady("VideoButton");
  Until(AutoMode::kScreenName);
  AutoMode::Instance->SetupUIAsPerModeType();
  UntilLetter("A", 15);
  TapShow();
  Press(Content().btnPrevious);
  UntilLetter("Z", 2);
  Until([] { return Content().HasFriendOnStage(); }, 20);
  PressBackTwice();
  ExpectHome(AutoMode::kScreenName);
}

TEST_F(LettersOneByOne, ThePressKeyPausesAndPlaysTheLettersByKeyboard) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  OpenLetters("EN");
  UntilLetter("A", 15);
  Until([] { return Content().AllowInput; });
  PressKey("Space");
  Until([] { return !Content().isVideoPlaying; }, 1);
  Wait(6);
  EXPECT_EQ(Letter(), "A");
  Until([] { return Content().AllowInput; });
  PressKey("Return");
  Until([] { return Content().isVideoPlaying; }, 1);
  UntilLetter("B", 10);
}

}  // namespace
}  // namespace tovin
