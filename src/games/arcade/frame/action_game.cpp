/*
 * Runs an action game's screen from opening to hand-over, with the derived game supplying its own
 * steps through the hooks. Clips load on creation; the first frame picks the letter, loads its
 * voices and then calls StartGame. After that, finished lion animations, presses, and the idle
 * tick once the game has started it drive the rest. The close handle and the game-opening Next
 * both end in CloseGame, where closing_ lets the work run once and isFromNextButton chooses
 * between leaving for home and opening the next game. frame_ is a reference, so the ActionFrame
 * must outlive the screen.
 */
#include "games/arcade/frame/action_game.h"

#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/screen_transitions.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/common/leave_game.h"
#include "games/common/voices.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/close_handle.h"
#include "home/flow/game_table.h"
#include "home/flow/reward_rotation.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kIdleTick = 1;
constexpr int kIdleTicksBeforeMotivation = 10;  // The turn comes on the tick after these.
constexpr float kMotivationLead = 1;
constexpr float kMotivationTail = 0.9f;
constexpr float kWordGap = 0.2f;
constexpr float kTaskCompletePeriod = 8;
constexpr float kNextLockSeconds = 0.7f;
constexpr int kPraiseKinds = 4;
constexpr Vec2 kOutlineDistance{6, -6}, kThinOutlineDistance{2, -2};
constexpr float kTitleLetterSize = 45, kLargeTitleLetterSize = 100;
constexpr float kMatchWidth = 0, kMatchHeight = 1;

// Clears the word sequence's flag however the sequence ends, stopped with its screen too.
struct SoundPlayingFlag {
  // Bound to the component's own isSoundPlaying, so the routine holding this guard must be gone
  // before the component is.
  bool& flag;
  ~SoundPlayingFlag() { flag = false; }
};

// Null when there is no stack or it has no canvas; the canvas rule and its undoing then do
// nothing.
Ref<CanvasScaler> MainCanvasScaler() {
  const Ref<StackManager> stack = StackManager::Instance();
  if (!stack || !stack->CanvasUI) return nullptr;
  return stack->CanvasUI->Get<CanvasScaler>();
}

}  // namespace

void ActionGame::Describe(Schema& schema) {
  schema.Field("clip_TaskComplete", &ActionGame::clip_TaskComplete)
      .Field("Confetti", &ActionGame::Confetti)
      .Handler("OnCloseButtonPressed", &ActionGame::OnCloseButtonPressed)
      .Handler("onDrag", &ActionGame::onDrag)
      .Handler("OnCloseUp", &ActionGame::OnCloseUp)
      .Handler("OnNextButtonPressed", &ActionGame::OnNextButtonPressed);
}

void ActionGame::Register(const ActionFrame& frame, std::optional<RoundChange> rounds) {
  GameTable::Register({.screenName = frame.screenName,
                       .closeKey = frame.closeKey,
                       .close = On(&ActionGame::CloseGame),
                       .next = On(&ActionGame::OnNextButtonPressed),
                       .rounds = std::move(rounds)});
}

// --- Opening ---

void ActionGame::OnCreate() {
  if (frame_.usesCanvasRule) ApplyCanvasRule();
  LoadFrameClips();
}

void ActionGame::LoadFrameClips() {
  const auto load = [this](std::string_view id) {
    return AssetBundleManager::LoadAudioFromAssetBundle(id, frame_.clipLocale);
  };
  HC0 = load("perfect");
  HC1 = load("fantastic");
  FC0 = load("great");
  FC1 = load("amazing");
  i_Beleave_in_You = load("i_believe_in_you");
  you_can_do_it = load("you_can_do_it");
  clip_Title = load(frame_.title);
  if (!clip_Title) clip_Title = load("touch_letter");
  // Only the non-English branch of PlayImageObjectSound says the joining word, so an English game
  // leaves it empty.
  if (Session::gameplayLocale != "EN") isforClip = JoiningWord::In(frame_.clipLocale);
}

void ActionGame::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, [this](Vec2) { ApplyLayout(); });
  // After the canvas's own refit, which hears of the new size first and would undo the rule.
  if (frame_.usesCanvasRule) MainCamera().resized.Add(this, &ActionGame::ApplyCanvasRule);
  if (SpineLion) SpineLion->completed.Add(this, &ActionGame::OnLionAnimationEnd);
}

void ActionGame::OnFirstFrame() {
  currentSelectedLetter = ChooseLetter();
  if (frame_.pushesItself) StackManager::Push(Self());
  if (frame_.showsGameBG) StackManager::ShowGameBG(true);
  if (frame_.gameplayMusicVolume)
    BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  // An empty letter means the game chooses later, so StartGame may then run without letter clips.
  // Otherwise they are loaded before it, and the intro can use them at once.
  if (!currentSelectedLetter.empty()) LoadLetterClips(currentSelectedLetter);
  StartGame();
}

std::string ActionGame::ChooseLetter() { return CharactersManager::GetLetterForFunMode(); }

void ActionGame::LoadLetterClips(std::string_view letter) {
  clip_Letter = LetterVoice(letter);
  // Stays empty for a language that is not phonic; the idle turns then fall back to clip_Letter.
  clip_LetterPhonic =
      LanguageTraits::IsPhonic(Session::tracingLocale)
          ? AssetBundleManager::LoadAudioFromAssetBundle(fmt::format("{}_ph", letter), Session::tracingLocale)
          : AudioClip();
}

// --- Layout ---

std::optional<float> ActionGame::CanvasMatchFor(ScreenType screenClass) {
  switch (screenClass) {
    // With no value, both ApplyCanvasRule and RestoreCanvas leave the canvas as it stands.
    case ScreenType::Unclassified: return std::nullopt;
    case ScreenType::Wide:
    case ScreenType::ExtraWide:
    case ScreenType::Normal: return kMatchHeight;
    default: return kMatchWidth;
  }
}

void ActionGame::ApplyCanvasRule() {
  const Ref<CanvasScaler> canvas = MainCanvasScaler();
  if (const std::optional<float> match = CanvasMatchFor(ResolutionDetector::ScreenClass()); canvas && match)
    canvas->SetMatch(*match);
}

void ActionGame::RestoreCanvas() {
  const Ref<CanvasScaler> canvas = MainCanvasScaler();
  // Only a class that was matched by width needs undoing, since the others already stand at
  // height. An empty optional never equals kMatchWidth, although that is 0, so an unclassified
  // screen is left alone too.
  if (canvas && CanvasMatchFor(ResolutionDetector::ScreenClass()) == kMatchWidth)
    canvas->SetMatch(kMatchHeight);
}

void ActionGame::StyleLetterTexts(Ref<Text> introLetter, Ref<Text> titleLetter) {
  if (introLetter) {
    if (const Ref<Outline> outline = introLetter->Self().Get<Outline>())
      outline->distance = uiLanguage == "ML" ? kThinOutlineDistance : kOutlineDistance;
  }
  if (titleLetter) titleLetter->fontSize = uiLanguage == "DE" ? kLargeTitleLetterSize : kTitleLetterSize;
  if (LanguageTraits::IsLatin(Session::gameplayLocale)) return;
  for (const Ref<Text>& text : {introLetter, titleLetter}) {
    if (text) LocaleManager::ChangeFontForText(*text, false, true);
  }
}

// --- Voices ---

Routine ActionGame::PlayImageObjectSound(std::string word, AudioClip clip, float delay) {
  co_await Seconds(delay);
  // Tested after the delay, not before it: of two waiting requests the one whose delay ends first
  // speaks, and the other is dropped if it wakes while that one still plays.
  if (isSoundPlaying) co_return;
  isSoundPlaying = true;
  // Clears the flag on each co_return below and also when the routine is destroyed halfway.
  // Without it, a stopped sequence would leave the flag set and silence all later ones.
  const SoundPlayingFlag clears{isSoundPlaying};
  if (clip) {
    co_await Say(clip);
    co_return;
  }
  if (word.empty()) co_return;
  const AudioClip wordClip = Voice(word);
  if (Session::gameplayLocale != "EN") {
    // A missing letter clip or joining word is skipped together with its gap, so the word follows
    // without a hole.
    if (clip_Letter) co_await Say(clip_Letter, kWordGap);
    if (isforClip) co_await Say(isforClip, kWordGap);
    co_await Say(wordClip);
    co_return;
  }
  co_await Say(wordClip);
  // In English the letter's sound follows the word only once the level is complete; during play
  // the word stands alone.
  if (!IsLevelCompleted()) co_return;
  co_await Seconds(kWordGap);
  PlayVoice(clip_LetterPhonic);
}

// --- The lion ---

void ActionGame::UseLion(Ref<Skeleton> lion) {
  // The old lion is let go before the new one is taken, or its finished animations would go on
  // moving the shared counters.
  if (SpineLion) SpineLion->completed.Remove(this);
  SpineLion = lion;
  lionCycle.IdleCount_Tv = frame_.lion.firstCount;
  // While the screen is inactive the listener is left to OnActivate, so that it is added once.
  if (SpineLion && IsActive()) SpineLion->completed.Add(this, &ActionGame::OnLionAnimationEnd);
}

void ActionGame::PlayLion(std::string_view animation, bool loop) {
  if (!SpineLion) return;
  SpineLion->ClearAndPlay(animation, loop);
  OnLionPlays(std::string(animation));
}

void ActionGame::OnLionAnimationEnd(const std::string& finished) {
  // This moves lionCycle on even when it returns an empty name, in which case nothing new is
  // started.
  const std::string next = NextLionAnimation(frame_.lion, lionCycle, finished);
  if (!next.empty()) PlayLion(next);
}

// --- Idle motivation and praise ---

void ActionGame::StartIdleCheck() {
  idleTime = 0;
  // Dropping the running call first keeps a single tick going; a second one would count idleTime
  // twice as fast.
  CancelCall(&ActionGame::idleCheck);
  CallEvery(kIdleTick, kIdleTick, &ActionGame::idleCheck);
}

void ActionGame::ResetIdleCheck() { StartIdleCheck(); }

void ActionGame::idleCheck() {
  // Ticks 1 to 10 return here. Tick 11 resets the count and starts the turn, whose 1 s lead puts
  // the voice 12 s after StartIdleCheck.
  if (++idleTime <= kIdleTicksBeforeMotivation) return;
  idleTime = 0;
  Start(&ActionGame::showMotivationAnimation);
}

Routine ActionGame::showMotivationAnimation() {
  idleTime = 0;
  if (IsLevelCompleted()) {
    const std::string word = LevelEndWord();
    // Without a picture the letter is offered alone.
    if (word.empty()) {
      PlayVoice(clip_LetterPhonic ? clip_LetterPhonic : clip_Letter);
    } else {
      Start(PlayImageObjectSound(word, {}, clip_Letter.Length() + kWordGap));
    }
    co_return;
  }
  co_await Seconds(kMotivationLead);
  MotivationLine line = motivation.Next();
  // Next() has already moved the counters, so a line replaced by the letter is used up and not
  // saved for the following turn.
  if (line != MotivationLine::Letter && KeepsMotivationToLetter()) line = MotivationLine::Letter;
  if (line == MotivationLine::Letter) {
    PlayVoice(clip_LetterPhonic ? clip_LetterPhonic : clip_Letter);
  } else if (const AudioClip& clip =
                 line == MotivationLine::BelieveInYou ? i_Beleave_in_You : you_can_do_it) {
    BgMusicController::playAudio(clip, SoundType::_Motivation);
  }
  co_await Seconds(kMotivationTail);
}

AudioClip ActionGame::PraiseClip(int number) const {
  // The number picks a name and the name picks a clip: with the default mapping 3 gives
  // "fantastic" and so HC1. A name outside the four preloaded ones, from a game's own mapping, is
  // loaded on demand.
  const std::string_view id = PraiseFor(number, frame_.praise);
  if (id == "perfect") return HC0;
  if (id == "fantastic") return HC1;
  if (id == "great") return FC0;
  if (id == "amazing") return FC1;
  return AssetBundleManager::LoadAudioFromAssetBundle(id, frame_.clipLocale);
}

void ActionGame::playEndMotivation(SoundType channel) {
  if (const AudioClip clip = PraiseClip(Random::Range(0, kPraiseKinds)))
    BgMusicController::playAudio(clip, channel);
}

// --- The close handle ---

void ActionGame::ShowCloseHandle() {
  // Keeps a late call from bringing the handle back over a game that is already leaving.
  if (IsClosing()) return;
  if (!closeBtn) closeBtn = CloseHandle::Spawn(frame_.closeKey);
  closeBtn->SetActive(true);
}

void ActionGame::OnCloseButtonPressed() {
  if (frame_.closeStopsSound) {
    BgMusicController::stopAllGameplayAudio();
    Session::isTouchAvailable = false;
  }
  Destroy(Confetti);
  // The further handle closes this game, whatever the last one closed.
  closeBtn = CloseHandle::Spawn(frame_.closeKey);
  // During this animation the press still renews the handle, but makes no click and keeps the
  // count of completed levels.
  if (StackManager::IsLeafAnimation()) return;
  ClickSound::Play();
  RewardRotation::Instance->completedLevels = 0;
}

void ActionGame::onDrag(const PointerEvent& event) {
  if (frame_.closeStopsSound && !Session::isTouchAvailable) return;
  const Ref<Object> handle = event.dragged ? event.dragged : event.pressed;
  if (!handle) return;
  isCloseStart = true;
  // The handle follows the pointer sideways only; its height is kept.
  handle->SetWorldPosition({event.world.x, handle->WorldPosition().y});
  // Closing starts when the handle's local x falls below 0: at 3 the drag goes on, at -1 the game
  // closes. isCloseMatch stops further drag events from starting it again.
  if (handle->LocalPosition().x >= 0 || isCloseMatch) return;
  isCloseMatch = true;
  if (frame_.closeStopsSound) BgMusicController::stopAllGameplayAudio();
  Start(&ActionGame::CloseScreen);
  Destroy(CloseHandle::Current());
}

void ActionGame::OnCloseUp() {
  isCloseStart = false;
  Destroy(CloseHandle::Current());
}

// --- Closing ---

bool ActionGame::IsClosing() const { return closing_ || IsLeaving(Self()); }

Routine ActionGame::CloseScreen() {
  CloseGame();
  co_return;
}

void ActionGame::CloseGame() {
  if (closing_) return;
  // Set before OnClosing, so a hook that reaches CloseGame again returns at once and IsClosing()
  // already holds inside it.
  closing_ = true;
  // What was timed for the game ends with it, and not three seconds of curtain later.
  CancelCalls();
  isCloseStart = false;
  OnClosing();
  // The handle and the back key leave for home here; the lines below run only for a Next that
  // opens another game.
  if (!isFromNextButton) return LeaveGame(Self(), Backdrop::Home);
  KeyboardMode::ResetHighlightImageProperties();
  Destroy(BetweenRoundsWalk::Current());
  StackManager::ShowGameBG(false);
  // A frame whose afterNext is NextGame must set funMode, because value() throws on an empty
  // optional.
  ScreenTransitions::Instance().Start(&ScreenTransitions::ChangeFunMode, frame_.funMode.value());
}

// --- The level end and Next ---

void ActionGame::TaskCompleteMusic() { PlaySound(clip_TaskComplete); }

void ActionGame::ShowNextPanel(std::string_view panelPath) {
  // A repeated call restarts the jingle instead of adding a second one. It sounds at once and then
  // every 8 s, until Next or closing cancels it.
  CancelCall(&ActionGame::TaskCompleteMusic);
  CallEvery(0, kTaskCompletePeriod, &ActionGame::TaskCompleteMusic);
  // panelPath must lead to an object that carries a NextPanel, as it is raised straight away.
  next_ = Self().At(panelPath).Get<NextPanel>();
  next_->Raise(frame_.next);
}

void ActionGame::OnNextButtonPressed() {
  if (!InputLock::canInput() || IsClosing()) return;
  if (frame_.nextSendsNavigation) KeyboardMode::updateSendNavigationEventsFlag(true);
  // A shown certificate ends the press here, before anything is torn down: the panel and its
  // jingle stay, and Next can be pressed again afterwards.
  if (frame_.checksCertificate && ShowPendingCertificate()) return;
  Destroy(Confetti);
  InputLock::DisableInputForDelay(kNextLockSeconds);
  Session::isTouchAvailable = false;
  CancelCall(&ActionGame::TaskCompleteMusic);
  if (next_) next_->Hide();
  Destroy(closeBtn);
  ClickSound::Play();
  switch (frame_.afterNext) {
    case ActionFrame::AfterNext::NextGame:
      // Must be set before CloseScreen starts, since CloseGame reads it to choose the way out.
      isFromNextButton = true;
      Start(&ActionGame::CloseScreen);
      break;
    case ActionFrame::AfterNext::InPlace: StartNextRoundInPlace(); break;
    case ActionFrame::AfterNext::None: break;
  }
}

// --- Deactivation ---

void ActionGame::OnDeactivate() {
  // Undoes the subscriptions of OnActivate. The idle tick is stopped as well and is not restarted
  // on activation, so the game has to call StartIdleCheck again.
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  MainCamera().resized.Remove(this);
  if (SpineLion) SpineLion->completed.Remove(this);
  CancelCall(&ActionGame::idleCheck);
  if (frame_.usesCanvasRule) RestoreCanvas();
}

}  // namespace tovin
