/*
 * Offers a choice of gift boxes, opens one and records the toy inside. The entry hides a chosen
 * toy and starts a timer; a press may only tease, while an opening one, or the timer, runs
 * OpenGiftAfterDelay. From there two strands run side by side: that routine records the toy and
 * later hands back, while animation events bring the box to the middle and set off the effects.
 * clickedGiftBox marks the choice as made and ties the strands together.
 */
#include "rewards/gifts/collect_gift_screen.h"

#include "app/audio/asked_aloud.h"
#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "characters/lion/transition_lion.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "profiles/records/child_records.h"
#include "rewards/gifts/toy_choice.h"

namespace tovin {
namespace {

// The values are also what the animator gets as "RandomAnimation"; the last name is only the count
// for the random draw.
enum TeaseKind { kNoTease, kHop, kPeek, kTeaseKinds };
constexpr int kTeasesThatEndPeeking = 2;

constexpr float kEntryLockSeconds = 2;
constexpr float kOpenLockSeconds = 0.5f;
constexpr float kAutoOpenSeconds = 9.5f;
constexpr float kRecordDelay = 0.9f;
constexpr float kAdmireSeconds = 7;
constexpr float kTitleSeconds = 0.7f;
constexpr float kTitleInY = -60;
constexpr float kTitleOutY = 200;
constexpr Vec2 kToyHolderPlace{0, 110};
constexpr Vec2 kConfettiPlace{0, 66};
constexpr Vec2 kBalloonsPlace{0, -55};
constexpr int kToyOrder = 2;

}  // namespace

TOVIN_COMPONENT(CollectGiftScreen);

void CollectGiftScreen::Describe(Schema& schema) {
  GiftBoxScreen::Describe(schema);
  schema.Field("ToyObj", &CollectGiftScreen::ToyObj)
      .Field("titleHeader", &CollectGiftScreen::titleHeader)
      .Field("Gift_Open", &CollectGiftScreen::Gift_Open)
      .Field("confetti_particle", &CollectGiftScreen::confetti_particle)
      .Field("giftBalloons_particle", &CollectGiftScreen::giftBalloons_particle)
      .Field("backRays_Particle", &CollectGiftScreen::backRays_Particle)
      .Handler("OnGiftBoxClick", &CollectGiftScreen::OnGiftBoxClick);
}

void CollectGiftScreen::OnActivate() {
  GiftBoxScreen::OnActivate();
  _randomVar = Random::Index(kTeaseKinds);
}

void CollectGiftScreen::OnDeactivate() {
  GiftBoxScreen::OnDeactivate();
  LeaveLionRoom();
}

void CollectGiftScreen::OnPause(bool paused) {
  // Coming back from a pause gives the child the full wait again, but only if the timer was still
  // running.
  if (!paused && IsRunning(&CollectGiftScreen::GiftOpenAfterFiveSeconds)) RestartAutoOpen();
}

Routine CollectGiftScreen::StartTovinAnimation() {
  InputLock::DisableInputForDelay(kEntryLockSeconds);
  // Starts at the entry, so the 9.5 seconds include the animations and the title's slide.
  RestartAutoOpen();
  SetToy();
  TriggerAll("GiftEntry");
  co_await Seconds(0.7f);
  Start(SetIdleState());
  SlideTitle(kTitleInY);
  AskOnEntry(*this, "pick_a_present");
  if (!IsInLionRoom() && TransitionLion::instance) Start(TransitionLion::instance->ShowingAlphabets());
  co_await Seconds(kTitleSeconds);
  // Set when the slide is over, about 1.4 seconds in; presses are ignored before it, whatever the
  // input lock says.
  isTitleShown = true;
}

Routine CollectGiftScreen::SetIdleState() {
  co_await Seconds(0.5f);
  co_await TriggerOneByOne("GiftIdle", 0.5f);
}

void CollectGiftScreen::SetToy() {
  ChildRecords::GetAllToys();
  // The object's name carries the choice: it selects the sprite here and is what CreateToy records
  // later, so it must not be changed in between.
  ToyObj->name = ChooseToy(ChildRecords::Toys());
  Image& picture = *ToyObj->Get<Image>();
  picture.sprite = Sprite::Load("toys/" + ToyObj->name);
  picture.SetNativeSize();
}

void CollectGiftScreen::SlideTitle(float y) {
  tween::MoveY(titleHeader, y, kTitleSeconds).Ease(Ease::Linear).Snap();
}

void CollectGiftScreen::RestartAutoOpen() {
  Stop(&CollectGiftScreen::GiftOpenAfterFiveSeconds);
  Start(&CollectGiftScreen::GiftOpenAfterFiveSeconds);
}

Routine CollectGiftScreen::GiftOpenAfterFiveSeconds() {
  co_await Seconds(kAutoOpenSeconds);
  // Teasing neither sets clickedGiftBox nor restarts the timer, so a box can open by itself
  // between teases.
  if (!clickedGiftBox) Start(OpenGiftAfterDelay(Random::Pick(Boxes())));
}

void CollectGiftScreen::OnGiftBoxClick(Ref<Object> box) {
  if (!InputLock::canInput() || !isTitleShown || clickedGiftBox) return;
  ClickSound::Play();
  // A hop always teases and kNoTease opens at once. A peek teases only while fewer than two teases
  // have finished, and hops count too: after two hops, drawing kPeek opens the box.
  const bool teases = _randomVar == kHop || (_randomVar == kPeek && Counter < kTeasesThatEndPeeking);
  Start(teases ? Tease(box) : OpenGiftAfterDelay(box));
}

Routine CollectGiftScreen::Tease(Ref<Object> box) {
  box->Get<Animator>()->SetInt("RandomAnimation", _randomVar);
  co_await Seconds(0.1f);
  // Back to 0 after a tenth of a second, so the tease is a pulse and not a lasting state of the
  // animator.
  box->Get<Animator>()->SetInt("RandomAnimation", kNoTease);
  ++Counter;
  // Draws afresh for the next press; until here a press still uses the old draw.
  _randomVar = Random::Index(kTeaseKinds);
}

Routine CollectGiftScreen::OpenGiftAfterDelay(Ref<Object> box) {
  // Set before anything waits, because it shuts out further presses and the timer.
  clickedGiftBox = box;
  Object& holder = *ToyObj->Parent();
  // The toy's holder becomes a child of the box, so it travels along when the box slides to the
  // middle.
  holder.SetParent(box, Keep::Local);
  holder.anchoredPosition = kToyHolderPlace;
  holder.SetSiblingIndex(1);
  holder.SetActive(true);
  InputLock::DisableInputForDelay(kOpenLockSeconds);
  hand_clickParent->SetActive(false);
  for (const Ref<Object>& other : Boxes()) {
    // Their leaving is what moves the show on: they report "Exit_1", which leads to
    // TakeCentreStage.
    if (other != box) Trigger(other, "GiftExit");
  }
  co_await Seconds(kRecordDelay);
  SlideTitle(kTitleOutY);
  ChildRecords::CreateToy(ToyObj->name);
  co_await Seconds(kAdmireSeconds);
  HandBack();
}

void CollectGiftScreen::OnAnimationEventFire(const std::string& name) {
  if (name == "Exit_1") {
    TakeCentreStage();
  } else if (name == "Shake") {
    PlayClip(Gift_Shake);
  } else if (name == "Open") {
    PlayClip(Gift_Open);
    Start(ToyParticle());
  }
}

// The first report takes the stage and the second finds hasStage_ already true. A report before
// any box is chosen returns without using up the turn, as the flag is not touched then.
void CollectGiftScreen::TakeCentreStage() {
  // Both of the other boxes report that they are leaving.
  if (!clickedGiftBox || std::exchange(hasStage_, true)) return;
  const auto burst = [this] { Trigger(clickedGiftBox, "GiftShapeBefore"); };
  // This box bursts where it stands; the others first slide to x = 0, starting after 0.4 seconds
  // and taking 0.3.
  if (clickedGiftBox->name == "GiftBox_2") return burst();
  tween::MoveX(clickedGiftBox, 0, 0.3f).Delay(0.4f).Then(this, burst);
}

// Timed from the box's "Open" event: confetti at 0.12 seconds, balloons at 0.32, the toy's own
// animation at 2.02, the lion at 2.32 and the rays at 2.42.
Routine CollectGiftScreen::ToyParticle() {
  Object& holder = *ToyObj->Parent();
  co_await Seconds(0.12f);
  ShowEffect(confetti_particle, holder, kConfettiPlace);
  co_await Seconds(0.2f);
  ShowEffect(giftBalloons_particle, holder, kBalloonsPlace);
  co_await Seconds(1.7f);
  // A canvas of its own lets the toy be sorted apart from the box that holds it, in the layer that
  // suits the room.
  ToyObj->GetOrAdd<Canvas>().sorting =
      Sorting::At(kToyOrder, IsInLionRoom() ? SortingLayer::UI : SortingLayer::Default);
  Trigger(ToyObj, "GiftCollect");
  co_await Seconds(0.3f);
  if (!IsInLionRoom() && TransitionLion::instance) Start(TransitionLion::instance->GiftCollection());
  co_await Seconds(0.1f);
  ShowEffect(backRays_Particle, *ToyObj);
}

}  // namespace tovin
