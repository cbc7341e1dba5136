#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/scene/routine.h"

namespace tovin {

// The loading curtain as the app frame sees it. The lion host provides it; without one these do nothing.
class Curtain {
 public:
  static constexpr float kSeconds = 3;
  // The curtain tells the coloring screen that it may begin.
  static inline Event<>& StartGameplay = PerRun<Event<>>();

  struct Provider {
    virtual void ShowCurtain() = 0;
    virtual void HideCurtain() = 0;
    virtual bool IsCurtainShowing() const = 0;

   protected:
    ~Provider() = default;
  };

  // For as long as `owner` lives.
  static void Provide(const Tracked& owner, Provider& provider) {
    life_ = owner.GetLife();
    provider_ = &provider;
  }
  static void Show() {
    if (life_.IsAlive()) provider_->ShowCurtain();
  }
  static void Hide() {
    if (life_.IsAlive()) provider_->HideCurtain();
  }
  static bool IsShowing() { return life_.IsAlive() && provider_->IsCurtainShowing(); }

  // Shows it, with input locked for as long as it takes to close.
  static void Lower();
  // Lowers it and waits until it covers the screen; what is behind it may then change before Hide.
  static Routine WaitUntilClosed();

 private:
  static inline Life life_;
  static inline Provider* provider_ = nullptr;
};

}  // namespace tovin
