/*
 * Runs a hiding game in stages: intro, shuffle, pick, reveal, then another shuffle after the
 * rabbit or the exit after the lion. Animations hand control on: the end of the shuffle calls
 * ShuffleAnimCompletes, OpenGift triggers the lid, and the box's "Open" event starts the reveal.
 * Between the end of a shuffle and a pick awaitsPick_ is true, and taps, idle shakes and the hint
 * depend on it. DoCallPella has to be settled before OpenGift, because both placing and revealing
 * the character read it.
 */
#include "rewards/gifts/shell_game.h"

#include "app/navigation/input_lock.h"
#include "characters/lion/lion_state.h"
#include "characters/lion/transition_lion.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/lion_host.h"
#include "localisation/ui_language.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr DeviceValue<int> kHintShown{"GiftHint", 0, "1 once the hand showed how the shells are played."};
constexpr const char* kSurprise = "Intro/Tv_Surprise";
constexpr const char* kSayingNo = "Px_Saying_No";
constexpr const char* kContainer = "TovinContainer";

constexpr float kSilentIntroSeconds = 1.5f;
constexpr float kHintDelay = 5;
constexpr float kAutoPickDelay = 10;
constexpr int kTicksPerShake = 7;

// The character at 3 is drawn behind the box's front at 4, so it seems to rise out of the box. The
// grass at 10 stays ahead of both, and of the 5 to 7 used while shuffling.
constexpr Sorting kInBox = Sorting::At(3);
constexpr Sorting kBoxFront = Sorting::At(4);
constexpr Sorting kForeground = Sorting::At(10);
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kBlastPlace{0, 198};
constexpr Vec2 kBalloonsPlace{0, -150};
constexpr float kLionHiddenY = -140;
constexpr float kLionOutY = 45;
constexpr float tovinScale = 0.9f;
constexpr float kRabbitOutY = 50;
constexpr float kRabbitScale = 0.24f;

LionHost& Host() { return *LionHost::Instance; }
Skeleton& Lion() { return Host()._TovinMain(); }
Skeleton& Rabbit() { return *Host()._PellaCC; }

}  // namespace

TOVIN_COMPONENT(ShellGame);

void ShellGame::Describe(Schema& schema) {
  using Game = ShellGame;
  GiftBoxScreen::Describe(schema);
  schema.Field("Gift_OpenTovin", &Game::Gift_OpenTovin)
      .Field("Gift_OpenPella", &Game::Gift_OpenPella)
      .Field("Pella_NoNo", &Game::Pella_NoNo)
      .Field("Lion_Surprise", &Game::Lion_Surprise)
      .Field("Cheering", &Game::Cheering)
      .Field("Gift_Shake_Haha_1", &Game::Gift_Shake_Haha_1)
      .Field("Gift_Shake_Haha_2", &Game::Gift_Shake_Haha_2)
      .Field("Gift_ShuffleSound", &Game::Gift_ShuffleSound)
      .Field("IntroVocalSounds", &Game::IntroVocalSounds)
      .Field("Box_Tap", &Game::Box_Tap)
      .Field("Box_Close", &Game::Box_Close)
      .Field("Box_Close_All", &Game::Box_Close_All)
      .Field("rewardBlastEffect_Particle", &Game::rewardBlastEffect_Particle)
      .Field("balloons_particle", &Game::balloons_particle)
      .Handler("OnGiftBoxClick", &Game::OnGiftBoxClick)
      .Handler("OnCloseClick", &Game::OnCloseClick)
      .Handler("ShakeOnIdle", &Game::ShakeOnIdle)
      .Handler("SetIdleState", &Game::SetIdleState)
      .Handler("IdleTimerUpdate", &Game::IdleTimerUpdate);
}

void ShellGame::OnFirstFrame() {
  GiftBoxScreen::OnFirstFrame();
  if (const Ref<Object> background = BetweenRoundsWalk::Current())
    background->At("BG1/Grass1").GetOrAdd<Canvas>().sorting = kForeground;
  // The surprise and the head-shake each lead back to an idle animation, so neither character is
  // left in its last pose.
  Lion().completed.Add(this, [](const std::string& finished) {
    if (finished == kSurprise) Lion().Play(kLionIdle);
  });
  Rabbit().completed.Add(this, [](const std::string& finished) {
    if (finished == kSayingNo) Rabbit().Play("Idle");
  });
}

// The characters may still be children of a box here, so they go back to the host. The input lock
// is released only if this screen holds it, as when it closes during the intro.
void ShellGame::OnDeactivate() {
  GiftBoxScreen::OnDeactivate();
  LionHost::TakeLionBackFrom(Self());
  LionHost::TakeRabbitBackFrom(Self());
  if (locksInput_) LockInput(false);
}

void ShellGame::LockInput(bool locked) {
  locksInput_ = locked;
  locked ? InputLock::DisableInput() : InputLock::EnableInput();
}

// Input stays locked from here until ShuffleAnimCompletes. The question comes 4.5 seconds in (1 +
// 3 + 0.5).
Routine ShellGame::StartAnimation() {
  LockInput(true);
  co_await Seconds(1);
  if (TransitionLion::instance) TransitionLion::instance->SideStepOutCC();
  co_await Seconds(3);
  TriggerAll("Tovin_Entry");
  co_await Seconds(0.5f);
  // The lion asks in English; other languages ask the title's question.
  const AudioClip question = uiLanguage == "EN"
                                 ? IntroVocalSounds
                                 : AssetBundleManager::LoadAudioFromAssetBundle("where_is_tovin", "");
  if (question) PlayClip(question);
  // The shuffle waits for the whole question, even with sounds off; with no clip the pause is 1.5
  // seconds.
  co_await Seconds(question ? question.Length() : kSilentIntroSeconds);
  ShuffleGiftBoxes();
}

// Also starts the second round after the rabbit, so it undoes what the last one left: the opened
// box's raised front, and the parent's animator, which DisableAnimator switched off.
void ShellGame::ShuffleGiftBoxes() {
  for (const Ref<Object>& box : Boxes()) {
    box->Get<Animator>()->SetBool("Gift_Shuffle", true);
    box->Get<Canvas>("Front")->sorting = {};
  }
  AllBoxParent->Get<Animator>()->SetEnabled(true);
  Trigger(AllBoxParent, "shuffle");
  PlayClip(Gift_ShuffleSound);
}

void ShellGame::ShuffleAnimCompletes() {
  for (const Ref<Object>& box : Boxes()) box->Get<Animator>()->SetBool("Gift_Shuffle", false);
  // The rabbit can come only before the first tap. A tap that finds it raises userTouchCount to 1,
  // so the next round always has the lion.
  DoCallPella = userTouchCount == 0 && Random::Index(2) == 0;
  awaitsPick_ = true;
  LockInput(false);
  CallAfter(0.07f, &ShellGame::DisableAnimator);
  CallAfter(kAutoPickDelay, &ShellGame::Autoclick);
}

void ShellGame::DisableAnimator() {
  AllBoxParent->Get<Animator>()->SetEnabled(false);
  // A quick tap may have come before this delayed call, and then no hand may appear. Otherwise the
  // first game on a device shows it at once, and later ones after five more seconds.
  if (!awaitsPick_) return;
  if (kHintShown.Get() != 0) return CallAfter(kHintDelay, &ShellGame::HandAnimHelp);
  kHintShown.Set(1);
  HandAnimHelp();
}

void ShellGame::IdleTimerUpdate() {
  // The 7th, 14th and 21st ticks each ask for a shake one second later.
  if (++idleCounter % kTicksPerShake == 0) CallAfter(1, &ShellGame::ShakeOnIdle);
}

void ShellGame::ShakeOnIdle() {
  // The pick may have been made during that second.
  if (!awaitsPick_) return;
  isShakeSoundPlayed = false;
  std::vector<Ref<Object>> boxes = ShuffledBoxes();
  // Leaves out the last of the shuffled boxes, so with three boxes a random two shake.
  boxes.pop_back();
  for (const Ref<Object>& box : boxes) Trigger(box, "Tovin_ShakeInIdle");
}

// Runs for each shaking box: both rattle, but only the first one laughs, until ShakeOnIdle clears
// the flag. The counter starts at 1, so the laughs go Haha_1, Haha_2, Haha_1 and so on.
void ShellGame::LaughInBox() {
  PlayClip(Gift_Shake);
  if (std::exchange(isShakeSoundPlayed, true)) return;
  PlayClip(shakeSoundCounter++ % 2 == 1 ? Gift_Shake_Haha_1 : Gift_Shake_Haha_2);
}

void ShellGame::OnGiftBoxClick(Ref<Object> box) {
  if (!InputLock::canInput() || !awaitsPick_) return;
  // Locked until the next shuffle ends or the screen goes, so nothing can be tapped during the
  // reveal.
  LockInput(true);
  ++userTouchCount;
  OpenGift(box);
}

// Picks for a child who has not chosen in ten seconds. It always finds the lion, which ends the
// game, so the buttons need not be enabled again.
void ShellGame::Autoclick() {
  for (const Ref<Object>& box : Boxes()) box->Get<Button>()->interactable = false;
  DoCallPella = false;
  OpenGift(Random::Pick(Boxes()));
}

// Both kinds of pick meet here. The pending calls are cancelled first, or a second box could open
// or the hand return during the reveal. The character is in place before the lid is triggered,
// because the "Open" event starts its reveal.
void ShellGame::OpenGift(Ref<Object> box) {
  awaitsPick_ = false;
  CancelCall(&ShellGame::Autoclick);
  CancelCall(&ShellGame::HandAnimHelp);
  hand_clickParent->SetActive(false);
  // A pick made without seeing the hand counts as knowing the game too.
  kHintShown.Set(1);
  clickedGiftBox = box;
  SetCharacterInGift(box->At(kContainer));
  box->Get<Canvas>("Front")->sorting = kBoxFront;
  Trigger(box, "Tovin_Open");
}

void ShellGame::SetCharacterInGift(Object& container) {
  Skeleton& character = DoCallPella ? Rabbit() : Lion();
  Object& body = character.Self();
  body.SetParent(container, Keep::Local);
  body.SetAnchors(kBottomCentre);
  body.pivot = kBottomCentre;
  body.anchoredPosition = {0, DoCallPella ? 0 : kLionHiddenY};
  // Zero scale keeps the character out of sight until its reveal makes it grow.
  body.scale = {};
  body.rotation = 0;
  body.GetOrAdd<Canvas>().sorting = kInBox;
  body.SetActive(true);
  character.SetEnabled(true);
  if (!DoCallPella) return;
  character.ClearAndPlay("Idle");
  if (const auto& seesaw = SeesawRabbit::instance) seesaw->LastAnimationState = SeesawRabbit::State::Normal;
}

void ShellGame::OnAnimationEventFire(const std::string& name) {
  if (name == "ShakeInIdle") {
    LaughInBox();
  } else if (name == "Shake") {
    PlayClip(Box_Tap);
    PlayClip(Gift_Shake, 0.15f);
  } else if (name == "Exit") {
    PlayClip(Box_Close_All);
  } else if (name == "Open") {
    SetGiftBoxParticles();
  }
}

void ShellGame::SetGiftBoxParticles() {
  ShowEffect(rewardBlastEffect_Particle, *clickedGiftBox, kBlastPlace);
  ShowEffect(balloons_particle, clickedGiftBox->At(kContainer), kBalloonsPlace);
  // The reveal starts from the animation event, not from the tap, which keeps it in step with the
  // lid.
  Start(DoCallPella ? RevealRabbit() : RevealLion());
}

// The rabbit pops up, refuses and sinks back for about 4.2 seconds in all (2.5 + 0.2 + 1.5), and
// then the boxes are shuffled again. It is disabled only once it has shrunk to nothing.
Routine ShellGame::RevealRabbit() {
  Object& rabbit = Rabbit().Self();
  PlayClip(Gift_OpenPella);
  tween::MoveY(rabbit, kRabbitOutY, 0.2f).Ease(Ease::Linear);
  tween::Scale(rabbit, kRabbitScale, 0.24f).Delay(0.2f).Then(this, [this] {
    Rabbit().ClearAndPlay(kSayingNo);
    PlayClip(Pella_NoNo);
  });
  co_await Seconds(2.5f);
  co_await CloseLid();
  tween::MoveY(rabbit, 0, 0.4f).Ease(Ease::Linear);
  tween::Scale(rabbit, 0, 0.3f).Ease(Ease::Linear).Then(this, [] { Host().DisablePella(); });
  co_await Seconds(1.5f);
  ShuffleGiftBoxes();
}

Routine ShellGame::RevealLion() {
  PlayClip(Gift_OpenTovin);
  Lion().ClearAndPlay(kSurprise);
  PlayClip(Cheering);
  PlayClip(Lion_Surprise, 0.3f);
  tween::Scale(Lion(), tovinScale, 0.2f).Delay(0.1f).Ease(Ease::Linear);
  tween::MoveY(Lion(), kLionOutY, 0.2f).Ease(Ease::Linear);
  co_await Seconds(3);
  OnCloseClick();
}

void ShellGame::OnCloseClick() {
  // Both the close button and the end of RevealLion come here, and the exit must not run twice at
  // once.
  if (!IsRunning(&ShellGame::SetupExit)) Start(&ShellGame::SetupExit);
}

Routine ShellGame::CloseLid() {
  Trigger(clickedGiftBox, "CloseLid");
  co_await Seconds(0.2f);
  PlayClip(Box_Close);
}

Routine ShellGame::SetupExit() {
  // No box is set if the screen is closed before a pick; then there is no lid to shut and no lion
  // to lower.
  if (clickedGiftBox) {
    co_await CloseLid();
    tween::Scale(Lion(), 0, 0.15f).Ease(Ease::Linear);
    co_await tween::MoveY(Lion(), kLionHiddenY, 0.3f).Ease(Ease::Linear);
  }
  TriggerAll("Tovin_Exit");
  co_await Seconds(2);
  co_await Host().moveLionInside();
}

}  // namespace tovin
