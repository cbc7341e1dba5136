// What follows a tap in find the letter.
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/effects/balloon_burst.h"
#include "characters/lion/game_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/scene/templates.h"
#include "games/common/progress.h"
#include "games/common/props.h"
#include "games/finding/find_letter/collector_card.h"
#include "games/finding/find_letter/find_letter.h"
#include "games/finding/find_letter/letter_balloon.h"
#include "localisation/ui_language.h"
#include "profiles/records/activity_record.h"

namespace tovin {
namespace {

constexpr int kWrongTapsBeforeHint = 2;
constexpr float kHelpDelayAfterWrongTap = 3;
constexpr int kBurstMode = 2;
constexpr float kAnnouncementRest = 8;

}  // namespace

void FindLetter::OnLetterButtonPressed(std::string s_LetterName) {
  if (isFound || !Session::isTouchAvailable || IsClosing()) return;
  for (const Ref<LetterBalloon>& balloon : balloons_) {
    // The tapped balloon is the one that has a child of the given name. A name that no balloon
    // holds does nothing.
    if (!balloon->Self().Find(s_LetterName)) continue;
    return balloon == answer_ ? OnRightTap() : OnWrongTap(*balloon);
  }
}

void FindLetter::OnWrongTap(LetterBalloon& balloon) {
  // While a balloon wiggles, for 1.5 seconds, further wrong taps are dropped and don't count
  // towards the hint.
  if (IsRunning(&FindLetter::stopAnimator)) return;
  // Help that was many seconds away now comes after three.
  RestartIdleHelp(kHelpDelayAfterWrongTap);
  Start(Lion->Get<GameLion>()->WrongClick());
  Start(&FindLetter::stopAnimator, balloon);
  PlaySound(clip_try);
  if (ChildSettings::showHelp != 0) return;
  InputLock::DisableInputForDelay(1);
  // Equality keeps it to one hand a round: the second counted wrong tap shows it, the third
  // doesn't.
  if (++WrongCountForHint == kWrongTapsBeforeHint) Hand = ShowHintHand(answer_->Self());
}

// Wrapped in a routine of the game's own, the wiggle can be asked about with IsRunning and ended
// with Stop.
Routine FindLetter::stopAnimator(Ref<LetterBalloon> balloon) { co_await balloon->Wiggle(lettercontroller); }

void FindLetter::OnRightTap() {
  isFound = true;
  Stop(&FindLetter::stopAnimator);
  // Without this the balloons would go on beckoning during the celebration. A pending
  // ReparentHelpObj finds no call to ShowHelp and leaves it off.
  CancelCall(&FindLetter::ShowHelp);
  Destroy(Hand);
  KeyboardMode::ResetHighlightImageProperties();
  Start(Lion->Get<GameLion>()->TouchHappyJumping());
  if (SeesawRabbit::instance) SeesawRabbit::instance->RabbitBottomCompleteRandom();
  LiftBanner(Title());
  PlaySound(clip_match);
  CountRightAnswer();
  Start(&FindLetter::RemainBalloon);
}

Routine FindLetter::RemainBalloon() {
  Object& found = answer_->Self();
  // Ends the endless bobbing, which would work against the move to the top.
  tween::Kill(found);
  found.MoveToFront();
  tween::MoveWorld(found, Vec2(0, 3), 0.8f);
  for (const Ref<LetterBalloon>& other : balloons_) {
    if (other == answer_) continue;
    PlaySound(clip_balloonair);
    BalloonBurst::Instance->spawnBalloonParticle(other->Self(), kBurstMode, Self());
    co_await Seconds(0.15f);
    other->Self().SetActive(false);
    // Each of the other balloons takes 0.2 seconds, 0.15 of them with its burst already playing
    // over it. With three of them and the pause below, the card comes after 0.75 seconds.
    co_await Seconds(0.05f);
  }
  co_await Seconds(0.15f);

  PlaySound(clip_popup);
  announcement_ = card_->Fill(LetterToFind, case_);
  const Tween flip = card_->FlipIn();
  // From here until StuckBalloon clears it 1.3 seconds later, a change of layout parks the balloon
  // again at the new corner.
  isParking_ = true;
  answer_->Park(0.5f);
  Start(&FindLetter::StuckBalloon);
  co_await flip;
  // The balloon joins the card only when the flip is over, so it doesn't turn with it. From then
  // on it travels wherever the card goes; SetCollectPopup takes it back.
  found.SetParent(card_->Self());
  Start(&FindLetter::startaudio);
}

Routine FindLetter::StuckBalloon() {
  co_await Seconds(0.3f);
  Instantiate("Particles/prefab/stciker/starsBalloon", answer_->Self());
  ShowWinConfetti(card_->Self());
  co_await Seconds(1);
  isParking_ = false;
}

Routine FindLetter::startaudio() {
  co_await Seconds(1);
  if (DancingRabbit::instance && !IsClosing()) DancingRabbit::instance->StartRabbitRoutines(false);
  co_await Seconds(2.3f);
  // OnClosing doesn't stop this routine, so it looks for itself after its waits and before it
  // starts anything lasting.
  if (IsClosing()) co_return;
  if (ChildSettings::SoundIsOn()) Start(&FindLetter::TaskCompleteMusic);
  co_await Seconds(1.5f);
  card_->SetPictureMoving(true);
  if (!IsClosing()) RaiseNextPanel();
}

Routine FindLetter::TaskCompleteMusic() {
  // Has no end of its own: OnNext and OnClosing stop it.
  for (;;) {
    PlaySound(clip_TaskComplete);
    co_await SayLetterAndWord(announcement_);
    // The word's length is taken off the rest, so a word of 1.2 seconds is followed by 6.8 seconds
    // of quiet.
    co_await Seconds(kAnnouncementRest - announcement_.word.Length());
  }
}

// All that a right balloon earns, as it is tapped: the celebration after it may be cut short by leaving.
void FindLetter::CountRightAnswer() {
  if (ChildSettings::report == 0) ActivityLog::RecordFinishedLetter("Learning", LetterToFind, uiLanguage);
  const bool capitals = case_ == LetterCase::Capital;
  // Certificates advance whether or not the finished letter is recorded above. Capitals count
  // towards 3 and 13, small letters towards 4 and 14.
  AdvanceCertificate(capitals ? 3 : 4);
  AdvanceCertificate(capitals ? 13 : 14);
}

}  // namespace tovin
