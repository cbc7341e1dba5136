/*
 * Moves one fish across the screen, passes taps on it to FishingContent and starts a replacement
 * when it leaves. StartMoving stores the far side in mousePosition and starts moveTween, whose end
 * leads to OnSwimEnded. A special fish returns from its fight through the handler for its kind
 * into SwimOff, which heads for that same target and ends in OnLastSwimEnded. SwimOff therefore
 * relies on StartMoving having run.
 */
#include "games/arcade/fishing/swimming_fish.h"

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
// The field of the letter on the fish, named so in the fishing pack's templates that older builds fetched and
// kept.
constexpr const char* kAnswerLetterField = "AnsVal";

}  // namespace

TOVIN_COMPONENT(SwimmingFish);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(SwimmingFish, FishModeController);

void SwimmingFish::Describe(Schema& schema) {
  schema.Field(kAnswerLetterField, &SwimmingFish::answerLetter)
      .Field("Eye", &SwimmingFish::Eye)
      .Field("Eye2", &SwimmingFish::Eye2)
      .Field("particle", &SwimmingFish::particle)
      .Choice("fishType", &SwimmingFish::fishType, {"normal", "dark", "electric", "crab", "puffer", "whale"})
      .Handler("OnFishButtonClick", &SwimmingFish::OnFishButtonClick);
}

void SwimmingFish::OnActivate() {
  if (fishType != FishType::Normal) return;
  // Kept so that OnDeactivate unsubscribes from the same object, even if Instance has changed by
  // then.
  content_ = FishingContent::Instance;
  if (content_) content_->FunLevelStart.Add(this, &SwimmingFish::FunLevelStart);
}

void SwimmingFish::OnDeactivate() {
  if (content_) content_->FunLevelStart.Remove(this);
  content_ = nullptr;
  moveTween.Kill();
  const Ref<FishingMode> screen = FishingMode::Instance;
  // The help hand may be a child of this fish, so the help stops before the hand goes with it.
  if (screen && screen->HelpContent && screen->HelpContent->Parent() == &Self()) screen->StopHelp();
}

// Needs the fish already at its starting place. On a screen 1000 wide, a fish starting at x 1000
// swims left to -650.
Routine SwimmingFish::StartMoving() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  const float width = screen ? screen->Self().Size().x : 0;
  const fishing::Swim swim = fishing::SwimFrom(Self().anchoredPosition.x, width);
  posRight.x = fishing::StartDistance(width);
  posLeft.x = -posRight.x;
  smoothTime = kCrossingSeconds;
  mousePosition = {swim.endX, Self().anchoredPosition.y};
  Self().scale = {1, 1};
  if (swim.mirrored && fishType != FishType::Crab) {
    Self().scale.x = -1;
    // Flipped a second time, so that the letter still reads the right way round on a mirrored
    // fish.
    if (answerLetter) answerLetter->scale.x = -answerLetter->scale.x;
  }

  float seconds = smoothTime;
  if (fishType == FishType::Dark) seconds += kDarkExtraSeconds;
  if (fishType == FishType::Crab) {
    // Start and target both get the crab's line, which keeps its walk level whatever height it was
    // spawned at.
    Self().anchoredPosition.y = kCrabLine;
    mousePosition.y = kCrabLine;
    seconds = kCrabSeconds;
  }
  moveTween =
      tween::Move(Self(), mousePosition, seconds).Ease(Ease::Linear).Then(this, &SwimmingFish::OnSwimEnded);
  co_await EndOfFrame();
}

// The follow-ups run on the screen, which outlives the fish.
void SwimmingFish::OnSwimEnded() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  const Ref<FishingContent> content = FishingContent::Instance;
  // The fight still needs this fish; OnElectricFish or OnWhaleFish sends it off later.
  if ((fishType == FishType::Electric || fishType == FishType::Whale) && isCaught) return;
  if (screen && content) {
    switch (fishType) {
      case FishType::Normal:
        // During the fun level, letter fish that leave are replaced by special ones.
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
  Self().Destroy();
}

void SwimmingFish::StopTakingTaps() {
  if (const Ref<Button> button = Self().Get<Button>()) button->SetEnabled(false);
}

void SwimmingFish::OnFishButtonClick() {
  Log("==>Fish button Click|{}", InputLock::canInput() ? "True" : "False");
  const Ref<FishingContent> content = FishingContent::Instance;
  const Ref<FishingMode> screen = FishingMode::Instance;
  // Dark fish swim in the background and have no letter to catch.
  if (!InputLock::canInput() || !content || !screen || fishType == FishType::Dark) return;
  if (!content->TakesCatches()) return;
  if (IsSpecial()) {
    Log("==>1");
    content->Start(&FishingContent::OnSpecialFishClick, fishType, Ref<Object>(&Self()));
  } else if (txtVal != screen->RightAnswer) {
    Log("==>2");
    content->WrongClickAnimation(&Self());
  } else {
    Log("==>3");
    // Disabled at once, so a second tap cannot count the same fish twice. A fish with a wrong
    // letter stays open to taps.
    StopTakingTaps();
    content->Start(&FishingContent::RightClickAnimation, Ref<Object>(&Self()));
  }
}

// Reaches only normal fish, the ones that subscribe in OnActivate. They swim on without a letter
// and no longer take taps.
void SwimmingFish::FunLevelStart(const std::string& letter) {
  StopTakingTaps();
  if (answerLetter) tween::Scale(answerLetter, 0, kLetterShrinkSeconds);
  txtVal = letter;
}

// The target is relative to the parent, so a fish carried by the hook must be back under its old
// parent first. The time is for the whole remaining way: the nearer the edge, the slower the swim.
void SwimmingFish::SwimOff(float seconds) {
  StopTakingTaps();
  moveTween = tween::Move(Self(), mousePosition, seconds)
                  .Ease(Ease::Linear)
                  .Then(this, &SwimmingFish::OnLastSwimEnded);
}

void SwimmingFish::OnLastSwimEnded() {
  if (fishType == FishType::Whale) Log("OnWhaleFish Complete");
  const Ref<FishingMode> screen = FishingMode::Instance;
  if (screen && FishingContent::Instance)
    screen->Start(FishingContent::Instance->GenerateSpecialFish(kSpecialAgain));
  Self().Destroy();
}

void SwimmingFish::OnCrabRopeCut() { SwimOff(kCrabLastSwimSeconds); }

// A third of the usual crossing time: 12 seconds would become 4. The first swim was already
// stopped when the hook took the puffer.
void SwimmingFish::OnPufferFish() { SwimOff(smoothTime * kLastSwimShare); }

void SwimmingFish::OnElectricFish() {
  // The crossing may still be running, since this fish was never taken off its course. Two tweens
  // would otherwise move it at once.
  moveTween.Kill();
  SwimOff(smoothTime * kLastSwimShare);
}

void SwimmingFish::OnWhaleFish() {
  moveTween.Kill();
  SwimOff(smoothTime * kLastSwimShare);
}

}  // namespace tovin
