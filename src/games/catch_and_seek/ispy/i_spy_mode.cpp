// The I-spy screen and the start of its rounds. The board is in board.cpp, the round's end in round_end.cpp.
#include "games/catch_and_seek/ispy/i_spy_mode.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/reward_rotation.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

// Runs an I-spy round from its start to the moment the pictures come out, as timed routines that
// hand over to one another. StartGame makes the lion and starts GameFlow, which slides in the
// corner bar, picks a letter, loads its sprites and sends the letter to the corner before the
// board is filled. playTitle runs beside that flight and opens touch at its end. The steps share
// currentLetter, so it must be chosen before the title, the letter's width or its voice is asked
// for. Later rounds enter at GameFlow again, with a delay.
constexpr const char* kTitleClip = "Tap_the_picture_that_starts_with_letter";
constexpr float kCornerSlideSeconds = 0.3f;
constexpr Vec2 kTallCorner{-41, 41}, kCorner{-52, 52};
constexpr float kHolderY = 22;  // Above the board's middle for Latin letters, below it for the others.
constexpr float kLionShowsAfter = 1;
constexpr float kTitleGap = 0.3f;
constexpr float kUntitledWait = 1.5f;
constexpr float kLetterPopSeconds = 0.9f;
constexpr float kLetterFlightSeconds = 0.5f;
constexpr float kBoardAfterLetter = 1;
constexpr Vec2 kCornerOffset{1.8f, -1.8f};  // World units from the corner bar's pivot.
constexpr Vec2 kLatinInCorner{10, -10}, kOtherInCorner{10, -20};
constexpr float kWideLetter = 300, kTurkishLetter = 160;
constexpr const char* kWideLetterLanguages[] = {"TE", "KN", "BN", "PA", "MR", "NE", "ML", "GU", "HI"};

bool PlaysLatin() { return LanguageTraits::IsLatin(Session::gameplayLocale); }

}  // namespace

const ActionFrame kISpyFrame = {.screenName = ISpyMode::kScreenName,
                                .closeKey = ISpyMode::kScreenName,
                                .title = kTitleClip,
                                .afterNext = ActionFrame::AfterNext::InPlace,
                                .gameplayMusicVolume = false,
                                .nextSendsNavigation = false,
                                .closeStopsSound = true,
                                .usesCanvasRule = false,
                                .next = {.inputLock = 1.2f, .shownY = 15, .focusDelay = 1.35f}};

TOVIN_COMPONENT(ISpyMode);

void ISpyMode::Describe(Schema& schema) {
  ActionGame::Describe(schema);
  schema.Field("imagePrefab", &ISpyMode::imagePrefab)
      .Field("imagesParent", &ISpyMode::imagesParent)
      .Field("HandHelpParent", &ISpyMode::HandHelpParent)
      .Field("letterRect", &ISpyMode::letterRect)
      .Field("letterText", &ISpyMode::letterText)
      .Field("finalCorrectObject", &ISpyMode::finalCorrectObject)
      .Field("topLeftCorner", &ISpyMode::topLeftCorner)
      .Field("MainBoard", &ISpyMode::MainBoard)
      .Field("audioSource", &ISpyMode::audioSource)
      .Field("Pop_1", &ISpyMode::Pop_1)
      .Field("Right_Answer", &ISpyMode::Right_Answer)
      .Field("Wrong_Place", &ISpyMode::Wrong_Place)
      .Field("Apple_Slide_Whistle", &ISpyMode::Apple_Slide_Whistle)
      .Field("Goal_Completed_Happy_Kids_Voice", &ISpyMode::Goal_Completed_Happy_Kids_Voice)
      .Field("Letter_Collect_Move_Sound", &ISpyMode::Letter_Collect_Move_Sound)
      .Field("Object_Add_in_Bar", &ISpyMode::Object_Add_in_Bar)
      .Field("idleHelpDelay", &ISpyMode::idleHelpDelay)
      .Handler("OnObjectClicked", &ISpyMode::OnObjectClicked)
      .Handler("hideHandHelp", &ISpyMode::hideHandHelp);
}

// The same frame goes to the constructor and to this table entry. OnBGAnimComplete is handed over
// as the call for the walk's return, which is where later rounds get their lion.
void ISpyMode::Register() {
  ActionGame::Register(kISpyFrame,
                       RoundChange{.location = kLocation, .onBack = On(&ISpyMode::OnBGAnimComplete)});
}

// --- Creation and activation ---

void ISpyMode::OnCreate() {
  ActionGame::OnCreate();
  // The first screen created keeps the slot; a later one takes it only if the reference is empty
  // by then.
  if (!instance) instance = Ref(this);
}

void ISpyMode::OnActivate() {
  ActionGame::OnActivate();
  CompleteLevel = false;
  Session::Location = kLocation;
  ResolutionChangedEvent();
}

void ISpyMode::OnDeactivate() {
  ActionGame::OnDeactivate();
  Log("OnDisable");
  if (StackManager::Instance()) StackManager::ShowGameBG(false);
  StackManager::isBackFromGamePlay = true;
}

// Stores where the corner bar belongs but does not move it: a change of layout during a round
// shows on the bar at the next GameFlow, which slides it to MoveValue.
void ISpyMode::ResolutionChangedEvent() {
  PlaceLion(Lion);
  const ScreenType screen = ResolutionDetector::ScreenClass();
  MoveValue = screen == ScreenType::NearSquare || screen == ScreenType::ExtraTall ? kTallCorner : kCorner;
}

Ref<GameLion> ISpyMode::LionPlayer() const { return Lion ? Lion->Get<GameLion>() : nullptr; }

Ref<Animator> ISpyMode::LetterAnimator() const { return letterRect ? letterRect->Get<Animator>() : nullptr; }

// --- The first start ---

void ISpyMode::StartGame() {
  Lion = CreateLion(Self());
  Lion->SetActive(true);
  // The lion made by CreateLion must carry a GameLion, as it is used here without a check.
  LionPlayer()->SideStepIn(false);
  kBadge.Set(1);
  Log("Start");
  Start(&ISpyMode::GameFlow, 0.f);
  Start(&ISpyMode::InitialSetup);
  wrongAttemptCount = 0;
}

// Runs beside GameFlow, on the first start and again after each walk. The lion may have been
// replaced or destroyed during the wait, so it is looked at only afterwards.
Routine ISpyMode::InitialSetup() {
  co_await Seconds(kLionShowsAfter);
  if (Lion) Lion->SetActive(true);
  BetweenRoundsWalk::HideLion();
}

// --- A round ---

Routine ISpyMode::GameFlow(float delay) {
  co_await Seconds(delay);
  tween::Move(*topLeftCorner, MoveValue, kCornerSlideSeconds);
  // Waits as long as the slide takes: MoveLetterToCorner reads the bar's world position as its
  // target, so the bar must have arrived by then.
  co_await Seconds(kCornerSlideSeconds);
  LetterHolder().anchoredPosition = {0, PlaysLatin() ? kHolderY : -kHolderY};
  // With no letter to play the round stops here, before the title and the board.
  if (!ChooseRoundLetter()) co_return;
  co_await PreloadSpritesForCurrentLetter();

  // Started without waiting, so the voice goes on while the letter flies. It reads currentLetter,
  // which is why it comes after the choice.
  Start(&ISpyMode::playTitle);
  SetLetterParentObjectWidth(currentLetter);
  letterText->text = currentLetter;
  if (!PlaysLatin()) LocaleManager::ChangeFontForText(*letterText, false, true);
  letterRect->anchoredPosition = {0, 0};
  letterRect->SetActive(true);
  co_await MoveLetterToCorner();
  // MoveLetterToCorner ends when the flight begins, not when it lands. Of this 1 s the flight
  // takes 0.5 s, so the pictures start about half a second after the letter is in the bar.
  co_await Seconds(kBoardAfterLetter);
  co_await SetupPictures();
  CheckFirstHelp();
}

// Touch opens last. With a title of 2 s the letter is spoken at 2 s and touch opens at 4.3 s; with
// no title the letter is spoken at once and touch opens at 1.5 s.
Routine ISpyMode::playTitle() {
  if (Lion) Lion->SetActive(true);
  // Every language asks for the picture, as the lion shows it.
  const AudioClip title = Phrase(kTitleClip);
  if (const Ref<GameLion> lion = LionPlayer())
    Start(title ? lion->ShowingAlphabets_ISpyMode() : lion->ShowingAlphabets());
  playAudio(title);
  BetweenRoundsWalk::HideLion();
  ShowISpyCloseHandle();
  if (title) co_await Seconds(title.Length());
  PlayLetterVoice(currentLetter);
  co_await Seconds(title ? title.Length() + kTitleGap : kUntitledWait);
  Session::isTouchAvailable = true;
}

// Called more than once as rounds go by, so it does nothing when the handle is already there or
// the screen is closing.
void ISpyMode::ShowISpyCloseHandle() {
  if (closeBtn || IsClosing()) return;
  ShowCloseHandle();
  RewardRotation::Instance->CurrentLocation = kScreenName;
}

// Gives the clip's length so that a caller can wait for it, or 0 when the locale has no clip for
// the letter.
float ISpyMode::PlayLetterVoice(const std::string& letter) {
  if (const AudioClip clip = LetterVoice(letter)) return playAudio(clip);
  LogWarning("PlayLetterVoice: AudioClip not found for letter {} (key: {}) in locale {}", letter,
             LetterClipName(letter), Session::gameplayLocale);
  return 0;
}

float ISpyMode::playAudio(const AudioClip& clip) {
  if (!clip) return 0;
  // Sound switched off skips the playing but not the length returned below, so routines that wait
  // on it keep the same pace in silence.
  if (ChildSettings::SoundIsOn() && audioSource) audioSource->PlayOneShot(clip);
  return clip.Length();
}

void ISpyMode::SetLetterParentObjectWidth(const std::string& letter) {
  const std::string& language = Session::gameplayLocale;
  float width = 0;
  // The language is tested before the letter's length, so a two-character letter in "TR" gets 160
  // and not 300. Code points are counted rather than bytes, so one accented character does not
  // pass for two.
  if (std::ranges::find(kWideLetterLanguages, language) != std::end(kWideLetterLanguages)) {
    width = kWideLetter;
  } else if (language == "TR") {
    width = kTurkishLetter;
  } else if (ToCodePoints(letter).size() >= 2) {
    width = kWideLetter;
  }
  // A width of 0 means no rule applied, and the present size is kept. The height is never changed.
  if (width > 0) letterRect->SetSize({width, letterRect->Size().y});
}

// The holder is not yet a child of the bar, so the flight is aimed in world units. The target is
// fixed before the pop of 0.9 s, and OnLetterInCorner finishes the move.
Routine ISpyMode::MoveLetterToCorner() {
  const Vec2 corner = topLeftCorner->WorldPosition();
  const Vec2 target = corner + kCornerOffset;
  Log("worldTarget {},{} -> {},{}", corner.x, corner.y, target.x, target.y);
  if (const Ref<Animator> animator = LetterAnimator()) {
    animator->SetEnabled(true);
    playAudio(Pop_1);
    animator->SetTrigger("MoveObjectToLeft");
  }
  co_await Seconds(kLetterPopSeconds);
  playAudio(Apple_Slide_Whistle);
  tween::MoveWorld(LetterHolder(), target, kLetterFlightSeconds).Then(this, &ISpyMode::OnLetterInCorner);
}

void ISpyMode::OnLetterInCorner() {
  Object& holder = LetterHolder();
  // From here the letter travels with the bar. The position is set after the change of parent
  // because it is measured within the new one.
  holder.SetParent(topLeftCorner, Keep::Local);
  holder.anchoredPosition = PlaysLatin() ? kLatinInCorner : kOtherInCorner;
  letterRect->rotation = 0;
  playAudio(Object_Add_in_Bar);
  Start(&ISpyMode::PlayParticles, holder.Find("Object_Collect"), 0.f);
}

}  // namespace tovin
