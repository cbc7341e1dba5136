/*
 * Plays rounds of balloon popping. In a Latin language a round has two passes, the capital letter
 * and then its small form; in others it has one. startGame picks the pass and its lesson,
 * playTitle introduces it and launches the balloons, and right balloons fly to the gauge, where
 * blastBalloon counts them. The last one needed starts EndPass, which goes on to the small pass or
 * to the end board and Next. isDisableInputForBalloonBlast shuts out presses from the winning pop
 * until the next introduction ends or the hint shows.
 */
#include "games/finding/balloon_pop/balloon_pop_mode.h"

#include "app/audio/bg_music_controller.h"
#include "app/common/helpers.h"
#include "app/common/letter_case.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "games/common/progress.h"
#include "games/common/props.h"
#include "games/finding/balloon_pop/balloon_launcher.h"
#include "games/finding/balloon_pop/corner_gauge.h"
#include "games/finding/balloon_pop/end_board.h"
#include "games/finding/balloon_pop/first_pop_hint.h"
#include "games/finding/balloon_pop/flyer_show.h"
#include "games/finding/balloon_pop/patterned_letter.h"
#include "games/finding/balloon_pop/pop_coach.h"

namespace tovin {
namespace {

constexpr int kFewestPops = 8;
constexpr int kMostPops = 10;
constexpr int kCertificates[] = {7, 12};

constexpr Vec2 kTilePlace{0, -50};
constexpr float kTileScale = 0.7f;
constexpr float kSquarishAspect = 1.5f;
constexpr float kSquarishTitleX = 14;

constexpr float kSetupDelay = 0.5f;
constexpr float kNextRoundDelay = 1.8f;
constexpr float kLetterAloneSeconds = 3;
constexpr float kTitleDelay = 2.5f;
constexpr float kInstructionDelay = 2;
constexpr float kTitleStaySeconds = 4;
constexpr float kTitleMoveSeconds = 0.8f;
constexpr float kFullGaugeSeconds = 1.1f;

// From the moment the end board comes up.
constexpr float kLionBackAt = 1;
constexpr float kLionJumpsAt = 1.9f;

}  // namespace

TOVIN_COMPONENT(BalloonPopMode);

void BalloonPopMode::Describe(Schema& schema) {
  RoundGame::Describe(schema);
  schema.Field("numberContainer", &BalloonPopMode::numberContainer)
      .Field("TitleObject", &BalloonPopMode::TitleObject)
      .Field("MainImageColor", &BalloonPopMode::MainImageColor);
}

void BalloonPopMode::OnCreate() {
  launcher_ = Self().GetInChildren<BalloonLauncher>();
  hint_ = Self().GetInChildren<FirstPopHint>();
  gauge_ = Self().GetInChildren<CornerGauge>();
  show_ = Self().GetInChildren<FlyerShow>();
  coach_ = Self().GetInChildren<PopCoach>();
  FinalScreen = Self().GetInChildren<EndBoard>();

  launcher_->launched.Add(this, &BalloonPopMode::OnLaunched);
  hint_->shown.Add(this, [this] { isDisableInputForBalloonBlast = false; });
  launcher_->skins.loadBalloonsBasedonSelection();
  totalLetterLst = LetterPool();
  Helpers::Shuffle(MainImageColor);
}

void BalloonPopMode::OnActivate() {
  RoundGame::OnActivate();
  ApplyLayout();
}

void BalloonPopMode::ApplyLayout() {
  gauge_->OrientationBasedCalculations();
  // 4:3 is 1.33, under the limit, and gives x = 14; 16:9 is 1.78 and gives 0.
  Self().At("Title").anchoredPosition.x =
      ResolutionDetector::Aspect() < kSquarishAspect ? kSquarishTitleX : 0;
}

// --- Opening a pass ---

void BalloonPopMode::InitialSetup() {
  Session::isTouchAvailable = false;
  // letterType still names the pass that is over: Capital means that the small pass is about to
  // start, and that playTitle had the lion moved outside during the capital one.
  if (letterType == Pass::Capital) Lion->Get<GameLion>()->SideStepIn();
  hint_->Offer();
  if (hint_->IsOn()) isDisableInputForBalloonBlast = true;
  startGame();
  ShowLion();
  Start(&BalloonPopMode::playTitle, kSetupDelay);
}

void BalloonPopMode::StartNextRound() {
  startGame();
  Start(&BalloonPopMode::playTitle, kNextRoundDelay);
}

// A capital pass leads to the small pass of the same letter; anything else opens a new round with
// a new letter. In a non-Latin language that is Pass::Only each time.
void BalloonPopMode::startGame() {
  if (letterType == Pass::Capital) {
    letterType = Pass::Small;
    // Kept for the end board, as lesson_ is overwritten below.
    capitalPicture_ = lesson_.letterPicture;
  } else {
    letterType = LanguageTraits::IsLatin(Session::gameplayLocale) ? Pass::Capital : Pass::Only;
    DrawLetter();
  }
  lesson_ = Lesson::calculateBoardInfoInAdvance(
      capital_, letterType == Pass::Small ? LetterCase::Small : LetterCase::Capital);
  requireWinCount = Random::Range(kFewestPops, kMostPops + 1);
  winCount = 0;

  ShowLetterTile();
  gauge_->Prepare(lesson_.letter);
  TitleObject->Get<Text>("txt_letter")->text = lesson_.letter;
}

// Drawn letters leave the list, which is refilled once empty, so none comes twice before all have
// come. The colour moves on here and not with each pass, so a small letter has its capital's
// colour. MainImageColor must not be empty, or the modulo divides by zero.
void BalloonPopMode::DrawLetter() {
  if (usedLetterLst.empty()) usedLetterLst = totalLetterLst;
  capital_ = Random::Pick(usedLetterLst);
  std::erase(usedLetterLst, capital_);
  counterForColorPattern = (counterForColorPattern + 1) % MainImageColor.size();
}

void BalloonPopMode::ShowLetterTile() {
  // An earlier pass leaves its tile here, and its playTitle had the gauge move the container to
  // the corner, so both are reset.
  numberContainer->DestroyChildren();
  numberContainer->SetLocalPosition(kTilePlace);
  numberContainer->SetActive(true);
  tween::Scale(numberContainer, 1, 0.5f).From(0).Ease(Ease::OutBack);
  const Ref<Object> tile = Template("BalloonModeLetters/Letter_Prefab")
                               .InstantiateAs("Letter_" + lesson_.letter, *numberContainer);
  tile->scale = Vec2::All(kTileScale);
  ShowPatternedLetter(*tile, lesson_.letterPicture, MainImageColor[counterForColorPattern]);
}

// Counted from the end of the delay, the letter is heard at 0 s, the launcher begins at 3 s, the
// banner drops at 5.5 s, and at 9.5 s it lifts and presses count. After InitialSetup, with its
// delay of 0.5 s, that last step comes at 10 s.
Routine BalloonPopMode::playTitle(float delay) {
  co_await Seconds(delay);
  ShowCloseHandle();
  ShowLion();
  coach_->PlayLetter(Lion->Get<GameLion>(), lesson_.clip_LetterPhonic);
  co_await Seconds(kLetterAloneSeconds);

  gauge_->Start(&CornerGauge::moveObjectToCorner, numberContainer);
  launcher_->Begin(lesson_, LettersInPassCase());
  co_await Seconds(kTitleDelay);

  // The screen may have begun to leave during the waits. OnClosing stops a SayingHI that is
  // already running; this test keeps a new one from starting.
  if (!IsClosing()) coach_->Start(&PopCoach::SayingHI, clip_Title, kInstructionDelay);
  DropBanner(*TitleObject, kTitleMoveSeconds);
  co_await Seconds(kTitleStaySeconds);

  coach_->Start(&PopCoach::moveLionOutside);
  isDisableInputForBalloonBlast = false;
  LiftBanner(*TitleObject, kTitleMoveSeconds);
}

// Balloon letters are compared with lesson_.letter as strings, so the small pass needs them small:
// "B" would not match "b".
Letters BalloonPopMode::LettersInPassCase() const {
  Letters letters = totalLetterLst;
  if (letterType != Pass::Small) return letters;
  for (std::string& letter : letters) letter = CaseConversion::CustomLower(letter);
  return letters;
}

// --- Playing it ---

void BalloonPopMode::OnLaunched(RisingBalloon& balloon) {
  // The arrows frame the balloons in the air, and return or space pops the framed one.
  if (KeyboardMode::IsOn()) balloon.Self().Add<Selectable>();
  balloon.pressed.Add(this, &BalloonPopMode::OnPressed);
  balloon.escaped.Add(this, &BalloonPopMode::OnEscaped);
  if (!hint_->IsOn()) balloon.StartRemovalTimer();
  if (balloon.BalloonLetter == lesson_.letter) hint_->Watch(balloon.Self());
}

void BalloonPopMode::OnPressed(RisingBalloon& balloon) {
  if (isDisableInputForBalloonBlast || show_->IsShowing() || IsClosing()) return;
  // Comes before the hint test, so that during the hint the right balloon can be popped while the
  // others ignore the press.
  if (balloon.BalloonLetter == lesson_.letter) return PopRightBalloon(balloon);
  if (hint_->IsOn()) return;
  if (balloon.IsFlyer()) {
    show_->SpecialAnimation(balloon.Word(), balloon.Self().At("Body/Image").WorldPosition());
    balloon.DropPicture();
    coach_->ForgetMisses();
  } else if (balloon.Refuse()) {
    coach_->WrongBalloonPop();
  }
}

void BalloonPopMode::OnEscaped(RisingBalloon& balloon) {
  if (balloon.BalloonLetter == lesson_.letter && winCount < requireWinCount) coach_->idleCheck();
}

void BalloonPopMode::PopRightBalloon(RisingBalloon& balloon) {
  hint_->RemoveHand();
  balloon.PopAndFlyTo(gauge_->Flights()).Then(this, &BalloonPopMode::blastBalloon, Ref(&balloon));
  coach_->RightBalloonPop();
  // winCount goes up on landing, not at the press: with 8 needed and 7 landed, this pop is the
  // last one wanted. Quick presses can still send too many, since balloons in flight are not
  // counted yet.
  if (winCount >= requireWinCount - 1) isDisableInputForBalloonBlast = true;
}

void BalloonPopMode::blastBalloon(Ref<RisingBalloon> balloon) {
  hint_->Finish();
  // Takes the surplus: with 8 needed and 6 landed, three balloons can be on their way, and the
  // third ends here. It neither moves the gauge nor starts EndPass again.
  if (winCount >= requireWinCount) return balloon->DistroyMe();
  balloon->DistroyCornerBalloon();
  gauge_->Collect(static_cast<float>(++winCount) / requireWinCount);
  if (winCount < requireWinCount) return;
  // The round is won with its last pass, and counted now: the child may leave during the end board.
  if (letterType != Pass::Capital) CountWin();
  Start(&BalloonPopMode::EndPass);
}

void BalloonPopMode::CountWin() {
  for (const int certificate : kCertificates) AdvanceCertificate(certificate);
}

// --- Ending it ---

Routine BalloonPopMode::EndPass() {
  isDisableInputForBalloonBlast = true;
  launcher_->End();
  co_await Seconds(kFullGaugeSeconds);
  co_await launcher_->PopLeftovers();
  gauge_->ClearFlights();
  if (IsClosing()) co_return;

  if (letterType == Pass::Capital) {
    gauge_->hideCornerProgress();
    InitialSetup();
  } else {
    Start(&BalloonPopMode::BoardParticle);
  }
}

Routine BalloonPopMode::BoardParticle() {
  const Ref<GameLion> lion = Lion->Get<GameLion>();
  lion->setSideEntryFlagDisable();
  gauge_->GiveUpLetter();
  FinalScreen->showBoardObject(lesson_, letterType == Pass::Small ? capitalPicture_ : Sprite(),
                               MainImageColor[counterForColorPattern]);
  RaiseNextPanel();
  co_await Seconds(kLionBackAt);

  gauge_->hideCornerProgress();
  lion->SideStepIn();
  if (ChildSettings::SoundIsOn()) RepeatTaskComplete();
  // 1.9 - 1 = 0.9 s more, as both marks count from the arrival of the board.
  co_await Seconds(kLionJumpsAt - kLionBackAt);

  // Next may have been pressed meanwhile, and the hand-over destroys this game's lion.
  if (lion) Start(lion->TouchHappyJumping());
}

void BalloonPopMode::OnNext() { FinalScreen->Leave(); }

// The board's Leave, begun in OnNext, has had the 0.33 s of handOverDelay by now. The skins are
// loaded again once the old balloons are cleared, ready for the next round.
void BalloonPopMode::OnHandedOver(Object&) {
  FinalScreen->Self().SetActive(false);
  launcher_->Self().DestroyChildren();
  launcher_->skins.loadBalloonsBasedonSelection();
}

void BalloonPopMode::SetCollectPopup() {
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
}

void BalloonPopMode::OnClosing() { coach_->Stop(&PopCoach::SayingHI); }

}  // namespace tovin
