// A round from its deal to its celebration. What the child's finger does is in presses.cpp.
#include "games/matching/match_letter/match_letter.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "games/common/balloon_skin.h"
#include "games/common/progress.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "games/matching/match_letter/letter_holder.h"
#include "games/matching/match_letter/match_help.h"
#include "games/matching/match_letter/match_lines.h"

namespace tovin {
namespace {

constexpr float kFirstTitleDelay = 0.3f;
constexpr float kFirstBalloonsDelay = 0.6f;
constexpr float kLaterTitleDelay = 1.1f;
constexpr float kBannerY = 290;
constexpr float kBannerMoveSeconds = 0.8f;
constexpr float kBannerStay = 4;

constexpr float kCompleteDelay = 1.5f;
constexpr float kDanceDelay = 0.2f;
constexpr int kCertificates[] = {5, 6};
constexpr int kWaves = 4;
constexpr float kWavePeriod = 1.7f;
constexpr float kRestAfterWaves = 5;

// The reactions_ array holds places in this table, so it needs an entry for each of its numbers, 0
// to 2.
constexpr Routine (GameLion::*kReactions[])() = {&GameLion::Clapping, &GameLion::HappyJumping,
                                                 &GameLion::MatchWhistle};

bool& isRabbitBoard = PerRun(false);  // She last came with her board.

}  // namespace

TOVIN_COMPONENT(MatchLetter);

void MatchLetter::Describe(Schema& schema) {
  RoundGame::Describe(schema);
  schema.Field("_LionContainer", &MatchLetter::_LionContainer)
      .Field("upper", &MatchLetter::upper_)
      .Field("lower", &MatchLetter::lower_)
      .Field("lines", &MatchLetter::lines_)
      .Field("help", &MatchLetter::help_)
      .Field("clip_BalloonBlow", &MatchLetter::clip_BalloonBlow)
      .Field("clip_BalloonPop", &MatchLetter::clip_BalloonPop)
      .Handler("OnLetterButtonPressed", &MatchLetter::OnLetterButtonPressed)
      .Handler("OnLetterDragged", &MatchLetter::OnLetterDragged)
      .Handler("OnLetterUped", &MatchLetter::OnLetterUped)
      .Handler("OnLetterPointerEntered", &MatchLetter::OnLetterPointerEntered)
      .Handler("OnLetterPointerExited", &MatchLetter::OnLetterPointerExited)
      .Handler("OnLetterSubmitted", &MatchLetter::OnLetterSubmitted)
      .Handler("OnLetterSelected", &MatchLetter::OnLetterSelected);
}

void MatchLetter::OnActivate() {
  RoundGame::OnActivate();
  // The press logic follows a single finger; OnDeactivate gives multi-touch back to the other
  // screens.
  Input::SetMultiTouch(false);
}

void MatchLetter::OnDeactivate() {
  RoundGame::OnDeactivate();
  Input::SetMultiTouch(true);
  // The screen can go while a letter is held. This forgets the press without judging it, but
  // leaves the input lock alone, so that is opened separately.
  EndPress();
  InputLock::setCanInput(true);
}

// Anchors depend on the class of screen, so the finished lines must be drawn again when the layout
// changes.
void MatchLetter::ApplyLayout() { lines_->RedrawLinePositions(); }

GameLion& MatchLetter::Tovin() const { return *Lion->Get<GameLion>(); }

void MatchLetter::StartFirstRound() {
  // Touch stays closed until playTitle opens it, 0.3 seconds in. The letters are dealt at once,
  // before EnableBalloon brings the balloons on at 0.6 seconds.
  Session::isTouchAvailable = false;
  bag_ = PairBag(LetterPool(LetterCase::Capital, PairBag::kRefillBelow));
  SetMatchLetter();
  CallAfter(kFirstBalloonsDelay, &MatchLetter::EnableBalloon);
  CallAfter(kFirstTitleDelay, &MatchLetter::playTitle);
  Start(&MatchLetter::MoveBanner);
}

// Both rows get the same three letters, shuffled separately, while the colour iterator runs on
// from one row into the next, so six colours are needed.
void MatchLetter::SetMatchLetter() {
  matchCount = 0;
  Random::Shuffle(reactions_);
  Letters letters = bag_.Draw();
  const std::vector<BalloonColour> colours = BalloonColour::Shuffled();
  auto colour = colours.begin();
  for (const auto* row : {&upper_, &lower_}) {
    Random::Shuffle(letters);
    for (size_t i = 0; i < letters.size(); ++i) row->at(i)->Deal(letters[i], *colour++);
  }
  // This follows the deal because a demonstration looks for the first holder's partner by its new
  // letter.
  help_->BeginRound();
}

void MatchLetter::EnableBalloon() {
  for (const Ref<Object>& holder : Self().At("LetterContainer").Children()) {
    holder->SetActive(true);
    tween::Scale(holder, 1, 0.3f).From(0).Ease(Ease::OutBack);
  }
}

Routine MatchLetter::MoveBanner() {
  DropBanner(Self().At("Title"), kBannerMoveSeconds, kBannerY);
  // The stay counts from the start of the drop, which is not awaited: 0.8 of the four seconds go
  // on the way down.
  co_await Seconds(kBannerStay);
  LiftBanner(Self().At("Title"), kBannerMoveSeconds);
}

void MatchLetter::playTitle() {
  PlayVoice(clip_Title);
  Session::isTouchAvailable = true;
  // Tovin reads Lion, so the lion is brought on before it is asked to do anything.
  ShowLion();
  Start(Tovin().ShowingAlphabets());
  ShowCloseHandle();
}

// OnRightPair has already raised matchCount, so it is 1 to 3 here. With reactions_ at {2, 0, 1},
// the first pair gets the whistle, the second the clapping and the third the jumping, and none
// repeats within a round.
Routine MatchLetter::playFlute() {
  if (matchCount == 2) BringRabbit();
  Start((Tovin().*kReactions[reactions_[matchCount - 1]])());
  if (matchCount < PairBag::kPairs) {
    Tovin().userInteracted = false;
    co_return;
  }
  co_await Seconds(kCompleteDelay);
  co_await CompleteRound();
}

void MatchLetter::BringRabbit() {
  // Flipped before use, so the first visit of a run is with the board and the next on the seesaw.
  isRabbitBoard = !isRabbitBoard;
  if (isRabbitBoard) {
    if (DancingRabbit::instance) Start(DancingRabbit::instance->RabbitEnterWithBoard());
  } else if (SeesawRabbit::instance) {
    Start(SeesawRabbit::instance->FlyJumpRabbit());
  }
}

Routine MatchLetter::CompleteRound() {
  // She may have begun to leave during the wait before this. Then there is no confetti, wave or
  // next panel, but the lion still finishes.
  if (!IsClosing()) {
    ShowWinConfetti(Self());
    // Started rather than awaited, since its loop does not end by itself.
    Start(&MatchLetter::taskCompleted);
    RaiseNextPanel();
  }
  co_await Seconds(kDanceDelay);
  Start(Tovin().MatchComplete());
}

// As the last pair is judged: leaving during the celebration must not lose it.
void MatchLetter::CountWin() {
  for (const int certificate : kCertificates) AdvanceCertificate(certificate);
}

// One turn is a sound, four waves 1.7 seconds apart and a rest of 5, or 11.8 seconds in all. It
// goes on until OnNext or OnClosing stops it.
Routine MatchLetter::taskCompleted() {
  for (;;) {
    PlaySound(clip_TaskComplete);
    for (int wave = 0; wave < kWaves; ++wave) {
      for (const Ref<LetterHolder>& holder : Self().GetAllInChildren<LetterHolder>()) holder->Wave();
      co_await Seconds(kWavePeriod);
    }
    co_await Seconds(kRestAfterWaves);
  }
}

void MatchLetter::OnNext() {
  // A loop left running would wave the newly dealt balloons.
  Stop(&MatchLetter::taskCompleted);
  help_->Dismiss();
  RemoveWinConfetti(Self());
}

void MatchLetter::OnHandedOver(Object&) {
  // The old lines join places, not letters, so they must go before other letters are dealt to
  // those places.
  lines_->Clear();
  SetMatchLetter();
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

void MatchLetter::StartNextRound() {
  Start(&MatchLetter::MoveBanner);
  CallAfter(kLaterTitleDelay, &MatchLetter::playTitle);
}

void MatchLetter::OnClosing() {
  // A title still waiting would speak and open touch on a screen that is closing.
  CancelCall(&MatchLetter::playTitle);
  Stop(&MatchLetter::taskCompleted);
  help_->Dismiss();
}

}  // namespace tovin
