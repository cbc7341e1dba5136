/*
 * Runs the rounds of the game. Deal prepares a question with the balloons hidden, BalloonIdole
 * shows them and lets them rise, and playTitle asks the question and opens the game to touch. A
 * tap on a balloon ends in OnWrongTap, which leaves the round open, or in OnRightTap, which closes
 * it and starts three routines side by side: one bursts the other balloons, one carries the letter
 * to the board, one counts progress and offers the next round. These routines don't wait for each
 * other, so their delays have to be changed together.
 */
#include "games/finding/fill_blank/fill_the_blank_mode.h"

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/core/random.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "games/common/balloon_skin.h"
#include "games/common/progress.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "games/finding/fill_blank/blank_board.h"
#include "games/finding/fill_blank/choice_balloon.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kFirstTitleDelay = 0.3f;
constexpr float kLaterTitleDelay = 1.1f;
constexpr float kEntranceLock = 3;
constexpr float kRightTapLock = 4;
constexpr float kWrongTapLock = 0.7f;
constexpr float kBoardTapLock = 0.6f;
constexpr float kFlightSeconds = 0.65f;
constexpr int kWrongTapsBeforeHint = 2;
constexpr Vec2 kHandPlace{50, -35};
constexpr int kCertificates[] = {9, 10};

}  // namespace

TOVIN_COMPONENT(FillTheBlankMode);

void FillTheBlankMode::Describe(Schema& schema) {
  RoundGame::Describe(schema);
  schema.Field("balloons", &FillTheBlankMode::balloons_)
      .Field("balloonContainer", &FillTheBlankMode::balloonContainer)
      .Field("board", &FillTheBlankMode::board_)
      .Field("positiveParticleSound", &FillTheBlankMode::positiveParticleSound)
      .Field("negativeParticleSound", &FillTheBlankMode::negativeParticleSound)
      .Field("BalloonBig", &FillTheBlankMode::BalloonBig)
      .Field("BlastBalloon1", &FillTheBlankMode::BlastBalloon1)
      .Field("BlastBalloon2", &FillTheBlankMode::BlastBalloon2)
      .Field("BlastBalloon3", &FillTheBlankMode::BlastBalloon3)
      .Field("Goingup", &FillTheBlankMode::Goingup)
      .Field("numberFitt", &FillTheBlankMode::numberFitt)
      .Field("AudienceCheers", &FillTheBlankMode::AudienceCheers)
      .Field("AfterTaskComplete", &FillTheBlankMode::AfterTaskComplete)
      .Handler("OnAnyBalloonClick", &FillTheBlankMode::OnAnyBalloonClick)
      .Handler("TapOnBoardNum", &FillTheBlankMode::TapOnBoardNum);
}

void FillTheBlankMode::StartFirstRound() {
  // A fresh set of questions also forgets which letters have been played.
  questions_ = BlankQuestions(BlankQuestions::Pool(uiLanguage));
  Session::isTouchAvailable = false;
  Deal();
  BalloonIdole();
  Start(&FillTheBlankMode::playTitle, kFirstTitleDelay);
}

void FillTheBlankMode::OnNext() {
  // The dance starts 2.45 seconds after the right tap and is still going after five, while the
  // tap's input lock ends at four. The next round may therefore be asked for in the middle of it.
  Stop(&FillTheBlankMode::DanceLetters);
  RemoveWinConfetti(Self());
}

void FillTheBlankMode::SetCollectPopup() {
  // The new question is dealt while the balloons are transparent. StartNextRound makes them
  // visible.
  Deal();
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

void FillTheBlankMode::StartNextRound() {
  BalloonIdole();
  Start(&FillTheBlankMode::playTitle, kLaterTitleDelay);
}

void FillTheBlankMode::Deal() {
  const BlankQuestions::Question question = questions_.GenerateNumForBlank();
  const char* colours[] = {"red", "blue", "purple", "green"};
  // Shuffled on each deal, so a colour gives no clue to the right balloon, and no two balloons
  // share one.
  Random::Shuffle(colours);
  ToFillValue = question.Missing();
  for (size_t i = 0; i < balloons_.size(); ++i) {
    balloons_[i]->Deal(question.choices[i], BalloonColour::Named(colours[i]));
    // The missing letter is among the choices exactly once, so each deal replaces the balloon of
    // the round before.
    if (question.choices[i] == ToFillValue) RightBalloonIs = balloons_[i];
  }
  board_->showOnBlanks(question);
  balloonContainer->alpha = 0;
  isCorrectBtnPressed = false;
  wrongBlastcount = 0;
}

void FillTheBlankMode::BalloonIdole() {
  balloonContainer->alpha = 1;
  for (const Ref<ChoiceBalloon>& balloon : balloons_) balloon->Rise();
  // The lock outlasts the slowest rise, which takes 0.7 seconds.
  InputLock::DisableInputForDelay(kEntranceLock);
}

Routine FillTheBlankMode::playTitle(float delay) {
  co_await Seconds(delay);
  PlayVoice(clip_Title);
  // Touch opens as the title begins to play, but the entrance lock still holds balloon taps back
  // for the rest of its three seconds.
  Session::isTouchAvailable = true;
  KeyboardMode::updateSendNavigationEventsFlag(false);
  ShowLion();
  ShowCloseHandle();
  co_await NextFrame();
  co_await Lion->Get<GameLion>()->ShowingAlphabets();
}

void FillTheBlankMode::TapOnBoardNum(Ref<Text> NumberInBlank) {
  // A longer lock that is running must not be cut short.
  if (InputLock::canInput()) InputLock::DisableInputForDelay(kBoardTapLock);
  // Once the right balloon is tapped, the letters on the board stay silent until the next deal.
  if (!isCorrectBtnPressed) PlayVoice(LetterVoice(NumberInBlank->text));
}

void FillTheBlankMode::OnAnyBalloonClick(Ref<ChoiceBalloon> clickedBalloonObj) {
  // isCorrectBtnPressed matters beyond the input lock: the lock runs out after four seconds, but
  // the round stays answered until Deal.
  if (!Session::isTouchAvailable || !InputLock::canInput() || isCorrectBtnPressed) return;
  if (clickedBalloonObj == RightBalloonIs) return OnRightTap();
  OnWrongTap(*clickedBalloonObj);
}

void FillTheBlankMode::OnWrongTap(ChoiceBalloon& balloon) {
  InputLock::DisableInputForDelay(kWrongTapLock);
  Start(Lion->Get<GameLion>()->WrongClick());
  balloon.Refuse();
  PlaySound(negativeParticleSound);
  // Taps are counted only while showHelp is 0. The test is for equality, so the hand appears at
  // the second wrong tap, and a third, at 3 != 2, doesn't add another.
  if (ChildSettings::showHelp != 0 || ++wrongBlastcount != kWrongTapsBeforeHint) return;
  ClickHint = ShowHintHand(RightBalloonIs->Slot(), kHandPlace, "HintToTapGift");
}

void FillTheBlankMode::OnRightTap() {
  // Set before anything else, so that no further balloon tap is taken in this round.
  isCorrectBtnPressed = true;
  InputLock::DisableInputForDelay(kRightTapLock);
  Destroy(ClickHint);
  KeyboardMode::ResetHighlightImageProperties();
  PlayVoice(LetterVoice(ToFillValue));
  PlaySound(positiveParticleSound);
  Start(Lion->Get<GameLion>()->TouchHappyJumping());
  RightBalloonIs->Accept();
  Start(&FillTheBlankMode::BlastAll);
  Start(&FillTheBlankMode::setNumInBlank);
  Start(&FillTheBlankMode::playFlute);
}

Routine FillTheBlankMode::BlastAll() {
  // The wait comes before the burst, and the sound is a pointer to the member that holds the clip.
  struct Blast {
    int balloon;
    float wait;
    AudioClip FillTheBlankMode::*sound;
  };
  static constexpr Blast kBlasts[] = {{0, 0.1f, &FillTheBlankMode::BlastBalloon1},
                                      {3, 0.25f, &FillTheBlankMode::BlastBalloon2},
                                      {2, 0.55f, &FillTheBlankMode::BlastBalloon2},
                                      {1, 0.4f, &FillTheBlankMode::BlastBalloon3}};
  co_await Seconds(0.7f);
  RightBalloonIs->Inflate();
  PlaySound(BalloonBig);
  co_await Seconds(1.1f);
  for (const Blast& blast : kBlasts) {
    // The right balloon is passed over together with its wait. If it is balloon 3, the others
    // burst 1.9, 2.45 and 2.85 seconds after the tap: 0 at 1.8 + 0.1, 2 after 0.55 more, 1 after
    // another 0.4.
    if (balloons_[blast.balloon] == RightBalloonIs) continue;
    co_await Seconds(blast.wait);
    balloons_[blast.balloon]->Burst();
    PlaySound(this->*blast.sound);
  }
}

Routine FillTheBlankMode::setNumInBlank() {
  // By now the balloon has been inflated, which BlastAll does at 0.7 seconds.
  co_await Seconds(2);
  PlaySound(Goingup);
  RightBalloonIs->FlyTo(board_->Blank(), kFlightSeconds);
  // Shorter than the flight of 0.65 seconds. The easing has covered about 97 percent of the way by
  // then, so the letter on the board takes over from a balloon that is almost there.
  co_await Seconds(0.45f);
  RightBalloonIs->Self().SetActive(false);
  board_->Fill(ToFillValue);
  Start(&FillTheBlankMode::DanceLetters);
  co_await Seconds(1.5f);
  PlaySound(AfterTaskComplete);
}

Routine FillTheBlankMode::DanceLetters() {
  co_await Seconds(0.1f);
  PlayVoice(LetterVoice(ToFillValue));
  Instantiate("Particles/number_fitt", board_->Blank())->anchoredPosition = {0, 50};
  PlaySound(numberFitt);
  // The letters hop from left to right, 0.1, 0.3, 0.8 and 0.95 seconds after the routine starts.
  board_->Dance(0);
  co_await Seconds(0.2f);
  board_->Dance(1);
  co_await Seconds(0.5f);
  PlaySound(AudienceCheers);
  board_->Dance(2);
  co_await Seconds(0.15f);
  board_->Dance(3);
  co_await Seconds(1.7f);
  co_await Lion->Get<GameLion>()->OnCompleteAnimation();
}

Routine FillTheBlankMode::playFlute() {
  // Counted ahead of the first wait, because OnClosing stops the routines and progress counted
  // later could be lost.
  for (const int certificate : kCertificates) AdvanceCertificate(certificate);
  co_await Seconds(1.5f);
  ShowWinConfetti(Self());
  RepeatTaskComplete();
  RaiseNextPanel();
  co_await Seconds(1.5f);
  co_await Lion->Get<GameLion>()->MatchComplete();
}

}  // namespace tovin
