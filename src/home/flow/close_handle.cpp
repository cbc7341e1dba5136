/*
 * Turns a long drag of a knob into the closing of a game. A press claims one finger, tells the
 * game to hold its input and shows the aids; that finger then pulls the knob until it comes near
 * the mark. Lifting the finger, deactivation and the return from a pause all end the hold through
 * FromPause. The held flag and the event are shared by all handles, while the finger belongs to
 * one.
 */
#include "home/flow/close_handle.h"

#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "home/flow/game_table.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr const char* kName = "GameplayClose";
constexpr const char* kAids[] = {"transBG", "Close_Left", "arrow", "hand"};
constexpr float kMarkReach = 160;
constexpr float kSpringBackSeconds = 0.2f;

bool& held = PerRun(false);
Event<bool>& playAllowed = PerRun<Event<bool>>();

}  // namespace

TOVIN_COMPONENT(CloseHandle);

bool CloseHandle::IsHeld() { return held; }

Event<bool>& CloseHandle::PlayAllowed() { return playAllowed; }

void CloseHandle::Describe(Schema& schema) {
  schema.Field("Location", &CloseHandle::Location)
      .Handler("OnDowned", &CloseHandle::OnDowned)
      .Handler("onDrag", &CloseHandle::onDrag)
      .Handler("OnUpped", &CloseHandle::OnUpped);
}

Ref<Object> CloseHandle::Spawn(std::string_view closeKey) {
  Destroy(Current());
  const Ref<Object> handle = StackManager::SpawnObjectFromResource("UIPrefab", kName);
  // Until this line the handle has its default key, "Find".
  handle->Get<CloseHandle>()->Location = closeKey;
  return handle;
}

Ref<Object> CloseHandle::Current() { return StackManager::CanvasUIInstance().Find(kName); }

void CloseHandle::OnCreate() {
  knob_ = Self().At("Close_Right");
  mark_ = Self().At("Close_Left");
  // The resting place is read before any drag. It is both the limit to the right and the point the
  // knob springs back to.
  Pos_right = knob_->anchoredPosition;
  SetOff(false);
}

void CloseHandle::OnActivate() { KeyboardMode::updateSendNavigationEventsFlag(true); }

void CloseHandle::OnDeactivate() {
  FromPause();
  Session::isTouchAvailable = true;
  KeyboardMode::updateSendNavigationEventsFlag(false);
}

void CloseHandle::OnPause(bool paused) {
  if (paused) return;
  Session::MatchletterTouchID = kNoFinger;
  FromPause();
}

void CloseHandle::OnDowned(const PointerEvent& event) {
  // One finger at a time: a press is refused while this handle has a finger or
  // Session::MatchletterTouchID names one.
  if (finger_ID != kNoFinger || Session::MatchletterTouchID != kNoFinger) return;
  finger_ID = event.fingerId;
  playAllowed(false);
  Session::isTouchAvailable = false;
  ClickSound::Play();
  // A knob caught during its 0.2 second spring back would otherwise be moved by the tween and the
  // finger at once.
  tween::Kill(knob_);
  SetOff(true);
}

void CloseHandle::onDrag(const PointerEvent& event) {
  if (event.fingerId != finger_ID) return;
  Self().At("hand").SetActive(false);
  knob_->SetWorldPosition({event.world.x, knob_->WorldPosition().y});
  // The knob follows the finger sideways only and never goes right of its resting place: with rest
  // at 500, a finger at 540 leaves it at 500.
  knob_->anchoredPosition.x = std::min(knob_->anchoredPosition.x, Pos_right.x);
  // With the mark at 100 the game closes once the knob is left of 260. This stays the last step,
  // because CloseGame destroys the handle.
  const float closeLeftX = mark_->LocalPosition().x + kMarkReach;
  if (knob_->LocalPosition().x < closeLeftX) CloseGame();
}

void CloseHandle::OnUpped(const PointerEvent& event) {
  if (event.fingerId == finger_ID) FromPause();
}

void CloseHandle::FromPause() {
  // Several paths end here, and closing reaches it through OnDeactivate. The test lets only the
  // first of them raise PlayAllowed(true), so each press is answered once.
  if (finger_ID == kNoFinger) return;
  finger_ID = kNoFinger;
  playAllowed(true);
  Session::isTouchAvailable = true;
  tween::Move(knob_, Pos_right, kSpringBackSeconds);
  SetOff(false);
}

void CloseHandle::SetOff(bool show) {
  held = show;
  for (const char* aid : kAids) Self().At(aid).SetActive(show);
}

void CloseHandle::CloseGame() {
  Log("Location:{}", Location);
  RewardRotation::Instance->completedLevels = 0;
  KeyboardMode::ResetHighlightImageProperties();
  // The game is looked up and kept in a local first, because Location goes with the handle.
  const RunningGame game = GameTable::WithCloseKey(Location);
  // The handle goes first, because going switches touch back on.
  Self().Destroy();
  GameTable::Close(game);
}

}  // namespace tovin
