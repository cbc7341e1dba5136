#include "characters/lion/lion_shows.h"

#include <array>

#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "characters/lion/shared_lion.h"
#include "characters/lion/transition_lion.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"
#include "home/flow/reward_rotation.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr const char* kKangarooLoop = "Intro/Tv_Jump_Jump_Jump_Kangaroo_Loop";
constexpr const char* kRelease = "Intro/Tv_Release_Balloon";
constexpr const char* kReleaseLaughing = "Intro/Tv_Release_Balloon_Laugh";

// His positions are measured from these heights above the bottom edge.
constexpr float kStandingLine = 240;
constexpr float kPeekingLine = 166;

constexpr Sorting kOnStage = Sorting::At(3, SortingLayer::UI);
constexpr float kStageY = -200;
constexpr Vec2 kBelowStage{0, -900};
constexpr float kRiseSeconds = 0.3f;
constexpr float kStepAsideSeconds = 0.5f;

constexpr int kKangarooLoops = 2;
constexpr int kHopSounds = 3;
constexpr float kSideStepSeconds = 0.589f;
constexpr float kSideSteps[2][3] = {{250, 0, -250}, {0, 250, 0}};

constexpr float kPeekSeconds = 0.4f;
constexpr float kPeekInset = 0.06f;  // Of the width: keeps both paws in view in a corner.
constexpr float kPeekLaughSeconds = 1.9f;
constexpr float kBalloonHoldSeconds = 3.4f;

struct PeekPlace {
  Vec2 start;
  Vec2 peek;
  float tilt;
};

// `side` is -1 for the left corner, 0 for the middle and 1 for the right corner.
PeekPlace PeekPlaceAt(float side, float stageWidth) {
  return {{side * stageWidth * 785 / 1136, -720}, {side * (stageWidth / 2 - 60), -205}, side * 14};
}

SharedLion& Tovin() { return *SharedLion::Instance; }
LionHost& Host() { return *LionHost::Instance; }
Object& Stage() { return *RewardRotation::Instance->CurrentGameScreen; }
bool SpeaksEnglish() { return uiLanguage == "EN"; }

bool IsWideScreen() {
  const ScreenType type = ResolutionDetector::ScreenClass();
  return type == ScreenType::Wide || type == ScreenType::ExtraWide;
}

}  // namespace

TOVIN_COMPONENT(LionShows);

void LionShows::Describe(Schema& schema) {
  schema.Field("Balloon", &LionShows::Balloon)
      .Field("BalloonwithHand", &LionShows::BalloonwithHand)
      .Field("letshavesomeFun", &LionShows::letshavesomeFun)
      .Field("jump", &LionShows::jump)
      .Field("jumpLocalize", &LionShows::jumpLocalize)
      .Field("Big_Ball_1", &LionShows::Big_Ball_1)
      .Field("Big_Ball_2", &LionShows::Big_Ball_2)
      .Field("peekaboo_In", &LionShows::peekaboo_In)
      .Field("pickaboo", &LionShows::pickaboo)
      .Field("Tummy1", &LionShows::Tummy1)
      .Field("count123", &LionShows::count123)
      .Field("releaseBalloonlaugh", &LionShows::releaseBalloonlaugh)
      .Field("BalloonReleaseSound", &LionShows::BalloonReleaseSound)
      .Field("brush", &LionShows::brush)
      .Field("teethdisplay", &LionShows::teethdisplay);
}

void LionShows::OnCreate() {
  lion_ = Self().Get<Skeleton>();
  lion_->cued.Add(this, &LionShows::OnAnimationEvent);
}

void LionShows::Reset() {
  StopRoutines();
  CancelCalls();
  BalloonwithHand->SetActive(false);
}

Routine LionShows::Jump() {
  // Unlike the others, this show needs the whole stage even in the lion's room.
  if (TransitionLion::instance && Host().isFromDemoScreen) TransitionLion::instance->SideStepOutCC();
  co_await ClearTheStage(7, kStepAsideSeconds);
  TakeTheStage(SharedLionUse::Jump, kStandingLine, IsWideScreen() ? 1.9f : 1.7f);
  co_await Rise(0);
  if (SpeaksEnglish()) {
    Tovin().Sound(letshavesomeFun);
    co_await Perform("Intro/Tv_Lets_Jump");
  } else {
    Tovin().Sound(jumpLocalize, 0.3f);
  }
  co_await Perform("Intro/Tv_Jump_Jump_Jump_Kangaroo_P");
  for (int loop = 0; loop < kKangarooLoops; ++loop) {
    if (SpeaksEnglish()) Tovin().Sound(jump, 0.35f);
    co_await Perform(kKangarooLoop);
    co_await Seconds(0.2f);
  }
  co_await Perform("Intro/Tv_Jump_Jump_Jump_Kangaroo_R");
  lion_->Play(kLionIdle);
  co_await SinkAndFinish();
}

Routine LionShows::TovinLeftRightMove() {
  const auto& steps = kSideSteps[jumpCounter];
  jumpCounter = 1 - jumpCounter;
  for (const float x : steps) co_await tween::MoveLocalX(Self(), x, kSideStepSeconds);
}

Routine LionShows::Peekaboo() {
  co_await ClearTheStage(7, 2.5f);
  TakeTheStage(SharedLionUse::PeekBoo, kPeekingLine, IsWideScreen() ? 1.95f : 1.8f);
  std::array<float, 3> sides = {-1, 0, 1};
  Random::Shuffle(sides);
  for (const float side : sides) {
    const PeekPlace place = PeekPlaceAt(side, Stage().Size().x);
    Self().anchorMin.x = Self().anchorMax.x = 0.5f - side * kPeekInset;
    Self().anchoredPosition = place.start;
    Self().rotation = place.tilt;
    lion_->Play(kLionIdle, Skeleton::kLoop);
    Tovin().Sound(peekaboo_In);
    co_await tween::Move(Self(), place.peek, kPeekSeconds).Ease(Ease::OutBack);
    Tovin().Sound(pickaboo, 0.2f);
    co_await Perform("Intro/Tv_Peekaboo");
    if (side == sides.back()) {
      lion_->ClearAndPlay("Intro/Tovin_Room_Touch/Touch_Tummy1", Skeleton::kLoop);
      Tovin().Sound(Tummy1);
      co_await Seconds(kPeekLaughSeconds);
    }
    co_await tween::Move(Self(), place.start, kPeekSeconds).Ease(Ease::OutQuart);
  }
  Finish();
}

Routine LionShows::ReleaseBalloon() {
  co_await ClearTheStage(10, kStepAsideSeconds);
  TakeTheStage(SharedLionUse::BalloonRelease, kStandingLine, 1.8f);
  Host().BoneRoot().SetActive(true);
  BalloonwithHand->SetActive(true);
  co_await Rise((550 - Stage().Size().x) / 2);
  if (!SpeaksEnglish()) Tovin().Sound(releaseBalloonlaugh);
  co_await Perform(SpeaksEnglish() ? kRelease : kReleaseLaughing);
  Host().BoneRoot().SetActive(false);
  co_await SinkAndFinish(0.5f);
}

void LionShows::CountToThree(bool english) {
  CallAfter(kBalloonHoldSeconds, &LionShows::LetBalloonGo);
  const AudioClip one = AssetBundleManager::LoadAudioFromAssetBundle("One", uiLanguage);
  const AudioClip two = AssetBundleManager::LoadAudioFromAssetBundle("Two", uiLanguage);
  const AudioClip three = AssetBundleManager::LoadAudioFromAssetBundle("Three", uiLanguage);
  if (!one || !two || !three) return Tovin().Sound(count123);
  Tovin().Sound(one);
  Tovin().Sound(two, one.Length() + (english ? 0.5f : 0.3f));
  Tovin().Sound(three, one.Length() + two.Length() + (english ? 1 : 0.7f));
}

void LionShows::LetBalloonGo() {
  const Ref<Object> balloon = Balloon.Instantiate(Self().Parent());
  balloon->SetWorldPosition(BalloonwithHand->WorldPosition());
  balloon->Get<Animator>("BalloonContainer/BalloonAnim")
      ->SetTrigger(++balloonPath % 2 ? "release_1" : "release_2");
  BalloonwithHand->SetActive(false);
  Tovin().Sound(BalloonReleaseSound);
}

Routine LionShows::BrushTeeth() {
  co_await ClearTheStage(15, kStepAsideSeconds);
  TakeTheStage(SharedLionUse::Brush, kStandingLine, 1.7f);
  co_await Rise(0);
  Tovin().Sound(brush);
  co_await Perform("Intro/Hey friend check out my teeth I brush");
  Tovin().Sound(teethdisplay, 0.3f);
  co_await Perform("Intro/Tv_EEE");
  lion_->Play(kLionIdle, Skeleton::kLoop);
  co_await SinkAndFinish(1);
}

void LionShows::OnAnimationEvent(const std::string& event, const std::string& animation) {
  if (event == "Intro/15 One two three") return CountToThree(animation == kRelease);
  if (animation != kKangarooLoop) return;
  if (event == "Play_Audio") {
    Tovin().Sound(jumpSoundCounter == 1 ? Big_Ball_1 : Big_Ball_2);
    jumpSoundCounter = jumpSoundCounter % kHopSounds + 1;
  } else {
    Start(&LionShows::TovinLeftRightMove);
  }
}

Routine LionShows::ClearTheStage(float lockSeconds, float waitSeconds) {
  InputLock::DisableInputForDelay(lockSeconds);
  if (TransitionLion::instance && !Host().isFromDemoScreen) TransitionLion::instance->SideStepOutCC();
  co_await Seconds(waitSeconds);
}

void LionShows::TakeTheStage(SharedLionUse state, float groundLine, float scale) {
  Tovin().currentUse = state;
  Tovin().TovinIdleAnimCounter = 0;
  Self().SetParent(Stage(), Keep::Local);
  Self().anchorMin = Self().anchorMax = {0.5f, groundLine / Stage().Size().y};
  Self().scale = Vec2::All(scale);
  Self().GetOrAdd<Canvas>().sorting = kOnStage;
  Self().SetActive(true);
  lion_->SetEnabled(true);
  lion_->ClearAndPlay(kLionIdle, Skeleton::kLoop);
}

Routine LionShows::Rise(float x) {
  const Vec2 place{x, kStageY};
  co_await tween::Move(Self(), place, kRiseSeconds).From(kBelowStage).Ease(Ease::InQuart);
}

Routine LionShows::Perform(std::string animation) {
  lion_->Play(animation);
  co_await Until([&] { return lion_->IsFinished() || lion_->Current() != animation; });
}

Routine LionShows::SinkAndFinish(float delay) {
  co_await tween::Move(Self(), kBelowStage, kRiseSeconds).Delay(delay).Ease(Ease::OutQuart);
  Finish();
}

void LionShows::Finish() {
  Tovin().currentUse = SharedLionUse::None;
  Self().rotation = 0;
  lion_->SetEnabled(false);
  Host().Start(&LionHost::moveLionInside);
  Host().UpdateStatusForGameplay(CharacterModuleStatus::EnableNext, true);
}

}  // namespace tovin
