// Every game, left by every way out as a child leaves it: what is left behind is the home screen alone, with
// its own tune.
#include <algorithm>
#include <string>
#include <vector>

#include "app/audio/bg_music_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/selectable.h"
#include "home/launch/home_game.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr float kHouseShare = 0.05f;  // Of the window's width, from the left: where the handle is let go.
constexpr float kTuneRises = 4;       // Seconds from the home screen until its tune is at full volume.

// By pointer the game is left by its handle or by the back key; by keyboard, by the back key.
enum class Way { Handle, BackKey, Keyboard };
constexpr const char* kWayNames[] = {" by the handle", " by the back key", " by keyboard"};

struct Road {
  const char* screen;
  // Pressed in turn from the home screen: a tile, then what a chooser asks for, if any.
  std::vector<std::string> presses;
  // Where leaving the game goes first. It is left by the same way.
  const char* chooser = nullptr;
};

class LeavingGames : public ActionGameTest {
 protected:
  LeavingGames() { options.returning = true; }

  void Open(const Road& road, Way way) {
    for (const std::string& press : road.presses) {
      if (IsInPopup(press)) ShowFunModeTile(press);
      Press(press, way);
    }
    TakeFirstChoice(road.screen);
    Until([this] { return IsTappable("Close_Right") && InputAllowed(); });
  }

  static bool IsInPopup(const std::string& button) {
    return std::ranges::any_of(
        HomeGame::All(), [&](const HomeGame& game) { return game.IsInPopup() && button == game.button; });
  }

  void Press(const std::string& control, Way way) {
    if (way != Way::Keyboard) return TapWhenReady(control);
    UntilTappable(control);
    Get(control).Get<Selectable>()->Select();
    PressKey("Return");
  }

  void Leave(Way way) {
    if (way != Way::Handle) return PressBackTwice();
    Until([this] { return IsTappable("Close_Right") && InputAllowed(); });
    const Vec2 knob = CentreOf("Close_Right");
    Drag(knob, {WindowSize().x * kHouseShare, knob.y});
  }

  void LeaveChooser(Way way) {
    UntilInputAllowed();
    if (way == Way::Handle)
      TapWhenReady("btnClose");
    else
      PressKey("Escape");
  }

  static std::string Tune() {
    const AudioSource& music = *BgMusicController::_instance->_Music;
    return music.IsPlaying() ? music.clip.Name() : "";
  }
  static float TuneVolume() { return BgMusicController::_instance->_Music->volume; }
};

TEST_F(LeavingGames, EveryWayOutOfEveryGameLeavesTheHomeScreenAloneWithItsTune) {
  const Road roads[] = {
      {"GamePlay", {"TraceButton", "Letters/A"}, "LetterSelection"},
      {"FunTracingMode", {"FunTraceButton", "Letters/A"}, "LetterSelection"},
      {"LetterWritingMode", {"LetterWritingButton", "Letters/A"}},
      {"FindLetter", FindTheLetterRoad()},
      {"MatchLetter", {"MatchLetterButton"}},
      {"BalloonMode", {"BalloonPopButton"}},
      {"MemoryCard", {"MemoryCardsButton", "btnContinue"}},
      {"FillTheBlankMode", {"FillTheBlankButton"}},
      {"AutoMode", {"VideoButton"}},
      {"BingoMode", {"BingoButton"}},
      {"UppercaseLowercaseAndObjectsMode", {"UppercaseLowercaseAndObjectsButton"}},
      {"CannonMode", {"CannonButton"}},
      {"SubmarineMode", {"SubmarineButton"}},
      {"FishingMode_GamePlay", {"FishButton"}},
      {"CaterpillarMode", {"CaterpillarButton"}},
      {"LetterColoring", {"LetterColoringButton", "Content/A"}},
      {"ISpyMode", {"ISpyButton"}},
      {"RecogniseLetterMode_GamePlay", {"RecogniseLetterButton"}},
      {"CollectLetterMode", {"CollectLetterButton"}},
  };
  for (const bool keyboard : {false, true}) {
    options.keyboard = keyboard;
    StartIn(*this, "EN");
    if (keyboard) {
      // Its help comes first, on the first launch with keys.
      Until([this] { return Top() == "KeyBoardIntialHelp"; });
      Wait(1);
      PressKey("Escape");
    }
    Until("MainScreen");
    const std::string homeTune = Tune();
    ASSERT_FALSE(homeTune.empty());
    for (const Road& road : roads) {
      for (const Way way : keyboard ? std::vector{Way::Keyboard} : std::vector{Way::Handle, Way::BackKey}) {
        SCOPED_TRACE(std::string(road.screen) + kWayNames[static_cast<int>(way)]);
        Open(road, way);
        Leave(way);
        if (road.chooser) {
          Until(road.chooser);
          EXPECT_EQ(Stack(), std::vector<std::string>{road.chooser});
          LeaveChooser(way);
        }
        Until("MainScreen");
        EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
        Wait(kTuneRises);
        EXPECT_EQ(Tune(), homeTune);
        EXPECT_NEAR(TuneVolume(), 1, 0.01);
      }
    }
    Stop();
  }
}

// A popup that opens over the screen being left, after the press that leaves it (a reward's showcase over the
// game, the child switcher over the home screen), goes with that screen: the chooser takes the place of the
// screen she pressed on, and no home screen or game is left behind it.
TEST_F(LeavingGames, APopupOpenedOverTheScreenBeingLeftGoesWithIt) {
  StartIn(*this, "EN");
  Until("MainScreen");
  for (const bool fromTheGame : {false, true}) {
    SCOPED_TRACE(fromTheGame ? "from the game" : "from the home screen");
    TapWhenReady("TraceButton");
    if (fromTheGame) {
      TapWhenReady("Letters/A");
      TakeFirstChoice("GamePlay");
      Until([this] { return IsTappable("Close_Right") && InputAllowed(); });
      Leave(Way::BackKey);
    }
    Driver::Open("UIPrefab/StickerShowcase");
    Until("LetterSelection");
    Wait(1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"LetterSelection"});
    LeaveChooser(Way::BackKey);
    Until("MainScreen");
    Wait(1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
  }
}

// The games' popup may have opened over another popup on the home screen, such as the child switcher's list:
// a game chosen there takes the home screen's place all the same, and leaves nothing beneath it to take her
// keys or open a room over the game.
TEST_F(LeavingGames, AGameFromThePopupOverAnotherTakesTheHomeScreensPlace) {
  options.keyboard = true;
  StartIn(*this, "EN");
  Until([this] { return Top() == "KeyBoardIntialHelp"; });
  Wait(1);
  PressKey("Escape");
  Until("MainScreen");
  Driver::Open("UIPrefab/StickerShowcase");
  Driver::Open("UIScreens/FunModesScreen");
  Press("LetterWritingButton", Way::Keyboard);
  Until("LetterSelection");
  Wait(1);
  EXPECT_EQ(Stack(), std::vector<std::string>{"LetterSelection"});
}

}  // namespace
}  // namespace tovin
