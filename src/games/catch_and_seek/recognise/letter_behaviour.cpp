/*
 * Flies one letter along its waypoints and sees it out, whether the path runs out or the frog eats
 * it. The screen calls Init and then MoveLetter; after that the timed reactions to a press and the
 * screen's own events work on the same moveTween. What has happened so far is kept in life_, whose
 * answers decide whether a press counts and who reports the letter as gone. Reports go back to the
 * screen with the path number, so that it can keep its counts. The smaller components place wings
 * and pictures for a still letter and pick idle variants.
 */
#include "games/catch_and_seek/recognise/letter_behaviour.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "games/catch_and_seek/recognise/recognise_letter_mode.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr int kShortestFlight = 8, kLongestFlight = 9;
constexpr float kPressedSpeed = 0.5f, kFullSpeed = 1, kLevelEndSpeed = 2.5f;
constexpr float kReactAfter = 0.35f;
constexpr float kRejectedAfter = 1.5f;
constexpr float kShrinkDelay = 0.2f, kEatenScale = 0.35f;
constexpr float kRemovedAfterEnd = 0.5f;
constexpr float kHintShare = 0.3f;
constexpr int kPathResolution = 10;
constexpr const char* kHintHand = "UIPrefab/Mode/hand_click_Parent";
constexpr Vec2 kHandOnLetter{50, -35};

}  // namespace

TOVIN_COMPONENT(LetterBehaviour);
// A letter that stays put, dressed with the same wings and letter pictures as the flying one.
TOVIN_COMPONENT(LetterWithWings);
// A behaviourless marker that a winged letter's template may carry.
TOVIN_COMPONENT(LetterWingData);
// Picks the idle variants of a winged letter's animator; it is part of the letter's template.
TOVIN_COMPONENT(RandomIdleSelector);

void LetterWingPosition::Describe(Schema& schema) {
  schema.Field("letter", &LetterWingPosition::letter)
      .Field("leftWingPosition", &LetterWingPosition::leftWingPosition)
      .Field("rightWingPosition", &LetterWingPosition::rightWingPosition);
}

void LetterBehaviour::Describe(Schema& schema) {
  schema.Field("wing_left", &LetterBehaviour::wing_left)
      .Field("wing_right", &LetterBehaviour::wing_right)
      .Field("letter_rect", &LetterBehaviour::letter_rect)
      .Field("_otherLangText", &LetterBehaviour::_otherLangText)
      .Field("letter_animator", &LetterBehaviour::letter_animator)
      .Field("isBubble", &LetterBehaviour::isBubble)
      .Field("scaleDownDuration", &LetterBehaviour::scaleDownDuration);
}

void LetterBehaviour::OnActivate() {
  screen_ = RecogniseLetterMode::Instance;
  if (!screen_) return;
  screen_->OnLevelComplete.Add(this, &LetterBehaviour::OnLevelCompleteHandler);
  screen_->OnHelpStatusUpdate.Add(this, &LetterBehaviour::OnHelpStatusUpdateHandler);
  screen_->PauseMoveLetter.Add(this, &LetterBehaviour::PauseMoveLetterHandler);
}

// Unsubscribes from the screen stored at activation, not from whatever Instance holds by now, so
// the handlers come off the same events they were added to.
void LetterBehaviour::OnDeactivate() {
  if (!screen_) return;
  screen_->OnLevelComplete.Remove(this);
  screen_->OnHelpStatusUpdate.Remove(this);
  screen_->PauseMoveLetter.Remove(this);
}

// Reports that arrive late, after the screen has gone or been switched off, get null here and are
// dropped by the callers.
RecogniseLetterMode* LetterBehaviour::ActiveScreen() const {
  return screen_ && screen_->IsActive() ? screen_.Get() : nullptr;
}

// A bubble writes the letter as text and ignores the wings and the picture; a winged letter does
// the reverse. The path number is kept only to be handed back in reports.
void LetterBehaviour::Init(const std::string& shown, WingPair wingPositions, Sprite letterSprite, int path) {
  letter = shown;
  pathNumber = path;
  if (!isBubble) {
    if (wing_left) wing_left->anchoredPosition = wingPositions.first;
    if (wing_right) wing_right->anchoredPosition = wingPositions.second;
    if (letter_rect) {
      letter_rect->sprite = std::move(letterSprite);
      // The size is taken from the picture, so this has to follow the assignment.
      letter_rect->SetNativeSize();
    }
  } else if (_otherLangText) {
    _otherLangText->text = letter;
    if (!LanguageTraits::IsLatin(Session::gameplayLocale))
      LocaleManager::ChangeFontForText(*_otherLangText, false, true);
  }
}

// --- The flight ---

void LetterBehaviour::MoveLetter(std::vector<Vec2> targetPositions) {
  // Whole seconds, 8 or 9: the upper bound is passed as 10 because it is itself left out. The hint
  // later takes its delay from this value, so MoveLetter must run before a hint is staged.
  moveDuration = static_cast<float>(Random::Range(kShortestFlight, kLongestFlight + 1));
  moveTween = tween::Path(this, std::move(targetPositions), moveDuration, tween::Space::World)
                  .Ease(Ease::Linear)
                  .Resolution(kPathResolution)
                  .Then(this, &LetterBehaviour::OnPathEnd);
}

// A paused or finished flight is left alone, so a speed asked for during the hint's pause is not
// remembered for when the flight resumes.
void LetterBehaviour::SpeedController(float speed) {
  if (moveTween.IsAlive() && moveTween.IsPlaying()) moveTween.TimeScale(speed);
}

// A letter that the frog still holds is counted off by its own report instead.
void LetterBehaviour::OnPathEnd() {
  if (life_.PathEnded() == recognise::LetterLife::Report::Destroyed) CountOff();
}

// Takes the letter out of the screen's counts at once, while the object itself stays for another
// 0.5 s.
void LetterBehaviour::CountOff() {
  LeaveTheKeys();
  if (RecogniseLetterMode* screen = ActiveScreen()) screen->OnLetterDestroyed(pathNumber);
  CallAfter(kRemovedAfterEnd, [this] { Self().Destroy(); });
}

void LetterBehaviour::OnLevelCompleteHandler() { SpeedController(kLevelEndSpeed); }

// The flight goes on again when OnHelpStatusUpdateHandler is called with false.
void LetterBehaviour::PauseMoveLetterHandler() { moveTween.Pause(); }

// --- Pressed, rejected, eaten ---

void LetterBehaviour::OnSubmit() {
  // The press goes to the screen, which decides what comes of it, and not straight to
  // OnLetterClicked.
  if (const Ref<RecogniseLetterMode> screen = RecogniseLetterMode::Instance) screen->TakePress(Ref(this));
}

// An eaten or vanishing letter can no longer be framed, and takes the frame with it.
void LetterBehaviour::LeaveTheKeys() {
  // Letters spawned outside keyboard navigation are given no Selectable by the screen, so finding
  // none is normal.
  const Ref<Selectable> keys = Self().Get<Selectable>();
  if (!keys) return;
  keys->interactable = false;
  if (keys->IsSelected()) KeyboardMode::ResetHighlightImageProperties();
}

void LetterBehaviour::OnLetterClicked() {
  // A press that life_ refuses changes nothing: no slowing down and no tap animation.
  if (!life_.Press()) return;
  SpeedController(kPressedSpeed);
  if (!isBubble && letter_animator) letter_animator->SetTrigger("Tap");
}

void LetterBehaviour::OnWrongLetterClicked() {
  CallAfter(kReactAfter, [this] {
    if (letter_animator) letter_animator->SetTrigger("Wrong");
  });
  CallAfter(kRejectedAfter, [this] { ReportRejected(); });
}

// Restores full speed after the slow-down of the press. If the path ran out while the frog held
// the letter, Reject answers Destroyed, and the letter is counted off here because OnPathEnd did
// not do it.
void LetterBehaviour::ReportRejected() {
  SpeedController(kFullSpeed);
  const bool ended = life_.Reject() == recognise::LetterLife::Report::Destroyed;
  if (RecogniseLetterMode* screen = ActiveScreen()) screen->OnLetterCaught(pathNumber, false);
  if (ended) CountOff();
}

void LetterBehaviour::OnRightLetterClicked(Ref<Object> newParent) {
  // Marked as eaten before the wait, so that no second press is taken during the 0.35 s in which
  // the letter still flies.
  life_.Eat();
  LeaveTheKeys();
  CallAfter(kReactAfter, [this, newParent] { Gulp(newParent); });
}

void LetterBehaviour::Gulp(Ref<Object> newParent) {
  // The path moves the letter in world space and would go on pulling it away from its new parent.
  moveTween.Kill();
  if (newParent) {
    Self().SetParent(newParent, Keep::World);
    Self().anchoredPosition = {};
  }
  if (letter_animator) letter_animator->SetTrigger("Catch");
  // With the default scaleDownDuration of 1, the catch is reported about 0.35 + 0.2 + 1 = 1.55 s
  // after the frog's choice.
  tween::Scale(this, kEatenScale, scaleDownDuration)
      .Delay(kShrinkDelay)
      .Then(this, &LetterBehaviour::ReportEaten);
}

void LetterBehaviour::ReportEaten() {
  // The path number is released by this one report; CountOff is not called for an eaten letter, as
  // that would lower the counts twice.
  if (RecogniseLetterMode* screen = ActiveScreen()) screen->OnLetterCaught(pathNumber, true);
  Self().Destroy();
}

// --- The hint ---

void LetterBehaviour::OnHelpStatusUpdateHandler(bool isShowHelp, const std::string& clickedLetterName) {
  if (isShowHelp) {
    // Each subscribed letter starts a timer, and the name is compared only when it fires. A flight
    // of 8 s gives 2.4 s, one of 9 s gives 2.7 s, so the hand appears about a third of the way
    // along.
    hintTweenStaged = tween::Timer(this, moveDuration * kHintShare).Then(this, [this, clickedLetterName] {
      ShowHintHand(clickedLetterName);
    });
    return;
  }
  Destroy(_clickHint);
  _clickHint = nullptr;
  // Help may be called off before the hand has appeared; without the kill the timer would still
  // show it.
  hintTweenStaged.Kill();
  hintTweenStaged = {};
  moveTween.Play();
}

void LetterBehaviour::ShowHintHand(const std::string& clickedLetterName) {
  if (Self().name != clickedLetterName) return;
  _clickHint = Template(kHintHand).Instantiate(Self());
  if (!_clickHint) return;
  _clickHint->scale = {1, 1};
  _clickHint->anchoredPosition = kHandOnLetter;
  _clickHint->SetActive(true);
  if (const Ref<Object> hand = _clickHint->Find("hand_click"); hand && hand->IsActive())
    if (const Ref<Animator> animator = hand->Get<Animator>()) animator->SetTrigger("HintToTapGift");
  // By keyboard the frame waits on the letter under the hand, for the press key to take it.
  KeyboardMode::Focus(Self());
  // The screen answers by pausing the flights and the spawning, so it is told only once the hand
  // exists.
  if (RecogniseLetterMode* screen = ActiveScreen()) screen->OnHintShown();
}

// --- The winged letter's display ---

void LetterWithWings::Describe(Schema& schema) {
  schema.Field("letterImage", &LetterWithWings::letterImage)
      .Field("leftWing", &LetterWithWings::leftWing)
      .Field("rightWing", &LetterWithWings::rightWing)
      .Field("letterSprites", &LetterWithWings::letterSprites)
      .Field("currentLetter", &LetterWithWings::currentLetter);
}

// The letter is also stored, because OnFirstFrame applies currentLetter again and would otherwise
// put back the default "A".
void LetterWithWings::SetLetter(const std::string& letter) {
  currentLetter = letter;
  ApplyLetterData(letter);
}

void LetterWithWings::ApplyLetterData(const std::string& letter) {
  const Ref<RecogniseLetterMode> screen = RecogniseLetterMode::Instance;
  if (!screen) return LogWarning("RecogniseLetterMode_GamePlay instance not found!");
  const auto [left, right] = screen->GetWingPositions(letter);
  // GetWingPositions answers an unknown letter with two zero positions, so a record with both
  // wings at zero counts as missing too.
  if (left == Vec2() && right == Vec2()) return LogWarning("No wing data found for letter '{}'!", letter);
  if (leftWing) leftWing->anchoredPosition = left;
  if (rightWing) rightWing->anchoredPosition = right;
  // Only the first byte counts: "C" gives 67 - 65 = 2. The unsigned cast keeps bytes above 127
  // positive, and anything outside the list leaves the picture as it was.
  const int index = letter.empty() ? -1 : static_cast<unsigned char>(letter[0]) - 'A';
  if (letterImage && index >= 0 && index < static_cast<int>(letterSprites.size()))
    letterImage->sprite = letterSprites[index];
}

// --- Idle variants ---

void RandomIdleSelector::Describe(Schema& schema) {
  schema.Field("numberOfIdles", &RandomIdleSelector::numberOfIdles)
      .Field("state", &RandomIdleSelector::state);
}

void RandomIdleSelector::OnActivate() {
  if (const Ref<Animator> animator = Self().Get<Animator>()) {
    animator->stateEntered.Add(this, &RandomIdleSelector::OnStateEnter);
    // The animator may have entered the state before the subscription, so the first variant is
    // picked by hand.
    OnStateEnter(state);
  }
}

void RandomIdleSelector::OnDeactivate() {
  if (const Ref<Animator> animator = Self().Get<Animator>()) animator->stateEntered.Remove(this);
}

void RandomIdleSelector::OnStateEnter(const std::string& entered) {
  if (entered != state) return;
  // Variants are numbered from 1: with numberOfIdles at 3 the index is 1, 2 or 3.
  if (const Ref<Animator> animator = Self().Get<Animator>())
    animator->SetInt("RandomIdleIndex", Random::Range(1, numberOfIdles + 1));
}

}  // namespace tovin
