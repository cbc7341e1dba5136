/*
 * Sends letter fish and dark fish across the water, plays the catch after a tap, and settles what
 * follows it. The question state (RightAnswer, localQuestionCount, isFunLevel) lives in
 * FishingMode and is read and changed here through FishingMode::Instance. A right catch is one
 * long routine: RightClickAnimation hooks the fish, drops it in the aquarium, colours a shell and
 * passes its catch number to AfterCatch, which starts the next question, a letter change or the
 * fun level. From ChangeLetter until FishingMode::SetCurrentQuestion has picked the new letter,
 * changingLetter_ makes TakesCatches answer false.
 */
#include "games/arcade/fishing/fishing_content.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/common/helpers.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/arcade/fishing/fishing_mode.h"
#include "games/common/voices.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr float kSpawnRetrySeconds = 1;
constexpr int kLetterFontSize = 36;
constexpr int kDarkFishOrder = 1;

// After the hook's reach a catch takes 1 s back, 1 s of lifting, 0.3 s of dropping and 0.3 s of
// pause, 2.6 s in all. The lock therefore covers it up to AfterCatch as long as kHookReachSeconds
// stays below 2.4.
constexpr float kRightTapLock = 5;
constexpr float kWrongTapLock = 1.2f;
constexpr float kHookBackSeconds = 1;
constexpr int kHookedFishOrder = 3;
constexpr float kOnHookScale = 0.6f;
constexpr float kLiftedScale = 0.45f;
constexpr float kShrinkSeconds = 1;
constexpr float kInAquariumScale = 1.8f;
constexpr float kDropSeconds = 0.3f;
constexpr Vec2 kSplashPlace{-96, 80};
constexpr float kSplashScale = 6;
constexpr float kBeforeDecision = 0.3f;
constexpr float kLetterChangeWait = 3;

// Keeps what follows the last slash: "a/b/Fish_1" gives "Fish_1", and a name with no slash stays
// whole. Spawned objects take this name, and the counting below goes by its first letters, so a
// path left in front would hide a fish from it.
std::string LeafName(const Template& fish) {
  const std::string& name = fish.Name();
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A Canvas on the part takes the order before a Graphic does. A null part, or one with neither, is
// passed over, so callers may hand in parts that a fish lacks.
void SetOrder(const Ref<Object>& part, int order) {
  if (!part) return;
  if (const Ref<Canvas> canvas = part->Get<Canvas>()) {
    canvas->sorting = Sorting::At(order);
  } else if (const Ref<Graphic> graphic = part->Get<Graphic>()) {
    graphic->sorting = Sorting::At(order);
  }
}

int OrderOf(const Object& fish) {
  const Ref<Graphic> body = fish.Get<Graphic>("Fish_Image");
  return body ? body->sorting.order : 0;
}

}  // namespace

TOVIN_COMPONENT(FishingContent);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(FishingContent, FishingModeContent);

// Members not listed, such as screenWidth, fishSpawnTimeDiff or clip_Title, start from their
// header defaults; FishingMode sets screenWidth and the clips at run time.
void FishingContent::Describe(Schema& schema) {
  schema.Field("FishPanel", &FishingContent::FishPanel)
      .Field("BB_Fish", &FishingContent::BB_Fish)
      .Field("Popup_Question", &FishingContent::Popup_Question)
      .Field("BB_Aquarium", &FishingContent::BB_Aquarium)
      .Field("boneHook", &FishingContent::boneHook)
      .Field("StickEnd", &FishingContent::StickEnd)
      .Field("Splash_pufferFish", &FishingContent::Splash_pufferFish)
      .Field("lstFishesPrefab", &FishingContent::lstFishesPrefab)
      .Field("lstDarkFishesPrefab", &FishingContent::lstDarkFishesPrefab)
      .Field("lstSpecialFishesPrefab", &FishingContent::lstSpecialFishesPrefab)
      .Field("lstBubbles", &FishingContent::lstBubbles)
      .Field("QuestionContent", &FishingContent::QuestionContent)
      .Field("Correct_Button_Tap", &FishingContent::Correct_Button_Tap)
      .Field("Wrong_BTN", &FishingContent::Wrong_BTN)
      .Field("fishTapParticle", &FishingContent::fishTapParticle)
      .Field("aquarium_Splash", &FishingContent::aquarium_Splash)
      .Field("AudioRopeLoop", &FishingContent::AudioRopeLoop)
      .Field("SpineLion", &FishingContent::SpineLion)
      .Field("CollectdlettersObject", &FishingContent::CollectdlettersObject)
      .Field("lstRandomPosY", &FishingContent::lstRandomPosY)
      .Field("ProgressPanel", &FishingContent::ProgressPanel)
      .Field("filImage", &FishingContent::filImage)
      .Field("fillObject", &FishingContent::fillObject)
      .Field("ProgressAquarium", &FishingContent::ProgressAquarium);
}

void FishingContent::OnCreate() {
  Instance = this;
  // lstRandomPosY must be filled by now, since later changes to it are not carried into the bag
  // here. An empty list makes getRandomYpos return 0.
  lines_ = fishing::DrawBag<float>(lstRandomPosY);
  Random::Shuffle(lstFishesPrefab);
  Random::Shuffle(lstDarkFishesPrefab);
  Random::Shuffle(lstSpecialFishesPrefab);
}

// --- Fish ---

float FishingContent::getRandomYpos() { return lines_.IsEmpty() ? 0 : lines_.Draw(); }

// Collects the body orders of the fish now on this line and lets orders_ pick one for a newcomer.
// The comparison of y is exact, so a fish counts only while it sits at the very value that was
// drawn for it.
int FishingContent::GetCurrentTrackCanvasLayers(float y) {
  std::vector<int> used;
  for (const Ref<Object>& fish : FishPanel->Children()) {
    // Letter fish and special fish are told by their name prefix; other children of FishPanel
    // don't affect the choice.
    const bool counted = fish->name.starts_with("Fish_") || fish->name.starts_with("SpecialFish_");
    if (counted && fish->Find("Fish_Image") && fish->anchoredPosition.y == y) used.push_back(OrderOf(*fish));
  }
  return orders_.ForLine(used);
}

// "SpecialFish_" doesn't begin with "Fish_", so special fish stay out of this count. A hooked fish
// leaves it as soon as RightClickAnimation moves it from FishPanel to BB_Fish.
int FishingContent::LetterFishCount() const {
  return static_cast<int>(std::ranges::count_if(
      FishPanel->ChildList(), [](const auto& fish) { return fish->name.starts_with("Fish_"); }));
}

Ref<SwimmingFish> FishingContent::Controller(const Object& fish) const { return fish.Get<SwimmingFish>(); }

Ref<Object> FishingContent::SpawnFish(const Template& fish) {
  const Ref<Object> spawned = fish.InstantiateAs(LeafName(fish), FishPanel);
  if (spawned) spawned->scale = {1, 1};
  return spawned;
}

// A fish fills two orders: with order 4 the body is drawn at 4, and the eyes, letter and particle
// at 5. Fish that overlap need orders at least two apart, or the letter of one would share a layer
// with the body of another.
void FishingContent::SetFishOrder(Object& fish, int order) const {
  SetOrder(fish.Find("Fish_Image"), order);
  const Ref<SwimmingFish> controller = Controller(fish);
  if (!controller) return;
  for (const Ref<Object>& part :
       {controller->Eye, controller->Eye2, controller->answerLetter, controller->particle})
    SetOrder(part, order + 1);
}

void FishingContent::ShowFishLetter(Object& fish, const std::string& letter, bool right) {
  const Ref<SwimmingFish> controller = Controller(fish);
  if (!controller || !controller->answerLetter) return;
  const Ref<FishingMode> screen = FishingMode::Instance;
  // Fun level fish show no letter, though the text is still filled in below.
  if (screen->isFunLevel) controller->answerLetter->SetActive(false);
  if (const Ref<Text> text = controller->answerLetter->Get<Text>("Text")) {
    text->fontSize = kLetterFontSize;
    text->text = letter;
    if (!LanguageTraits::IsLatin(Session::gameplayLocale))
      LocaleManager::ChangeFontForText(*text, false, false);
  }
  // txtVal is the fish's answer, whatever it shows. With RightAnswer "B" and a wrong letter "D",
  // the fish holds "D" in a normal round but "B" in the fun level, where any of these fish is a
  // right one.
  controller->txtVal = right || screen->isFunLevel ? screen->RightAnswer : letter;
}

// Sends one letter fish, or none if the screen is gone, there are no templates, or kMostLetterFish
// are already swimming.
Routine FishingContent::GenerateFish() {
  // The clock gives seconds and fishSpawnTimeDiff is in milliseconds: a last fish 0.4 s ago gives
  // 400 < 1000 and a wait of 1 s. The gap is tested once, not in a loop. lastFishGenerateTime
  // starts far in the past, so the first fish doesn't wait.
  if ((Clock::Now() - lastFishGenerateTime) * 1000 < fishSpawnTimeDiff) co_await Seconds(kSpawnRetrySeconds);
  const Ref<FishingMode> screen = FishingMode::Instance;
  // Tested after the wait, because fish may have been caught or added during it.
  if (!screen || lstFishesPrefab.empty() || LetterFishCount() >= fishing::kMostLetterFish) co_return;
  // The list is dealt from front to back and shuffled again once used up, so a template comes back
  // only after the others have had their turn, though the last of one round may open the next.
  if (fishIndex >= lstFishesPrefab.size()) {
    fishIndex = 0;
    Random::Shuffle(lstFishesPrefab);
  }
  const float y = getRandomYpos();
  // Must come before SpawnFish: the new fish would otherwise be a child of FishPanel already and
  // could be counted among the orders in use.
  const int order = GetCurrentTrackCanvasLayers(y);
  const Ref<Object> fish = SpawnFish(lstFishesPrefab[fishIndex]);
  if (!fish) co_return;
  SetFishOrder(*fish, order);

  // One draw settles both letter and side: true gives the right answer entering from +screenWidth,
  // false a wrong letter from -screenWidth.
  const bool right = sides_.Next();
  fish->anchoredPosition = {right ? screenWidth : -screenWidth, y};
  std::string letter = screen->RightAnswer;
  if (!right) {
    // Wrong letters are used up from the front and the list is refilled only when empty. If the
    // refill yields none, the fish keeps RightAnswer and counts as a right one.
    if (screen->lstWrongAnswerPossibilities.empty()) screen->GenerateWrongPossibilities();
    if (!screen->lstWrongAnswerPossibilities.empty()) {
      letter = screen->lstWrongAnswerPossibilities.front();
      screen->lstWrongAnswerPossibilities.erase(screen->lstWrongAnswerPossibilities.begin());
    }
  }
  ShowFishLetter(*fish, letter, right);
  ++fishIndex;
  const Ref<SwimmingFish> controller = Controller(*fish);
  if (controller) controller->Start(&SwimmingFish::StartMoving);
  lastFishGenerateTime = Clock::Now();

  // The hand goes to this fish only if it holds the right answer and the hand still hangs on the
  // screen itself. HintHandPulse makes it a child of a fish, so this test keeps it from jumping
  // from one fish to the next until StopHelp brings it back.
  const Ref<Object> hand = screen->HelpContent;
  if (controller && screen->IsHelpDue() && isAddHandHelp && controller->txtVal == screen->RightAnswer &&
      hand && hand->Parent() && hand->Parent()->name == FishingMode::kScreenName)
    screen->HintHandPulse(fish);
  co_await EndOfFrame();
}

Routine FishingContent::GenerateDarkFish() {
  if (lstDarkFishesPrefab.empty()) co_return;
  // Draws come from a copy, so lstDarkFishesPrefab stays complete for the next refill.
  if (darkBag_.empty()) {
    darkBag_ = lstDarkFishesPrefab;
    Random::Shuffle(darkBag_);
  }
  const Ref<Object> fish = SpawnFish(darkBag_.front());
  // Removed before the null check, so a template that can't be spawned doesn't stay at the front
  // and block the ones behind it.
  darkBag_.erase(darkBag_.begin());
  if (!fish) co_return;
  SetOrder(fish->Find("Fish_Image"), kDarkFishOrder);
  float y = getRandomYpos();
  // Dark fish don't use lines below kLowestOpenLine; such a draw becomes y = 0. The draw itself
  // comes from the same bag that serves the letter fish.
  if (y < fishing::kLowestOpenLine) y = 0;
  // A plain coin toss, since a draw from sides_ would also use up a right or wrong turn meant for
  // the letter fish.
  fish->anchoredPosition = {Random::CoinToss() ? -screenWidth : screenWidth, y};
  if (const Ref<SwimmingFish> controller = Controller(*fish)) controller->Start(&SwimmingFish::StartMoving);
  co_await EndOfFrame();
}

// Puts a copy of the effect at the parent's anchor point in normal size. It returns null for a
// missing effect, a missing parent or a failed spawn, so callers test the result before placing it
// elsewhere.
Ref<Object> FishingContent::SpawnParticleForObjects(Ref<Object> parent, const Template& effect) {
  if (!effect || !parent) return nullptr;
  const Ref<Object> copy = effect.InstantiateAs(LeafName(effect), parent);
  if (!copy) return nullptr;
  copy->scale = {1, 1};
  copy->anchoredPosition = {};
  return copy;
}

void FishingContent::RotateArray(std::vector<AudioClip>& clips) {
  // Moves the first clip to the end: a, b, c becomes b, c, a. The size test matters for an empty
  // list, where begin() + 1 would lie outside it.
  if (clips.size() >= 2) std::rotate(clips.begin(), clips.begin() + 1, clips.end());
}

// --- Catches ---

bool FishingContent::TakesCatches() const {
  const Ref<FishingMode> screen = FishingMode::Instance;
  if (changingLetter_) return false;
  // Outside the fun level, or without a screen, there is no limit. Within it, a limit of 4 still
  // lets a tap through at a count of 3, but not at 4.
  return !screen || !screen->isFunLevel || screen->localQuestionCount < funLevelFishes;
}

// Places the hook part of the way from hookDefaultPos to the fish; the target is worked out anew
// on each call because the fish is still swimming. The offset turns with the fish's facing: at x =
// 2 with scale 1 and Multiplier 0.15 the target is x = 1.85, with scale -1 it is 2.15. From a
// start of x = 0, a value of 0.5 puts the hook at 0.925 in the first case. Once the fish is gone
// the hook stays where it is.
void FishingContent::FollowClickedObject(float value) {
  if (!currentClickedobject || !boneHook) return;
  const float v = std::clamp(value, 0.f, 1.f);
  const Vec2 fish = currentClickedobject->WorldPosition();
  const Vec2 target{fish.x - currentClickedobject->scale.x * Multiplier, fish.y};
  boneHook->Self().SetWorldPosition(hookDefaultPos + (target - hookDefaultPos) * v);
}

// Only starts the move and returns at once, so the caller has to wait the same number of seconds
// before LetHookFollow gives the hook back to the skeleton.
void FishingContent::HookBack(float seconds) {
  if (boneHook) tween::MoveWorld(boneHook->Self(), hookDefaultPos, seconds);
}

void FishingContent::LetHookFollow() {
  if (boneHook) boneHook->mode = BoneFollower::Mode::Follow;
}

// Plays a right catch from tap to decision; boneHook and BB_Aquarium must be set. The fish can
// vanish during a wait, so it is tested again after the waits while hook and lion carry on without
// it. The number n is fixed here, so AfterCatch judges this catch even if localQuestionCount
// changes meanwhile.
Routine FishingContent::RightClickAnimation(Ref<Object> fish) {
  const Ref<FishingMode> screen = FishingMode::Instance;
  InputLock::DisableInputForDelay(kRightTapLock);
  const int n = ++screen->localQuestionCount;
  currentClickedobject = fish;
  if (fishing::BringsPraise(n)) playMotivationSound();

  // One catch ends the help for good, since IsHelpDue asks for kHelpShown to be 0. The hand may be
  // a child of this very fish, so StopHelp has to take it back before the fish is moved and later
  // destroyed in the aquarium.
  FishingMode::kHelpShown.Set(1);
  isAddHandHelp = false;
  screen->StopHelp();
  // Fun level catches stay out of the stored total that StartGame reads back.
  if (!screen->isFunLevel) {
    ++screen->QuestionCompleteCount;
    FishingMode::kCatches.Set(screen->QuestionCompleteCount);
  }
  BgMusicController::playAudio(Correct_Button_Tap, SoundType::_SFX);
  SpawnParticleForObjects(fish, fishTapParticle);

  // The tweens below set the whole scale, so the facing is kept as a sign: a fish at -1 goes to
  // -0.6, -0.45 and then -1.8. Without it, fish that face the other way would flip over on the
  // hook.
  const float dir = fish->scale.x < 0 ? -1.f : 1.f;
  FishingMode::Instance->ResetLionIdle();
  PlayLion("Fish/Tv_N_Collect_Right_P");
  // Has to be read before the tween moves the hook: the reach starts from this point and HookBack
  // returns to it.
  hookDefaultPos = boneHook->Self().WorldPosition();
  boneHook->mode = BoneFollower::Mode::Override;
  tween::Value(this, 0.f, MovingValue, fishing::kHookReachSeconds,
               [this](float value) { FollowClickedObject(value); });
  co_await Seconds(fishing::kHookReachSeconds);

  // The fish may have swum off meanwhile; the hook comes back empty then.
  if (fish) {
    // The swim tween has to end first, or it would go on moving the fish away from the hook.
    if (const Ref<SwimmingFish> controller = Controller(*fish)) controller->moveTween.Kill();
    fish->SetParent(BB_Fish);
    SetOrder(fish->Find("Fish_Image"), kHookedFishOrder);
    SetOrder(fish->Find("Fish_Image/bone_1/Eye"), kHookedFishOrder + 1);
    if (const Ref<Object> letter = fish->Find(fishing::LetterPath(fish->name))) letter->SetActive(false);
    fish->anchoredPosition = {};
    tween::Scale(fish, Vec2{dir * kOnHookScale, kOnHookScale}, kShrinkSeconds);
  }
  PlayLion("Fish/Tv_N_Collect_Right_Loop");
  HookBack(kHookBackSeconds);
  co_await Seconds(kHookBackSeconds);

  if (Popup_Question)
    if (const Ref<Animator> bubble = Popup_Question->Get<Animator>()) bubble->SetInt("isOpen", 0);
  // Only now, with the hook back at its starting point, does the bone take over again; any earlier
  // and it would pull against the HookBack tween.
  LetHookFollow();
  PlayLion("Fish/Tv_N_Collect_Right_R");
  if (fish) tween::Scale(fish, Vec2{dir * kLiftedScale, kLiftedScale}, kShrinkSeconds);
  co_await Seconds(kShrinkSeconds);

  if (fish) {
    fish->SetParent(BB_Aquarium);
    Start(&FishingContent::PlayClip, screen->LoadAudioFromAssetBundle("Fish jump in Aquarium water Splash"),
          0.f);
    tween::Scale(fish, Vec2{dir * kInAquariumScale, kInAquariumScale}, kDropSeconds);
    fish->rotation = 0;
    if (const Ref<Object> splash = SpawnParticleForObjects(BB_Aquarium->Parent(), aquarium_Splash)) {
      splash->anchoredPosition = kSplashPlace;
      splash->scale = Vec2::All(kSplashScale);
      splash->SetSiblingIndex(1);
    }
    co_await tween::Move(fish, Vec2{}, kDropSeconds);
  }
  // Done before AfterCatch can bring a new letter, so shell and word still belong to the letter
  // just caught.
  if (!screen->isFunLevel) {
    SetColorWhileCollecting();
    SayCatch();
  }
  // Comes after SayCatch has used the front clip, so the next catch says the next one.
  RotateArray(screen->LstofAudioClipNames);
  // Keeps the aquarium from filling up: when a new fish joins an earlier one, the child at the
  // front is destroyed.
  if (BB_Aquarium->ChildCount() > 1) BB_Aquarium->Child(0).Destroy();
  co_await Seconds(kBeforeDecision);
  co_await AfterCatch(n);
}

// The word of the catch, said with its letter in languages whose word clips are the bare word.
void FishingContent::SayCatch() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  std::vector<AudioClip>& clips = screen->LstofAudioClipNames;
  if (clips.empty()) return;
  const bool englishInterface =
      LocaleManager::InterfaceLocale() && LocaleManager::InterfaceLocale()->languageLocale == "EN";
  AudioClip clip = clips.front();
  // With an English interface this clip is skipped and leaves the list until GettingAudioInfo
  // fills it again. If it was the only one, nothing is said.
  if (englishInterface && clip && EqualsIgnoringCase(clip.Name(), "giraffe_en")) {
    clips.erase(clips.begin());
    if (clips.empty()) return;
    clip = clips.front();
  }
  float delay = 0;
  // LstofAudioClipNames also holds the letter's own voice and perhaps its phonic sound;
  // LstofTempClipNames has only picture words. The test keeps the letter from being announced in
  // front of itself.
  const bool isWord = std::ranges::find(screen->LstofTempClipNames, clip) != screen->LstofTempClipNames.end();
  if (!englishInterface && isWord) {
    if (clip_Letter) {
      screen->Start(&FishingMode::PlayClip, clip_Letter, 0.f, SoundType::_Vocal);
      delay = clip_Letter.Length();
    }
    if (isforClip.clip) screen->Start(&FishingMode::PlayClip, isforClip.clip, delay, SoundType::_Vocal);
    delay += isforClip.Length(0);
  }
  // The clips are started together and wait out their own delays: with a letter of 0.8 s and a
  // joining word of 0.5 s they begin at 0, 0.8 and 1.3 s. They run on the screen, whose OnClosing
  // stops PlayClip.
  screen->Start(&FishingMode::PlayClip, clip, delay, SoundType::_Vocal);
}

Routine FishingContent::AfterCatch(int catches) {
  const Ref<FishingMode> screen = FishingMode::Instance;
  if (!screen->isFunLevel) Log("==>|{}::{}", catches, Nooflevel);
  switch (fishing::Decide(catches, screen->isFunLevel)) {
    case fishing::AfterCatch::FunLevelCatch:
      UpdateProgressBar();
      // With an interval of 4, catches 1 to 3 bring another special fish and catch 4 brings none.
      if (catches % funLevelInterVal != 0) Start(&FishingContent::GenerateSpecialFish, 0.f);
      break;
    case fishing::AfterCatch::NextQuestion:
      screen->Start(&FishingMode::SetCurrentQuestion, kNextQuestionDelay, false);
      // The replacement fish is sent at once, while the question itself waits kNextQuestionDelay.
      Start(&FishingContent::GenerateFish);
      break;
    case fishing::AfterCatch::NewLetter: co_await ChangeLetter(catches); break;
    case fishing::AfterCatch::FunLevelStart: StartFunLevel(); break;
  }
}

// Reaches only the fish in FishPanel at this moment; those sent afterwards are not affected.
void FishingContent::StopTakingTaps() {
  for (const Ref<Object>& fish : FishPanel->Children()) {
    if (const Ref<SwimmingFish> controller = Controller(*fish)) controller->StopTakingTaps();
  }
}

Routine FishingContent::ChangeLetter(int catches) {
  const Ref<FishingMode> screen = FishingMode::Instance;
  // Set before the event and the wait, so TakesCatches refuses catches during those 3 s, although
  // the fish are told to stop taking taps only afterwards.
  changingLetter_ = true;
  // Raises the event with the letter just finished; the fun level itself begins in StartFunLevel.
  FunLevelStart(screen->RightAnswer);
  // Leaves time for the word that SayCatch has started. With sound off PlayClip plays nothing, so
  // there is nothing to wait for.
  if (ChildSettings::SoundIsOn()) co_await Seconds(kLetterChangeWait);
  Log("==>No of Collected Fishes|{}", catches);
  StopTakingTaps();
  StopShellParticles();
  AskNewLetter();
}

// The shells fade, the big letter waits in the middle again, and the next question brings a new letter.
void FishingContent::AskNewLetter() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  if (CollectdlettersObject) tween::Fade(CollectdlettersObject, 0, kShellsFadeSeconds);
  // SetAnimationofLetter has left the letter inside the question bubble, small. It is taken out
  // and shrunk to nothing so that GrowCenterLetter can let it grow from 0 to 1 again.
  if (const Ref<Object> letter = screen->CenterLetter) {
    letter->SetParent(Self(), Keep::Local);
    letter->scale = {};
    letter->anchoredPosition = {};
  }
  screen->Start(&FishingMode::SetCurrentQuestion, kNextQuestionDelay, false);
  Start(&FishingContent::GenerateFish);
}

void FishingContent::StartFunLevel() {
  const Ref<FishingMode> screen = FishingMode::Instance;
  // Flag and count change before the event and the first special fish, so whatever reacts to them
  // already sees the fun level with no catches. RightAnswer stays as it is.
  screen->isFunLevel = true;
  screen->localQuestionCount = 0;
  Log("==>Setting Right Answer");
  StopShellParticles();
  if (CollectdlettersObject) tween::Fade(CollectdlettersObject, 0, kShellsFadeSeconds);
  if (ProgressPanel) tween::MoveY(ProgressPanel, 0, kPanelSlideSeconds);
  FunLevelStart(screen->RightAnswer);
  Start(&FishingContent::GenerateSpecialFish, 0.f);
}

// Leaves counts, question and shells alone, and doesn't hook the fish; the only cost of a wrong
// tap is the short lock.
void FishingContent::WrongClickAnimation(Ref<Object> fish) {
  InputLock::DisableInputForDelay(kWrongTapLock);
  BgMusicController::playAudio(Wrong_BTN, SoundType::_SFX);
  SpawnParticleForObjects(fish, fishTapParticle);
  PlayLion("Fish/Tv_N_Wrong");
  FishingMode::Instance->ResetLionIdle();
}

// --- Shells and praise ---

void FishingContent::SetCollectedLetters(Colour colour, const std::string& letter) {
  if (!CollectdlettersObject) return;
  // The texts are looked up again only when their number differs from the number of shells;
  // otherwise the stored ones are reused.
  if (static_cast<int>(Collectedletters.size()) != CollectdlettersObject->ChildCount()) {
    Collectedletters.clear();
    for (const Ref<Object>& shell : CollectdlettersObject->Children()) {
      // The result may be null and is stored all the same, which keeps positions in the list in
      // step with the shells. The loop below skips such entries.
      if (shell->ChildCount() > 0) Collectedletters.push_back(shell->Child(0).Get<Text>());
    }
  }
  for (const Ref<Text>& text : Collectedletters) {
    if (!text) continue;
    text->colour = colour;
    text->text = letter;
    if (!LanguageTraits::IsLatin(Session::gameplayLocale))
      LocaleManager::ChangeFontForText(*text, false, false);
  }
}

void FishingContent::SetColorWhileCollecting() {
  if (!CollectdlettersObject) return;
  // IndexForColoring counts from 1. With Nooflevel at 4, the fourth catch leaves it at 5 and the
  // next one starts over at the first shell.
  if (IndexForColoring > Nooflevel) IndexForColoring = 1;
  Log("==>Count Compare|{}::{}::{}", Collectedletters.size(), CollectdlettersObject->ChildCount(),
      IndexForColoring);
  const bool gathered = static_cast<int>(Collectedletters.size()) == CollectdlettersObject->ChildCount();
  // The stored texts are unusable if their number is off, the index falls outside them or the
  // wanted text is gone. They are then gathered afresh, with letter and colour read before clear()
  // drops the old entries.
  if (!gathered || IndexForColoring == 0 || IndexForColoring > static_cast<int>(Collectedletters.size()) ||
      !Collectedletters[IndexForColoring - 1]) {
    const std::string letter = FishingMode::Instance->RightAnswer;
    const Colour colour =
        Collectedletters.empty() || !Collectedletters[0] ? _color : Collectedletters[0]->colour;
    Collectedletters.clear();
    SetCollectedLetters(colour, letter);
  }
  // If gathering didn't help, this catch colours no shell and the index stays put.
  if (IndexForColoring < 1 || IndexForColoring > static_cast<int>(Collectedletters.size())) return;
  SetPartilcesForShell(IndexForColoring);
  if (const Ref<Text> text = Collectedletters[IndexForColoring - 1]) text->colour = _color;
  ++IndexForColoring;
}

// index counts from 1 and must be in range, as at() throws otherwise; SetColorWhileCollecting
// checks it first. Shell and letter pulse in step, both peaking after 0.35 s and back to 1 after
// 0.45 s. The letter is the shell's child, so the scales multiply: 1.4 times 1.7 makes it about
// 2.4 times as large at the peak. The rays stay on until StopShellParticles.
void FishingContent::SetPartilcesForShell(int index) {
  const Ref<Text> text = Collectedletters.at(index - 1);
  if (!text) return;
  const Ref<Object> shell = text->Self().Parent();
  if (const Ref<Object> rays = shell->Find("shell_rays")) rays->SetActive(true);
  tween::Sequence(shell)
      .Append(tween::Scale(shell, 1.2f, 0.2f))
      .Append(tween::Scale(shell, 1.4f, 0.15f))
      .Append(tween::Scale(shell, 1, 0.1f));
  tween::Sequence(text)
      .Append(tween::Scale(text->Self(), 1.5f, 0.2f))
      .Append(tween::Scale(text->Self(), 1.7f, 0.15f))
      .Append(tween::Scale(text->Self(), 1, 0.1f));
}

void FishingContent::StopShellParticles() {
  if (!CollectdlettersObject) return;
  for (const Ref<Object>& shell : CollectdlettersObject->Children()) {
    if (const Ref<Object> rays = shell->Find("shell_rays")) rays->SetActive(false);
  }
}

void FishingContent::playMotivationSound() { FishingMode::Instance->Praise(); }

}  // namespace tovin
