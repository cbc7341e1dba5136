// The fun level: special fish without letters, each with its own hook fight, and the progress bar whose
// small aquarium joins the big one when it is full.
#include <algorithm>

#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/arcade/fishing/fishing_mode.h"

namespace tovin {
namespace {

constexpr float kTapLock = 1.5f;
// Multiplied by the fish's scale.x, so the shift changes side with a mirrored fish: -0.15 at scale
// 1, +0.15 at scale -1.
constexpr float kTapPointShift = -0.15f;
constexpr float kQuickHookSeconds = 0.3f;
// SetPosition ignores the value it is given. The hold tweens run from 1 to 2 only to have it
// called while they last.
constexpr float kHoldFrom = 1;
constexpr float kHoldTo = 2;
constexpr float kFollowAgainDelay = 0.6f;

// Covers the 3.4 seconds of the fight and the 1 second the hook needs to get home.
constexpr float kWhaleLock = 4.4f;
constexpr float kWhaleHoldSeconds = 3.5f;
constexpr float kWhaleFightSeconds = 3.4f;
constexpr float kBoatBackSeconds = 0.3f;
constexpr float kHookHomeSeconds = 1;

constexpr float kElectricLock = 5.4f;
constexpr float kShockSeconds = 3.2f;

constexpr float kCrabLock = 4;
constexpr float kCrabCutShare = 0.8f;
constexpr float kCrabPullSeconds = 0.8f;
constexpr float kCrabCutAt = 0.65f;
constexpr float kCrabSnipSeconds = 0.25f;
constexpr float kCrabStepGap = 0.2f;

// The waits in PufferFight add up to 2.7 seconds and its closing tweens take 0.5 more, so the lock
// outlasts them by 0.2.
constexpr float kPufferLock = 3.4f;
constexpr float kPufferTurnSeconds = 1;
constexpr float kPufferHookSeconds = 0.9f;
constexpr float kPufferSpitTilt = -20;
constexpr float kPufferRiseSeconds = 0.3f;
constexpr float kPufferSwellSeconds = 0.3f;
constexpr float kPufferSplashSeconds = 1.2f;
constexpr float kPufferSettleSeconds = 0.2f;

constexpr const char* kCatchStart = "Fish/Tv_N_Collect_Right_P";
constexpr const char* kIdle = "Common/Tv_N_Idle";

// The bar and its small aquarium.
constexpr float kFillSeconds = 1;
// The fill is a float quotient, so a full bar is tested as above this value and not as equal to 1.
constexpr float kFull = 0.99f;
// The three waits in OnFunLevelCompleted add up to 3 seconds, so input stays locked until the next
// letter is asked for.
constexpr float kEndLock = 3.1f;
constexpr Vec2 kIconFlipScale{-1.5f, 1.5f};
constexpr Vec2 kIconJumpPlace{-120, 386};
constexpr float kIconInAquariumY = 15;
constexpr float kPanelOutY = 150;
constexpr float kShowcaseSeconds = 1;
constexpr float kShowcaseGrowSeconds = 0.7f;
constexpr float kAquariumFlightSeconds = 1;
constexpr float kAquariumInBoatScale = 0.237f;
constexpr Vec2 kIconRestScale{-0.4f, 0.4f};
constexpr Vec2 kIconRestPlace{-32, 0};
constexpr Vec2 kFillObjectRest{-35, 0};
constexpr Vec2 kAquariumRest{164, -1.6f};
constexpr float kAquariumRestScale = 0.11f;

bool IsSpecialName(const std::string& name) {
  return name.find("SpecialFish_") != std::string::npos || name.find("puffer") != std::string::npos;
}

void Trigger(const Ref<Object>& fish, const char* trigger) {
  if (const Ref<Animator> animator = fish ? fish->Get<Animator>("Fish_Image") : nullptr)
    animator->SetTrigger(trigger);
}

}  // namespace

// Keeps a gap between spawns. The clock runs in seconds and fishSpawnTimeDiff in milliseconds:
// with a gap of 1500 and 600 already past, it waits another 0.9 seconds. When a special fish is
// not possible, it brings an ordinary one instead.
Routine FishingContent::GenerateSpecialFish(float delay) {
  co_await Seconds(delay);
  const double elapsed = (Clock::Now() - lastFishGenerateTime) * 1000;
  if (elapsed < fishSpawnTimeDiff) co_await Seconds(static_cast<float>((fishSpawnTimeDiff - elapsed) / 1000));

  const Ref<FishingMode> screen = FishingMode::Instance;
  std::vector<std::string> present;
  for (const Ref<Object>& fish : FishPanel->Children()) {
    if (IsSpecialName(fish->name)) present.push_back(fish->name);
  }
  // Tested after the waits, because the fun level can end during them. Two special fish already in
  // the panel also lead to an ordinary one.
  if (present.size() > 1 || !screen || !screen->isFunLevel || lstSpecialFishesPrefab.empty()) {
    co_await GenerateFish();
    co_return;
  }

  // Keeps specFishIndex inside the list and starts each new round in a new order. It has to run
  // after every step of the index that is followed by a read.
  const auto reshuffleAtEnd = [this] {
    if (specFishIndex < lstSpecialFishesPrefab.size()) return;
    specFishIndex = 0;
    Random::Shuffle(lstSpecialFishesPrefab);
  };
  reshuffleAtEnd();
  // At most one special fish is swimming here, and a template of the same name is passed over. The
  // second pass is for the reshuffle, which can put that same template first again. With a single
  // template the index returns to 0 and the same kind swims twice.
  for (int pass = 0; pass < 2; ++pass) {
    const std::string name = lstSpecialFishesPrefab[specFishIndex].Name();
    if (std::ranges::any_of(present, [&](const std::string& swimming) { return name.ends_with(swimming); })) {
      ++specFishIndex;
      reshuffleAtEnd();
    }
  }
  const Ref<Object> fish = SpawnFish(lstSpecialFishesPrefab[specFishIndex]);
  // A failed spawn leaves the index and the spawn time as they were, so the next call tries the
  // same template.
  if (!fish) co_return;
  float y = getRandomYpos();
  if (y < fishing::kLowestOpenLine) y = 0;
  SetFishOrder(*fish, GetCurrentTrackCanvasLayers(y));
  // The place must be set before StartMoving, which reads the sign of x to choose the direction
  // and takes y as the swim line.
  fish->anchoredPosition = {Random::CoinToss() ? -screenWidth : screenWidth, y};
  if (const Ref<SwimmingFish> controller = Controller(*fish)) controller->Start(&SwimmingFish::StartMoving);
  // This may step past the end of the list; the next call brings the index back before using it.
  ++specFishIndex;
  lastFishGenerateTime = Clock::Now();
}

// Called by the hold tweens at each step, it pins the hook to the tapped fish, which keeps
// swimming during the whale and electric fights. Once the fish or the hook is gone it does
// nothing.
void FishingContent::SetPosition(float) {
  if (currentClickedobject && boneHook)
    boneHook->Self().SetWorldPosition(currentClickedobject->WorldPosition());
}

// Runs one special catch from tap to progress bar: the hook reaches for the fish, the fight for
// its kind plays, then the bar fills. The catch is counted at the tap, before the fight, so
// UpdateProgressBar at the end already sees the new count.
Routine FishingContent::OnSpecialFishClick(FishType fishType, Ref<Object> fish) {
  const Ref<FishingMode> screen = FishingMode::Instance;
  InputLock::DisableInputForDelay(kTapLock);
  ++screen->localQuestionCount;
  currentClickedobject = fish;
  SpawnParticleForObjects(fish, fishTapParticle);
  const Ref<SwimmingFish> controller = Controller(*fish);
  // These two swim on while they are fought. The mark makes OnSwimEnded leave them alone if their
  // crossing ends in the middle of the fight, where it would otherwise destroy them.
  if (fishType == FishType::Whale || fishType == FishType::Electric) controller->isCaught = true;

  screen->ResetLionIdle();
  // Read before the tweens move the hook. CrabFight and PufferFight measure from this point, and
  // the crab's hook returns to it.
  hookDefaultPos = boneHook->Self().WorldPosition();
  boneHook->mode = BoneFollower::Mode::Override;
  const Vec2 at = fish->WorldPosition();
  // The crab and puffer fights change the fish's parent and scale, so what they need to bring it
  // back is kept here. The tap point is slightly off the fish's centre: at x 2 with scale -1 it
  // lies at 2.15.
  special_ = {.fish = fish,
              .kind = fishType,
              .parent = fish->Parent(),
              .scale = fish->scale,
              .tapPoint = {at.x + fish->scale.x * kTapPointShift, at.y}};

  if (fishType == FishType::Puffer) {
    Trigger(fish, "Fire");
    Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle("Puffer Fish Touch_Change"), 0.f);
  }
  switch (fishType) {
    case FishType::Whale:
      PlayLion("Fish/Tv_N_BigFish_Push");
      Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle("Big_Fish Touch"), 0.f);
      break;
    case FishType::Electric: PlayLion("Fish/Tv_N_Electric_Shock"); break;
    case FishType::Crab: PlayLion("Fish/Tv_N_Crab"); break;
    default: PlayLion(kCatchStart);
  }

  const bool quick =
      fishType == FishType::Whale || fishType == FishType::Electric || fishType == FishType::Crab;
  const float reach = quick ? kQuickHookSeconds : fishing::kHookReachSeconds;
  tween::Value(this, 0.f, 1.f, reach, [this](float value) { FollowClickedObject(value); });
  // Waits as long as the tween lasts, so that the fight begins with the hook at the fish.
  co_await Seconds(reach);

  // The fish can be gone by the time the hook gets there. The fight is then left out, but the
  // catch has been counted and still moves the bar.
  if (!fish) {
    HookBack(kHookHomeSeconds);
    LetHookFollow();
  } else {
    // These two are carried on the hook, so their own swim has to end first or it would go on
    // moving them. The zero position places them right at BB_Fish.
    if (fishType == FishType::Crab || fishType == FishType::Puffer) {
      controller->moveTween.Kill();
      fish->SetParent(BB_Fish);
      fish->anchoredPosition = {};
    }
    co_await NextFrame();
    switch (fishType) {
      case FishType::Whale: co_await WhaleFight(); break;
      case FishType::Electric: co_await ElectricFight(); break;
      case FishType::Crab: co_await CrabFight(); break;
      default: co_await PufferFight();
    }
  }
  UpdateProgressBar();
  // With an interval of 4, the first three catches bring another fish at once and the fourth does
  // not. This comes on top of the fish that OnLastSwimEnded starts when the caught one has left.
  if (screen->localQuestionCount % funLevelInterVal != 0) Start(&FishingContent::GenerateSpecialFish, 0.f);
}

// The hook stays on the swimming whale through the fight, then the lion goes back to the x he had
// at its start. The whale is released before the hook travels home, and the idle animation waits
// until the hook has arrived.
Routine FishingContent::WhaleFight() {
  const Ref<Object> lion = &SpineLion->Self();
  BoatPosition = lion->anchoredPosition;
  InputLock::DisableInputForDelay(kWhaleLock);
  tween::Value(this, kHoldFrom, kHoldTo, kWhaleHoldSeconds, [this](float value) { SetPosition(value); });
  co_await Seconds(kWhaleFightSeconds);

  tween::MoveX(lion, BoatPosition.x, kBoatBackSeconds);
  PlayLion(kCatchStart);
  CallAfter(kFollowAgainDelay, &FishingContent::PlayLoopAnimation);
  if (special_.fish) Controller(*special_.fish)->OnWhaleFish();
  HookBack(kHookHomeSeconds);
  co_await Seconds(kHookHomeSeconds);
  LetHookFollow();
  PlayLion(kIdle, Skeleton::kLoop);
  FishingMode::Instance->ResetLionIdle();
}

// Goes like the whale's fight, but with the current shown for as long as the hook is held to the
// fish, 3.2 seconds. A lion without that child object plays the fight without it.
Routine FishingContent::ElectricFight() {
  InputLock::DisableInputForDelay(kElectricLock);
  tween::Value(this, kHoldFrom, kHoldTo, kShockSeconds, [this](float value) { SetPosition(value); });
  const Ref<Object> current = SpineLion->Self().Find("eleccurrent_to_tovin");
  if (current) current->SetActive(true);
  co_await Seconds(kShockSeconds);

  if (current) current->SetActive(false);
  PlayLion(kCatchStart);
  CallAfter(kFollowAgainDelay, &FishingContent::PlayLoopAnimation);
  if (special_.fish) Controller(*special_.fish)->OnElectricFish();
  HookBack(kHookHomeSeconds);
  co_await Seconds(kHookHomeSeconds);
  LetHookFollow();
  PlayLion(kIdle, Skeleton::kLoop);
  FishingMode::Instance->ResetLionIdle();
}

Routine FishingContent::CrabFight() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  const Ref<Object> crab = special_.fish;
  InputLock::DisableInputForDelay(kCrabLock);
  // The crab's world angle while it hangs on the hook. It is turned to this angle again after it
  // has changed parents.
  const float rotation = crab->WorldMatrix().xAxis.Angle();
  Log("rotation ::::: {}", rotation);
  // Faces the crab towards the hook's home: scale 1 when that lies to its right, -1 otherwise.
  crab->scale = {hookDefaultPos.x > crab->WorldPosition().x ? 1.f : -1.f, 1};
  // The cut comes at four fifths of the way home: from a tap at height 0 to a home at 10, it is at
  // 8.
  const Vec2 cut = special_.tapPoint + (hookDefaultPos - special_.tapPoint) * kCrabCutShare;
  tween::MoveWorld(boneHook->Self(), cut, kCrabPullSeconds);
  co_await Seconds(kCrabCutAt);

  Trigger(crab, "Cut");
  // With the wait before it this makes 0.9 seconds, so the pull of 0.8 is over when the crab
  // leaves the hook.
  co_await Seconds(kCrabSnipSeconds);
  if (!crab) co_return;
  Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle("Crab Cut Door"), 0.f);
  crab->SetParent(special_.parent);
  tween::Rotate(crab, rotation, 0.15f).Delay(kCrabStepGap);
  const Ref<SwimmingFish> controller = Controller(*crab);
  // The last swim starts only when the crab is back at the height of the tap, because that swim
  // moves y as well. The fight returns without waiting for this, so the bar may fill while the
  // crab still sinks.
  tween::MoveWorldY(crab, special_.tapPoint.y, 0.3f)
      .Delay(kCrabStepGap)
      .Then(controller, &SwimmingFish::OnCrabRopeCut);
  tween::MoveWorld(boneHook->Self(), hookDefaultPos, kCrabStepGap).Delay(kCrabStepGap).Then(this, [this] {
    LetHookFollow();
    SpineLion->Play("Common/Tv_N_Laugh");
    SpineLion->Queue(kIdle, Skeleton::kLoop);
  });
}

Routine FishingContent::PufferFight() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  const Ref<Object> puffer = special_.fish;
  InputLock::DisableInputForDelay(kPufferLock);
  CallAfter(kFollowAgainDelay, &FishingContent::PlayLoopAnimation);

  const Vec2 rod = StickEnd ? StickEnd->WorldPosition() : hookDefaultPos;
  // Turns the puffer along the line from the hook's home to the rod's end, with half a turn more
  // for a mirrored fish. For a line at 90 degrees the angle is -90 unmirrored and -270 mirrored.
  const float angle = (rod - hookDefaultPos).Angle() + (puffer->scale.x >= 0 ? -180.f : -360.f);
  tween::Rotate(puffer, angle, kPufferTurnSeconds);
  HookBack(kPufferHookSeconds);
  // The hook takes 0.9 seconds, so it is home before the puffer is handed back to its old parent.
  co_await Seconds(kPufferTurnSeconds);
  if (!puffer) co_return;

  puffer->SetParent(special_.parent);
  tween::Rotate(puffer, kPufferSpitTilt, kPufferRiseSeconds);
  // Scale 1 also undoes the mirroring, so the puffer faces the same way for the splash whichever
  // way it swam. The kept scale brings its direction back afterwards.
  tween::Scale(puffer, 1, 0.05f);
  PlayLion("Fish/Tv_N_Water_Face");
  const Ref<Object> mouth = Splash_pufferFish ? Splash_pufferFish->Find("pufferFistPos") : nullptr;
  // Without the splash object or its marker the puffer stays where it is and the rest of the fight
  // goes on.
  if (mouth) tween::MoveWorld(puffer, mouth->WorldPosition(), kPufferRiseSeconds).Ease(Ease::OutBack);
  co_await Seconds(kPufferSettleSeconds);

  Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle("Puffer Fish mouthWater Throw"), 0.f);
  Trigger(puffer, "splash");
  co_await Seconds(kPufferSwellSeconds);
  if (Splash_pufferFish) {
    Splash_pufferFish->SetActive(true);
    if (const Ref<Animator> splash = Splash_pufferFish->Get<Animator>()) splash->SetTrigger("splash");
  }
  co_await Seconds(kPufferSplashSeconds);
  if (!puffer) co_return;

  LetHookFollow();
  tween::Scale(puffer, special_.scale, kPufferSettleSeconds).Delay(kPufferRiseSeconds);
  tween::Rotate(puffer, 0, kPufferSettleSeconds).Delay(kPufferRiseSeconds);
  const Ref<SwimmingFish> controller = Controller(*puffer);
  // Height, scale and turn all finish 0.5 seconds from here, as 0.2 + 0.3 or 0.3 + 0.2. The puffer
  // is therefore upright and at its old size when it swims off. Its x is not restored; it leaves
  // from where it spat.
  tween::MoveWorldY(puffer, special_.tapPoint.y, kPufferRiseSeconds)
      .Delay(kPufferSettleSeconds)
      .Then(controller, &SwimmingFish::OnPufferFish);
}

// --- The progress bar ---

void FishingContent::UpdateProgressBar() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  // Cast to float, as whole numbers would give 0 until the bar is full. With 4 fish to catch, the
  // first gives 0.25 and moves the icon to 82.
  const float fill = static_cast<float>(screen->localQuestionCount) / static_cast<float>(funLevelFishes);
  const Ref<Object> icon = fillObject;
  tween::Fill(filImage, fill, kFillSeconds).OnStart(this, [this, icon, fill] {
    tween::MoveX(icon, fishing::ProgressIconX(fill), kFillSeconds).Then(this, [this, icon, fill] {
      // Only the catch that fills the bar ends the fun level, and only once.
      if (fill <= kFull || IsRunning(&FishingContent::OnFunLevelCompleted)) return;
      Start(&FishingContent::OnFunLevelCompleted);
      if (icon) icon->SetActive(false);
    });
  });
}

// Plays the end of the fun level and then starts the next letter. The icon jumps into the small
// aquarium, which grows in the middle and flies to the one in the boat.
Routine FishingContent::OnFunLevelCompleted() {
  InputLock::DisableInputForDelay(kEndLock);
  if (const Ref<Object> icon = fillObject ? fillObject->Find("imgFish") : nullptr) {
    // As a child of the aquarium, the icon moves and scales along with it from here on.
    icon->SetParent(ProgressAquarium);
    tween::Scale(icon, kIconFlipScale, 0.5f);
    tween::Move(icon, kIconJumpPlace, 0.25f);
    // The drop begins when the jump ends, and both fit into the half second waited below.
    tween::MoveY(icon, kIconInAquariumY, 0.25f).Delay(0.25f);
  }
  co_await Seconds(0.5f);

  // Taken out of the panel first; otherwise it would slide away with it.
  ProgressAquarium->SetParent(Self());
  tween::MoveY(ProgressPanel, kPanelOutY, kPanelSlideSeconds);
  tween::Move(ProgressAquarium, Vec2{}, kShowcaseSeconds);
  tween::Scale(ProgressAquarium, 1, kShowcaseGrowSeconds);
  co_await Seconds(1.5f);

  tween::MoveWorld(ProgressAquarium, BB_Aquarium->WorldPosition(), kAquariumFlightSeconds);
  tween::Scale(ProgressAquarium, kAquariumInBoatScale, kAquariumFlightSeconds);
  co_await Seconds(kAquariumFlightSeconds);

  Log("==>Progress Aquarium SetActive false");
  ProgressAquarium->SetActive(false);
  // Done after the panel has slid out and the flight has ended, since it puts the aquarium back
  // into the bar and shows it again.
  ResetProgressBar();
  const Ref<FishingMode> screen = FishingMode::Instance;
  changingLetter_ = true;
  // Cleared before the new letter is asked for: GenerateSpecialFish goes by this flag, and the
  // next fun level has to count from 0.
  screen->isFunLevel = false;
  screen->localQuestionCount = 0;
  StopTakingTaps();
  Log("==>Calling After Fun Level Completed");
  AskNewLetter();
}

// Undoes the parent changes of OnFunLevelCompleted and empties the bar. It can also run when
// nothing was moved: an aquarium still in its bar keeps its parent, and the icon is looked for
// only inside the aquarium.
void FishingContent::ResetProgressBar() {
  if (!ProgressAquarium || !ProgressPanel) return;
  const Ref<Object> bar = ProgressPanel->Find("ProgressBar");
  if (bar && ProgressAquarium->Parent() && ProgressAquarium->Parent()->name != "ProgressBar")
    ProgressAquarium->SetParent(bar, Keep::Local);
  ProgressAquarium->SetActive(true);
  if (const Ref<Object> icon = ProgressAquarium->Find("imgFish")) {
    icon->SetParent(fillObject, Keep::Local);
    icon->scale = kIconRestScale;
    icon->anchoredPosition = kIconRestPlace;
  }
  if (const Ref<Object> fish = ProgressAquarium->Find("Fish")) fish->SetActive(false);
  if (const Ref<Image> fill = filImage->Get<Image>()) fill->fillAmount = 0;
  fillObject->SetActive(true);
  fillObject->anchoredPosition = kFillObjectRest;
  ProgressAquarium->anchoredPosition = kAquariumRest;
  ProgressAquarium->scale = Vec2::All(kAquariumRestScale);
}

}  // namespace tovin
