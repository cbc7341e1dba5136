// The recognise-letters screen and its rounds: the question letter, the spawning of letters and bugs, the
// hint, the counting of catches and the level end with the lion. The frog's answer to a press is in frog.cpp.
#include "games/catch_and_seek/recognise/recognise_letter_mode.h"

#include <algorithm>
#include <numeric>

#include "app/audio/bg_music_controller.h"
#include "app/common/helpers.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "games/common/voices.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kSetUpWait = 0.75f;
// Counted from the question's routine. With the set-up wait, a round opens like this: 0.75 + 1.5 s
// until the question shows, 3 + 0.3 s until it lands on the bar, 5.55 s in all, and the first
// spawn decision 1.2 s after that.
constexpr float kQuestionShownAfter = 1.5f;
constexpr float kUntitledVoiceDelay = 1;
constexpr float kFlightToBarDelay = 3, kFlightToBarSeconds = 0.3f, kOnBarScale = 0.8f;
constexpr float kSpawnEvery = 1.2f;
constexpr int kForceAfterLow = 2, kForceAfterHigh = 3;
constexpr float kBugEvery = 7;
constexpr float kBugShortest = 15, kBugLongest = 20;
constexpr int kBugPathThatTurns = 3;
constexpr int kPathResolution = 10;
constexpr float kFillSeconds = 0.25f;
constexpr float kLevelEndAfter = 1.3f;
constexpr float kConfettiShownAfter = 0.5f;
// Counted from LevelCompleteStep, so the next SetUp starts about 1.3 + 13 + 0.25 = 14.55 s after
// the last catch.
constexpr float kNewRoundAfter = 13;
constexpr float kWaveFadeSeconds = 0.25f;
constexpr Vec2 kLionInWater{193, -262};
constexpr float kLionScale = 0.19f, kLionGrowSeconds = 0.2f;
constexpr float kSplashShownAfter = 0.25f;
constexpr float kDiveLasts = 1;  // The lion's dive and shrink.
constexpr float kBarFadeSeconds = 0.25f;
constexpr float kQuestionHomeAfter = 0.25f;
constexpr Vec2 kQuestionLetterHome{0, -150};
constexpr float kQuestionLandingLasts = 10, kEffectLasts = 5;
constexpr const char* kLionTemplate = "Animation/LionNew";
constexpr const char* kPopUp = "Recognize_Letter_Frog/Tv_N_Pop_Up";
constexpr const char* kInstruction = "touch_the_letter_you_hear";

bool PlaysEnglish() { return Session::gameplayLocale == "EN"; }
bool PlaysLatin() { return LanguageTraits::IsLatin(Session::gameplayLocale); }

// The text sits on the holder's first child; a missing or childless holder gives null, which the
// caller has to check.
Ref<Text> TextOf(const Ref<Object>& holder) {
  return holder && holder->ChildCount() > 0 ? holder->Child(0).Get<Text>() : nullptr;
}

}  // namespace

const ActionFrame kRecogniseLetterFrame = {.screenName = RecogniseLetterMode::kScreenName,
                                           .closeKey = RecogniseLetterMode::kCloseKey,
                                           .title = "",
                                           .afterNext = ActionFrame::AfterNext::None,
                                           .gameplayMusicVolume = false,
                                           .usesCanvasRule = false};

TOVIN_COMPONENT(RecogniseLetterMode);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(RecogniseLetterMode, RecogniseLetterMode_GamePlay);

void RecogniseLetterMode::Register() { ActionGame::Register(kRecogniseLetterFrame); }

void RecogniseLetterMode::Describe(Schema& schema) {
  using S = RecogniseLetterMode;
  ActionGame::Describe(schema);
  schema.List("wingPositions", &S::wingPositions)
      .Field("_lettersSpawnContainer", &S::_lettersSpawnContainer)
      .Field("_bugsSpawnContainer", &S::_bugsSpawnContainer)
      .Field("_questionLetterContainer", &S::_questionLetterContainer)
      .Field("_pathsContainer", &S::_pathsContainer)
      .Field("_bugsPathContainer", &S::_bugsPathContainer)
      .Field("_questionLetter", &S::_questionLetter)
      .Field("_fillBar", &S::_fillBar)
      .Field("_gameplay", &S::_gameplay)
      .Field("_tovinContainer", &S::_tovinContainer)
      .Field("_woodenAnimator", &S::_woodenAnimator)
      .Field("_questionLetterAnimator", &S::_questionLetterAnimator)
      .Field("_bugsObjects", &S::_bugsObjects)
      .Field("_headNormal", &S::_headNormal)
      .Field("_leftEyeBall", &S::_leftEyeBall)
      .Field("_rightEyeBall", &S::_rightEyeBall)
      .Field("_tongue", &S::_tongue)
      .Field("_tongueMiddle", &S::_tongueMiddle)
      .Field("_tongueUpPart", &S::_tongueUpPart)
      .Field("_frogHeadAnimator", &S::_frogHeadAnimator)
      .Field("_letterPrefab", &S::_letterPrefab)
      .Field("_objectCollectedPrefab", &S::_objectCollectedPrefab)
      .Field("_confettiPrefab", &S::_confettiPrefab)
      .Field("_rightParticlePrefab", &S::_rightParticlePrefab)
      .Field("_rightParticleCompletePrefab", &S::_rightParticleCompletePrefab)
      .Field("_bubblePrefab", &S::_bubblePrefab)
      .Field("_waterSplashPrefab", &S::_waterSplashPrefab)
      .Field("_audioSource", &S::_audioSource)
      .Field("_lakeSource", &S::_lakeSource)
      .Field("_bgLoopSound", &S::_bgLoopSound)
      .Field("_entrySound", &S::_entrySound)
      .Field("_instructionSound", &S::_instructionSound)
      .Field("_letterAddInCannonSound", &S::_letterAddInCannonSound)
      .Field("_letterCollectMoveSound", &S::_letterCollectMoveSound)
      .Field("_rightCatchSound", &S::_rightCatchSound)
      .Field("_wrongCatchSound", &S::_wrongCatchSound)
      .Field("_lastLetterDoneBarSonud", &S::_lastLetterDoneBarSonud)
      .Field("_confettiSound", &S::_confettiSound)
      .Field("_cheersSound", &S::_cheersSound)
      .Field("_taskCompleteSound", &S::_taskCompleteSound)
      .Field("_frogLookSounds", &S::_frogLookSounds)
      .Field("frogRotationFraction", &S::frogRotationFraction)
      .Field("tongueRotationFraction", &S::tongueRotationFraction)
      .Field("maxLookAngle", &S::maxLookAngle);
}

// --- Creation, activation, closing ---

void RecogniseLetterMode::OnCreate() {
  ActionGame::OnCreate();
  if (!Instance) {
    Instance = Ref(this);
  } else {
    Self().Destroy();
  }
  // Flattened into a lookup by letter. If a letter is listed twice, the later record wins.
  for (const LetterWingPosition& record : wingPositions)
    wingPositionsDict[record.letter] = {record.leftWingPosition, record.rightWingPosition};
  // The lake sound hangs on the same condition as the loop: with music off, or without
  // _audioSource, neither starts.
  if (ChildSettings::MusicIsOn() && _audioSource) {
    _audioSource->loop = true;
    _audioSource->Play(_bgLoopSound);
    if (_lakeSource) {
      _lakeSource->SetEnabled(true);
      _lakeSource->Play();
    }
  }
  BgMusicController::StopBackgroundMusicinOurStory();
}

void RecogniseLetterMode::OnActivate() {
  ActionGame::OnActivate();
  Self().name = kScreenName;
  modebundle = AssetBundleManager::Bundle(AssetBundleManager::RecogniseLetterModeBundleName);
  letterSprites.assign(26, Sprite());
  for (int i = 0; i < 26; ++i) {
    // The picture names count from 1 and the slots from 0: slot 0 holds letter_1 and slot 25 holds
    // letter_26. SpawnLetter relies on this when it turns "A" into slot 0.
    const std::string name = "recognise/letter_" + std::to_string(i + 1);
    letterSprites[i] = modebundle ? Sprite::Find(*modebundle, name) : Sprite::Find(name);
  }
  LetterBehaviour::OnLetterDestroyed.Add(this, &RecogniseLetterMode::OnLetterDestroyed);
  LetterBehaviour::OnLetterCaught.Add(this, &RecogniseLetterMode::OnLetterCaught);
  LetterBehaviour::OnHintShown.Add(this, &RecogniseLetterMode::OnHintShown);
  GameLion::Dives().Add(this, &RecogniseLetterMode::ResetParticles);
}

void RecogniseLetterMode::OnDeactivate() {
  ActionGame::OnDeactivate();
  if (StackManager::Instance()) StackManager::ShowGameBG(false);
  StackManager::isBackFromGamePlay = true;
  LetterBehaviour::OnLetterDestroyed.Remove(this);
  LetterBehaviour::OnLetterCaught.Remove(this);
  LetterBehaviour::OnHintShown.Remove(this);
  GameLion::Dives().Remove(this);
}

void RecogniseLetterMode::OnDestroy() {
  // A duplicate that is being destroyed must not clear the pointer to the screen that holds
  // Instance.
  if (Instance.Get() == this) Instance = nullptr;
}

void RecogniseLetterMode::StartGame() {
  Session::isLetterColoringModeLoaded = true;
  ShowCloseHandle();
  // The same routine opens later rounds too, started again by PutQuestionLetterHome.
  Start(&RecogniseLetterMode::SetUp);
}

// Nothing of the lake goes on under the curtain: no spawn, no catch, no new round, no sound.
void RecogniseLetterMode::OnClosing() {
  Log("==>Calling Close screen");
  // BugsAnimation has no exit of its own, so it runs until it is stopped from outside.
  StopRoutines();
  canClick = false;
  tween::Kill(Self());
  if (_audioSource) _audioSource->Stop();
  if (_lakeSource) _lakeSource->Stop();
  BgMusicController::stopAllGameplayAudio();
}

// --- A round ---

Routine RecogniseLetterMode::SetUp() {
  co_await Seconds(kSetUpWait);
  // The entry sound belongs to switching the board on. A later round finds the animator enabled
  // and passes this by.
  if (_woodenAnimator && !_woodenAnimator->IsEnabled()) {
    _woodenAnimator->SetEnabled(true);
    PlayClip(_entrySound, 0);
  }
  isLevelComplete = false;
  // One counter of letters in flight for each path key. With 3 paths in a direction, the keys
  // would run from 0 to 5.
  for (int key = 0; key < 2 * _numberOfPathsEachDirection; ++key) pathsDict[key] = 0;
  // Stopped before being started again, so that two copies never run side by side. The bugs' loop
  // in particular is still going from the round before.
  Stop(&RecogniseLetterMode::LetterSpawnHandler);
  Stop(&RecogniseLetterMode::QuestionLetterAnimation);
  Stop(&RecogniseLetterMode::BugsAnimation);
  Start(&RecogniseLetterMode::QuestionLetterAnimation);
  Start(&RecogniseLetterMode::BugsAnimation);
}

Routine RecogniseLetterMode::QuestionLetterAnimation() {
  co_await Seconds(kQuestionShownAfter);
  PlayClip(_letterCollectMoveSound, 0);
  // Used when there is no instruction clip: the letter's voice then follows after 1 s.
  float voiceDelay = kUntitledVoiceDelay;
  // English has the lion's own recording in the pack; every other language says it in its voice.
  if (const AudioClip instruction = uiLanguage == "EN" ? _instructionSound : Phrase(kInstruction)) {
    if (ChildSettings::SoundIsOn()) BgMusicController::playAudio(instruction, SoundType::_Vocal);
    // Taken even when sound is off, so the delay follows the clip and not the setting.
    voiceDelay = instruction.Length();
  }
  // Reads _correctLetter when it fires, by which time the GetLetter call below has set it. A copy
  // captured here would hold the value from before this round's draw.
  CallAfter(voiceDelay, [this] { PlayLetterAudio(_correctLetter); });

  // The first argument makes this draw the answer of the round, stored in _correctLetter.
  const std::string letter = GetLetter(true, true);
  if (const Ref<Text> text = TextOf(_questionLetter)) {
    text->text = letter;
    if (!PlaysLatin()) LocaleManager::ChangeFontForText(*text, false, true);
  }
  _questionLetter->scale = {1, 1};
  _questionLetter->SetActive(true);
  // Shares its delay and length with the move below, so both end together, 3.3 s after the
  // question is shown.
  if (uiLanguage != "EN")
    tween::Scale(_questionLetter, kOnBarScale, kFlightToBarSeconds).Delay(kFlightToBarDelay);
  const Vec2 spot = _fillBar->Child(0).WorldPosition();
  tween::MoveWorld(_questionLetter, spot, kFlightToBarSeconds)
      .Delay(kFlightToBarDelay)
      .Then(this, &RecogniseLetterMode::OnQuestionLetterLanded);
}

// Play begins here, not in SetUp: the spawn state is cleared, the wait for the hint starts, and
// the first decision is forced to be the question letter.
void RecogniseLetterMode::OnQuestionLetterLanded() {
  PlayClip(_letterAddInCannonSound, 0);
  // Keeping the world position avoids a jump, since the letter has just flown to this child's
  // place.
  _questionLetter->SetParent(_fillBar->Child(0), Keep::World);
  InstantiateObjectCollected(_objectCollectedPrefab, _fillBar, 0, true);
  spawn = {};
  RestartHintTimer();
  Start(&RecogniseLetterMode::LetterSpawnHandler, true);
}

std::string RecogniseLetterMode::GetLetter(bool isSetCorrect, bool isRemove) {
  const std::string letter =
      CharactersManager::GetLetterForRecogniseMode(isShuffleOnceOnly, isRemove, isSetCorrect);
  // The flag reaches CharactersManager as it stood at the first draw; draws after that pass false.
  isShuffleOnceOnly = false;
  // The letters drawn for spawning come through here too and must leave the answer as it is.
  if (isSetCorrect) _correctLetter = letter;
  return letter;
}

// Stays silent when the letter has no voice clip or sound is off.
void RecogniseLetterMode::PlayLetterAudio(const std::string& letter) {
  clip_Letter = LetterVoice(letter);
  if (clip_Letter && ChildSettings::SoundIsOn()) BgMusicController::playAudio(clip_Letter, SoundType::_Vocal);
}

// --- Spawning ---

// One decision every 1.2 s, for as long as the routine runs; the first after a landing forces the question
// letter. The level end ends it.
Routine RecogniseLetterMode::LetterSpawnHandler(bool shouldSpawnCorrect) {
  for (bool forced = shouldSpawnCorrect;; forced = false) {
    co_await Seconds(kSpawnEvery);
    if (!SpawnDecision(forced)) co_return;
  }
}

// Makes one spawn decision and answers whether the routine should go on. False comes only from a
// completed level; finding no path for the letter skips this turn but keeps the routine alive.
bool RecogniseLetterMode::SpawnDecision(bool shouldSpawnCorrect) {
  // Drawn afresh for each decision, 2 or 3, so the point at which the question letter is forced
  // varies.
  const int threshold = Random::Range(kForceAfterLow, kForceAfterHigh + 1);
  const std::string letter = recognise::DecideLetter(
      spawn, _correctLetter, shouldSpawnCorrect, [this] { return GetLetter(false, false); }, threshold);
  if (isLevelComplete) return false;
  // Holds the keys of both directions, shuffled so that PickKey does not favour the low ones.
  std::vector<int> keys(2 * _numberOfPathsEachDirection);
  std::iota(keys.begin(), keys.end(), 0);
  Helpers::Shuffle(keys);
  if (const std::optional<int> key = recognise::PickKey(keys, pathsDict, _onScreenLettersSpawnCount))
    SpawnLetter(letter, *key);
  // Cleared only after SpawnLetter, which reads the flag to decide whether this letter gets the
  // hint.
  spawn.shouldSpawnCorrectLetter = false;
  return true;
}

void RecogniseLetterMode::SpawnLetter(const std::string& letter, int key) {
  // Asked for once and reused below, because each call of GetPathPosition switches the direction;
  // a second call would give the path of the other side.
  const std::vector<Vec2> waypoints = GetPathPosition(key);
  const Template& prefab = PlaysEnglish() ? _letterPrefab : _bubblePrefab;
  // The running number keeps names distinct. Two letters B may be in flight as Letter_B_4 and
  // Letter_B_7, and the hint finds its letter by comparing this name.
  const std::string name = "Letter_" + letter + "_" + std::to_string(uniqueId);
  const Ref<Object> spawned = prefab.InstantiateAs(name, _lettersSpawnContainer);
  // Leaves before the counters are touched, so a failed copy does not take up a place on its path.
  if (!spawned) return;
  spawned->SetActive(true);
  if (!waypoints.empty()) spawned->SetWorldPosition(waypoints.front());
  // The arrows frame the letters in flight.
  if (KeyboardMode::isKeyBoardNavigation) spawned->Add<Selectable>();
  const Ref<LetterBehaviour> flying = spawned->Get<LetterBehaviour>();
  if (PlaysEnglish()) {
    // "C" gives slot 2. An empty string, a small letter or any other byte outside the 26 slots
    // ends up with an empty picture.
    const int index = letter.empty() ? -1 : static_cast<unsigned char>(letter[0]) - 'A';
    const Sprite picture =
        index >= 0 && index < static_cast<int>(letterSprites.size()) ? letterSprites[index] : Sprite();
    flying->Init(letter, GetWingPositions(letter), picture, key);
  } else {
    flying->Init(letter, {}, Sprite(), key);
  }
  // Raised here once for each letter and lowered once when it goes: in OnLetterCaught if it was
  // eaten, in OnLetterDestroyed otherwise.
  ++pathsDict[key];
  flying->MoveLetter(waypoints);
  ++_onScreenLettersSpawnCount;
  ++uniqueId;
  if (recognise::ShouldStageHint(isHintStaged, isShowModeHelp, spawn.shouldSpawnCorrectLetter,
                                 ChildSettings::showHelp)) {
    Log("Hint Staged");
    // Comes after MoveLetter, because the letter times its hand by the duration that is chosen
    // there.
    OnHelpStatusUpdate(true, name);
    isHintStaged = true;
  }
}

std::vector<Vec2> RecogniseLetterMode::GetPathPosition(int pathNumber) {
  // Flips between 0 and 1, so letters come from alternate sides whatever their key.
  _lastSpawnedDirection = 1 - _lastSpawnedDirection;
  std::vector<Vec2> points;
  if (!_pathsContainer || _pathsContainer->ChildCount() <= _lastSpawnedDirection) return points;
  const Object& direction = _pathsContainer->Child(_lastSpawnedDirection);
  // Keys beyond the first direction fold back onto the same paths: with 3 paths, keys 1 and 4 both
  // use path 1. The key still has its own counter.
  const int path = pathNumber % _numberOfPathsEachDirection;
  if (direction.ChildCount() <= path) return points;
  for (const Ref<Object>& waypoint : direction.Child(path).Children())
    points.push_back(waypoint->WorldPosition());
  return points;
}

// Hears of letters that were not eaten, including one whose path ended while the frog held it.
void RecogniseLetterMode::OnLetterDestroyed(int pathNumber) {
  --pathsDict[pathNumber];
  --_onScreenLettersSpawnCount;
}

// --- Bugs ---

Routine RecogniseLetterMode::BugsAnimation() {
  // The first bug comes 7 s into the round. As a flight lasts 15 to 20 s, two or three bugs are
  // usually in the air after a while.
  for (;;) {
    co_await Seconds(kBugEvery);
    SpawnBug();
  }
}

void RecogniseLetterMode::SpawnBug() {
  if (!_bugsPathContainer || _bugsPathContainer->ChildCount() == 0 || _bugsObjects.empty()) return;
  const int i = Random::Index(static_cast<size_t>(_bugsPathContainer->ChildCount()));
  std::vector<Vec2> points;
  for (const Ref<Object>& waypoint : _bugsPathContainer->Child(i).Children())
    points.push_back(waypoint->WorldPosition());
  if (points.empty()) return;
  // Shuffling the list itself and taking the front gives a random kind of bug.
  Helpers::Shuffle(_bugsObjects);
  const Ref<Object> bug = _bugsObjects.front().Instantiate(_bugsSpawnContainer);
  if (!bug) return;
  bug->scale = {1, 1};
  bug->rotation = 0;
  bug->SetWorldPosition(points.front());
  bug->SetActive(true);
  // Bug_3 takes its path backwards except on the one with index 3, and Bug_2 only on that one.
  // Other bugs follow the points as they are laid out.
  const bool turns = (bug->name.find("Bug_3") != std::string::npos && i != kBugPathThatTurns) ||
                     (i == kBugPathThatTurns && bug->name.find("Bug_2") != std::string::npos);
  if (turns) std::ranges::reverse(points);
  tween::Path(bug, std::move(points), Random::Range(kBugShortest, kBugLongest), tween::Space::World)
      .Ease(Ease::Linear)
      .Resolution(kPathResolution)
      .Then(bug, [bug] { Destroy(bug); });
}

// --- The hint ---

Routine RecogniseLetterMode::MakeHintAvailable() {
  if (isLevelComplete) co_return;
  // Nothing is shown when the wait ends. It only raises the flags, and a later SpawnLetter stages
  // the hint once ShouldStageHint agrees.
  co_await Seconds(recognise::HintWait(kHelpShown.Get()));
  isShowModeHelp = true;
  isHintStaged = false;
}

void RecogniseLetterMode::RestartHintTimer() {
  // Without the stop, an earlier wait would still run and make the hint available too soon.
  Stop(&RecogniseLetterMode::MakeHintAvailable);
  Start(&RecogniseLetterMode::MakeHintAvailable);
}

void RecogniseLetterMode::RestartSpawning() {
  Stop(&RecogniseLetterMode::LetterSpawnHandler);
  // Not forced, and the spawn state is kept, unlike the start after the question letter lands.
  Start(&RecogniseLetterMode::LetterSpawnHandler, false);
}

// Called by the letter under the hand. The flights stand still until OnHelpStatusUpdate is raised
// with false, while the spawner, being stopped, has to be started anew.
void RecogniseLetterMode::OnHintShown() {
  PauseMoveLetter();
  Stop(&RecogniseLetterMode::LetterSpawnHandler);
  isHintStaged = false;
}

// --- Catches and the level end ---

void RecogniseLetterMode::OnLetterCaught(int pathNumber, bool isEaten) {
  // A rejected letter skips all this: it is still in flight and keeps its place in the counts.
  if (isEaten) {
    --pathsDict[pathNumber];
    --_onScreenLettersSpawnCount;
    ++correctLettersCaught;
    // The cast keeps the share fractional: with a maximum of 4, the second catch would fill the
    // bar to 0.5.
    tween::Fill(_fillBar, static_cast<float>(correctLettersCaught) / MaxCorrectLettersCaughtCount,
                kFillSeconds);
    if (correctLettersCaught < MaxCorrectLettersCaughtCount) {
      InstantiateObjectCollected(_rightParticlePrefab, _fillBar, 0, true);
      if (_frogHeadAnimator) _frogHeadAnimator->SetEnabled(true);
    } else {
      // Also sets paused flights going again. The letters speed up at the level end only if their
      // flight is playing, so this has to come before OnLevelComplete.
      OnHelpStatusUpdate(false, "");
      Stop(&RecogniseLetterMode::MakeHintAvailable);
      // Set at once, not after the 1.3 s, so that a spawn decision or a hint wait that starts in
      // between gives up.
      isLevelComplete = true;
      InstantiateObjectCollected(_rightParticleCompletePrefab, _fillBar, 0, true);
      PlayClip(_lastLetterDoneBarSonud, 0);
      Stop(&RecogniseLetterMode::LetterSpawnHandler);
      CallAfter(kLevelEndAfter, &RecogniseLetterMode::LevelCompleteStep);
    }
  }
  ReturnToRest();
}

void RecogniseLetterMode::LevelCompleteStep() {
  if (_frogHeadAnimator) _frogHeadAnimator->SetEnabled(true);
  PlayClip(_confettiSound, 0);
  PlayClip(_taskCompleteSound, 0);
  // Waits for the confetti clip to finish, while the two sounds above start together.
  PlayClip(_cheersSound, _confettiSound.Length());
  InstantiateObjectCollected(_confettiPrefab, _gameplay, kConfettiShownAfter, true);
  if (_woodenAnimator) _woodenAnimator->SetTrigger("Complete");
  if (_frogHeadAnimator) _frogHeadAnimator->SetTrigger("Complete");
  // Letters still in flight answer this by running on at 2.5 times their speed.
  OnLevelComplete();
  SetTovin();
  // The new round hangs on this timer and not on the lion, so it comes even if the lion could not
  // be made.
  CallAfter(kNewRoundAfter, &RecogniseLetterMode::EndOfDance);
}

void RecogniseLetterMode::EndOfDance() {
  if (const Ref<GameLion> lion = Lion ? Lion->Get<GameLion>() : nullptr) Start(lion->StopDance());
  ResetUI();
}

void RecogniseLetterMode::SetTovin() {
  _tovinContainer->SetActive(true);
  // Made at the first level end and kept for the later ones.
  if (!Lion) {
    Lion = Template(kLionTemplate).InstantiateAs("Lion", _tovinContainer);
    // Leaving here also skips the wave, so LionPopsUp is reached only with a lion in place.
    if (!Lion) return;
  }
  tween::Fade(_tovinContainer->At("WaterWave"), 1, kWaveFadeSeconds)
      .Then(this, &RecogniseLetterMode::LionPopsUp);
}

void RecogniseLetterMode::LionPopsUp() {
  Lion->SetActive(true);
  Lion->anchoredPosition = kLionInWater;
  // Starts from nothing at each level end, since the lion still has its full scale from the time
  // before.
  Lion->scale = {0, 0};
  if (const Ref<GameLion> lion = Lion->Get<GameLion>()) lion->PlayAnimationForRecogniseLettersMode(kPopUp, 0);
  tween::Scale(Lion, kLionScale, kLionGrowSeconds);
  InstantiateObjectCollected(_waterSplashPrefab, _tovinContainer->Find("WaterWave"), 0, true);
}

// Runs when the lion dives. The wave fades straight away, but the lion is switched off 1 s later,
// so that its dive can be seen.
void RecogniseLetterMode::ResetParticles() {
  // Under the water the lion rests until the next level end: this game has no idle encouragement.
  CallAfter(kDiveLasts, [this] {
    if (Lion) Lion->SetActive(false);
  });
  const Ref<Object> wave = _tovinContainer ? _tovinContainer->Find("WaterWave") : nullptr;
  if (!wave) return;
  InstantiateObjectCollected(_waterSplashPrefab, wave, kSplashShownAfter, true);
  tween::Fade(wave, 0, kWaveFadeSeconds);
}

void RecogniseLetterMode::ResetUI() {
  Log("ResetUI");
  spawn = {};
  correctLettersCaught = 0;
  _correctLetter.clear();
  // The bar is emptied only once it has faded out, and is made visible again in the same step, so
  // the fill is not seen dropping back.
  tween::Fade(_fillBar, 0, kBarFadeSeconds).Then(this, [this] {
    tween::Fade(_fillBar, 1, 0);
    if (const Ref<Image> fill = _fillBar->Get<Image>()) fill->fillAmount = 0;
  });
  if (_questionLetterAnimator) _questionLetterAnimator->PlayFrom("Complete", 0);
  CallAfter(kQuestionHomeAfter, &RecogniseLetterMode::PutQuestionLetterHome);
}

void RecogniseLetterMode::PutQuestionLetterHome() {
  // The parent is changed first, because anchoredPosition is measured from the parent.
  _questionLetter->SetParent(_questionLetterContainer, Keep::World);
  _questionLetter->anchoredPosition = kQuestionLetterHome;
  _questionLetter->SetActive(false);
  if (_questionLetterAnimator) _questionLetterAnimator->Play("Still");
  // Closes the circle: the next round starts only after the question letter is back and hidden.
  Start(&RecogniseLetterMode::SetUp);
}

// --- Small services ---

WingPair RecogniseLetterMode::GetWingPositions(const std::string& letter) const {
  const auto found = wingPositionsDict.find(letter);
  // An unknown letter gives two zero positions, which LetterWithWings reads as no data.
  return found == wingPositionsDict.end() ? WingPair() : found->second;
}

// Makes the copy at once but keeps it hidden until the delay is over. Its lifetime counts from
// when it is shown: confetti with a delay of 0.5 s is gone after about 5.5 s.
void RecogniseLetterMode::InstantiateObjectCollected(const Template& effect, Ref<Object> parent, float delay,
                                                     bool isDestroy) {
  if (!effect || !parent) return;
  const Ref<Object> copy = effect.Instantiate(parent);
  if (!copy) return;
  Helpers::ResetRectTransform(*copy);
  copy->SetActive(false);
  const float lasts =
      effect.Name().find("Question_Landing") != std::string::npos ? kQuestionLandingLasts : kEffectLasts;
  CallAfter(delay, [copy, isDestroy, lasts] {
    // The copy may have been destroyed together with its parent during the delay.
    if (!copy) return;
    copy->SetActive(true);
    if (isDestroy) tween::Timer(copy, lasts).Then(copy, [copy] { Destroy(copy); });
  });
}

// The clip is taken by value because the routine may sleep through the delay, after the caller's
// reference has gone. The sound setting is read before that wait, not after it.
Routine RecogniseLetterMode::PlayClipCoroutine(AudioClip clip, float delay) {
  if (!ChildSettings::SoundIsOn() || !clip) co_return;
  if (delay > 0) co_await Seconds(delay);
  if (_audioSource) _audioSource->PlayOneShot(clip);
}

void RecogniseLetterMode::PlayClip(const AudioClip& clip, float delay) {
  Start(&RecogniseLetterMode::PlayClipCoroutine, clip, delay);
}

}  // namespace tovin
