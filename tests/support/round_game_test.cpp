/*
 * Takes a game from launch through its rounds and back home, using the driver's waits, taps, drags
 * and key presses. Both ways of opening a game start the program only when it is not running, so a
 * later call keeps the language already in use. PressNext leaves a won round and UntilNextRound
 * waits out the change; ExpectRepeatsUntilNext uses the two in that order.
 */
#include "support/round_game_test.h"

#include <algorithm>
#include <cmath>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/input/selection.h"
#include "engine/scene/scene.h"
#include "home/flow/reward_rotation.h"
#include "localisation/letters/characters_manager.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr int kMostSteers = 6;
constexpr float kLevel = 2;  // Of two objects whose heights differ by less, in world units.

int CountBelow(const Object& object, std::string_view name) {
  int count = object.name == name;
  for (const auto& child : object.ChildList()) count += CountBelow(*child, name);
  return count;
}

}  // namespace

void RoundGameTest::OpenGame(const std::string& screen, const std::string& language) {
  if (!Running()) StartIn(*this, language);
  UntilInputAllowed();
  while (StackManager::Peek()) StackManager::PopAndDestroy();
  // The stack has been emptied by now, so this screen has no home screen beneath it.
  Open("UIPrefab/" + screen);
  Until(screen);
}

void RoundGameTest::OpenFromHome(const std::vector<std::string>& buttons, const std::string& screen,
                                 const std::string& language) {
  if (!Running()) StartIn(*this, language);
  for (const std::string& button : buttons) TapWhenReady(button);
  Until(screen);
}

std::vector<std::string> RoundGameTest::FindTheLetterRoad() {
  if (CharactersManager::SmallsAreCapitals()) return {"FindLetterButton"};
  return {"FindLetterButton", "btnUpperCase"};
}

void RoundGameTest::UntilPlayable() {
  Until([this] { return Session::isTouchAvailable && InputAllowed(); });
}

void RoundGameTest::PressNext(int taps) {
  UntilTappable("btnFindNext");
  // The button moves with its panel, so its centre is worth reading only once the panel is at
  // rest.
  Until([this] { return !tween::IsTweening(Get("panel_Next")); });
  const Vec2 button = CentreOf("btnFindNext");
  TapWhenReady("btnFindNext");
  for (int tap = 1; tap < taps; ++tap) Tap(button);
}

std::vector<std::string> RoundGameTest::TapTogether(const std::string& first, const std::string& second) {
  // Drops earlier sounds, so that the result holds only what these two taps set off.
  TakeHeard();
  Down(CentreOf(first));
  Down(CentreOf(second), 1);
  Up();
  Up(1);
  Wait(0.3f);
  return TakeHeard();
}

void RoundGameTest::ExpectRepeatsUntilNext(const std::string& screen, std::string_view sound, float period) {
  const auto timesIn = [&](float seconds) {
    TakeHeard();
    Wait(seconds);
    return std::ranges::count(TakeHeard(), sound);
  };
  // A period of 8 gives 16.5 seconds. Counted from a finishing sound just before, the repeats at 8
  // and 16 fall inside and the one at 24 outside.
  const float twice = 2 * period + 0.5f;
  UntilTappable("btnFindNext");
  EXPECT_EQ(timesIn(twice), 2);
  PressNext();
  UntilNextRound(screen);
  EXPECT_EQ(timesIn(twice), 0);
}

void RoundGameTest::UntilNextRound(const std::string& screen) {
  // The reference is used across the whole change of rounds, so the screen must be hidden and
  // shown again as the same object, not rebuilt.
  Object& game = Get(screen);
  // The old round may still be active just after Next. Without this wait the next one could pass
  // at once.
  Until([&] { return !game.IsActive(); });
  // Either the screen returns by itself, or another is on top, which is taken to be a reward and
  // closed below.
  Until([&] { return game.IsActive() || Top() != screen; });
  if (Top() != screen) {
    // Each reward has tests of its own.
    Wait(2);
    RewardRotation::Instance->OnCloseButtonPressed();
  }
  Until([&] { return game.IsActive() && !tween::IsTweening(game); });
  Step(2);
}

void RoundGameTest::DragHandle(float pixels) {
  Until([this] { return IsTappable("Close_Right"); });
  const Vec2 knob = CentreOf("Close_Right");
  Drag(knob, knob - Vec2(pixels, 0));
}

void RoundGameTest::PressBackTwice() {
  PressKey("Escape");
  Step(2);
  PressKey("Escape");
}

void RoundGameTest::ExpectHome(const std::string& screen) {
  // The curtain must already be down at the call, so call this straight after the step that leaves
  // the game.
  EXPECT_TRUE(Curtain::IsShowing());
  Until("MainScreen");
  EXPECT_FALSE(Curtain::IsShowing());
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
  EXPECT_FALSE(StackManager::CanvasUIInstance().Find(screen));
  EXPECT_EQ(Count("GamePlayBG") + Count("GameplayClose"), 0);
}

int RoundGameTest::Count(std::string_view name) const { return CountBelow(Scene::World(), name); }

void RoundGameTest::SteerTo(const std::string& name) {
  // Something must be selected beforehand, since each move is worked out from the current
  // selection.
  for (int step = 0; step < kMostSteers && Selection::Current() != &Get(name); ++step) {
    const Vec2 way = Get(name).WorldPosition() - Selection::Current()->WorldPosition();
    // Height is settled first: a target 5 units up and 3 to the right gets "Up", and "Right" only
    // once the heights differ by 2 or less.
    PressKey(std::abs(way.y) > kLevel ? (way.y > 0 ? "Up" : "Down") : way.x > 0 ? "Right" : "Left");
    Wait(0.3f);
  }
}

std::string RoundGameTest::Framed() {
  const Ref<Object> frame = KeyboardMode::HighlightImage;
  // The frame sits as a child of the object it marks, so the parent's name is the answer.
  return frame && frame->IsActive() ? frame->Parent()->name : "";
}

}  // namespace tovin
