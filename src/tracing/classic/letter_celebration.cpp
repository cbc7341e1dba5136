/*
 * Answers each finished stroke with praise and plays the timed show after a finished letter.
 * LetterComplete runs once through stars, lion and riders, and starts ManageLetterDance beside
 * itself, which repeats until stopanimation. After enough rests the dance raises waitedLongEnough,
 * and whoever listens decides whether to move on.
 */
#include "tracing/classic/letter_celebration.h"

#include "app/audio/bg_music_controller.h"
#include "app/settings/child_settings.h"
#include "characters/lion/game_lion.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "games/common/props.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/board/riders.h"
#include "tracing/common/letter_progress.h"
#include "tracing/common/tracing_button_bar.h"

namespace tovin {
namespace {

constexpr float kStarsSeconds = 1.5f;
constexpr float kRiderJoySeconds = 1.3f;
constexpr float kRiderShrinkSeconds = 1.2f;
constexpr float kDanceDelay = 0.5f;
constexpr float kRabbitDelay = 1;
constexpr float kDanceSeconds = 6.54f;
constexpr int kRestSeconds = 5;
constexpr int kRestBeforeMovingOn = 15;

// Each pair is used by turns.
constexpr const char* kStrokePraise[] = {"fantastic", "perfect"};
constexpr const char* kLetterPraise[] = {"amazing", "great"};

}  // namespace

TOVIN_COMPONENT(LetterCelebration);

void LetterCelebration::Describe(Schema& schema) {
  schema.Field("board", &LetterCelebration::board)
      .Field("riders", &LetterCelebration::riders)
      .Field("thisSource", &LetterCelebration::thisSource)
      .Field("stars", &LetterCelebration::stars)
      .Field("clip_rotate", &LetterCelebration::clip_rotate)
      .Field("clip_completeStar", &LetterCelebration::clip_completeStar);
}

void LetterCelebration::LineCompleteProcess(const std::string& letter, int stroke, int strokeCount) {
  // The turn passes with every stroke, even the first, which gets no spoken praise. From 0, a
  // letter of three strokes gives nothing, then "perfect", then "amazing".
  const int turn = rndm++ % 2;
  const bool isLast = stroke == strokeCount;
  if (!isLast && GameLion::instance) Start(GameLion::instance->LineComplete());
  if (stroke == 1) {
    SeesawRabbit::instance->DrawLineBottomGoes(letter, true);
  } else {
    PlaySound(Phrase((isLast ? kLetterPraise : kStrokePraise)[turn]));
  }
}

Routine LetterCelebration::LetterComplete(std::string letter, LetterPhrase phrase, bool offersNext) {
  board->ShowOutline();
  CountTracedLetter(letter);
  stars.Instantiate(Self());
  if (ChildSettings::SoundIsOn()) AudioPlayer::PlayOneShotAudio(thisSource, clip_completeStar);
  ShowWinConfetti(Self());
  co_await Seconds(kStarsSeconds);

  if (GameLion::instance) Start(GameLion::instance->OnCompleteAnimation());
  if (RiderBee::instance) RiderBee::instance->Happy();
  co_await Seconds(kRiderJoySeconds);
  riders->ShrinkAway(kRiderShrinkSeconds);
  co_await Seconds(kDanceDelay);
  // Started rather than awaited, because the dance never returns and the buttons below would not
  // appear. It begins 3.3 seconds in, while the animal is still shrinking, and the buttons follow
  // a second later.
  Start(&LetterCelebration::ManageLetterDance, letter, phrase);
  co_await Seconds(kRabbitDelay);

  if (GameLion::instance) GameLion::instance->userInteracted = false;
  StartRabbitDance(letter);
  if (offersNext) TracingButtonBar::Instance->RevealButtons();
}

Routine LetterCelebration::ManageLetterDance(std::string letter, LetterPhrase phrase) {
  for (;;) {
    board->Dance(true);
    PlaySound(clip_rotate);
    if (phrase.letter) co_await Say(phrase.letter, LetterPhrase::kGap);
    // "Is for" makes no sense without a word to follow, so both clips are needed.
    if (phrase.isFor && phrase.word) co_await Say(phrase.isFor, LetterPhrase::kGap);
    PlayVoice(phrase.word);
    SeesawRabbit::instance->DrawLineBottomGoes(letter, false);
    co_await Seconds(kDanceSeconds);
    board->Dance(false);
    co_await Seconds(kRestSeconds);
    // Three dances with their rests reach 15. Retry does not reset the count, so a letter that was
    // stopped at 10 moves on after one dance the next time.
    idlTime += kRestSeconds;
    if (idlTime < kRestBeforeMovingOn) continue;
    // If nobody moves on, another three dances pass before the next call.
    idlTime = 0;
    waitedLongEnough();
    co_await NextFrame();  // By then whoever moved on has stopped this routine.
  }
}

void LetterCelebration::stopanimation() {
  StopRoutines();
  // The routine may have been stopped in the middle of a dance, before its own call to end it.
  board->Dance(false);
}

}  // namespace tovin
