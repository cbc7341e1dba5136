/*
 * Leads the round that FishingContent plays out: the intro, the choice of the letter and its
 * clips, the helping hand, the layout and the closing. StartGame hands the title clips to the
 * water scene and starts LoadData, which glides the boat in, prepares the first question meanwhile
 * and then sends the first fish. Later questions come from FishingContent, which starts
 * SetCurrentQuestion after a catch. RightAnswer and the clip lists are filled here and read there,
 * so a new letter has to be chosen before anything speaks or shows it.
 */
#include "games/arcade/fishing/fishing_mode.h"

#include "app/common/helpers.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/run.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/common/voices.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr float kIntroWait = 0.5f;
constexpr float kBoatGlideSeconds = 3;
// Counted from the start of the 3 s glide, so input opens about 1 s after the boat arrives.
constexpr float kUntilPlay = 4;
constexpr float kLetterGrowSeconds = 1;
constexpr float kLetterFlyDelay = 1;
constexpr float kBubbleFadeSeconds = 2.5f;
constexpr float kLetterFlySeconds = 0.6f;
constexpr float kLetterInBubble = 0.5f;
constexpr float kShellsFadeSeconds = 0.5f;
constexpr Colour kShellLetter = Colour::Bytes(214, 144, 132);

// The gaps between the first six fish, after the first, in a random order.
constexpr float kFishGaps[] = {3.5f, 2, 2.5f, 3, 1.5f};
// One more than the number of gaps above, because the first fish comes without one.
constexpr int kFirstFish = 6;
constexpr float kDarkFishGaps[] = {1, 2, 3};

// Shared by both edges, so a fish starts 150 beyond either of them.
constexpr float kBeyondEdges = 300;
// The screen's size when last laid out, for a layout that comes before the screen has one.
Vec2& lastScreenSize = PerRun<Vec2>();
constexpr float kShellsOnTall = -145;
constexpr float kShellsBesideNotches = -170;
constexpr float kShellsOnWide = -100;

bool IsLatin() { return LanguageTraits::IsLatin(Session::gameplayLocale); }

Ref<Animator> BubbleOf(const FishingContent& content) {
  return content.Popup_Question ? content.Popup_Question->Get<Animator>() : nullptr;
}

// Drives the bubble's animator by the number isOpen, 1 or 0; RightClickAnimation sets the same
// parameter to 0 on a catch. Without a bubble or animator nothing happens.
void SetBubbleOpen(const FishingContent& content, bool open) {
  if (const Ref<Animator> bubble = BubbleOf(content)) bubble->SetInt("isOpen", open ? 1 : 0);
}

constexpr LionReaction kLionReactions[] = {
    // The water scene chooses what follows these.
    {"Fish/Tv_N_Collect_Right_R", "", true}, {"Fish/Tv_N_Collect_Right_Loop", ""},
    {"Fish/Tv_N_BigFish_Push", "", true},    {"Fish/Tv_N_Crab", "", true},
    {"Fish/Tv_N_Water_Face", "", true},
};
constexpr const char* kLookArounds[] = {"Common/Tv_N_Lookaround_Wow", "Common/Tv_N_Look_Down",
                                        "Common/Tv_N_Point_Fishing", "Common/Tv_N_Look_Left",
                                        "Common/Tv_N_Look_Right"};
constexpr const char* kLionIdle = "Common/Tv_N_Idle";
constexpr const char* kPraise[] = {"perfect", "fantastic", "amazing", "great"};

// Both the constructor and Register use this one frame, so the registered entry and the running
// screen agree on name, close key and title.
constexpr ActionFrame kFishingFrame = {
    .screenName = FishingMode::kScreenName,
    .closeKey = FishingMode::kCloseKey,
    .title = "catch_the_fish_with_the_letter",
    .afterNext = ActionFrame::AfterNext::None,
    .pushesItself = false,
    .showsGameBG = false,
    .gameplayMusicVolume = false,
    .usesCanvasRule = false,
    .lion = {.idle = kLionIdle,
             .limit = 5,
             .reactions = kLionReactions,
             .specials = kLookArounds,
             .lastIdle = "Common/Tv_N_Idle_EB"},
    .praise = kPraise,
};

}  // namespace

TOVIN_COMPONENT(FishingMode);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(FishingMode, FishingMode_GamePlay);

FishingMode::FishingMode() : ActionGame(kFishingFrame) {}

void FishingMode::Register() { ActionGame::Register(kFishingFrame); }

void FishingMode::Describe(Schema& schema) {
  ActionGame::Describe(schema);
  schema.Field("thisAudioSource", &FishingMode::thisAudioSource)
      .Field("CenterLetter", &FishingMode::CenterLetter)
      .Field("TargetLetter", &FishingMode::TargetLetter)
      .Field("RightAnswer", &FishingMode::RightAnswer)
      .Field("isLoadFromAsset", &FishingMode::isLoadFromAsset)
      .Field("boatStopPos", &FishingMode::boatStopPos)
      .Field("HelpContent", &FishingMode::HelpContent);
}

void FishingMode::OnCreate() {
  // Set before the base class runs, so code reached from there can already use Instance.
  Instance = this;
  ActionGame::OnCreate();
}

void FishingMode::OnActivate() {
  // Has to come before the clip is loaded below, which looks in modeBundle.
  if (isLoadFromAsset) modeBundle = AssetBundleManager::Bundle(kPackName);
  // The bubble and the lion below are reached through objContent, so it must be found first, and
  // the scene has to contain this child.
  objContent = Self().Get<FishingContent>("MainContent_FishingMode");
  SetBubbleOpen(*objContent, false);
  if (thisAudioSource) {
    thisAudioSource->clip = LoadAudioFromAssetBundle("Underwater_Loop");
    thisAudioSource->SetEnabled(ChildSettings::SoundIsOn());
    if (ChildSettings::SoundIsOn()) thisAudioSource->Play();
  }
  UseLion(objContent->SpineLion);
  ActionGame::OnActivate();
}

void FishingMode::StartGame() {
  ApplyLayout();
  Log("==>Fishingmode gameplay Start");
  if (const Ref<Object> home = StackManager::Instance()->MainBackground) home->SetActive(false);
  // Goes on from the stored total; localQuestionCount is the separate count that decides about
  // letters.
  QuestionCompleteCount = kCatches.Get();
  // SayTitleAndLetter and SayCatch take these clips from the water scene, so they are handed over
  // before LoadData starts.
  objContent->clip_Title = clip_Title;
  objContent->isforClip = isforClip;
  Start(&FishingMode::LoadData);
}

void FishingMode::OnDeactivate() {
  ActionGame::OnDeactivate();
  // Unlike in StartGame, the stack manager is tested here, so leaving without one skips only the
  // background.
  if (StackManager::Instance())
    if (const Ref<Object> home = StackManager::Instance()->MainBackground) home->SetActive(true);
  StopHelp();
  BgMusicController::stopAllGameplayAudio();
}

// Without a bundle the result is an empty clip, which PlayClip drops at once, so callers needn't
// test it.
AudioClip FishingMode::LoadAudioFromAssetBundle(const std::string& name) const {
  return modeBundle ? AudioClip::Find(*modeBundle, name) : AudioClip();
}

Routine FishingMode::PlayClip(AudioClip clip, float delay, SoundType type) {
  // Clip and sound setting are tested once, before the delay.
  if (!clip || !ChildSettings::SoundIsOn()) co_return;
  if (delay != 0) co_await Seconds(delay);
  // Only praise and effects keep their own channel; any other type plays as voice.
  const SoundType channel =
      type == SoundType::_Motivation || type == SoundType::_SFX ? type : SoundType::_Vocal;
  BgMusicController::playAudio(clip, channel);
}

// --- The intro ---

Routine FishingMode::LoadData() {
  Log("LoadData");
  // Stays off until EnableInput below, so no tap reaches the game during the intro.
  InputLock::DisableInput();
  co_await Seconds(kIntroWait);

  objContent->PlayLion(kLionIdle, Skeleton::kLoop);
  tween::MoveX(objContent->SpineLion, boatStopPos, kBoatGlideSeconds)
      .Ease(Ease::Linear)
      .Then(this, &FishingMode::OnBoatArrived);
  // Runs during the glide, so letter and clips are ready when OnBoatArrived speaks and shows them.
  // The true makes it stop short of speaking, or the title would be said twice.
  Start(&FishingMode::SetCurrentQuestion, 0.f, true);
  co_await Seconds(kUntilPlay);

  ShowCloseHandle();
  InputLock::EnableInput();
  co_await SpawnFirstFish();
}

// Sends one dark fish at once, then six letter fish over 12.5 s (3.5 + 2 + 2.5 + 3 + 1.5, in any
// order), then three dark fish after 1, 2 and 3 s more, the last about 18.5 s in. The shortest gap
// between letter fish, 1.5 s, is longer than the default fishSpawnTimeDiff of 1000 ms, so these
// starts alone don't run into the wait in GenerateFish.
Routine FishingMode::SpawnFirstFish() {
  objContent->Start(&FishingContent::GenerateDarkFish);
  fishing::DrawBag<float> gaps({std::begin(kFishGaps), std::end(kFishGaps)});
  for (int fish = 0; fish < kFirstFish; ++fish) {
    if (fish > 0) co_await Seconds(gaps.Draw());
    objContent->Start(&FishingContent::GenerateFish);
  }
  for (const float gap : kDarkFishGaps) {
    co_await Seconds(gap);
    objContent->Start(&FishingContent::GenerateDarkFish);
  }
}

void FishingMode::OnBoatArrived() {
  Log("==>boat Reached its position");
  SayTitleAndLetter();
  GrowCenterLetter();
  objContent->Start(&FishingContent::PlayClip, LoadAudioFromAssetBundle("Tovin_Thought bubble Fish"), 0.f);
  objContent->PlayLion("Common/Tv_N_Hi");
}

// A missing title clip lasts 0 s, so the letter follows at once.
void FishingMode::SayTitleAndLetter() {
  Start(&FishingMode::PlayClip, objContent->clip_Title, 0.f, SoundType::_SFX);
  // Both routines start now; the letter just waits as long as the title lasts, 2 s for a title of
  // 2 s.
  Start(&FishingMode::PlayClip, objContent->clip_Letter, objContent->clip_Title.Length(), SoundType::_SFX);
}

// First step of a chain: 1 s of growing, then OpenBubble, then 1 s later SetAnimationofLetter. The
// letter must be at scale 0 beforehand for the growth to show.
void FishingMode::GrowCenterLetter() {
  tween::Scale(CenterLetter, 1, kLetterGrowSeconds).Ease(Ease::Linear).Then(this, &FishingMode::OpenBubble);
}

void FishingMode::OpenBubble() {
  SetBubbleOpen(*objContent, true);
  CallAfter(kLetterFlyDelay, &FishingMode::SetAnimationofLetter);
}

// --- The question ---

Routine FishingMode::SetCurrentQuestion(float delay, bool isFromLoad) {
  // Catches, letter and help flag are looked at only after the wait, so they reflect the state at
  // that time.
  co_await Seconds(delay);
  objContent->isAddHandHelp = true;
  // The wait is already over here, so this locks input for the same time once more: 1.5 s after a
  // catch, 0 in the intro.
  InputLock::DisableInputForDelay(delay);
  const bool newLetter = fishing::AsksNewLetter(localQuestionCount);
  if (newLetter) {
    // The order matters: the clips and shells below are built from RightAnswer. OnLetterChosen
    // ends the pause in which TakesCatches refuses catches.
    RightAnswer = CharactersManager::GetLetterForFunMode();
    objContent->OnLetterChosen();
    GettingAudioInfo();
    objContent->SetCollectedLetters(kShellLetter, RightAnswer);
  }
  if (objContent->QuestionContent) ShowLetterText(objContent->QuestionContent->At("txt_D1"), RightAnswer);
  if (newLetter) SetLetter();
  co_await EndOfFrame();
  // In the intro, OnBoatArrived does the rest once the boat has stopped.
  if (isFromLoad) co_return;

  objContent->Start(&FishingContent::PlayClip, LoadAudioFromAssetBundle("Tovin_Thought bubble Fish"), 0.f);
  // With the letter unchanged, it is enough to open the bubble that the catch closed.
  if (!newLetter) {
    SetBubbleOpen(*objContent, true);
    co_return;
  }
  // The log tells whether the title clip is missing, so "False" means there is one.
  Log("playing ClipTitle|{}", objContent->clip_Title ? "False" : "True");
  SayTitleAndLetter();
  // Hidden first, because OpenBubble opens the bubble before SetAnimationofLetter fades it in;
  // otherwise it would show in full while the letter is still in the middle.
  if (objContent->Popup_Question) objContent->Popup_Question->GetOrAdd<FadeGroup>().alpha = 0;
  GrowCenterLetter();
}

void FishingMode::ShowLetterText(Object& text, const std::string& letter) {
  const Ref<Text> shown = text.Get<Text>();
  if (!shown) return;
  shown->text = letter;
  if (!IsLatin()) LocaleManager::ChangeFontForText(*shown, false, false);
}

// The glyph is the first child of CenterLetter, while the tweens move and scale CenterLetter
// itself.
void FishingMode::SetLetter() {
  Log("==>Calling For Set letter");
  if (!CenterLetter || CenterLetter->ChildCount() == 0) return;
  charObj = &CenterLetter->Child(0);
  ShowLetterText(*charObj, RightAnswer);
}

void FishingMode::SetAnimationofLetter() {
  if (!TargetLetter || !CenterLetter) return;
  // The move works in local coordinates, so the target's world position is converted through this
  // screen.
  const Vec2 p = Self().ToLocal(TargetLetter->WorldPosition());
  const Ref<Object> letter = CenterLetter;
  const Ref<Object> place = TargetLetter->Parent();
  if (objContent->Popup_Question) {
    // The letter joins the bubble only when the 2.5 s fade is over, long after its own flight of
    // 0.6 s and its scaling of 0.9 s, so the change of parent can't disturb them. The Refs are
    // captured by value because the callback runs after this method has returned.
    tween::Fade(objContent->Popup_Question, 1, kBubbleFadeSeconds).Then(letter, [letter, place] {
      if (place) letter->SetParent(place);
    });
  }
  tween::Move(CenterLetter, p, kLetterFlySeconds).Ease(Ease::OutExpo);
  const Ref<Object> shells = objContent->CollectdlettersObject;
  // The letter shrinks to 0.5 in flight, bounces to 0.6 and settles at 0.4. The shells start to
  // appear after those 0.9 s.
  tween::Sequence(CenterLetter)
      .Append(tween::Scale(CenterLetter, kLetterInBubble, kLetterFlySeconds).Ease(Ease::OutExpo))
      .Append(tween::Scale(CenterLetter, 0.6f, 0.2f))
      .Append(tween::Scale(CenterLetter, 0.4f, 0.1f))
      .AppendCall(letter, [shells] {
        if (shells) tween::Fade(shells, 1, kShellsFadeSeconds);
      });
  Log("==>|({}, {})", p.x, p.y);
}

// Builds two lists for RightAnswer: one with letter voice, phonic sound and picture words to be
// said after catches, and one with the picture words alone, by which SayCatch tells a word from
// the letter. A letter with a phonic sound and three words, of which two have clips, gives four
// entries and two.
void FishingMode::GettingAudioInfo() {
  LstofTempClipNames.clear();
  LstofAudioClipNames.clear();
  const auto& words = Session::gameplayLocale == "EN" ? CharactersManager::dict_char_upper_data_en
                                                      : CharactersManager::dict_char_upper_data;

  objContent->clip_Letter = LetterVoice(RightAnswer);
  // Added without a test, so the list has at least one entry, though that may be an empty clip,
  // which PlayClip ignores.
  LstofAudioClipNames.push_back(objContent->clip_Letter);
  if (LanguageTraits::IsPhonic(Session::tracingLocale)) {
    if (const AudioClip phonic =
            AssetBundleManager::LoadAudioFromAssetBundle(RightAnswer + "_ph", Session::tracingLocale))
      LstofAudioClipNames.push_back(phonic);
  }

  const auto found = words.find(RightAnswer);
  std::string listed;
  if (found != words.end()) {
    for (const PictureWord& word : found->second) {
      // The log names words without a clip too, which helps to find missing audio.
      listed += (listed.empty() ? "" : ",") + word.id;
      if (const AudioClip clip = AssetBundleManager::LoadAudioFromAssetBundle(word.id, "")) {
        LstofAudioClipNames.push_back(clip);
        LstofTempClipNames.push_back(clip);
      }
    }
  }
  Log("calculateBoardInfoInAdvance:|{}", listed);
  // Only this list is mixed; RotateArray then steps through it catch by catch.
  if (!LstofAudioClipNames.empty()) Helpers::Shuffle(LstofAudioClipNames);
}

void FishingMode::GenerateWrongPossibilities() {
  // Replaces the list instead of adding to it. GenerateFish calls this when it has used up the
  // last wrong letter.
  lstWrongAnswerPossibilities = fishing::WrongLetters(CharactersManager::totalLetterLstFunModes, RightAnswer);
}

// --- The hand ---

bool FishingMode::IsHelpDue() const { return kHelpShown.Get() == 0 && ChildSettings::showHelp == 0; }

// Makes the hand a child of the fish so that it swims along; StopHelp must bring it back before
// the fish is destroyed.
void FishingMode::HintHandPulse(Ref<Object> fish) {
  if (ChildSettings::showHelp != 0 || !fish || !HelpContent) return;
  HelpContent->SetParent(fish, Keep::Local);
  const fishing::HandPlace place = fishing::HandPlaceFor(fish->anchoredPosition.y);
  HelpContent->anchoredPosition = place.at;
  HelpContent->rotation = place.turn;
  // A fish facing the other way has a negative x scale that its children inherit. Giving the hand
  // -1 as well cancels it, since -1 times -1 is 1, and the hand isn't mirrored.
  HelpContent->scale = {fish->scale.x < 0 ? -1.f : 1.f, 1};
  Object& hand = HelpContent->At("hand_click");
  hand.anchoredPosition = {};
  HelpContent->SetActive(true);
  hand.SetActive(true);
  if (const Ref<Animator> animator = hand.Get<Animator>()) {
    animator->SetEnabled(true);
    animator->SetTrigger("HintToTapGift");
  }
}

// May be called at any time, with or without a hand on a fish; the parent is changed only if it
// isn't this screen already.
void FishingMode::StopHelp() {
  if (!HelpContent) return;
  HelpContent->SetActive(false);
  if (HelpContent->Parent() != &Self()) HelpContent->SetParent(Self(), Keep::Local);
}

// --- Layout and closing ---

void FishingMode::ResolutionDetector_OnResolutionChangedEvent(Vec2) {
  const Vec2 size = Self().Size();
  // A width of 0 means the screen has no size yet, so the last known size stays in use.
  if (size.x > 0) lastScreenSize = size;
  // Fish start at plus or minus this value from the middle: a width of 1280 gives (1280 + 300) *
  // 0.5 = 790, which is 150 beyond the edge at 640.
  objContent->screenWidth = (lastScreenSize.x + kBeyondEdges) * 0.5f;
  if (!objContent->CollectdlettersObject) return;
  const ScreenType type = ResolutionDetector::ScreenClass();
  const bool tall =
      type == ScreenType::NearSquare || type == ScreenType::ExtraTall || type == ScreenType::Tall;
  // The screen class goes before the notches: a tall screen with notches on both sides gets -145,
  // not -170.
  const float x = tall                                     ? kShellsOnTall
                  : ResolutionDetector::NotchOnBothSides() ? kShellsBesideNotches
                                                           : kShellsOnWide;
  objContent->CollectdlettersObject->anchoredPosition = {x, 0};
}

// Nothing of the game goes on under the curtain: no catch, no new question, no sound.
void FishingMode::OnClosing() {
  Log("==>Calling Close screen");
  StopHelp();
  // The water scene is silenced first, as its routines could still start a new question or clip on
  // this screen.
  objContent->StopRoutines();
  objContent->CancelCalls();
  // SpawnFirstFish is awaited inside LoadData and so has no stop of its own here.
  Stop(&FishingMode::LoadData);
  Stop(&FishingMode::SetCurrentQuestion);
  Stop(&FishingMode::PlayClip);
  if (thisAudioSource) thisAudioSource->Stop();
  // Stopping PlayClip only drops clips still waiting for their delay; those already playing have
  // to be stopped here.
  BgMusicController::stopAllGameplayAudio();
}

}  // namespace tovin
