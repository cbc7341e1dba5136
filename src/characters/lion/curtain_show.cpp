#include "characters/lion/curtain_show.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/game_ui_controller.h"
#include "app/settings/constants.h"
#include "characters/lion/shared_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"

namespace tovin {
namespace {

constexpr int kMudJump = 3;
constexpr Sorting kOnCurtain = Sorting::At(17, SortingLayer::UI);
constexpr int kOrderAfterCurtain = 3;

}  // namespace

struct LoadingScreen_CC::Stunt {
  const char* animation;
  float scale;
  float y;
  AudioClip LoadingScreen_CC::*sounds[2];
};

const LoadingScreen_CC::Stunt& LoadingScreen_CC::StuntNumbered(int number) {
  using Show = LoadingScreen_CC;
  static constexpr Stunt kStunts[] = {
      {"Intro/Loading/Tv_Ball_Jump", 0.8f, 55, {&Show::ball_Jump_big_1, &Show::ball_Jump_big_2}},
      {"Intro/Loading/Tv_Football", 1, 55, {&Show::ball_Jump_small_1, &Show::ball_Jump_small_2}},
      {"Intro/Loading/Tv_Mud_Jump_Dirt", 1, 100, {&Show::mud_Jump, &Show::mud_Jump}},
      {"Intro/Loading/Tv_Pogo_Stick_Jump", 1, 55, {&Show::pogo_Stick_1, &Show::pogo_Stick_2}}};
  return kStunts[number - 1];
}

TOVIN_COMPONENT(LoadingScreen_CC);

void LoadingScreen_CC::Describe(Schema& schema) {
  schema.Field("_TovinContainer", &LoadingScreen_CC::_TovinContainer)
      .Field("mudImage", &LoadingScreen_CC::mudImage)
      .Field("ball_Jump_big_1", &LoadingScreen_CC::ball_Jump_big_1)
      .Field("ball_Jump_big_2", &LoadingScreen_CC::ball_Jump_big_2)
      .Field("ball_Jump_small_1", &LoadingScreen_CC::ball_Jump_small_1)
      .Field("ball_Jump_small_2", &LoadingScreen_CC::ball_Jump_small_2)
      .Field("pogo_Stick_1", &LoadingScreen_CC::pogo_Stick_1)
      .Field("pogo_Stick_2", &LoadingScreen_CC::pogo_Stick_2)
      .Field("mud_Jump", &LoadingScreen_CC::mud_Jump)
      .Field("rustle", &LoadingScreen_CC::rustle_);
}

void LoadingScreen_CC::OnCreate() { Random::Shuffle(lstLoadingAnimNumbers); }

void LoadingScreen_CC::InitLoadingScreen(Skeleton& lionChar) {
  BgMusicController::StopBackgroundMusicinOurStory();
  BgMusicController::playAudio(rustle_, SoundType::_SFX);
  // He may come straight from a show, or from a curtain that is still up.
  MainScreen_Tovin::Instance->DisableTovin();
  Stop(&LoadingScreen_CC::SetLoadingAnimation);

  _lionSpineChar = lionChar;
  lionChar.Self().SetParent(_TovinContainer, Keep::Local);
  lionChar.Self().SetActive(true);
  lionChar.SetEnabled(true);
  lionChar.cued.Add(this, &LoadingScreen_CC::OnLionEvent);
  ManageTovinParent::Instance->_currentTovinState = _TovinState::LoadingScreen;
  CurrentAnimNumber = DrawStuntNumber();
  Start(&LoadingScreen_CC::SetLoadingAnimation, CurrentAnimNumber);
}

int LoadingScreen_CC::DrawStuntNumber() {
  if (CurrentAnimIndex >= lstLoadingAnimNumbers.size()) {
    CurrentAnimIndex = 0;
    Random::Shuffle(lstLoadingAnimNumbers);
  }
  return lstLoadingAnimNumbers[CurrentAnimIndex++];
}

Routine LoadingScreen_CC::SetLoadingAnimation(int number) {
  const Stunt& stunt = StuntNumbered(number);
  Object& lion = _lionSpineChar->Self();
  count = 0;
  lion.scale = Vec2::All(stunt.scale);
  lion.anchoredPosition = {0, stunt.y};
  lion.GetOrAdd<Canvas>().sorting = kOnCurtain;
  mudImage->SetActive(number == kMudJump);
  _lionSpineChar->ClearAndPlay(stunt.animation, Skeleton::kLoop);

  // Usually the caller hides the curtain now. The colouring screen leaves that to us, once it has loaded.
  co_await Seconds(MainScreen_Tovin::LoadingScreenTime);
  co_await Until([] { return Constants::isLetterColoringModeLoaded; });
  _lionSpineChar->Clear();
  MainScreen_Tovin::Instance->BoneRoot().SetActive(false);
  if (RabbitMoving::instance) RabbitMoving::instance->pellaisDancing = false;
  if (!Constants::currentModeIsLetterColoring) co_return;
  GameUIController::StartGameplayEvent();
  MainScreen_Tovin::Instance->CloseActiveScreen();
}

void LoadingScreen_CC::OnLionEvent(const std::string& event, const std::string& animation) {
  const Stunt& stunt = StuntNumbered(CurrentAnimNumber);
  if (event != "Play_Audio" || animation != stunt.animation) return;
  if (CurrentAnimNumber == kMudJump) mudImage->At("choclate_bowl_splash").SetActive(true);
  BgMusicController::playAudio(this->*stunt.sounds[count], SoundType::_SFX);
  count = 1 - count;
}

void LoadingScreen_CC::OnDeactivate() {
  const Ref<Skeleton> lion = std::exchange(_lionSpineChar, nullptr);
  // The host is inactive when the whole scene is going.
  if (!lion || !MainScreen_Tovin::Instance || !MainScreen_Tovin::Instance->IsActive()) return;
  if (!MainScreen_Tovin::Instance->isFromDemoScreen) MainScreen_Tovin::Instance->DisableTovin();
  MainScreen_Tovin::OnCurtainChanged(false);
  lion->Play(kLionIdle, Skeleton::kLoop);
  BgMusicController::StartBackgroundMusicinOurStory();
  lion->Self().GetOrAdd<Canvas>().sorting.order = kOrderAfterCurtain;
  lion->cued.Remove(this);
  mudImage->SetActive(false);
}

}  // namespace tovin
