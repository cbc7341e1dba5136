/*
 * Turns the link that the game was opened with into a stored event name, and later opens the
 * screen which that name is about. onDeepLinkActivated cuts the name out of the link and keeps it
 * in myEventName if kAcceptedEvents lists it. OpenLinkedEvent looks the name up in kActions and
 * runs the function of the first row that has it, unless the row needs a home screen that is not
 * on top. TakeEvent is the other way out: a caller that asks for the stored name claims and clears
 * it.
 */
#include "home/links/link_receiver.h"

#include <algorithm>

#include "app/navigation/input_lock.h"
#include "app/navigation/screen_transitions.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/game_pack.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "home/launch/launch_road.h"
#include "home/screen/home_screen.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "playroom/screen/rooms_screen.h"
#include "profiles/stored/stored_value.h"
#include "rewards/album/album.h"

namespace tovin {
namespace {

// OpenThenBadge waits this long after the press before it resets the badge, while OpenWithBadge
// resets it beforehand.
constexpr float kBadgeDelay = 0.9f;

// The content's mark that the coloring pack was delivered: cleared, the game takes it as yet to come.
constexpr const DeviceValue<int>& kLetterColoringDelivered = ::tovin::kLetterColoringDelivered;

// A link's name has to equal one of these whole and in the same case. Some, such as "fishmode" and
// "abcvideo", have no row in kActions: OpenLinkedEvent leaves them stored, for TakeEvent to claim.
constexpr std::string_view kAcceptedEvents[] = {
    "tovinroom",         "trace25",         "springtheme",    "eastertheme",     "tovinandegg",
    "slideingarden",     "newstamps",       "zorurirovaz",    "newbubbleupdate", "backtoschool",
    "fishmode",          "memorymatchmode", "halloweentheme", "halloween",       "submarineupdates",
    "submarineoptions",  "wintertheme",     "abcvideo",       "funtracing",      "abcvideophase2",
    "motherdaysticker",  "environmentday",  "coloralphabet",  "chocolateday",    "pellagarden",
    "ispymode",          "gardenactvities", "atozwriting",    "basketcollect",   "tovinstickers",
    "christmasthemenew", "bingo",           "newmixmode",     "caterpillar"};

void OpenLanguages() {
  LinkReceiver::Instance->trace25Event = true;
  StackManager::SpawnObjectFromResource("UIScreens", "LanguageChangePopup");
}

void OpenAlbum(std::initializer_list<const DeviceValue<int>*> unseen) {
  for (const DeviceValue<int>* news : unseen) news->Set(0);
  StackManager::SpawnObjectFromResource("UIPrefab", "StickerShowcase");
}

// The home screen, ready to take a press.
HomeScreen& Home() {
  InputLock::EnableInput();
  // The instance must exist here. The rows that come straight to Home() keep needsHome set, so
  // OpenLinkedEvent has checked it, and OpenFunModes checks it by itself.
  return *HomeScreen::instance;
}

void OpenRoom() { Home().OnTovinRoombuttonPressed(HomeScreen::instance->TovinRoomBtn); }

void OpenGarden() {
  OpenRoom();
  kGardenVisited.Set(0);
}

void OpenSubmarine() {
  // Set before the press, so that the handler already finds Submarine as the last fun mode.
  LaunchRoad::kLastFunMode.Set(static_cast<int>(FunMode::Submarine));
  Home().OnFunModeButtonPressed(HomeScreen::instance->newModeBadge->Parent());
}

void OpenFunTracing() {
  Home().OnFunTraceModeButtonPressed(HomeScreen::instance->funTracingModeBadge->Parent());
}

void OpenFunModes() {
  // "coloralphabet" and "ispymode" get here without the needsHome check, so there may be no home
  // screen. Then nothing opens, but the value that the caller has set stays set.
  if (HomeScreen::instance) Home().OnFunModeButtonPressedNewFun(HomeScreen::instance->newModeBadge->Parent());
}

void OpenColoring() {
  kLetterColoringDelivered.Set(0);
  OpenFunModes();
}

template <Game game>
void RenewBadge() {
  HomeGame::Of(game).badge.OfChild().Set(0);
}

template <Game game>
void OpenWithBadge() {
  RenewBadge<game>();
  OpenFunModes();
}

template <Game game>
void OpenThenBadge() {
  OpenFunModes();
  LinkReceiver::Instance->CallAfter(kBadgeDelay, RenewBadge<game>);
}

// One row for the events that share an action. Names are matched as whole words: "halloween"
// passes over the "halloweentheme" row and stops at "environmentday halloween". With clearsName
// off, the name outlives the action and TakeEvent can still claim it.
constexpr struct EventAction {
  std::string_view events;  // Separated by spaces.
  void (*act)();
  bool clearsName = true;
  bool needsHome = true;
} kActions[] = {
    {"trace25", OpenLanguages, false},
    {"newstamps", [] { OpenAlbum({&Album::kStampsSeen}); }, false},
    {"motherdaysticker tovinstickers",
     [] {
       OpenAlbum({&Album::kStickersSeen, &Album::kStickerBadgeSeen});
     },
     false},
    {"springtheme eastertheme tovinandegg slideingarden pellagarden gardenactvities", OpenGarden},
    {"halloweentheme christmasthemenew", OpenRoom},
    {"bingo", OpenThenBadge<Game::Bingo>},
    {"newmixmode", OpenThenBadge<Game::UppercaseLowercase>},
    {"caterpillar", OpenThenBadge<Game::Caterpillar>},
    {"newbubbleupdate", [] { HomeScreen::instance->OnBalloonModeButtonPressed(nullptr); }, false},
    {"memorymatchmode", [] { HomeScreen::instance->OpenMemoryCardSelectionPanel(); }},
    {"submarineupdates submarineoptions", OpenSubmarine},
    {"funtracing", OpenFunTracing},
    {"chocolateday", OpenFunModes},
    {"atozwriting", OpenWithBadge<Game::LetterWriting>, false},
    {"basketcollect", OpenWithBadge<Game::CollectLetter>, false},
    {"recognizeletter", OpenFunModes, false},
    {"coloralphabet", OpenColoring, true, false},
    {"ispymode", OpenColoring, false, false},
    {"environmentday halloween", InputLock::EnableInput, true, false},
    {"backtoschool wintertheme", [] {}},
};

}  // namespace

TOVIN_COMPONENT(LinkReceiver);

void LinkReceiver::OnCreate() {
  if (!Instance) Instance = this;
}

void LinkReceiver::OnActivate() {
  if (const std::string& link = Device::Current().launchLink; !link.empty()) onDeepLinkActivated(link);
}

bool LinkReceiver::TakeEvent(std::string_view name) {
  if (!Instance || Instance->myEventName != name) return false;
  Instance->myEventName.clear();
  return true;
}

void LinkReceiver::onDeepLinkActivated(std::string_view url) {
  Log("onDeepLinkActivated url : {}", url);
  const auto pieces = Split(url, '=');
  if (pieces.size() < 2) return;
  Log("onDeepLinkActivated eventName : {}", pieces[1]);
  // An unknown name leaves an earlier stored one as it was.
  if (std::ranges::count(kAcceptedEvents, pieces[1]) > 0) myEventName = pieces[1];
}

Routine LinkReceiver::OpenLinkedEvent(float delay) {
  co_await Seconds(delay);
  for (const EventAction& action : kActions) {
    if (std::ranges::count(Split(action.events, ' '), myEventName) == 0) continue;
    // Stops the search but keeps the name, so a later call can still act on it.
    if (action.needsHome && !(HomeScreen::instance && HomeScreen::IsOnTop())) break;
    action.act();
    // Cleared after the action, so that whatever the action calls can still read the name.
    if (action.clearsName) myEventName.clear();
    break;
  }
}

}  // namespace tovin
