// The whole show from the home screen, as a child leaves it to play: the bunches, the letters one by one and
// the bunches again, paused and resumed in each, and skipped forwards and back among the letters one by one.
#include "app/settings/session.h"
#include "games/video/common/video_letters.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// Far longer than a phase lasts in any language.
constexpr float kPhasePatience = 400;

class WholeShow : public ActionGameTest {
 protected:
  static Ref<AutoModeMainContentPhase2> Bunches() { return AutoMode::Instance->objContent2; }
  static Ref<AutoModeMainContent> OneByOne() { return AutoMode::Instance->objContent; }

  // Taps the show to bring its button, once it takes presses, and presses the button.
  template <class Content>
  void PressOn(const Ref<Content>& content, const std::string& tapArea, const Ref<Object>& button) {
    Until([&] { return content->AllowInput; });
    if (!IsVisible(button->name)) Tap(tapArea);
    Until([&] { return content->AllowInput; });
    Tap(*button);
  }
  template <class Content>
  void PauseAndResume(const Ref<Content>& content, const std::string& tapArea) {
    PressOn(content, tapArea, content->btnPlayPause);
    Until([&] { return !content->isVideoPlaying; }, 1);
    Wait(2);
    PressOn(content, tapArea, content->btnPlayPause);
    Until([&] { return content->isVideoPlaying; }, 1);
  }
};

TEST_F(WholeShow, RunsThroughTheBunchesTheLettersOneByOneAndTheBunchesAgainInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    StartIn(*this, language);
    TapWhenReady("VideoButton");
    Until(AutoMode::kScreenName);

    const Ref<AutoModeMainContentPhase2> first = Bunches();
    ASSERT_TRUE(first);
    Until([&] { return first->CurrentRecord() != nullptr; }, 20);
    const VideoLettersInfo* pausedOn = first->CurrentRecord();
    PauseAndResume(first, "TapArea");
    EXPECT_TRUE(first->CurrentRecord() == pausedOn || first->CurrentRecord() == pausedOn + 1)
        << "the pause let the bunches run on";

    Until([] { return static_cast<bool>(OneByOne()); }, kPhasePatience);
    EXPECT_FALSE(first) << "the bunches stay behind the letters one by one";
    const Ref<AutoModeMainContent> letters = OneByOne();
    const std::vector<std::string> alphabet = VideoLetters(Session::gameplayLocale);
    Until([&] { return letters->CurrentLetter() == alphabet.front(); }, 20);
    PauseAndResume(letters, "PlayerButton");
    PressOn(letters, "PlayerButton", letters->btnNext);
    Until([&] { return letters->CurrentLetter() == alphabet[1]; }, 2);
    PressOn(letters, "PlayerButton", letters->btnPrevious);
    Until([&] { return letters->CurrentLetter() == alphabet.front(); }, 2);

    Until([] { return static_cast<bool>(Bunches()); }, kPhasePatience);
    EXPECT_FALSE(letters);
    if (language == "EN") UntilHeard("Hey friends lets learn ABCs", 2);
    Until([] { return Bunches()->CurrentRecord() != nullptr; }, 20);
    EXPECT_EQ(Bunches()->CurrentRecord()->curLetter, alphabet.front()) << "the bunches begin again";
    EXPECT_FALSE(HasFaults());
  });
}

}  // namespace
}  // namespace tovin
