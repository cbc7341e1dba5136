// The collect-letters level: the intro with its target letter, the chocolates and their catches, the help
// hand, the Next panel and the reset. The lion is in catching_lion.cpp.
#include "games/catch_and_seek/collect/collect_content.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "content/joining_word.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/catch_and_seek/collect/catching_lion.h"
#include "games/catch_and_seek/collect/collect_letter_mode.h"
#include "games/common/next_panel.h"
#include "games/common/voices.h"
#include "home/flow/reward_rotation.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr const char* kInstruction = "catch_all_the_letters_in_your_basket";
constexpr float kIntroStartWait = 0.2f;
constexpr float kAfterEntry = 0.3f;
constexpr float kLetterMoveSeconds = 0.5f;
constexpr float kLetterInFrameScale = 0.4f;
constexpr float kBeforeChocolates = 2;
constexpr float kFrameTopBelowCloseHandle = -130;
// The silence after the spoken letter before the joining word, which also receives it for its own
// length.
constexpr float kWordGap = 0.5f;
constexpr float kWobbleDegrees = 7;
// The wait between the end of a fall and the chocolate's removal.
constexpr float kFallEndDelay = 0.1f;
constexpr float kIntoBasketSeconds = 0.15f;
constexpr float kInBasketScale = 0.25f;
constexpr float kInBasketRasterShare = 0.4f;  // Serves it from here down to its size in the basket.
constexpr int kPlainBarId = 27;               // The bar outside English, its letter written on it.
constexpr float kBlinkSeconds = 1;
constexpr float kFillSeconds = 1;
constexpr float kIceSeconds = 3;
constexpr float kNextHiddenX = -105, kNextHiddenY = -100;
constexpr float kNextFocusWait = 1.35f;
constexpr float kNextLock = 1.2f;
constexpr float kHandStartWait = 1, kHandStepWait = 0.2f, kHandSlideSeconds = 2, kHandRestWait = 3;
constexpr Vec2 kTargetHome{0, 100};
constexpr float kTargetHomeScale = 2;
constexpr Vec2 kBasketEntryAt{0, -78};
constexpr const char* kIdleAnimation = "Chocolate/Tv_B_Idle";

// This is the language being learnt, not that of the interface: the lion's instruction goes by
// uiLanguage instead, so the two can differ in one level.
bool PlaysEnglish() { return Session::gameplayLocale == "EN"; }

// May be null, so callers test it before use or are reached only from code that has.
Ref<CollectLetterMode> Shell() { return CollectLetterMode::Instance; }

}  // namespace

// --- FallingChocolate ---

// A chocolate is made, frozen and forgotten only by the content, with whose constants it falls.
TOVIN_COMPONENT(FallingChocolate);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(FallingChocolate, ChocolateInfo);

void FallingChocolate::Describe(Schema& schema) {
  schema.Field("ChocolateId", &FallingChocolate::ChocolateId);
}

// Call it after moveTweener has been assigned, since the follow-up is attached to that tween. A
// chocolate nobody catches ends this way.
void FallingChocolate::RegisterTweenCompleteEvent() {
  moveTweener.Then(this, [this] { CallAfter(kFallEndDelay, &FallingChocolate::DestroyAfterDelay); });
}

void FallingChocolate::DestroyAfterDelay() {
  Forget();
  Self().Destroy();
}

// A time scale of 0 holds both tweens where they are, and 1 lets them run on from that point, so a
// thawed chocolate neither jumps nor restarts its fall.
void FallingChocolate::SetFrozen(bool frozen) {
  moveTweener.TimeScale(frozen ? 0 : 1);
  rotateTweener.TimeScale(frozen ? 0 : 1);
}

void FallingChocolate::KillTweens() {
  moveTweener.Kill();
  rotateTweener.Kill();
}

// Harmless to call twice, as happens when the delayed end runs and deactivation follows: the
// second call finds no id left to erase.
void FallingChocolate::Forget() {
  if (const Ref<CollectContent> content = CollectContent::Instance) content->ForgetPowerItem(ChocolateId);
}

// However it goes, a chocolate stops counting as on screen, and its tweens and pending end go with it.
void FallingChocolate::OnDeactivate() {
  Forget();
  CancelCall(&FallingChocolate::DestroyAfterDelay);
  KillTweens();
}

// --- The content ---

TOVIN_COMPONENT(CollectContent);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(CollectContent, CollectLetterMode_MainContent);

// The help rules reach the chocolates and the spawner only through these two callbacks. They
// capture this, which is sound because help_ is a member and dies with the content.
CollectContent::CollectContent()
    : help_({.freeze = [this](bool frozen) { SetChocolatesFrozen(frozen); },
             .resumeSpawner = [this] { ResumeSpawner(); }}) {}

void CollectContent::Describe(Schema& schema) {
  schema.Field("QuestionPanel", &CollectContent::QuestionPanel)
      .Field("objDragControl", &CollectContent::objDragControl)
      .Field("Target_image_Blink", &CollectContent::Target_image_Blink)
      .Field("Ice_1", &CollectContent::Ice_1)
      .Field("Ice_2", &CollectContent::Ice_2)
      .Field("BasketBack", &CollectContent::BasketBack)
      .Field("BasketFront", &CollectContent::BasketFront)
      .Field("leftPoint", &CollectContent::leftPoint)
      .Field("rightPoint", &CollectContent::rightPoint)
      .Field("NextButtonPanel", &CollectContent::NextButtonPanel)
      .Field("imgTarget", &CollectContent::imgTarget)
      .Field("progressFill", &CollectContent::progressFill)
      .Field("TargetLetter", &CollectContent::TargetLetter)
      .Field("helpStartObj", &CollectContent::helpStartObj)
      .Field("helpEndObjRight", &CollectContent::helpEndObjRight)
      .Field("helpEndObjLeft", &CollectContent::helpEndObjLeft)
      .Field("HandHelpPrefab", &CollectContent::HandHelpPrefab)
      .Field("spawnPosY", &CollectContent::spawnPosY);
}

bool CollectContent::IsLevelComplete() const { return caught_ >= totalQuestionCount; }

void CollectContent::OnCreate() { Instance = this; }

// Sets up what lasts across levels: music, pictures, alphabet and the lion's catch event. The
// intro is not started here.
void CollectContent::OnActivate() {
  audioSource = Self().Get<AudioSource>();
  const Ref<CollectLetterMode> shell = Shell();
  if (shell)
    tune_ = Start(
        BgMusicController::CollectLetterModeBackgroundMusic(shell->GetAudioFromAssetBundle("BGmusicLoop")));
  totalQuestionCount = kCatchesPerLevel;
  caught_ = 0;
  if (objDragControl) objDragControl->EndCelebration();
  ShowPicture(Ice_1, "Ice1");
  ShowPicture(Ice_2, "Ice1");
  ShowPicture(BasketBack, "Basket Back");
  ShowPicture(BasketFront, "Basket Back Up");
  // The spawner, the picture preparation and the judging of catches all read letters_, so it has
  // to be filled before the intro runs.
  letters_ = {.english = PlaysEnglish(),
              .alphabet = CharactersManager::char_upper_en,
              .funLetters = shell ? shell->lstAllLetters : LetterList{}};
  // clone_Que is the model each chocolate is copied from. It stays hidden, and a copy is shown
  // only once it has been set up.
  if (shell && shell->clone_Que) shell->clone_Que->SetActive(false);
  if (objDragControl) {
    // Paired with the Remove in OnDeactivate. Without that, activating again would add a second
    // handler for the same catch.
    objDragControl->OnTriggerObject.Add(this, &CollectContent::OnTriggerObject);
    Random::Shuffle(objDragControl->lstTovinCorrectAnim);
  }
  PlaceFrameForReading();
}

// Read from the right, the letter's frame stands at the right, below the close handle, and its bar fills from
// that side.
void CollectContent::PlaceFrameForReading() {
  if (!LanguageTraits::IsArabicScript() || !imgTarget || !imgTarget->Parent()) return;
  Object& frame = *imgTarget->Parent();
  frame.SetAnchors({1, 1});
  frame.pivot = {1, 1};
  // Taking the absolute value first makes this repeatable: an x of 20 becomes -20, and a second
  // activation turns -20 into -20 again instead of sending the frame back across the edge.
  frame.anchoredPosition = {-std::abs(frame.anchoredPosition.x), kFrameTopBelowCloseHandle};
  if (progressFill) progressFill->fillOrigin = 1;
}

void CollectContent::OnDeactivate() {
  if (objDragControl) objDragControl->OnTriggerObject.Remove(this);
  CancelCall(&CollectContent::DeactivateFreezePower);
}

// A missing object, image or shell leaves the picture as it was.
void CollectContent::ShowPicture(const Ref<Object>& object, const std::string& picture) {
  const Ref<Image> image = object ? object->Get<Image>() : nullptr;
  if (image && Shell()) image->sprite = Shell()->GetSpriteFromAssetBundle(picture);
}

// Returns the clip's length even when sound is off, so routines that wait on it keep the same
// pace: a 1.2 second word still takes 1.2 seconds in silence. Only an empty clip gives 0.
float CollectContent::playAudio(const AudioClip& clip) {
  if (!clip) return 0;
  if (ChildSettings::SoundIsOn() && audioSource) audioSource->PlayOneShot(clip);
  return clip.Length();
}

// A result of 0 tells the caller that nothing was said and there is nothing to wait for.
float CollectContent::PlayLetterVoice(const std::string& letter) {
  if (const AudioClip clip = LetterVoice(letter)) return playAudio(clip);
  LogWarning("PlayLetterVoice: no clip for {} (key: {}) in {}", letter, LetterClipName(letter),
             Session::gameplayLocale);
  return 0;
}

// --- The intro ---

// Each picture is drawn at a new size the first time it falls and again as it shrinks into the basket, below
// half its size where its first raster no longer serves: made during the intro instead, those rasters cost
// the falling frames nothing.
void CollectContent::PrepareChocolatePictures() const {
  const Ref<CollectLetterMode> shell = Shell();
  if (!shell) return;
  // In English each letter has its own picture, while elsewhere one bar serves them all. The power
  // items are added in both cases because they show a picture in any language.
  std::vector<int> ids = letters_.english ? letters_.LetterIds() : std::vector<int>{kPlainBarId};
  ids.insert(ids.end(), std::begin(kPowerItems), std::end(kPowerItems));
  for (const int id : ids) {
    const Sprite picture = shell->GetSpriteFromAssetBundle(fmt::format("Chocolate_{}", id));
    for (const float share : {1.f, kInBasketRasterShare}) picture.Prepare(picture.Size() * share);
  }
}

// The order matters. The target letter must be chosen before its word is spoken and before the
// spawner is built from it, and the spawn points and help state must be ready before the first
// chocolate is considered. ResetOnNextButtonPress starts this again for the next level.
Routine CollectContent::SetIntroState() {
  // Sets the fall times from the present catch count, which the reset has put back to 0 when a new
  // level begins.
  CheckForSpeed();
  PrepareChocolatePictures();
  co_await Seconds(kIntroStartWait);
  SpawnTargetLetter();
  if (const Ref<Animator> animator = TargetLetter ? TargetLetter->Get<Animator>() : nullptr)
    animator->SetTrigger("LetterEntry");
  if (Shell()) playAudio(Shell()->GetAudioFromAssetBundle("EntryLetterPopSound"));
  co_await Seconds(kAfterEntry);
  co_await Start(&CollectContent::PlayObjectSoundForTargetLetter);
  if (TargetLetter && imgTarget) {
    if (const Ref<Animator> animator = TargetLetter->Get<Animator>()) animator->SetTrigger("LetterMove");
    // Keeping the world position leaves the letter where it stands on screen while its parent
    // changes, so the move to {0, 0} is a visible slide into the frame.
    TargetLetter->SetParent(imgTarget, Keep::World);
    if (Shell()) playAudio(Shell()->GetAudioFromAssetBundle("LetterMoveSound"));
    tween::Scale(TargetLetter, kLetterInFrameScale, kLetterMoveSeconds);
    // The arrival belongs to this screen: it never runs after the screen has gone.
    tween::Move(TargetLetter, Vec2{0, 0}, kLetterMoveSeconds).Then(this, &CollectContent::OnLetterArrived);
  }
  // Counted from the start of the letter's slide, not from its arrival: the slide takes 0.5
  // seconds, so 1.5 remain afterwards. The lion's instruction may therefore still be playing when
  // the spawner starts.
  co_await Seconds(kBeforeChocolates);
  // The row is worked out from the content's width at this moment. A filled spawnPoints_ is also
  // the sign to ResumeSpawner that the intro has got this far.
  lstSpawnPoints = SpawnRow(Self().Size().x);
  spawnPoints_.emplace(lstSpawnPoints);
  // Must precede the spawner, which asks help_ whether help is pending at each turn.
  help_.StartLevel(kHelpShown.Get() == "0");
  Start(&CollectContent::StartSpawnChocolates);
  if (const Ref<CollectLetterMode> shell = Shell()) {
    shell->ShowHandle();
    RewardRotation::Instance->CurrentLocation = CollectLetterMode::kScreenName;
  }
  CheckForHelp(false);
}

// The sparkle and the sound need only the shell, while the instruction also needs the lion.
void CollectContent::OnLetterArrived() {
  const Ref<CollectLetterMode> shell = Shell();
  if (!shell) return;
  playAudio(shell->GetAudioFromAssetBundle("LetterAddinCannon"));
  if (imgTarget && imgTarget->Parent())
    if (const Ref<Object> sparkle = imgTarget->Parent()->Find("Object_Collect")) sparkle->SetActive(true);
  if (!objDragControl) return;
  objDragControl->PlayAnimationClip("Collect_Letters/Tv_Collect_all_the_letter", true, false);
  // The lion asks in English from the pack, and in every other language in its own voice.
  const AudioClip instruction =
      uiLanguage == "EN" ? shell->GetAudioFromAssetBundle("Collect_all_the_letter") : Phrase(kInstruction);
  playAudio(instruction);
  const float lion = objDragControl->_SpineLion ? objDragControl->_SpineLion->Duration() : 0;
  // Waits for the longer of the two, so the letter's voice overlaps neither: a 3 second animation
  // with a 2.4 second clip gives 3 seconds. It is a delayed call, so the reset and closing can
  // cancel it.
  CallAfter(std::max(lion, instruction.Length()), &CollectContent::SayLetterAfterLion);
}

void CollectContent::SayLetterAfterLion() { PlayLetterVoice(currentSelectedTargetLetter); }

void CollectContent::SpawnTargetLetter() {
  currentSelectedTargetLetter = CharactersManager::GetLetterForCollectLetterMode();
  const Ref<CollectLetterMode> shell = Shell();
  // Since one branch is a temporary, the expression yields a copy, which this reference keeps
  // alive until the function returns. The iterator found below must not outlive it.
  const LetterList& all = shell ? shell->lstAllLetters : LetterList{};
  const auto found = std::ranges::find(all, currentSelectedTargetLetter);
  // -1 means the target is not in the shell's list.
  TargetletterIndex = found == all.end() ? -1 : static_cast<int>(found - all.begin());
  const int id = letters_.IdOf(currentSelectedTargetLetter);
  Log("SpawnTargetLetter ==> currentSelectedTargetLetter==>{} | TargetChocolateId==>{}",
      currentSelectedTargetLetter, id);
  if (!TargetLetter) return;
  const Ref<Object> image = TargetLetter->Find("Image");
  const Ref<Object> text = TargetLetter->Find("OtherLanguageLetterText");
  // The letter is either a picture or written text, and exactly one of the two children is left
  // showing.
  if (image) image->SetActive(PlaysEnglish());
  if (text) text->SetActive(!PlaysEnglish());
  if (PlaysEnglish() && image && shell) {
    if (const Ref<Image> picture = image->Get<Image>()) {
      picture->sprite = shell->GetSpriteFromAssetBundle(fmt::format("Chocolate_{}", id));
      picture->SetNativeSize();
    }
  } else if (const Ref<Text> letter = text ? text->GetInChildren<Text>() : nullptr) {
    letter->text = currentSelectedTargetLetter;
    if (!LanguageTraits::IsLatin(Session::gameplayLocale))
      LocaleManager::ChangeFontForText(*letter, false, true);
  }
}

// Outside English the child hears the letter, a joining word and then the object's word; in
// English just the object's word. The intro awaits this routine, so the letter moves to its frame
// only after the last word.
Routine CollectContent::PlayObjectSoundForTargetLetter() {
  // A copy, so that the waits below don't depend on the member staying unchanged.
  const std::string letter = currentSelectedTargetLetter;
  if (letter.empty()) co_return;
  const auto& words =
      PlaysEnglish() ? CharactersManager::dict_char_upper_data_en : CharactersManager::dict_char_upper_data;
  const auto found = words.find(letter);
  if (found == words.end() || found->second.empty()) {
    LogError("Error getting object data for letter {}: no words", letter);
    co_return;
  }
  // The spoken word is the part of the first entry's id before its first underscore: "apple_2"
  // would give "apple". With no underscore, find returns npos and the whole id is used.
  const std::string object = found->second.front().id.substr(0, found->second.front().id.find('_'));
  if (!PlaysEnglish()) {
    if (const float length = PlayLetterVoice(letter); length > 0) co_await Seconds(length + kWordGap);
    const JoiningWord isFor = JoiningWord::In(Session::gameplayLocale);
    playAudio(isFor.clip);
    co_await Seconds(isFor.Length(kWordGap));
  }
  // A missing word is logged and skipped, and the intro goes on without a pause for it.
  if (const AudioClip word = AssetBundleManager::LoadAudioFromAssetBundle(object, Session::gameplayLocale)) {
    co_await Seconds(playAudio(word));
  } else {
    LogWarning("Object sound not found for: {}, locale: {}", object, Session::gameplayLocale);
  }
}

// --- The chocolates ---

Routine CollectContent::StartSpawnChocolates() {
  spawner_.emplace(letters_, currentSelectedTargetLetter);
  while (!IsLevelComplete()) {
    const float pause = Random::Range(times_.SpawnminDelay, times_.SpawnmaxDelay);
    co_await Seconds(times_.WaitBefore(spawnCount, pause));
    // The last letter may have been caught during the wait, and then nothing more should fall.
    if (IsLevelComplete()) break;
    // Counts turns rather than chocolates, since an id of 0 below lets nothing fall and still uses
    // up a turn. Raised before the spawn, so the first turn is number 1, which
    // SpawnChocolateObject relies on.
    ++spawnCount;
    const int id = spawner_->Next(help_.IsPending(), !lstOnScreenPowerIds.empty(), Random::Range(1, 11));
    if (id != 0) SpawnChocolateObject(id);
  }
}

// Sets up a copy of the hidden model and starts its fall. It does nothing before the intro has
// laid out the spawn points or after the reset has dropped them.
void CollectContent::SpawnChocolateObject(int id) {
  const Ref<CollectLetterMode> shell = Shell();
  if (!shell || !shell->clone_Que || !QuestionPanel || !spawnPoints_) return;
  const Ref<Object> chocolate = &shell->clone_Que->Copy(QuestionPanel);
  const Ref<FallingChocolate> info = chocolate->Get<FallingChocolate>();
  if (!info) return chocolate->Destroy();
  // Negative ids are power items and positive ones are letters. Listing the id here is what tells
  // the spawner that a power item is on screen, until ForgetPowerItem removes it.
  if (id < 0) lstOnScreenPowerIds.push_back(id);
  info->ChocolateId = id;
  chocolate->name = fmt::format("Chocolate_{}", id);
  chocolate->scale = {1, 1};
  chocolate->anchoredPosition = Vec2{spawnPoints_->IsEmpty() ? 0.f : spawnPoints_->Draw(), 0.f};
  ShowLetterOn(*chocolate, id);
  chocolate->SetActive(true);
  // While help is pending, the level's first chocolate falls down the middle. The point drawn
  // above has already left the bag and is not put back.
  if (help_.IsPending() && spawnCount == 1) chocolate->anchoredPosition = {0, 0};
  const bool showsPicture = PlaysEnglish() || id < 0;
  const Ref<Object> shown = chocolate->Find(showsPicture ? "Image" : "OtherLanguageLetterText");
  // Despite its name, spawnPosY is where the fall ends. The value between minSpeed and maxSpeed
  // stands where the other tweens take their seconds, so a larger one means a slower fall: from 0
  // to -1400 in 4 seconds is 350 units a second, in 2 seconds 700.
  info->moveTweener = tween::MoveY(chocolate, spawnPosY, Random::Range(times_.minSpeed, times_.maxSpeed));
  if (shown) {
    // Only the visible child is turned, to one side or the other at random, so the chocolate's own
    // box stays upright while it falls.
    const float angle = Random::Value() < 0.5f ? -kWobbleDegrees : kWobbleDegrees;
    info->rotateTweener = tween::Rotate(shown, angle, Random::Range(0.5f, 1.0f)).Yoyo();
  }
  info->RegisterTweenCompleteEvent();
  // One made during a freeze has to start held, or it would fall past those already standing
  // still.
  if (help_.IsFrozen()) info->SetFrozen(true);
}

// Dresses a copy that is still hidden. The caller must have checked that the shell exists, because
// it is used here without a test.
void CollectContent::ShowLetterOn(Object& chocolate, int id) {
  const Ref<Object> image = chocolate.Find("Image");
  const Ref<Object> text = chocolate.Find("OtherLanguageLetterText");
  if (const Ref<Text> letter = text ? text->GetInChildren<Text>() : nullptr; letter && id > 0) {
    currentSelectedLetter = letters_.LetterOf(id);
    letter->text = currentSelectedLetter;
    LocaleManager::ChangeFontForText(*letter, false, true);
  }
  if (const Ref<Image> picture = image ? image->Get<Image>() : nullptr) {
    picture->sprite = Shell()->GetSpriteFromAssetBundle(fmt::format("Chocolate_{}", id));
    picture->SetNativeSize();
    // The chocolate takes its size from the picture even when only the text shows. A 200 by 100
    // picture gives a box of 180 by 90, and the offset of 45 lifts it by half its own height.
    const Vec2 size = image->Size();
    chocolate.SetSize(size * 0.9f);
    if (const Ref<BoxCollider> box = chocolate.Get<BoxCollider>()) {
      box->size = size * 0.9f;
      box->offset = {0, 0.45f * size.y};
    }
  }
  // The same test as in SpawnChocolateObject. The two must agree, or the wobble would turn the
  // hidden child.
  const bool showsPicture = PlaysEnglish() || id < 0;
  if (image) image->SetActive(showsPicture);
  if (text) text->SetActive(!showsPicture);
}

// Erases all entries equal to the id. Letters are never listed, so for them it does nothing.
void CollectContent::ForgetPowerItem(int id) { std::erase(lstOnScreenPowerIds, id); }

void CollectContent::OnTriggerObject(Ref<Object> chocolate) {
  Start(&CollectContent::OnCollectChocolate, chocolate);
}

// A Missed chocolate keeps falling; Stopped ends its tweens and the spawner but puts nothing in
// the basket. The rest go into the basket: Wrong has no further effect, a power item plays its
// effect, and what remains is a right letter, which raises the count.
Routine CollectContent::OnCollectChocolate(Ref<Object> chocolate) {
  const Ref<FallingChocolate> info = chocolate ? chocolate->Get<FallingChocolate>() : nullptr;
  const Ref<CollectLetterMode> shell = Shell();
  // Under the closing curtain the basket takes nothing, so no catch outlives the game.
  if (!info || !shell || !objDragControl || closing_) co_return;
  // Read before anything below changes the lion's animation, because both the judging and the
  // later choice of a reaction depend on what he was doing at the moment of the catch.
  const std::string lionAnimation = objDragControl->CurrentAnimation();
  const Catch judged =
      JudgeCatch(info->ChocolateId, lionAnimation, caught_, letters_, currentSelectedTargetLetter);
  if (judged == Catch::Missed) co_return;
  // The fall must end before the chocolate moves to the basket, or its tween would go on pulling
  // it down against the one that draws it in.
  info->KillTweens();
  if (judged == Catch::Stopped) {
    Stop(&CollectContent::StartSpawnChocolates);
    co_return;
  }
  const int id = info->ChocolateId;
  if (const Ref<Object> basket =
          shell->BasketParent ? shell->BasketParent->Find("Basket/ObjectContainer") : nullptr)
    chocolate->SetParent(basket, Keep::World);
  // Without collider and body it can't set off a second catch while it shrinks.
  if (const Ref<BoxCollider> box = chocolate->Get<BoxCollider>()) box->Remove();
  if (const Ref<Body> body = chocolate->Get<Body>()) body->Remove();
  playAudio(shell->GetAudioFromAssetBundle(id < 0 ? "Mode_12Object_Put_BIG" : "Mode_12Object_Put_Smaller"));
  tween::Scale(chocolate, kInBasketScale, kIntoBasketSeconds).Ease(Ease::InQuad);
  // The chocolate is gone after 0.15 seconds, so nothing after the one second wait below may touch
  // it.
  tween::Move(chocolate, Vec2{0, 0}, kIntoBasketSeconds).Ease(Ease::InQuad).Then(chocolate, [chocolate] {
    chocolate->Destroy();
  });
  if (judged == Catch::Wrong) co_return;
  if (judged == Catch::PowerItem) {
    PowerItemEffect(id);
    co_return;
  }
  PlayLetterVoice(currentSelectedTargetLetter);
  SpawnEffect("Common_Basket_Entry", &objDragControl->Self(), kBasketEntryAt);
  // Counted at once rather than after the blink, so the spawner and the help see a finished level
  // straight away.
  const int count = ++caught_;
  if (ReactsToRightCatch(lionAnimation) && !objDragControl->lstTovinCorrectAnim.empty()) {
    // Goes round the shuffled list: with three animations the index runs 0, 1, 2, and at 3 it
    // returns to 0.
    if (correctAnimIndex >= static_cast<int>(objDragControl->lstTovinCorrectAnim.size()))
      correctAnimIndex = 0;
    objDragControl->PlayAnimationClip(objDragControl->lstTovinCorrectAnim[correctAnimIndex++], true, false);
  }
  if (Target_image_Blink) Target_image_Blink->SetActive(true);
  if (progressFill) {
    tween::Fill(progressFill, ProgressFill(count), kFillSeconds);
    // The mask grows with the bar: a fill of 0.5 gives it a height scale of 50.
    if (const Ref<Object> mask = progressFill->Self().Find("Sprite Mask"))
      mask->scale = {100, 100 * ProgressFill(count)};
  }
  co_await Seconds(kBlinkSeconds);
  if (Target_image_Blink) Target_image_Blink->SetActive(false);
  // The last catch clears whatever is still falling, a second after the letter went into the
  // basket.
  if (IsLevelComplete() && QuestionPanel) QuestionPanel->DestroyChildren();
  // Uses the new count, so later chocolates take their fall times and pauses from it.
  CheckForSpeed();
}

// Returns null when the shell, the effect or the parent is missing. Scale and place are set before
// the effect is made active.
Ref<Object> CollectContent::SpawnEffect(const std::string& name, Ref<Object> parent, Vec2 at, Vec2 scale) {
  const Ref<CollectLetterMode> shell = Shell();
  const Template effect = shell ? shell->GetGameObjectFromAssetBundle(name) : Template();
  if (!effect || !parent) return nullptr;
  const Ref<Object> made = effect.Instantiate(parent);
  made->scale = scale;
  made->anchoredPosition = at;
  made->SetActive(true);
  return made;
}

// Reached only from OnCollectChocolate, which has checked the shell and the lion, so neither is
// tested here. An unknown id does nothing.
void CollectContent::PowerItemEffect(int id) {
  const Ref<CollectLetterMode> shell = Shell();
  const Ref<Object> lion = &objDragControl->Self();
  const auto sound = [&](const char* clip) { playAudio(shell->GetAudioFromAssetBundle(clip)); };
  switch (id) {
    case Splash:
      SpawnEffect("Chocolate Splash", lion, {0, -27});
      objDragControl->PlayAnimationClip("Collect_Letters/Tv_B_Chocolate_Face_1", true, false);
      sound("Chocolate Splash");
      break;
    case ConfettiBlast:
      SpawnEffect("bucket_confetti", lion, {0, -85}, {3, 3});
      SpawnEffect("Confetti_Side_Left", leftPoint, {0, 0});
      // The scale of -1 across mirrors the confetti for the right side.
      SpawnEffect("Confetti_Side_Right", rightPoint, {0, 0}, {-1, 1});
      objDragControl->PlayAnimationClip("Chocolate/Tv_B_Confeti_Look", true, false);
      sound("Confetti Blast");
      sound("Confetti time Kids Cheers and Clap");
      break;
    case Ice:
      objDragControl->isFreezePowerActive = true;
      if (const Ref<Animator> animator = lion->Get<Animator>()) animator->Play("Ice-all");
      objDragControl->PlayAnimationClip("Chocolate/Tv_B_Ice", true, false);
      sound("Frozen Ice_blast");
      // A second ice starts the time afresh. Caught 2 seconds after the first, it cancels the end
      // due at 3 seconds, and the freeze lasts until 5.
      CancelCall(&CollectContent::DeactivateFreezePower);
      CallAfter(kIceSeconds, &CollectContent::DeactivateFreezePower);
      break;
    case Popcorn:
      SpawnEffect("popcorn Option 1", lion, {0, -77});
      objDragControl->PlayAnimationClip("Chocolate/Tv_B_Popcorn_Pop", true, false);
      sound("PopCornFun");
      break;
    case Feathers:
      SpawnEffect("Feather_Blast", lion, {0, -77});
      sound("Cotton_Candy_Blast");
      break;
    default: break;
  }
}

void CollectContent::DeactivateFreezePower() {
  if (objDragControl) objDragControl->isFreezePowerActive = false;
}

// --- Next ---

Routine CollectContent::EnableNextButton() {
  if (const Ref<CollectLetterMode> shell = Shell(); shell && NextButtonPanel) {
    NextButtonPanel->SetActive(true);
    // The lion dances where the last catch left him: Next comes up in the bottom corner away from him.
    if (const Ref<NextPanel> panel = NextButtonPanel->Get<NextPanel>(); panel && objDragControl)
      panel->SetInLeftCorner(objDragControl->Self().anchoredPosition.x > 0);
    shell->RaiseNextPanel("SafeArea/MainContent/" + NextButtonPanel->name);
  }
  InputLock::DisableInputForDelay(kNextLock);
  co_await Seconds(kNextFocusWait);
}

// Brings everything back to the state before a level and then starts the intro.
void CollectContent::ResetOnNextButtonPress() {
  // Calls and routines go first, so that no late voice, blink or spawn from the old level acts on
  // the cleared state.
  CancelCalls();
  StopRoutines();
  if (QuestionPanel) QuestionPanel->DestroyChildren();
  times_ = {};
  correctAnimIndex = 0;
  spawnCount = 0;
  caught_ = 0;
  Session::isTouchAvailable = true;
  lstOnScreenPowerIds.clear();
  lstSpawnPoints.clear();
  // Must come before KillIntroHandHelp. Ending the help can call ResumeSpawner, which at that
  // point sees a stopped spawner and a count of 0; the empty spawnPoints_ is what keeps it from
  // starting one before the new intro.
  spawnPoints_.reset();
  spawner_.reset();
  if (objDragControl) {
    Destroy(objDragControl->objLevelCompleteConfetti);
    objDragControl->objLevelCompleteConfetti = nullptr;
  }
  KillIntroHandHelp();
  if (TargetLetter) {
    // The letter was moved into the frame during the intro. Its place, scale and rotation are all
    // set again below, so its world position needn't be kept.
    TargetLetter->SetParent(Self(), Keep::Local);
    if (const Ref<Animator> animator = TargetLetter->Get<Animator>()) animator->SetTrigger("BackToIdle");
    TargetLetter->anchoredPosition = kTargetHome;
    TargetLetter->scale = {kTargetHomeScale, kTargetHomeScale};
    TargetLetter->rotation = 0;
  }
  // Hidden here so that the next arrival can show it again.
  if (imgTarget && imgTarget->Parent())
    if (const Ref<Object> sparkle = imgTarget->Parent()->Find("Object_Collect")) sparkle->SetActive(false);
  currentSelectedLetter.clear();
  currentSelectedTargetLetter.clear();
  TargetletterIndex = 0;
  if (progressFill) {
    progressFill->fillAmount = 0;
    if (const Ref<Object> mask = progressFill->Self().Find("Sprite Mask")) mask->scale = {100, 0};
  }
  if (Target_image_Blink) Target_image_Blink->SetActive(false);
  if (objDragControl) {
    objDragControl->isFreezePowerActive = false;
    objDragControl->isLevelCompleteAnimationPlayed = false;
    objDragControl->EndCelebration();
    Random::Shuffle(objDragControl->lstTovinCorrectAnim);
    objDragControl->StartIdleAnimationCycle();
  }
  if (const Ref<CollectLetterMode> shell = Shell(); shell && shell->BasketParent)
    shell->BasketParent->SetActive(true);
  // Comes last, since the intro reads the count, the times and the lion as they were reset above.
  Start(&CollectContent::SetIntroState);
}

void CollectContent::OnClosing() {
  // Nothing here clears it again, so catches stay refused from now on.
  closing_ = true;
  KillIntroHandHelp();
  CancelCalls();
  // Its loop is not for the home screen or the next game.
  tune_.Stop();
  BgMusicController::ClearTune();
  if (audioSource) {
    audioSource->Stop();
    audioSource->SetEnabled(false);
  }
  caught_ = 0;
  if (objDragControl) objDragControl->EndCelebration();
}

// --- The help ---

void CollectContent::SetChocolatesFrozen(bool frozen) {
  if (!QuestionPanel) return;
  for (const Ref<Object>& chocolate : QuestionPanel->Children())
    if (const Ref<FallingChocolate> info = chocolate->Get<FallingChocolate>()) info->SetFrozen(frozen);
}

// Each condition guards a case: a spawner already running must not be doubled, one before the
// intro is ready has no points to draw from, and a finished level needs none.
void CollectContent::ResumeSpawner() {
  if (!IsRunning(&CollectContent::StartSpawnChocolates) && spawnPoints_ && !IsLevelComplete())
    Start(&CollectContent::StartSpawnChocolates);
}

void CollectContent::CheckForHelp(bool isStopHelp) {
  // Dropping the earlier timer first means that repeated calls restart the wait instead of
  // queueing several hands.
  CancelCall(&CollectContent::StartHelpWithDelay);
  if (!isStopHelp && !IsLevelComplete()) {
    // A setting other than 0 keeps the hand from being scheduled.
    if (ChildSettings::showHelp != 0) return;
    CallAfter(help_.HandDelay(), &CollectContent::StartHelpWithDelay);
    return;
  }
  help_.End();
}

void CollectContent::StartHelpWithDelay() {
  if (IsLevelComplete()) return;
  // An empty HintHandPulse means that no hand is up. The template's own hand object is used rather
  // than a copy, so hiding it is enough to put it away.
  if (!HintHandPulse) {
    Log("Hand_Help Instantiated");
    HintHandPulse = HandHelpPrefab;
    Start(&CollectContent::NewCCHandHelp);
  }
  if (help_.IsPending()) {
    help_.OnHandDue();
    // Nothing new falls while the child watches the hand. ResumeSpawner starts the routine again
    // when the help ends.
    Stop(&CollectContent::StartSpawnChocolates);
  }
}

Routine CollectContent::NewCCHandHelp() {
  Log("NewCCHandHelp");
  if (!HintHandPulse || !objDragControl || !helpStartObj) {
    LogError("HandHelp or objDragControl is null");
    co_return;
  }
  // Held locally because HideHand empties the member.
  const Ref<Object> hand = HintHandPulse;
  hand->anchoredPosition = helpStartObj->anchoredPosition;
  co_await Seconds(kHandStartWait);
  // Chosen after the wait, from where the lion stands by then: left of the middle, the hand slides
  // to the right end, otherwise to the left.
  const Ref<Object> end = objDragControl->Self().WorldPosition().x < 0 ? helpEndObjRight : helpEndObjLeft;
  const Ref<Object> open = hand->Find("Hand-1"), pressing = hand->Find("Hand-2"), lion = hand->Find("Tovin");
  hand->SetActive(true);
  if (!open || !pressing || !lion || !end) {
    LogError("Hand-1, Hand-2 or Tovin is missing under the help hand");
    co_return;
  }
  while (true) {
    // Looked at once a round, and a round lasts 0.2 + 3 = 3.2 seconds. The slide takes 2 of them,
    // leaving the open hand at rest for 1.
    if (objDragControl->IsHeld()) {
      // Ending the hand here must also let the held-back chocolates fall.
      CheckForHelp(true);
      HideHand();
      co_return;
    }
    hand->anchoredPosition = helpStartObj->anchoredPosition;
    co_await Seconds(kHandStepWait);
    open->SetActive(false);
    pressing->SetActive(true);
    lion->SetActive(true);
    tween::Move(hand, end->anchoredPosition, kHandSlideSeconds).Then(hand, [open, pressing, lion] {
      pressing->SetActive(false);
      open->SetActive(true);
      lion->SetActive(false);
    });
    co_await Seconds(kHandRestWait);
  }
}

void CollectContent::KillIntroHandHelp() {
  // The routine has to stop before the hand is hidden, or its next step could move or show it
  // again.
  if (HintHandPulse) Stop(&CollectContent::NewCCHandHelp);
  HideHand();
}

void CollectContent::HideHand() {
  // Stored before the test below, so the reset and closing also record the help as shown when no
  // hand was up.
  kHelpShown.Set("1");
  if (!HintHandPulse) return;
  HintHandPulse->SetActive(false);
  HintHandPulse = nullptr;
  // The frozen chocolates and the resting spawner go on, whichever way the help ends.
  help_.End();
}

}  // namespace tovin
