/*
 * Sends the rabbit across the home screen on a skateboard, once for each call of
 * RabbitSayHiOnSkateBoard. A linear tween moves her while OnAnimationEnd chains her animations,
 * independently of each other. The end of the tween, not of an animation, hides her and hands the
 * turn back to IntroQueue.
 */
#include "home/greetings/home_rabbit.h"

#include "app/audio/bg_music_controller.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

constexpr const char* kRoll = "Sketboard_Loop";
constexpr const char* kHi = "Sketboard_Hi";
constexpr const char* kKick = "Sketboard_Kick";
constexpr Vec2 kStart{800, -245};
constexpr float kScale = 20;
constexpr float kEndX = -1500;
constexpr float kCrossingSeconds = 9;

}  // namespace

TOVIN_COMPONENT(HomeRabbit);

void HomeRabbit::Describe(Schema& schema) { schema.Field("Rabbit_Hi", &HomeRabbit::Rabbit_Hi); }

void HomeRabbit::OnCreate() {
  RegisterAs(instance);
  Character::OnCreate();
}

Routine HomeRabbit::RabbitSayHiOnSkateBoard(float delay) {
  // A crossing still under way must stop first, or its tween would pull her from the start
  // position and its end would report a turn too early.
  tween::Kill(this);
  Self().anchoredPosition = kStart;
  Self().scale = Vec2::All(kScale);
  skeleton->Clear();
  SayHi = false;
  co_await Seconds(delay);
  tween::MoveLocalX(this, kEndX, kCrossingSeconds).Ease(Ease::Linear).Then(this, &HomeRabbit::OnCrossed);
  skeleton->SetEnabled(true);
  PlayOnce(kRoll);
}

void HomeRabbit::OnCrossed() {
  skeleton->SetEnabled(false);
  IntroQueue::Instance->AgainCounterForAnimation();
}

// One crossing plays roll, hi, kick, kick, roll. The first kick turns skateboardKickCount to 1 and
// brings the second, which turns it back to 0 and brings the roll. SayHi is true by then, so
// nothing follows that last roll.
void HomeRabbit::OnAnimationEnd(const std::string& animation) {
  if (animation == kRoll && !SayHi) {
    SayHi = true;
    BgMusicController::playAudio(Rabbit_Hi, SoundType::_Motivation);
    PlayOnce(kHi);
  } else if (animation == kHi) {
    PlayOnce(kKick);
  } else if (animation == kKick) {
    skateboardKickCount = 1 - skateboardKickCount;
    PlayOnce(skateboardKickCount == 1 ? kKick : kRoll);
  }
}

void HomeRabbit::OnAnimationEvent(const std::string& event) {
  if (event == "Rabbit_Lipsing" && HomeScreen::IsOnTop())
    BgMusicController::playAudio(Rabbit_Hi, SoundType::_Motivation);
}

}  // namespace tovin
