// The screen and its levels. What the child's finger does is in drags.cpp.
#include "games/matching/three_columns/three_columns_mode.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "games/common/leave_game.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "games/matching/three_columns/column_board.h"
#include "games/matching/three_columns/level_letters.h"
#include "games/matching/three_columns/line_hand.h"
#include "home/flow/close_handle.h"
#include "home/flow/reward_rotation.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/ui_language.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

using Mode = ThreeColumnsMode;

constexpr DeviceValue<int> kHandShown{"UpperLowerAndObject_HandHelpShown", 0,
                                      "1 once the hand showed how a line is drawn."};
constexpr ChildValue<int> kBadge{"IsUppercaseLowercaseAndObjectsBadge", 0, "1 once she has opened the game."};
constexpr ChildValue<int> kEverCompleted{"UppercaseLowercaseAndObjectsCompleted", 0,
                                         "1 once she has finished a level."};
// Per language of play: the first levels come in a fixed order.
constexpr DeviceValues<int> kFixedLevel{"UpperLowerAndObject_StaticLevel_", 0,
                                        "The fixed level played last, in the language that ends the key."};
// Any value from kFixedLevels up means random letters, so a language that has been left once no
// longer gets the fixed order.
constexpr int kLevelAfterFirstVisit = 4;

constexpr float kLionScale = 0.25f;
constexpr float kLionX = 80;
constexpr float kLionEntrySeconds = 2.1f;
constexpr float kPopInLag = 0.1f;
constexpr float kSettleSeconds = 0.3f;

// One list serves every language of play. It is held outside the mode, so it does not go when the
// screen's object does.
Letters& _usedLetters = PerRun<Letters>();

// The letters are chosen by the value read before it is raised. A first visit reads 0, 1 and 2 and
// stores 1, 2 and 3; from then on the stored 3 stays as it is and the letters are drawn at random.
Letters NextLevelLetters() {
  const int level = kFixedLevel.Get(Session::gameplayLocale);
  if (level < kFixedLevels) kFixedLevel.Set(Session::gameplayLocale, level + 1);
  return ChooseLevelLetters(PicturedLetters(), level, _usedLetters);
}

}  // namespace

TOVIN_COMPONENT(ThreeColumnsMode);

void Mode::Describe(Schema& schema) {
  schema.Field("board", &Mode::board_)
      .Field("hand", &Mode::hand_)
      .Field("keys", &Mode::keys_)
      .Field("_tovinContainer", &Mode::_tovinContainer)
      .Field("_confettiContainer", &Mode::_confettiContainer)
      .Field("_confettiTop", &Mode::_confettiTop)
      .Field("_confettiBottom", &Mode::_confettiBottom)
      .Field("_rightParticle", &Mode::_rightParticle)
      .Field("_wrongParticles", &Mode::_wrongParticles)
      .Field("_entrySound", &Mode::_entrySound)
      .Field("_correctmatchSound", &Mode::_correctmatchSound)
      .Field("_wrongSound", &Mode::_wrongSound)
      .Field("_instructionAudio", &Mode::_instructionAudio)
      .Field("_confettiBlastSound", &Mode::_confettiBlastSound)
      .Field("_LevelCompleteSound", &Mode::_LevelCompleteSound)
      .Field("_GoalCompleteSound", &Mode::_GoalCompleteSound)
      .Field("_audioSource", &Mode::_audioSource)
      .Field("_idleThreshold", &Mode::_idleThreshold)
      .Handler("OnNextBtnClicked", &Mode::OnNextBtnClicked)
      .Handler("OnLetterButtonPressed", &Mode::OnLetterButtonPressed)
      .Handler("OnLetterDragged", &Mode::OnLetterDragged)
      .Handler("OnLetterPointerEntered", &Mode::OnLetterPointerEntered)
      .Handler("OnLetterUped", &Mode::OnLetterUped)
      .Handler("OnSlotSubmitted", &Mode::OnSlotSubmitted)
      .Handler("OnSlotSelected", &Mode::OnSlotSelected);
}

void Mode::OnActivate() {
  Self().name = kName;
  Input::SetMultiTouch(false);
  GameLion::InstructionDue().Add(this, &Mode::PlayInstructionAudio);
  StackManager::Push(Self());
  StackManager::ShowGameBG(true);
}

void Mode::OnFirstFrame() {
  CloseHandle::Spawn(kName);
  RewardRotation::Instance->CurrentLocation = kName;
  kBadge.Set(1);
  Start(&Mode::WaitForManagerAndInitialize);
}

// Multi-touch, the lion's event and the game background are shared beyond this screen, so what
// OnActivate did to them is undone here. The fixed levels also end here for the language in play,
// even if the child saw only one of them.
void Mode::OnDeactivate() {
  Input::SetMultiTouch(true);
  GameLion::InstructionDue().Remove(this);
  if (StackManager::Instance()) StackManager::ShowGameBG(false);
  kFixedLevel.Set(Session::gameplayLocale, kLevelAfterFirstVisit);
}

void Mode::CloseScreen() {
  // The routines go first, since AnimateGameStart would otherwise turn dragging on again, or
  // LevelComplete begin another level, while the screen is closing.
  StopRoutines();
  SetCanDrag(false);
  startSlot = nullptr;
  heldByKeys = false;
  hand_->CancelHandHelp();
  if (Lion) Lion->userInteracted = false;
  LeaveGame(Self());
}

Routine Mode::WaitForManagerAndInitialize() {
  // Level letters and their words fall back on the English ones, so nothing is dealt until the
  // English table has been filled.
  co_await Until([] { return !CharactersManager::dict_char_upper_data_en.empty(); });
  InitializeGame();
}

void Mode::OnNextBtnClicked() {
  // A celebration may still be running, and LevelComplete would start a further level of its own
  // at the end.
  StopRoutines();
  hand_->CancelHandHelp();
  InitializeGame();
}

// Begins each level, whether after the first wait, from the next button or at the end of
// LevelComplete. Dragging is off while the slots are dealt, and a drag in progress loses its start
// slot, so that LetGo does nothing for it. The count is raised before AnimateGameStart reads it,
// so 1 there means the first level of the visit. The lion is created once and kept for later
// levels.
void Mode::InitializeGame() {
  BgMusicController::ChangeBackgroundMusicVolume(1);
  SetCanDrag(false);
  startSlot = nullptr;
  heldByKeys = false;
  consecutiveWrongCount = 0;
  ++levelCount;
  if (!Lion) SetTovin();
  board_->SetupBoard(NextLevelLetters());
  _confettiTop->SetActive(false);
  _confettiBottom->SetActive(false);
  Start(&Mode::AnimateGameStart);
}

void Mode::SetTovin() {
  Object& lion = *CreateLion(*_tovinContainer);
  lion.scale = Vec2::All(kLionScale);
  lion.SetAnchors({0.5f, 0});
  lion.anchoredPosition = {kLionX, 10};
  lion.SetActive(true);
  Lion = lion.Get<GameLion>();
}

Routine Mode::AnimateGameStart() {
  if (levelCount == 1) {
    co_await Seconds(kLionEntrySeconds);
    Start(Lion->InitialAnimation_UpperLower());
  } else {
    Start(Lion->Idle_UpperLower());
  }
  // This is a copy, so shuffling it leaves the board's own order alone, which the keys and the
  // hand's help go by.
  ColumnBoard::Slots slots = board_->ShownSlots();
  Random::Shuffle(slots);
  for (const Ref<GameSlot>& slot : slots) {
    playAudio(_entrySound);
    slot->PopIn();
    // PopIn takes 0.3 seconds. With nine slots the last starts at 0.8 and is done at 1.1, before
    // dragging is allowed at 1.2.
    co_await Seconds(kPopInLag);
  }
  co_await Seconds(kSettleSeconds);
  SetCanDrag(true);
  // The idle time counts from here, so the opening animations use up none of it.
  ResetIdleTimer();
  if (levelCount == 1 && kHandShown.Get() == 0) {
    // Stored before the hand appears, so the first-time help is not repeated on this device if the
    // child leaves during it.
    kHandShown.Set(1);
    hand_->ShowHandHelp("", true);
  }
}

void Mode::PlayInstructionAudio() {
  if (HasSmallLetters()) {
    Lion->PlayOnce("Uppercase_Lowercase_&_Objects/Tv_Match_the_same_letters");
    // The English clip is an instruction like any other, so it is only for an English interface.
    playAudio(uiLanguage == "EN" ? _instructionAudio : Phrase("match_the_same_letter"));
  } else {
    Start(Lion->ShowingAlphabets());  // "Match the same letters" would mislead.
  }
}

// The keys rest while the board does, and each level begins with the frame on its first open slot.
void Mode::SetCanDrag(bool can) {
  canDrag = can;
  keys_->IsListLoaded = can;
  if (!can) return KeyboardMode::ResetHighlightImageProperties();
  const ColumnBoard::Slots& slots = board_->ShownSlots();
  const auto open = std::ranges::find_if(slots, [](const Ref<GameSlot>& slot) { return !slot->isMatched; });
  // A picture is never marked as matched, so a board that shows one has an open slot; this return
  // serves the empty board.
  if (open == slots.end()) return;
  keys_->LastSelected = (*open)->Self().Get<Selectable>();
  keys_->SelectFirstSelectable();
}

void Mode::SaveCompletedLevel() {
  kCompletedLevels.Set(kCompletedLevels.Get() + 1);
  kEverCompleted.Set(1);
}

// Started by OnRightLine once the board is complete. Dragging goes off at once, so no new line can
// begin during the celebration, and it comes back only through the AnimateGameStart of the next
// level. The music volume set on the way lasts until InitializeGame sets it to 1 again.
Routine Mode::LevelComplete() {
  SetCanDrag(false);
  SaveCompletedLevel();  // First, since the child may leave during the celebration.
  ShowWinConfetti(Self());
  co_await Seconds(2);
  Start(Lion->MatchWhistleUpperLower());
  co_await Seconds(2);
  BlastConfetti();
  co_await Seconds(_confettiBlastSound.Length());

  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  playAudio(_LevelCompleteSound);
  playAudio(_GoalCompleteSound);
  co_await Seconds(_GoalCompleteSound.Length());
  co_await Seconds(_LevelCompleteSound.Length() - 2);

  Start(Lion->StopDance());
  board_->ShrinkAway();
  RemoveWinConfetti(Self());
  co_await Seconds(1);
  InitializeGame();
}

void Mode::BlastConfetti() {
  _confettiTop->SetActive(true);
  _confettiBottom->SetActive(true);
  Object& wide = _confettiTop->Copy(_confettiContainer);
  wide.SetLocalPosition({});
  // Only the copy is widened. Doubling the radius of _confettiTop itself would add up from level
  // to level.
  wide.Get<Particles>()->radius *= 2;
  wide.DestroyAfter(2.5f);
  playAudio(_confettiBlastSound);
}

void Mode::playAudio(const AudioClip& clip) {
  // A missing clip and sound turned off are both passed over, so callers need no check.
  // LevelComplete still waits for the lengths of its clips, which keeps its pace the same in
  // silence.
  if (clip && ChildSettings::SoundIsOn()) _audioSource->PlayOneShot(clip);
}

}  // namespace tovin
