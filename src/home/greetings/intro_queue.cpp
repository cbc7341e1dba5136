/*
 * Gives the lion and the rabbit a turn each to greet on the home screen, with a pause before each
 * turn. StartAnimationFromMainScreen fills the list, and StartFirstAnimation takes one name off it
 * when the timer fires. The character reports back through AgainCounterForAnimation, which times
 * the next turn or, once the list is empty, ends the run.
 */
#include "home/greetings/intro_queue.h"

#include "app/navigation/stack_manager.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "home/greetings/home_rabbit.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

constexpr const char* kLion = "Lion";
constexpr const char* kRabbit = "Rabbit";
constexpr float kFirstTurnSeconds = 4;
constexpr float kNextTurnSeconds = 10;
// This comes on top of the turn's own wait: a rabbit who goes first sets off after 4 + 3 = 7
// seconds.
constexpr float kRabbitDelay = 3;

}  // namespace

TOVIN_COMPONENT(IntroQueue);

void IntroQueue::Describe(Schema& schema) {
  schema.Field("isLionShowInSplashScreen", &IntroQueue::isLionShowInSplashScreen);
}

void IntroQueue::OnCreate() {
  if (Instance) return Self().Destroy();
  Instance = this;
}

void IntroQueue::StartAnimationFromMainScreen() {
  StackManager::OnScreenStatusUpdatedEvent.Add(this, &IntroQueue::OnScreenStatusUpdatedEventFire);
  isAnyOtherAnimationWorking = false;
  lstCharacterName = {kLion, kRabbit};
  if (isLionShowInSplashScreen) std::erase(lstCharacterName, kLion);
  startMainScreenAnimation = true;
  // If another screen is on top, the timer starts later, when a status update names the home
  // screen.
  if (HomeScreen::IsOnTop()) TimeNextTurn(kFirstTurnSeconds);
}

void IntroQueue::StopAnimationFromMainScreen() {
  startMainScreenAnimation = isAnyOtherAnimationWorking = isLionShowInSplashScreen = false;
  CancelCall(&IntroQueue::StartFirstAnimation);
}

void IntroQueue::AgainCounterForAnimation() {
  isAnyOtherAnimationWorking = false;
  if (lstCharacterName.empty()) {
    startMainScreenAnimation = false;
  } else {
    TimeNextTurn(kNextTurnSeconds);
  }
}

void IntroQueue::OnScreenStatusUpdatedEventFire(bool, const std::string& screenName) {
  if (!startMainScreenAnimation) return;
  // Any screen change drops the pending turn; one that names the home screen starts a full wait
  // again.
  CancelCall(&IntroQueue::StartFirstAnimation);
  if (Contains(screenName, HomeScreen::kName)) TimeNextTurn(kNextTurnSeconds);
}

void IntroQueue::TimeNextTurn(float seconds) {
  // Cancelling first keeps a single turn pending, however often this is called.
  CancelCall(&IntroQueue::StartFirstAnimation);
  CallAfter(seconds, &IntroQueue::StartFirstAnimation);
}

void IntroQueue::StartFirstAnimation() {
  if (lstCharacterName.empty()) return;
  auto turn = lstCharacterName.begin();
  // While both are waiting, the one who did not go first last time is chosen: after a run opened
  // by the lion, the rabbit opens the next. With one name left there is no choice, and the memory
  // stays unchanged.
  if (lstCharacterName.size() == 2) {
    if (firstShowCharName == kLion) ++turn;
    firstShowCharName = *turn;
  }
  const std::string name = *turn;
  lstCharacterName.erase(turn);
  isAnyOtherAnimationWorking = true;

  // The lion needs no cue: he greets by himself as the home screen appears.
  if (name == kRabbit && HomeRabbit::instance)
    Start(HomeRabbit::instance->RabbitSayHiOnSkateBoard(kRabbitDelay));
}

}  // namespace tovin
