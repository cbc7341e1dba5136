// Dealing a round and asking for its letter. What follows a tap is in answers.cpp.
#include "games/finding/find_letter/find_letter.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/scene/schema.h"
#include "games/common/balloon_skin.h"
#include "games/common/props.h"
#include "games/finding/find_letter/collector_card.h"
#include "games/finding/find_letter/letter_balloon.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kFirstTitleDelay = 0.5f;
constexpr float kLaterTitleDelay = 1.2f;
constexpr float kTitleGap = 0.3f;
constexpr float kLetterPulseDelay = 3;
constexpr float kFirstHelpDelay = 15;
constexpr float kHelpPeriod = 7;
constexpr float kHelpSeconds = 4;
constexpr float kRestAfterHelp = 10;
constexpr float kRabbitLeavesAfter = 1.35f;

}  // namespace

TOVIN_COMPONENT(FindLetter);

void FindLetter::Describe(Schema& schema) {
  RoundGame::Describe(schema);
  schema.Field("balloons", &FindLetter::balloons_)
      .Field("card", &FindLetter::card_)
      .Field("clip_try", &FindLetter::clip_try)
      .Field("clip_match", &FindLetter::clip_match)
      .Field("clip_balloonair", &FindLetter::clip_balloonair)
      .Field("clip_popup", &FindLetter::clip_popup)
      .Field("lettercontroller", &FindLetter::lettercontroller)
      .Handler("OnLetterButtonPressed", &FindLetter::OnLetterButtonPressed);
}

// The first question is dealt here already, so StartFirstRound only sets it moving. The choice
// between capitals and small letters is made once and holds for all rounds.
void FindLetter::OnCreate() {
  case_ = ChildSettings::upperCase ? LetterCase::Capital : LetterCase::Small;
  bag_ = LetterBag(LetterPool(case_));
  Session::isTouchAvailable = false;
  ManageLtr();
}

void FindLetter::OnDeactivate() {
  RoundGame::OnDeactivate();
  KeyboardMode::updateSendNavigationEventsFlag(false);
  BgMusicController::stopAllGameplayAudio();
}

void FindLetter::StartFirstRound() {
  StartBobbing();
  ShowLion();
  Start(&FindLetter::playTitle, kFirstTitleDelay);
}

void FindLetter::ManageLtr() {
  const LetterBag::Question question = bag_.Draw(balloons_.size());
  const std::vector<BalloonColour> colours = BalloonColour::Shuffled();
  // Counts down because each balloon moves to the back as it is dealt. The test comes before the
  // decrement, so four balloons give 3, 2, 1, 0 and the unsigned index never passes below zero in
  // the body.
  for (size_t i = balloons_.size(); i-- > 0;) {
    balloons_[i]->Deal(question.choices[i], colours[i]);
    if (question.choices[i] == question.answer) answer_ = balloons_[i];
  }
  LetterToFind = question.answer;
  isFound = false;
  WrongCountForHint = 0;
  ShowWords(*TitleLetter().Get<Text>(), LetterToFind);
  Heartbeat(TitleLetter()).Delay(kLetterPulseDelay).Loops();
  // Displays narrower than 3:2 get the sign a little to the right.
  Title().anchoredPosition.x = ResolutionDetector::Aspect() < 1.5f ? 14 : 0;
}

void FindLetter::StartBobbing() {
  for (const Ref<LetterBalloon>& balloon : balloons_) balloon->Bob();
  // Every round starts with the long delay, so the child has time to look before any help comes.
  RestartIdleHelp(kFirstHelpDelay);
}

Routine FindLetter::playTitle(float delay) {
  co_await Seconds(delay);
  ShowLion();
  Start(Lion->Get<GameLion>()->ShowingAlphabets());
  if (SeesawRabbit::instance) Start(SeesawRabbit::instance->RabbitBottomEntry(0.5f));
  ShowCloseHandle();
  co_await Say(clip_Title, kTitleGap);
  PlayVoice(LetterVoice(LetterToFind, case_));
  co_await Seconds(kTitleGap);
  // Balloon taps are ignored until the title and the letter have both been spoken.
  Session::isTouchAvailable = true;
  KeyboardMode::updateSendNavigationEventsFlag(false);
}

void FindLetter::RestartIdleHelp(float firstDelay) {
  // The old timer goes first, so there is only ever one.
  CancelCall(&FindLetter::ShowHelp);
  CallEvery(firstDelay, kHelpPeriod, &FindLetter::ShowHelp);
}

void FindLetter::ShowHelp() {
  if (ChildSettings::showHelp != 0) return;
  for (const Ref<LetterBalloon>& balloon : balloons_) balloon->Beckon();
  // Four seconds later the timer is set anew, before its own period of seven is up. Left alone,
  // the first help comes at 15 seconds, the timer restarts at 19, and the next help comes at 29,
  // then at 43.
  CallAfter(kHelpSeconds, &FindLetter::ReparentHelpObj);
}

void FindLetter::ReparentHelpObj() {
  // A right tap cancels ShowHelp but not this call. Without the test, help would come back in a
  // round that has been answered.
  if (IsCallPending(&FindLetter::ShowHelp)) RestartIdleHelp(kRestAfterHelp);
}

void FindLetter::OnNext() {
  if (DancingRabbit::instance) DancingRabbit::instance->rabbitNextCalling(kRabbitLeavesAfter);
  Stop(&FindLetter::startaudio);
  // The announcement loops until it is stopped, so it would otherwise talk into the next round.
  Stop(&FindLetter::TaskCompleteMusic);
}

void FindLetter::OnHandedOver(Object& background) { card_->LeaveWith(background); }

void FindLetter::SetCollectPopup() {
  // The found balloon still hangs on the card. It has to come off before the card is hidden, and
  // before ManageLtr points answer_ at another balloon.
  answer_->Self().SetParent(Self(), Keep::Local);
  card_->ReturnTo(Self());
  ManageLtr();
  // Dealing has just sent the balloons to the back, so the card must go behind them once more.
  card_->Self().MoveToBack();
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

void FindLetter::StartNextRound() {
  // The right tap lifted the sign away; it comes down again with the new letter already on it.
  DropBanner(Title());
  StartBobbing();
  Start(&FindLetter::playTitle, kLaterTitleDelay);
}

void FindLetter::OnClosing() {
  Stop(&FindLetter::playTitle);
  Stop(&FindLetter::TaskCompleteMusic);
}

void FindLetter::ApplyLayout() {
  // Park kills the move under way and starts a short one to the corner that fits the new layout.
  if (isParking_) return answer_->Park(0.1f);
  // A found balloon has its own size on the card, and the others are gone, so the usual fit must
  // not be applied.
  if (isFound) return;
  for (const Ref<LetterBalloon>& balloon : balloons_) balloon->FitDisplay();
}

}  // namespace tovin
