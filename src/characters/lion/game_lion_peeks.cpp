// The game lion leaning in from the left edge of the balloon game.
#include "app/audio/bg_music_controller.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "characters/lion/lion_moves.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"

namespace tovin {
namespace {

constexpr float kLeanDegrees = -45;
constexpr float kLeanSeconds = 0.3f;
constexpr float kLeanX = -50;
constexpr float kLeanXWithNotch = -140;
constexpr float kStaySeconds = 2;
constexpr float kStatusUpdateDelay = 0.5f;
constexpr Vec2 kWaitingPlace{-200, -206};

}  // namespace

Routine GameLion::showEntry_Pointing() {
  if (isAnimStart) co_return;
  LeanIn();
  PlayOnce("Entry_Pointing");
  co_await LeanOutLater();
}

Routine GameLion::showProperBalloonBlastAnim() {
  if (isAnimStart || !isTovinOutSide) co_return;
  if (isCallFromStatusUpdate) co_await Seconds(kStatusUpdateDelay);
  LeanIn();
  skeleton->Clear();
  co_await Seconds(0.2f);
  PlayOnce("Entry_Thumbs_Up");
  co_await LeanOutLater();
}

Routine GameLion::showWrongBalloonBlastAnim() {
  if (isAnimStart || TovinIntroRunning || !isTovinOutSide) {
    WrongBlastMissed()();
    co_return;
  }
  if (isCallFromStatusUpdate) co_await Seconds(kStatusUpdateDelay);
  LeanIn();
  PlayOnce("Entry_Smile");
  BgMusicController::playAudio(Tovin_Laugh, SoundType::_SFX);
  co_await LeanOutLater();
}

void GameLion::LeanIn() {
  isAnimStart = true;
  AnimationStateGamePlay = State::TouchComplete;
  tween::Rotate(this, kLeanDegrees, kLeanSeconds);
  tween::MoveX(this, Session::isNotchDevice ? kLeanXWithNotch : kLeanX, kLeanSeconds).Ease(Ease::Linear);
  if (Session::isNotchDevice) Self().scale = Vec2::All(lionNotchScale);
}

Routine GameLion::LeanOutLater() {
  co_await Seconds(kStaySeconds);
  TakeStandardScale();
  Start(resetPos());
}

Routine GameLion::resetPos() {
  AnimationStateGamePlay = State::TouchComplete;
  PlayOnce(lion::kIdle);
  co_await NextFrame();
  tween::Rotate(this, 0, kLeanSeconds);
  tween::Move(this, kWaitingPlace, 0.5f);
  isAnimStart = false;
}

}  // namespace tovin
