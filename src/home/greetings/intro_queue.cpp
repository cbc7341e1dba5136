#include "home/greetings/intro_queue.h"

#include "app/navigation/stack_manager.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "home/greetings/home_rabbit.h"
#include "home/screen/main_screen.h"

namespace tovin {
namespace {

constexpr const char* kLion = "Lion";
constexpr const char* kRabbit = "Rabbit";
constexpr float kFirstTurnSeconds = 4;
constexpr float kNextTurnSeconds = 10;
constexpr float kRabbitDelay = 3;

}  // namespace

TOVIN_COMPONENT(CharacterIntroController);

void CharacterIntroController::Describe(Schema& schema) {
  schema.Field("isLionShowInSplashScreen", &CharacterIntroController::isLionShowInSplashScreen);
}

void CharacterIntroController::OnCreate() {
  if (Instance) return Self().Destroy();
  Instance = this;
}

void CharacterIntroController::StartAnimationFromMainScreen() {
  StackManager::OnScreenStatusUpdatedEvent.Add(this,
                                               &CharacterIntroController::OnScreenStatusUpdatedEventFire);
  isAnyOtherAnimationWorking = false;
  lstCharacterName = {kLion, kRabbit};
  if (isLionShowInSplashScreen) std::erase(lstCharacterName, kLion);
  startMainScreenAnimation = true;
  if (Mainscreen::IsOnTop()) TimeNextTurn(kFirstTurnSeconds);
}

void CharacterIntroController::StopAnimationFromMainScreen() {
  startMainScreenAnimation = isAnyOtherAnimationWorking = isLionShowInSplashScreen = false;
  CancelCall(&CharacterIntroController::StartFirstAnimation);
}

void CharacterIntroController::AgainCounterForAnimation() {
  isAnyOtherAnimationWorking = false;
  if (lstCharacterName.empty()) {
    startMainScreenAnimation = false;
  } else {
    TimeNextTurn(kNextTurnSeconds);
  }
}

void CharacterIntroController::OnScreenStatusUpdatedEventFire(bool, const std::string& screenName) {
  if (!startMainScreenAnimation) return;
  CancelCall(&CharacterIntroController::StartFirstAnimation);
  if (Contains(screenName, Mainscreen::kName)) TimeNextTurn(kNextTurnSeconds);
}

void CharacterIntroController::TimeNextTurn(float seconds) {
  CancelCall(&CharacterIntroController::StartFirstAnimation);
  CallAfter(seconds, &CharacterIntroController::StartFirstAnimation);
}

void CharacterIntroController::StartFirstAnimation() {
  if (lstCharacterName.empty()) return;
  auto turn = lstCharacterName.begin();
  if (lstCharacterName.size() == 2) {
    if (firstShowCharName == kLion) ++turn;
    firstShowCharName = *turn;
  }
  const std::string name = *turn;
  lstCharacterName.erase(turn);
  isAnyOtherAnimationWorking = true;

  // The lion needs no cue: he greets by himself as the home screen appears.
  if (name == kRabbit && MainScreenRabbit::instance)
    Start(MainScreenRabbit::instance->RabbitSayHiOnSkateBoard(kRabbitDelay));
}

}  // namespace tovin
