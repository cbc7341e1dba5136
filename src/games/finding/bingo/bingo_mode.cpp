// Dealing a board, asking for its letters and helping. What follows a tap is in answers.cpp.
#include "games/finding/bingo/bingo_mode.h"

#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "games/common/leave_game.h"
#include "games/common/next_panel.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "games/finding/bingo/bingo_cell.h"
#include "games/finding/bingo/target_bubble.h"
#include "home/flow/close_handle.h"
#include "home/flow/reward_rotation.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kFirstHelpDelay = 1;
constexpr float idleHelpDelay = 15;
constexpr Vec2 kHandPlace{25, -60};
constexpr float kCellEntryGap = 0.1f;
constexpr float kNextLockSeconds = 0.7f;
constexpr float kLionScale = 0.19f;

}  // namespace

TOVIN_COMPONENT(BingoMode);

void BingoMode::Describe(Schema& schema) {
  schema.Field("_tovinContainer", &BingoMode::_tovinContainer)
      .Field("_bingoBoards", &BingoMode::_bingoBoards)
      .Field("SuccessCard", &BingoMode::SuccessCard)
      .Field("ThoughtBubble", &BingoMode::ThoughtBubble)
      .Field("audioSource", &BingoMode::audioSource)
      .Field("nextBtn", &BingoMode::nextBtn)
      .Field("confettiTop", &BingoMode::confettiTop)
      .Field("cellsEntrySound", &BingoMode::cellsEntrySound)
      .Field("CorrectAnswerSound", &BingoMode::CorrectAnswerSound)
      .Field("WrongAnswerSound", &BingoMode::WrongAnswerSound)
      .Field("LevelFinishedSound", &BingoMode::LevelFinishedSound)
      .Field("textPopSound", &BingoMode::textPopSound)
      .Handler("OnBingoCellClicked", &BingoMode::OnBingoCellClicked)
      .Handler("OnNextButtonPressed", &BingoMode::OnNextButtonPressed);
}

void BingoMode::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &BingoMode::ResolutionChangedEvent);
}

void BingoMode::OnDeactivate() { ResolutionDetector::OnResolutionChangedEvent.Remove(this); }

void BingoMode::OnFirstFrame() {
  StackManager::Push(Self());
  StackManager::ShowGameBG(true);
  CloseHandle::Spawn(kScreenName);
  RewardRotation::Instance->CurrentLocation = kScreenName;
  // InitializeGame starts a routine that makes the lion act, so the lion has to exist first.
  SetTovin();
  InitializeGame();
  kBadge.Set(1);
}

void BingoMode::SetTovin() {
  Object& lion = *CreateLion(*_tovinContainer);
  lion.scale = {kLionScale, kLionScale};
  lion.SetAnchors({0.5f, 0});
  lion.anchoredPosition = {3, 80};
  lion.SetActive(true);
  Lion = lion.Get<GameLion>();
}

void BingoMode::ResolutionChangedEvent() {
  // The event is joined on activation, but the lion is made only in the first frame, so a change
  // may come before there is one.
  if (Lion) Lion->Self().scale = {LionPlacement::Scale(), LionPlacement::Scale()};
}

// Opens the first round and each later one. The order matters: the letter is picked from the cells
// just dealt, and the opening ends at once if no letter was found.
void BingoMode::InitializeGame() {
  // Nothing of the last round may go on speaking or celebrating in this one.
  StopRoutines();
  audioSource->Stop();
  CancelHelp();
  isBingo = false;
  wrongAttemptCount = 0;
  nextBtn->Hide();
  confettiTop->SetActive(false);
  SetupBingoBoards();
  SetRandomTargetCharacter();
  Start(&BingoMode::AnimateGameStart);
}

// Fills the places in order and switches off those left over: with 7 pictures, places 7 and 8 go
// dark and bingoGrid holds 7 cells. Its order is the board's order, on which the line numbers in
// CheckForBingo rest.
void BingoMode::SetupBingoBoards() {
  const std::vector<BingoPicture> pictures = DealBingoPictures();
  bingoGrid.clear();
  for (size_t i = 0; i < _bingoBoards.size(); ++i) {
    _bingoBoards[i]->SetActive(i < pictures.size());
    if (i >= pictures.size()) continue;
    bingoGrid.push_back(_bingoBoards[i]->GetInChildren<BingoCell>());
    bingoGrid.back()->Deal(pictures[i]);
  }
}

// Picks among unmatched cells only, so a letter that was answered is not asked for again in the
// round. With none left, target_ is null and the bubble keeps its text.
void BingoMode::SetRandomTargetCharacter() {
  std::vector<Ref<BingoCell>> unmatched = bingoGrid;
  std::erase_if(unmatched, [](const Ref<BingoCell>& cell) { return cell->isMatched; });
  target_ = unmatched.empty() ? nullptr : Random::Pick(unmatched);
  if (target_) ThoughtBubble->AnimateTextChange(target_->picture.assignedCharacter);
}

// The board stays locked until the lion has asked for the letter, so no tap can come before the
// question.
Routine BingoMode::AnimateGameStart() {
  if (!target_) co_return;
  ThoughtBubble->StartThoughtBubbleBreathing();
  playAudio(textPopSound);
  co_await Seconds(TargetBubble::kPopSeconds);

  // A copy is shuffled, since bingoGrid itself must keep the order of the board.
  std::vector<Ref<BingoCell>> cells = bingoGrid;
  Random::Shuffle(cells);
  for (const Ref<BingoCell>& cell : cells) {
    playAudio(cellsEntrySound);
    cell->PopIn();
    co_await Seconds(kCellEntryGap);
  }
  // Each pop lasts 0.3 seconds, so the last cell is at full size before the lion begins.
  co_await Seconds(0.6f);
  co_await TovinAnimation();

  SetBoardTappable(true);
  // Comes after the board is opened, because until then its cells are not interactable.
  Self().Get<ScreenNavigation>()->SelectFirstSelectable();
  if (ChildSettings::showHelp == 0 && kHadFirstHelp.Get() == 0) {
    // Stored before the hand is shown, so the quick help is used up even if a tap cancels it.
    // Later rounds wait the 15 idle seconds.
    kHadFirstHelp.Set(1);
    CallAfter(kFirstHelpDelay, &BingoMode::showHandHelp);
  } else {
    ScheduleIdleHelp();
  }
}

// Follows the language of the interface, whereas the phrases after a right tap follow the gameplay
// locale. In English the letter comes after the spoken instruction; otherwise it is said alone,
// with a fixed wait of 1.5 seconds.
Routine BingoMode::TovinAnimation() {
  const AudioClip letter = LetterVoice(target_->picture.assignedCharacter);
  if (uiLanguage == "EN") {
    Start(Lion->ShowingAlphabets_ISpyMode());
    co_await Say(Phrase("Tap_the_picture_that_starts_with_letter"));
    playAudio(letter);
  } else {
    Start(Lion->ShowingAlphabets());
    playAudio(letter);
    co_await Seconds(1.5f);
  }
}

void BingoMode::SetBoardTappable(bool tappable) {
  for (const Ref<BingoCell>& cell : bingoGrid) cell->SetTappable(tappable);
}

// Gives the length even when the sound is off and nothing plays, because callers time their steps
// by it.
float BingoMode::playAudio(const AudioClip& clip) {
  if (ChildSettings::SoundIsOn()) audioSource->PlayOneShot(clip);
  return clip.Length();
}

void BingoMode::ScheduleIdleHelp() {
  if (ChildSettings::showHelp == 0) CallAfter(idleHelpDelay, &BingoMode::showHandHelp);
}

void BingoMode::showHandHelp() {
  // Clears an earlier hand and a call still waiting, so there is at most one of each.
  CancelHelp();
  if (!isBingo && target_) ClickHint = ShowHintHand(target_->Self(), kHandPlace, "HintToTapGift");
}

void BingoMode::CancelHelp() {
  CancelCall(&BingoMode::showHandHelp);
  Destroy(ClickHint);
}

void BingoMode::OnNextButtonPressed() {
  if (!InputLock::canInput() || IsLeaving(Self())) return;
  // Keeps a quick second press from dealing yet another board.
  InputLock::DisableInputForDelay(kNextLockSeconds);
  Session::isTouchAvailable = false;
  InitializeGame();
  Lion->userInteracted = false;
  Start(Lion->EnterAnimation());
}

void BingoMode::CloseScreen() {
  // Goes first, since a routine still waiting could open the board again after it is locked below.
  StopRoutines();
  CancelHelp();
  SetBoardTappable(false);
  LeaveGame(Self(), Backdrop::Home);
}

}  // namespace tovin
