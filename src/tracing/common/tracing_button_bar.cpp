/*
 * Runs the bar of buttons that sits over a tracing screen. A press goes through Send, which finds
 * the screen on the popup stack by the name of its design and calls the matching TracingScreen
 * method, so what a press does is up to the screen. RevealButtons and HideButtons start and undo
 * one routine, EnableButtons. LeaveForChooser hands the change of screen to ScreenTransitions, as
 * the bar destroys itself.
 */
#include "tracing/common/tracing_button_bar.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/next_button_focus.h"
#include "app/navigation/curtain.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/screen_transitions.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "games/common/letter_chooser.h"
#include "games/common/props.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/close_handle.h"
#include "home/flow/reward_rotation.h"

namespace tovin {
namespace {

constexpr Vec2 kNextHidden{-115, -100};
constexpr Vec2 kRetryHidden{-130, -100};
constexpr float kShownY = 15;
constexpr float kRiseDelay = 2.8f;
constexpr float kRiseSeconds = 0.8f;
constexpr float kFirstPulseDelay = 0.9f;
constexpr float kPulsePeriod = 4;

// The chooser takes the place of the screen on top. What opened over the game meanwhile, such as a reward's
// showcase, goes first: else the chooser would take its place and leave the game beneath, and each round
// would pile another game and chooser onto the stack.
Routine OpenChooserBehindCurtain(std::string screenName, TracingDesignType design) {
  // By the time this goes on the bar may be gone, so the name and design it needs come by value.
  co_await Curtain::WaitUntilClosed();
  Curtain::Hide();
  StackManager::CloseAbove(screenName);
  LetterChooser::Open(design);
}

}  // namespace

TOVIN_COMPONENT(TracingButtonBar);

void TracingButtonBar::Describe(Schema& schema) {
  schema.Field("panelNext", &TracingButtonBar::panelNext_)
      .Field("panelRetry", &TracingButtonBar::panelRetry_)
      .Field("btnNext", &TracingButtonBar::btnNext_)
      .Field("btnRetry", &TracingButtonBar::btnRetry_)
      .Field("btnPrev", &TracingButtonBar::btnPrev_)
      .Handler("OnPress", &TracingButtonBar::OnPress);
}

void TracingButtonBar::OnCreate() {
  Instance = this;
  HideButtons();
}

void TracingButtonBar::OnActivate() {
  closeBtn = CloseHandle::Spawn(kCloseKey);
  ShowCloseHandle(false);
}

std::string_view TracingButtonBar::ScreenName() const {
  return design_ == TracingDesignType::Normal ? TracingScreen::kClassic : TracingScreen::kVehicle;
}

void TracingButtonBar::Send(void (TracingScreen::*press)()) const {
  // Entries may be empty and are passed over. If no screen of that name has a TracingScreen, the
  // press is dropped.
  for (const Ref<Object>& screen : StackManager::popupStack) {
    if (!screen || screen->name != ScreenName()) continue;
    if (TracingScreen* tracing = screen->Pointer<TracingScreen>()) return (tracing->*press)();
  }
}

void TracingButtonBar::OnBtnNext() { Send(&TracingScreen::OnBtnNext); }
void TracingButtonBar::OnBtnRetry() { Send(&TracingScreen::OnBtnRetry); }
void TracingButtonBar::OnBtnPrev() { Send(&TracingScreen::OnBtnPrev); }
void TracingButtonBar::OnBtnClose() { Send(&TracingScreen::OnBtnClose); }

void TracingButtonBar::OnPress(Ref<Object> button) {
  // The lock holds back presses of the buttons, but not direct calls of OnBtnNext and its fellows.
  if (!InputLock::canInput()) return;
  if (button == btnNext_) return OnBtnNext();
  if (button == btnRetry_) return OnBtnRetry();
  // Any other button counts as Previous, so a new one needs its own test above.
  OnBtnPrev();
}

void TracingButtonBar::ShowCloseHandle(bool show) {
  if (closeBtn) closeBtn->SetActive(show);
}

void TracingButtonBar::ShowPrev(bool show) { btnPrev_->SetActive(show); }

void TracingButtonBar::RevealButtons() {
  if (!IsRunning(&TracingButtonBar::EnableButtons)) Start(&TracingButtonBar::EnableButtons);
}

Routine TracingButtonBar::EnableButtons() {
  co_await Seconds(kRiseDelay);
  btnNext_->SetActive(true);
  btnRetry_->SetActive(true);
  btnNext_->Get<TracingNextButtonFocus>()->FocusNextButton();
  tween::MoveY(panelNext_, kShownY, kRiseSeconds);
  tween::MoveY(panelRetry_, kShownY, kRiseSeconds);
  // The rise takes 0.8 s, so the first pulse comes just after it, 3.7 s after RevealButtons. The
  // loop has no end of its own; HideButtons stops it.
  co_await Seconds(kFirstPulseDelay);
  for (;;) {
    Heartbeat(*btnNext_, 0.35f, 0.3f);
    Heartbeat(*btnRetry_, 0.35f, 0.3f);
    co_await Seconds(kPulsePeriod);
  }
}

void TracingButtonBar::HideButtons() {
  // Stopped first, or the routine could show or pulse the buttons again after they are put away.
  Stop(&TracingButtonBar::EnableButtons);
  if (btnNext_->IsActive()) KeyboardMode::ResetHighlightImageProperties();
  for (const Ref<Object>& button : {btnNext_, btnRetry_}) {
    tween::Kill(button);
    tween::Kill(button->Parent());
    // A pulse cut off halfway would otherwise leave the button at an in-between size.
    button->scale = {1, 1};
    button->SetActive(false);
  }
  panelNext_->anchoredPosition = kNextHidden;
  panelRetry_->anchoredPosition = kRetryHidden;
}

void TracingButtonBar::LeaveForChooser() {
  RewardRotation::Instance->completedLevels = 0;
  KeyboardMode::ResetHighlightImageProperties();
  Destroy(BetweenRoundsWalk::Current());
  Destroy(closeBtn);
  // ScreenTransitions, not the bar, runs the routine, because the bar is destroyed on the next
  // line.
  ScreenTransitions::Instance().Start(OpenChooserBehindCurtain(std::string(ScreenName()), design_));
  Self().Destroy();
}

}  // namespace tovin
