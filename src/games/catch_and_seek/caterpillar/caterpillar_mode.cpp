/*
 * Runs the level from loading the body to starting the next one in place. Gameplay clears the
 * level's state and starts StartModeSequence, which builds body, blanks and answer buttons and
 * then slides the board in. PlaceAnswer takes a right drop and counts it; a used-up batch leads to
 * RefreshAnswerButtons, and a level without hidden letters to TaskComplete, which returns to
 * Gameplay through NextLevelInPlace. No separate list says which blanks are open: that is the
 * active state of each segment's Text, while indicesToDeactivate holds the blanks not yet offered.
 */
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "games/catch_and_seek/caterpillar/answer_batch.h"
#include "games/catch_and_seek/caterpillar/drag_answer.h"
#include "games/common/voices.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr const char* kFallbackFolder = "UIPrefab/CaterpillarPrefab/";
constexpr const char *kSmallBody = "Body_26", *kLargeBody = "Body_35";
constexpr int kSmallBodyLetters = 26, kLargeBodyLetters = 37;
constexpr const char* kButtonTemplate = "Btn_";
// The bottom board's field, spelt so in the caterpillar pack's template that older builds fetched and kept.
constexpr const char* kBottomBoardField = "bottom_Borad";
constexpr int kButtonCount = 6;
constexpr ChildValue<std::string> kBadge{"IsCaterpillarModeBadge", "",
                                         "\"0\" while the caterpillar's badge is new on the home screen."};
constexpr float kBoardHiddenY = -250, kBoardSlideSeconds = 0.6f;
constexpr float kSegmentPopSeconds = 0.15f, kSegmentStagger = 0.05f;
constexpr float kPlacedLetterScale = 0.65f, kPlacedLetterSeconds = 0.5f;
// Rise, stagger and settle repeat the times that PlaySegmentWaveAnimation uses. If they differ,
// TaskComplete's waits no longer match the wave on screen.
constexpr float kWaveRise = 0.1f, kWaveStagger = 0.06f, kWaveSettle = 0.12f, kWavesGap = 0.4f;
constexpr float kNextLevelLockSeconds = 0.7f;
constexpr float kMalayalamMaxSize = 40;

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

TOVIN_COMPONENT(CaterpillarMode);

const ActionFrame CaterpillarMode::kFrame = {
    .screenName = kScreenName,
    .closeKey = kScreenName,
    .title = "",
    .afterNext = ActionFrame::AfterNext::None,
    .pushesItself = false,
};

CaterpillarMode::CaterpillarMode() : ActionGame(kFrame) {}

void CaterpillarMode::Describe(Schema& schema) {
  ActionGame::Describe(schema);
  schema.Field("BottomPanel", &CaterpillarMode::BottomPanel_)
      .Field("_rightDropParticlePrefab", &CaterpillarMode::_rightDropParticlePrefab)
      .Field("_wrongDropParticlePrefab", &CaterpillarMode::_wrongDropParticlePrefab)
      .Field("endLevelParticlePrefab", &CaterpillarMode::endLevelParticlePrefab)
      .Field(kBottomBoardField, &CaterpillarMode::bottomBoard)
      .Field("CaterpillarRoot", &CaterpillarMode::CaterpillarRoot)
      .Field("minSkipCount", &CaterpillarMode::minSkipCount)
      .Field("maxSkipCount", &CaterpillarMode::maxSkipCount)
      .Field("answerBtnAnimDuration", &CaterpillarMode::answerBtnAnimDuration)
      .Field("answerBtnAnimDelay", &CaterpillarMode::answerBtnAnimDelay)
      .Field("_clickHint", &CaterpillarMode::_clickHint)
      .Field("Answer_Panel_Button_Appear", &CaterpillarMode::Answer_Panel_Button_Appear)
      .Field("End_Happy_Chaterpiller_Wave", &CaterpillarMode::End_Happy_Chaterpiller_Wave)
      .Field("Entry_Tone_chaterpiller", &CaterpillarMode::Entry_Tone_chaterpiller)
      .Field("Correct_Block_Put", &CaterpillarMode::Correct_Block_Put)
      .Field("Wrong_Place", &CaterpillarMode::Wrong_Place)
      .Field("Confetti_Blast", &CaterpillarMode::Confetti_Blast)
      .Field("Kids_Cheers", &CaterpillarMode::Kids_Cheers)
      .Field("HappySounds", &CaterpillarMode::HappySounds);
}

// --- Opening and closing ---

void CaterpillarMode::OnCreate() {
  // The first one created holds the slot; a later one does not replace it.
  if (!Instance) Instance = Ref<CaterpillarMode>(this);
  ActionGame::OnCreate();
}

void CaterpillarMode::OnActivate() {
  ActionGame::OnActivate();
  if (endLevelParticlePrefab) endLevelParticlePrefab->SetActive(false);
  // Brings back the backdrop that an earlier run switched off; StartGame hides it again for this
  // one.
  RestoreGamePlayMainBGIfNeeded();
}

void CaterpillarMode::StartGame() {
  // Only a stored "0" becomes "1"; the empty default stays as it is.
  if (kBadge.Get() == "0") kBadge.Set("1");
  // The frame showed the gameplay backdrop; the caterpillar has its own meadow.
  SetGamePlayMainBGActive(false);
  Gameplay();
}

bool CaterpillarMode::IsLevelCompleted() const {
  // The empty check matters because all_of is true for an empty list, so a body that failed to
  // load would count as completed. A null entry counts as shown.
  return !textObjects.empty() && std::ranges::all_of(textObjects, [](const Ref<Text>& text) {
    return !text || text->Self().IsActiveSelf();
  });
}

void CaterpillarMode::OnClosing() {
  BgMusicController::stopAllGameplayAudio();
  CancelHelp();
  // The music returns to full volume only when the screen is really left, not when the close leads
  // on to another level.
  if (!isFromNextButton) BgMusicController::ChangeBackgroundMusicVolume(1);
}

void CaterpillarMode::OnDeactivate() {
  ActionGame::OnDeactivate();
  StopHead();
  if (endLevelParticlePrefab) endLevelParticlePrefab->SetActive(false);
  StackManager::ShowGameBG(false);
}

Ref<Object> CaterpillarMode::GetGamePlayMainBGObject() const {
  const Ref<StackManager> stack = StackManager::Instance();
  // The stack's own reference comes first; the search by name is the fallback, and its result may
  // be null.
  if (stack && stack->GameplayBackground) return stack->GameplayBackground;
  return StackManager::CanvasUIInstance().Find("GamePlayMainBG");
}

void CaterpillarMode::SetGamePlayMainBGActive(bool active) {
  const Ref<Object> backdrop = GetGamePlayMainBGObject();
  if (!backdrop) return;
  if (active) {
    backdrop->SetActive(true);
    _didDisableGamePlayMainBG = false;
    return;
  }
  // Remembers whether the backdrop was on. If it was already off, nothing is marked as done here,
  // so the later restore does not switch on a backdrop that this mode never switched off.
  _previousGamePlayMainBGActiveState = backdrop->IsActiveSelf();
  if (!_previousGamePlayMainBGActiveState) return;
  backdrop->SetActive(false);
  _didDisableGamePlayMainBG = true;
}

void CaterpillarMode::RestoreGamePlayMainBGIfNeeded() {
  if (_didDisableGamePlayMainBG && _previousGamePlayMainBGActiveState) {
    if (const Ref<Object> backdrop = GetGamePlayMainBGObject()) backdrop->SetActive(true);
  }
  _didDisableGamePlayMainBG = false;
}

// --- A level ---

void CaterpillarMode::Gameplay() {
  // Ends the last level's endless cheering before its parts are forgotten. Nulling the head
  // pointers then makes InitializeHeadParts search the new body.
  StopHead();
  _headTransform = _eyeCloseLeft = _eyeCloseRight = _mouthOpen = _antenna1 = _antenna2 = nullptr;
  alphabetList.clear();
  textObjects.clear();
  indicesToDeactivate.clear();
  answerTextList.clear();
  isFromNextButton = isCloseMatch = false;
  currentBatchCorrectCount = currentBatchPlacedCount = 0;
  Start(&CaterpillarMode::StartModeSequence);
  ShowCloseHandle();
}

// The board is moved out of view before anything loads. While _isInitialModeLoad is set,
// SetAnswerTxt leaves the buttons at zero scale, so they pop in only after the board has arrived.
Routine CaterpillarMode::StartModeSequence() {
  PositionBottomBoardOffScreen();
  _isInitialModeLoad = true;
  LoadCaterpillarBody();
  // Must follow the load, which sets the segment count that the duration depends on.
  co_await Seconds(GetCaterpillarSegmentAnimationDuration());
  _isInitialModeLoad = false;
  co_await AnimateBottomBoardIntoViewAsync();
  AnimateAnswerButtons();
  PlayHappyFaceOnButtonReset();
}

// Looks in the downloaded pack first, then in the built-in folder. The result can still be empty,
// so callers test it.
Template CaterpillarMode::PackTemplate(const std::string& name) const {
  if (const Pack* pack = AssetBundleManager::Bundle(AssetBundleManager::CaterpillarModeBundleName)) {
    if (Template inPack(name, *pack); inPack) return inPack;
  }
  return Template(kFallbackFolder + name);
}

void CaterpillarMode::LoadCaterpillarBody() {
  if (Session::gameplayLocale == "EN") {
    alphabetList = CharactersManager::char_upper_en;
  } else {
    // Other locales use the display list and fall back on the loaded one when it is empty.
    alphabetList = !CharactersManager::char_upper_show.empty() ? CharactersManager::char_upper_show
                                                               : CharactersManager::char_upper_load;
  }
  bodyName = kLargeBody;
  if (alphabetList.size() <= kSmallBodyLetters) {
    bodyName = kSmallBody;
    tempSegmentScale = 1;
  }
  const Template body = PackTemplate(bodyName);
  if (!body) return LogError("CaterpillarMode: Failed to load body prefab: {}", bodyName);
  if (!CaterpillarRoot) return LogError("CaterpillarMode: CaterpillarRoot is not assigned!");
  bodyObj = body.Instantiate(CaterpillarRoot);
  for (const Ref<Object>& child : bodyObj->Children()) {
    if (child->name.find("CaterpillarSegment") == std::string::npos) continue;
    // Wipes the letters saved in the template, so a segment that gets none stays blank.
    if (const Ref<Text> text = child->GetInChildren<Text>()) text->text.clear();
  }
  // Has to run before SetalphabetList, whose last step starts the pop-in from this zero scale.
  ResetCaterpillarSegmentsScale();
  SetalphabetList();
  PlayHeadIdleAnimation();
}

// Segment names come in two spellings, with and without a space before the number, and both are
// accepted.
Ref<Object> CaterpillarMode::GetSegmentTransform(const Object& bodyParent, int index) {
  if (Ref<Object> segment = bodyParent.Find(fmt::format("CaterpillarSegment_{}", index))) return segment;
  return bodyParent.Find(fmt::format("CaterpillarSegment _{}", index));
}

void CaterpillarMode::ResetCaterpillarSegmentsScale() {
  if (!bodyObj) return;
  // The child count also takes in parts that are not segments, so some indices find nothing and
  // are skipped.
  for (int index = 0; index < bodyObj->ChildCount(); ++index) {
    if (const Ref<Object> segment = GetSegmentTransform(*bodyObj, index)) segment->scale = {0, 0};
  }
}

void CaterpillarMode::SetalphabetList() {
  letterSkipCount = Random::Range(minSkipCount, maxSkipCount);
  // The small body takes up to 26 letters; a longer alphabet uses the large one and is cut at 37.
  // A list of 40 loses its last three.
  const size_t kept = bodyName == kSmallBody ? kSmallBodyLetters : kLargeBodyLetters;
  if (alphabetList.size() > kept) alphabetList.resize(kept);
  // The buttons must exist before the blanks are chosen, because that call ends in SetAnswerTxt,
  // which fits the batch to the number of buttons.
  CreateAnswerObject();
  SetCaterpillarForFillTheBlank(CaterpillarBlankMode::FirstAndLastFixed);
}

void CaterpillarMode::SetCaterpillarForFillTheBlank(CaterpillarBlankMode mode) {
  if (!CaterpillarRoot || !bodyObj) return;
  const int letters = static_cast<int>(alphabetList.size());
  const int children = bodyObj->ChildCount();
  textObjects.clear();
  for (int index = 0; index < std::min(children, letters); ++index) {
    const Ref<Object> segment = GetSegmentTransform(*bodyObj, index);
    const Ref<Text> text = segment ? segment->Get<Text>("Text") : nullptr;
    if (!text) continue;
    if (uiLanguage == "ML") {
      text->bestFit = true;
      text->maxSize = kMalayalamMaxSize;
    }
    // Blank indices count places in this list, which runs from left to right.
    textObjects.push_back(text);
  }
  // Segments beyond the last letter are switched off, so neither the pop-in nor the wave touches
  // them.
  for (int index = letters; index < children; ++index) {
    if (const Ref<Object> segment = GetSegmentTransform(*bodyObj, index)) segment->SetActive(false);
  }
  activeSegmentCount = letters;
  const int n = static_cast<int>(textObjects.size());
  for (int index = 0; index < std::min(n, letters); ++index) {
    textObjects[index]->text = alphabetList[index];
    ApplyLocaleFont(textObjects[index]);
    textObjects[index]->Self().SetActive(true);
  }
  if (n < 3) return;
  indicesToDeactivate =
      CaterpillarBlanks::Choose(mode, n, letterSkipCount, Session::gameplayLocale, Random::Stream());
  // Only the Text goes off. The segment stays visible as the empty place, and the hidden Text
  // keeps the letter for the voice and the help hand.
  for (const int index : indicesToDeactivate) textObjects[index]->Self().SetActive(false);
  SetAnswerTxt();
}

float CaterpillarMode::GetCaterpillarSegmentAnimationDuration() const {
  return kSegmentPopSeconds + std::max(0, activeSegmentCount - 1) * kSegmentStagger;
}

void CaterpillarMode::AnimateCaterpillarSegments() {
  if (!bodyObj) return;
  // This method runs again for each new batch, but the entry tone belongs to the first load alone.
  if (_isInitialModeLoad) PlayCaterpillarSound(Entry_Tone_chaterpiller);
  for (int index = 0; index < activeSegmentCount; ++index) {
    const Ref<Object> segment = GetSegmentTransform(*bodyObj, index);
    if (!segment || !segment->IsActive()) continue;
    tween::Scale(segment, tempSegmentScale, kSegmentPopSeconds)
        .Ease(Ease::OutBack)
        .Delay(index * kSegmentStagger);
  }
}

void CaterpillarMode::PositionBottomBoardOffScreen() {
  if (bottomBoard) bottomBoard->anchoredPosition.y = kBoardHiddenY;
}

Routine CaterpillarMode::AnimateBottomBoardIntoViewAsync() {
  if (!bottomBoard) co_return;
  co_await tween::MoveY(bottomBoard, 0, kBoardSlideSeconds).Ease(Ease::Linear);
}

void CaterpillarMode::AnimateBottomBoardOutOfView() {
  if (bottomBoard) tween::MoveY(bottomBoard, kBoardHiddenY, kBoardSlideSeconds).Ease(Ease::Linear);
}

// --- The answer board ---

void CaterpillarMode::DestroyExistingAnswerButtons() {
  if (!BottomPanel_) return;
  for (const Ref<Object>& child : BottomPanel_->Children()) {
    // The name prefix marks an answer button. AnimateAnswerButtons and ShowHelp rely on it too, so
    // other children of the panel are left alone.
    if (child && StartsWith(child->name, kButtonTemplate)) child->Destroy();
  }
}

void CaterpillarMode::CreateAnswerObject() {
  answerTextList.clear();
  DestroyExistingAnswerButtons();
  const Template button = PackTemplate(kButtonTemplate);
  if (!button || !BottomPanel_) return LogError("CreateAnswerObject: Failed to load button prefab!");
  for (int index = 0; index < kButtonCount; ++index) {
    const Ref<Object> made = button.InstantiateAs(fmt::format("{}{}", kButtonTemplate, index), BottomPanel_);
    // Invisible until AnimateAnswerButtons scales it up.
    made->scale = {0, 0};
    made->MoveToFront();
    made->GetOrAdd<DragCaterpillarAnswer>();
    if (const Ref<Text> text = made->Get<Text>("Txt")) {
      ApplyLocaleFont(text);
      answerTextList.push_back(text);
    }
  }
}

void CaterpillarMode::SetAnswerTxt() {
  // Build takes the blanks it uses out of indicesToDeactivate, so each call offers the next ones
  // from the left.
  const AnswerBatch batch = AnswerBatch::Build(alphabetList, indicesToDeactivate,
                                               static_cast<int>(answerTextList.size()), Random::Stream());
  for (size_t index = 0; index < std::min(answerTextList.size(), batch.answers.size()); ++index) {
    answerTextList[index]->text = batch.answers[index];
    ApplyLocaleFont(answerTextList[index]);
  }
  currentBatchPlacedCount = 0;
  currentBatchCorrectCount = batch.correctCount;
  AnimateCaterpillarSegments();
  // On the first load the board is still out of view, so StartModeSequence pops the buttons in
  // later.
  if (!_isInitialModeLoad) AnimateAnswerButtons();
}

void CaterpillarMode::AnimateAnswerButtons() {
  if (!BottomPanel_) return;
  PlayCaterpillarSound(Answer_Panel_Button_Appear);
  int order = 0;
  for (const Ref<Object>& child : BottomPanel_->Children()) {
    if (!child || !StartsWith(child->name, kButtonTemplate)) continue;
    child->scale = {0, 0};
    // The order counts answer buttons only, so other children leave no gap in the stagger.
    tween::Scale(child, 1, answerBtnAnimDuration).Ease(Ease::OutBack).Delay(answerBtnAnimDelay * order++);
  }
  // The help delays count from the moment the buttons start to appear, for each batch anew.
  RestartHelpTimer();
}

void CaterpillarMode::SetBoardLayout(bool on) {
  if (const Ref<HorizontalLayout> layout = BottomPanel_ ? BottomPanel_->Get<HorizontalLayout>() : nullptr)
    layout->SetEnabled(on);
}

void CaterpillarMode::ApplyLocaleFont(Ref<Text> text) {
  // Latin locales keep the font that the template came with.
  if (text && !LanguageTraits::IsLatin(Session::gameplayLocale))
    LocaleManager::ChangeFontForText(*text, false, true);
}

void CaterpillarMode::PlayLetterVoice(const std::string& letter) {
  if (letter.empty()) return;
  const AudioClip clip = LetterVoice(letter);
  if (!clip) {
    return LogWarning(
        "CaterpillarMode.PlayLetterVoice: AudioClip not found for letter {} (key: {}) in locale {}", letter,
        LetterClipName(letter), Session::gameplayLocale);
  }
  BgMusicController::playAudio(clip, SoundType::_Vocal);
}

// Returns the segment, not its Text, and null once every letter shows. The list's order makes the
// first hidden entry the leftmost blank.
Ref<Object> CaterpillarMode::FirstOpenBlank() const {
  for (const Ref<Text>& text : textObjects) {
    if (text && !text->Self().IsActiveSelf()) return text->Self().Parent();
  }
  return nullptr;
}

// Does not judge the drop: the caller must already know that the letter belongs here.
void CaterpillarMode::PlaceAnswer(Object& segment, Ref<Object> button) {
  const Ref<Text> text = segment.Get<Text>("Text");
  PlayCorrectBlockPutSound();
  PlayLetterVoice(text->text);
  Log("Drop the answer button");
  // Must come before the two checks at the end, since both read the active states; otherwise the
  // last letter would still count as hidden.
  text->Self().SetActive(true);
  Destroy(button);
  text->Self().scale = {kPlacedLetterScale, kPlacedLetterScale};
  tween::Scale(text, 1, kPlacedLetterSeconds).Ease(Ease::OutBack);
  PlayCorrectDropParticle(text->Self());
  PlayHappyFaceOnCorrectDrop();
  // At most one of these two acts. While letters are hidden the level cannot complete, and once
  // none is hidden no new batch is dealt.
  OnCorrectAnswerPlaced();
  CheckLevelComplete();
}

void CaterpillarMode::OnCorrectAnswerPlaced() {
  ++currentBatchPlacedCount;
  Log("Placed {} out of {} correct answers from current batch", currentBatchPlacedCount,
      currentBatchCorrectCount);
  // With 3 right answers in the batch, the first two drops stop here and the third goes on to deal
  // new buttons.
  if (currentBatchPlacedCount < currentBatchCorrectCount) return;
  const bool anyHidden = std::ranges::any_of(
      textObjects, [](const Ref<Text>& text) { return text && !text->Self().IsActiveSelf(); });
  if (!anyHidden || indicesToDeactivate.empty()) return;
  SetBoardLayout(true);
  Log("All correct answers placed! Regenerating new batch...");
  RefreshAnswerButtons();
}

void CaterpillarMode::RefreshAnswerButtons() {
  CreateAnswerObject();
  SetAnswerTxt();
  PlayHappyFaceOnButtonReset();
}

void CaterpillarMode::CheckLevelComplete() {
  if (!IsLevelCompleted()) return;
  // Clears the wrong letters still on the board before the celebration.
  DestroyExistingAnswerButtons();
  Start(&CaterpillarMode::TaskComplete);
}

// Time until the last segment has settled: for 26 segments 0.1 + 25 * 0.06 + 0.12 = 1.72 s.
float CaterpillarMode::GetWaveAnimationDuration() const {
  return kWaveRise + std::max(0, activeSegmentCount - 1) * kWaveStagger + kWaveSettle;
}

Routine CaterpillarMode::TaskComplete() {
  ClickSound::Play();
  SetBoardLayout(true);
  Log("Level Complete!");
  AnimateBottomBoardOutOfView();
  PlaySegmentWaveAnimation();
  PlayLevelCompleteFaceCelebration();
  // The full wait lets the segments come to rest, because the second wave takes their current
  // place and angle as the resting ones. With 26 segments the two waves and the gap last 3.84 s.
  co_await Seconds(GetWaveAnimationDuration());
  co_await Seconds(kWavesGap);
  PlayCaterpillarSound(End_Happy_Chaterpiller_Wave);
  PlaySegmentWaveAnimation();
  co_await Seconds(GetWaveAnimationDuration());
  if (endLevelParticlePrefab) endLevelParticlePrefab->SetActive(false);
  // Holds input for 0.7 s while the bodies change over.
  InputLock::DisableInputForDelay(kNextLevelLockSeconds);
  KeyboardMode::updateSendNavigationEventsFlag(true);
  ClickSound::Play();
  isFromNextButton = true;
  NextLevelInPlace();
}

// The close routine's in-place branch: the body goes and the next level starts at once.
void CaterpillarMode::NextLevelInPlace() {
  // The waits in TaskComplete leave time for the screen to start closing, and no new level may
  // begin then.
  if (IsClosing()) return;
  // The old body goes first, since LoadCaterpillarBody adds a new one under the same root without
  // removing any.
  Destroy(bodyObj);
  Gameplay();
}

}  // namespace tovin
