/*
 * One component serves all kinds of fish: it swims across in a single tween, and at the end asks
 * for a successor and destroys itself, which keeps the water stocked. StartMoving must run first,
 * as it sets the end point and the crossing time that the later swims reuse. Taps are sorted here,
 * but what follows them runs on FishingModeContent. Special fish finish with a second swim to the
 * same end.
 */
#include "games/arcade/fishing/fish_controller.h"

#include "app/navigation/input_lock.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/arcade/fishing/fishing_mode.h"

namespace tovin {
namespace {

constexpr float kLetterShrinkSeconds = 0.3f;
constexpr float kCrabLastSwimSeconds = 10;
constexpr float kLastSwimShare = 1.f / 3;
constexpr float kSpecialAgain = 0.2f;

}  // namespace

TOVIN_COMPONENT(FishModeController);

void FishModeController::Describe(Schema& schema) {
  schema.Field("AnsVal", &FishModeController::AnsVal)
      .Field("Eye", &FishModeController::Eye)
      .Field("Eye2", &FishModeController::Eye2)
      .Field("particle", &FishModeController::particle)
      .Choice("fishType", &FishModeController::fishType,
              {"normal", "dark", "electric", "crab", "puffer", "whale"})
      .Handler("OnFishButtonClick", &FishModeController::OnFishButtonClick);
}

void FishModeController::OnActivate() {
  if (fishType == FishType::Normal)
    FishingModeContent::FunLevelStart.Add(this, &FishModeController::FunLevelStart);
}

// The swim is killed with the fish, so that its end does not call for a successor.
void FishModeController::OnDeactivate() {
  FishingModeContent::FunLevelStart.Remove(this);
  moveTween.Kill();
  const Ref<FishingMode_GamePlay> screen = FishingMode_GamePlay::Instance;
  // The help hand may be hanging on this fish, and must be stopped before it goes along with it.
  if (screen && screen->HelpContent && screen->HelpContent->Parent() == &Self()) screen->StopHelp();
}

// Starts the swim from wherever the fish was placed; its x and the screen's width decide the end
// and the direction. mousePosition holds that end, not a pointer's place.
Routine FishModeController::StartMoving() {
  const Ref<FishingMode_GamePlay> screen = FishingMode_GamePlay::Instance;
  const float width = screen ? screen->Self().Size().x : 0;
  const fishing::Swim swim = fishing::SwimFrom(Self().anchoredPosition.x, width);
  posRight.x = fishing::StartDistance(width);
  posLeft.x = -posRight.x;
  smoothTime = kCrossingSeconds;
  mousePosition = {swim.endX, Self().anchoredPosition.y};
  Self().scale = {1, 1};
  if (swim.mirrored && fishType != FishType::Crab) {
    Self().scale.x = -1;
    // The letter is a child of the mirrored fish, so it is flipped once more to read the right way
    // round: -1 times -1 gives 1. Crabs are not turned at all.
    if (AnsVal) AnsVal->scale.x = -AnsVal->scale.x;
  }

  float seconds = smoothTime;
  if (fishType == FishType::Dark) seconds += kDarkExtraSeconds;
  if (fishType == FishType::Crab) {
    // Start and end both go on the crab's line, so it moves level wherever it was placed.
    Self().anchoredPosition.y = kCrabLine;
    mousePosition.y = kCrabLine;
    // Only the tween's time changes; smoothTime keeps the ordinary crossing time.
    seconds = kCrabSeconds;
  }
  moveTween = tween::Move(Self(), mousePosition, seconds)
                  .Ease(Ease::Linear)
                  .Then(this, &FishModeController::OnSwimEnded);
  co_await EndOfFrame();
}

// The follow-ups run on the screen, which outlives the fish.
void FishModeController::OnSwimEnded() {
  const Ref<FishingMode_GamePlay> screen = FishingMode_GamePlay::Instance;
  const Ref<FishingModeContent> content = FishingModeContent::Instance;
  // A caught electric fish or whale still has its last swim to make, and OnLastSwimEnded then
  // calls for the successor and destroys it. Doing it here too would bring two.
  if ((fishType == FishType::Electric || fishType == FishType::Whale) && isCatched) return;
  if (screen && content) {
    switch (fishType) {
      case FishType::Normal:
        // In the fun level a normal fish is followed by a special one, at once, instead of another
        // with a letter.
        if (screen->isFunLevel) {
          screen->Start(content->GenerateSpecialFish(0));
        } else {
          screen->Start(content->GenerateFish());
        }
        break;
      case FishType::Dark: screen->Start(content->GenerateDarkFish()); break;
      default: screen->Start(content->GenerateSpecialFish(kSpecialAgain));
    }
  }
  // Outside the check, so the fish goes even when the screen has closed.
  Self().Destroy();
}

void FishModeController::StopTakingTaps() {
  if (const Ref<Button> button = Self().Get<Button>()) button->SetEnabled(false);
}

// Special fish are sorted out before the letters are compared, as any tap on them counts.
void FishModeController::OnFishButtonClick() {
  Log("==>Fish button Click|{}", gameInputController::canInput() ? "True" : "False");
  const Ref<FishingModeContent> content = FishingModeContent::Instance;
  const Ref<FishingMode_GamePlay> screen = FishingMode_GamePlay::Instance;
  // Dark fish swim in the background and have no letter to catch.
  if (!gameInputController::canInput() || !content || !screen || fishType == FishType::Dark) return;
  if (!content->TakesCatches()) return;
  if (IsSpecial()) {
    Log("==>1");
    content->Start(&FishingModeContent::OnSpecialFishClick, fishType, Ref<Object>(&Self()));
  } else if (txtVal != screen->RightAnswer) {
    Log("==>2");
    // A wrong fish keeps its button and may be tapped again.
    content->WrongClickAnimation(&Self());
  } else {
    Log("==>3");
    // Switched off before the catch begins, so a quick second tap cannot catch the same fish
    // twice.
    StopTakingTaps();
    content->Start(&FishingModeContent::RightClickAnimation, Ref<Object>(&Self()));
  }
}

// Reaches normal fish only, as no others subscribe. They lose letter and taps but swim on to their
// end.
void FishModeController::FunLevelStart(const std::string& letter) {
  StopTakingTaps();
  if (AnsVal) tween::Scale(AnsVal, 0, kLetterShrinkSeconds);
  txtVal = letter;
}

// Swims from the present place to the end set by StartMoving. The time does not depend on the
// distance left, so a fish near its end moves slowly.
void FishModeController::SwimOff(float seconds) {
  StopTakingTaps();
  moveTween = tween::Move(Self(), mousePosition, seconds)
                  .Ease(Ease::Linear)
                  .Then(this, &FishModeController::OnLastSwimEnded);
}

void FishModeController::OnLastSwimEnded() {
  if (fishType == FishType::Whale) Log("OnWhaleFish Complete");
  const Ref<FishingMode_GamePlay> screen = FishingMode_GamePlay::Instance;
  if (screen && FishingModeContent::Instance)
    screen->Start(FishingModeContent::Instance->GenerateSpecialFish(kSpecialAgain));
  Self().Destroy();
}

void FishModeController::OnCrabRopeCut() { SwimOff(kCrabLastSwimSeconds); }

// A third of the crossing time: if smoothTime were 12 seconds, this would take 4.
void FishModeController::OnPufferFish() { SwimOff(smoothTime * kLastSwimShare); }

void FishModeController::OnElectricFish() {
  // The first swim must be gone before the last one starts, or both would move the fish and each
  // would run its own ending.
  moveTween.Kill();
  SwimOff(smoothTime * kLastSwimShare);
}

void FishModeController::OnWhaleFish() {
  // Needed for the same reason as with the electric fish.
  moveTween.Kill();
  SwimOff(smoothTime * kLastSwimShare);
}

}  // namespace tovin
