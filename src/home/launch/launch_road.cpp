/*
 * Carries a press to a running screen in two stages. The press functions check that a launch is
 * allowed, ask for a missing pack and record what was chosen; after a short delay for the button's
 * animation, Open clears the screens in the way and follows the road named in the game's row. The
 * roads differ mainly in when the old screen closes relative to the curtain. The fun-modes button
 * and the rooms have shorter paths of their own that do not go through Open.
 */
#include "home/launch/launch_road.h"

#include "app/audio/click_sound.h"
#include "app/navigation/curtain.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/press_then.h"
#include "app/navigation/screen_transitions.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "games/common/letter_chooser.h"
#include "home/launch/pack_road.h"
#include "home/screen/home_screen.h"
#include "localisation/letters/characters_manager.h"
#include "platform/preferences.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

using Road = HomeGame::Road;

constexpr const char* kFunModes = "FunModesScreen";
// Written, never read back: kept as the game has always stored it.
constexpr ChildValue<int> kLastFunModeSeen{"IsFunModeBadge", 0,
                                           "1 once the child pressed the last fun mode's button."};
constexpr float kPressDelay = 0.4f;
constexpr float kPressLockSeconds = 1;
constexpr float kCurtainLingerSeconds = 0.1f;

bool CanLaunch() { return InputLock::canInput() && !StackManager::IsLeafAnimation(); }

void ShowPressed(const Ref<Object>& button) {
  if (const Ref<Animator> animator = button->Get<Animator>()) animator->SetTrigger("Pressed");
}

void ActAfterPress(const Ref<Object>& button, std::function<void()> action) {
  ShowPressed(button);
  // Or a quit popup could slip in, and be closed in place of the home screen.
  StackManager::DisableBackButtonDelay(kPressLockSeconds);
  // The back button's lock of 1 s outlasts this delay of 0.4 s.
  GameUIController::Popup_Open_Delay(button, kPressDelay, std::move(action));
}

void StartFunMode(FunMode game) {
  ScreenTransitions::Instance().Start(&ScreenTransitions::ChangeFunMode, game);
}

// Meant for rows whose road is FunMode, as whatever is not the cannon comes out as the submarine.
FunMode FunModeOf(Game game) { return game == Game::Cannon ? FunMode::Cannon : FunMode::Submarine; }

// The pack must be loaded, or the template is empty; Press checks that before it starts Open.
Ref<Object> SpawnFromPack(const HomeGame& game) {
  game.MarkSeen();
  return StackManager::SpawnScreen(PackRoad::Screen(game.pack, game.screen), StackManager::staticUICanvas());
}

TracingDesignType DesignOf(Game game) {
  if (game == Game::FunTrace) return TracingDesignType::FunTracing;
  return game == Game::LetterWriting ? TracingDesignType::LetterWriting : TracingDesignType::Normal;
}

}  // namespace

TOVIN_COMPONENT(LaunchRoad);

// A value that was never stored reads as 0 and gives the submarine.
FunMode LaunchRoad::LastFunMode() {
  return kLastFunMode.Get() == static_cast<int>(FunMode::Cannon) ? FunMode::Cannon : FunMode::Submarine;
}

// A press on a game whose pack is not loaded only asks for the pack; nothing here starts the game
// when it arrives, so the child has to press again. The row must outlive the delay, as those of
// HomeGame::All do, since the action keeps a reference to it.
bool LaunchRoad::Press(const HomeGame& game, Ref<Object> button) {
  if (!CanLaunch()) return false;
  if (game.IsInPopup()) ClickSound::Play();
  if (game.id == Game::Video) InputLock::DisableInputForDelay(kPressLockSeconds);
  if (game.pack && !PackRoad::IsLoaded(game.pack)) {
    PackRoad::Request(game.pack);
    return false;
  }

  // This comes after the pack check, so a press that only starts a download leaves the badge on.
  // AtOpening badges are cleared in SpawnFromPack and OpenTraceScreen.
  if (game.badge.cleared == HomeGame::Badge::Cleared::AtPress) game.MarkSeen();
  if (game.road == Road::FunMode) kLastFunMode.Set(static_cast<int>(FunModeOf(game.id)));
  if (button && game.id != Game::Video) {
    ActAfterPress(button, [this, &game] { Start(&LaunchRoad::Open, &game); });
  } else {
    if (button) ShowPressed(button);
    Start(&LaunchRoad::Open, &game);
  }
  return true;
}

Routine LaunchRoad::Open(const HomeGame* game) {
  // The game or chooser takes the place of the screen she pressed on, not of a popup opened over it since.
  // Leaving the games' popup leaves the home screen, and not what the popup came over, such as the child
  // switcher's list: else the home screen would stay beneath the game and still take her keys.
  StackManager::CloseAbove(game->IsInPopup() ? kFunModes : HomeScreen::kName);
  // With CurtainOverPopup the popup must stay for now, and OpenBehindPopup closes it.
  if (game->IsInPopup() && game->road != Road::CurtainOverPopup) {
    StackManager::close();
    StackManager::CloseAbove(HomeScreen::kName);
  }
  switch (game->road) {
    case Road::Curtain: co_await ChangeScreen(game->screen); break;
    case Road::LetterChooser: co_await OpenTraceScreen(game->id); break;
    case Road::MemoryChooser: co_await OpenMemoryCardSelectionPanel(); break;
    case Road::FunMode: StartFunMode(FunModeOf(game->id)); break;
    case Road::PackScreen: co_await OpenPackScreen(game); break;
    case Road::Picker: SpawnFromPack(*game); break;
    case Road::CurtainOverPopup: co_await OpenBehindPopup(game); break;
    case Road::CaseChooser:
      // A script without case has nothing to choose.
      if (ChildSettings::letterCaseAsked || CharactersManager::SmallsAreCapitals()) {
        co_await ChangeScreen(game->screen);
      } else {
        co_await OpenChooser("SelectLetterCase", kChooserLockSeconds);
      }
  }
}

Routine LaunchRoad::ChangeScreen(std::string screenName) {
  ClickSound::Play();
  // This is the only wait, so once the curtain has closed, the old screen goes and the new one
  // comes in a single step.
  co_await Curtain::WaitUntilClosed();
  Curtain::Hide();
  StackManager::close();
  if (const Ref<Object> game = StackManager::SpawnObjectFromResource("UIPrefab", screenName))
    game->SetActive(true);
}

Routine LaunchRoad::MakeWayForChooser(float lockSeconds) {
  ClickSound::Play();
  InputLock::DisableInputForDelay(lockSeconds);
  co_await NextFrame();
  Curtain::Hide();
}

Routine LaunchRoad::OpenChooser(std::string chooser, float lockSeconds) {
  co_await MakeWayForChooser(lockSeconds);
  StackManager::SpawnObjectFromResource("UIPrefab", chooser);
}

Routine LaunchRoad::OpenTraceScreen(Game game) {
  HomeGame::Of(game).MarkSeen();
  // LetterWriting is a popup game, so Press has already played its click; it opens without the
  // extra frame or the input lock.
  if (game != Game::LetterWriting) co_await MakeWayForChooser(Curtain::kSeconds);
  LetterChooser::Open(DesignOf(game));
}

Routine LaunchRoad::OpenPackScreen(const HomeGame* game) {
  co_await Curtain::WaitUntilClosed();
  Curtain::Hide();
  StackManager::close();
  StackManager::Push(SpawnFromPack(*game));
}

// The popup stays up until the curtain has hidden it.
Routine LaunchRoad::OpenBehindPopup(const HomeGame* game) {
  co_await Curtain::WaitUntilClosed();
  StackManager::close();
  if (game->id == Game::CollectLetter) {
    StackManager::Push(SpawnFromPack(*game));
    co_await Seconds(kCurtainLingerSeconds);
    Curtain::Hide();
    // The home screen now lies beneath the pushed game, where close() would not reach it, so it is
    // removed by name.
    RemoveMainScreenFromStack();
  } else {
    Curtain::Hide();
    StackManager::close();
    SpawnFromPack(*game);
  }
}

// Does nothing if the canvas has no MainScreen. The loop runs over a copy, so that a change to
// popupStack while a screen is destroyed cannot upset it, and the last step drops the entries
// whose object is gone.
void LaunchRoad::RemoveMainScreenFromStack() {
  const Ref<Object> home = StackManager::CanvasUIInstance().Find("MainScreen");
  if (!home) return;
  home->Destroy();
  for (const Ref<Object>& screen : std::vector(StackManager::popupStack)) {
    if (screen && screen->name == "MainScreen") screen->Destroy();
  }
  std::erase_if(StackManager::popupStack, [](const Ref<Object>& screen) { return !screen; });
}

bool LaunchRoad::PressFunModes(Ref<Object> button) {
  if (!CanLaunch()) return false;
  ClickSound::Play();
  ActAfterPress(button, [] { StackManager::SpawnUIObjectFromResource("UIScreens", kFunModes, true); });
  return true;
}

// Goes straight to the fun mode chosen last, without the popup. A button is required here, while
// Press can do without one.
bool LaunchRoad::PressLastFunMode(Ref<Object> button) {
  if (!CanLaunch()) return false;
  if (const Ref<Object> badge = button->Find("badge_animation")) badge->SetActive(false);
  kLastFunModeSeen.Set(1);
  ClickSound::Play();
  ActAfterPress(button, [] { StartFunMode(LastFunMode()); });
  return true;
}

bool LaunchRoad::PressRoom(Ref<Object> button) { return PressThen(button, kPressDelay, OpenRoom); }

// The pack is checked after the press delay, and a missing one is requested. kRoomsOpenedOnce is
// set only when the template was found, so a failed opening leaves the room's button new.
void LaunchRoad::OpenRoom() {
  if (!PackRoad::IsLoaded(PackRoad::kRoomPack)) return PackRoad::Request(PackRoad::kRoomPack);
  const Template room = PackRoad::Screen(PackRoad::kRoomPack, PackRoad::kRoomScreen);
  if (!room) return Log("is null");
  kRoomsOpenedOnce.Set(1);
  StackManager::Push(StackManager::SpawnScreen(room, StackManager::CanvasUIInstance()));
}

}  // namespace tovin
