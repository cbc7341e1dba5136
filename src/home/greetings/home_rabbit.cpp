#include "home/greetings/home_rabbit.h"

#include "app/audio/bg_music_controller.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/main_screen.h"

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

TOVIN_COMPONENT(MainScreenRabbit);

void MainScreenRabbit::Describe(Schema& schema) { schema.Field("Rabbit_Hi", &MainScreenRabbit::Rabbit_Hi); }

void MainScreenRabbit::OnCreate() {
  if (!instance) instance = this;
  RabbitSkeletonAnimation = Self().Get<Skeleton>();
  RabbitSkeletonAnimation->completed.Add(this, &MainScreenRabbit::OnCompleted);
  RabbitSkeletonAnimation->cued.Add(this, &MainScreenRabbit::OnCue);
}

Routine MainScreenRabbit::RabbitSayHiOnSkateBoard(float delay) {
  tween::Kill(this);
  Self().anchoredPosition = kStart;
  Self().scale = Vec2::All(kScale);
  RabbitSkeletonAnimation->Clear();
  SayHi = false;
  co_await Seconds(delay);
  tween::MoveLocalX(this, kEndX, kCrossingSeconds)
      .Ease(Ease::Linear)
      .Then(this, &MainScreenRabbit::OnCrossed);
  RabbitSkeletonAnimation->SetEnabled(true);
  RabbitSkeletonAnimation->ClearAndPlay(kRoll);
}

void MainScreenRabbit::OnCrossed() {
  RabbitSkeletonAnimation->SetEnabled(false);
  CharacterIntroController::Instance->AgainCounterForAnimation();
}

void MainScreenRabbit::OnCompleted(const std::string& animation) {
  if (animation == kRoll && !SayHi) {
    SayHi = true;
    BgMusicController::playAudio(Rabbit_Hi, SoundType::_Motivation);
    RabbitSkeletonAnimation->ClearAndPlay(kHi);
  } else if (animation == kHi) {
    RabbitSkeletonAnimation->ClearAndPlay(kKick);
  } else if (animation == kKick) {
    Sketboard_KickCount = 1 - Sketboard_KickCount;
    RabbitSkeletonAnimation->ClearAndPlay(Sketboard_KickCount == 1 ? kKick : kRoll);
  }
}

void MainScreenRabbit::OnCue(const std::string& event, const std::string&) {
  if (event == "Rabbit_Lipsing" && Mainscreen::IsOnTop())
    BgMusicController::playAudio(Rabbit_Hi, SoundType::_Motivation);
}

}  // namespace tovin
