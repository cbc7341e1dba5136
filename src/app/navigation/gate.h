#pragma once

#include <functional>

#include "app/settings/session.h"

namespace tovin {

// The grown-up gate as its callers see it. The room that makes a request also says what a right answer does:
//   Gate::ActionFor(Gate::Request::certificate).perform = PrintCertificate;   // When the room is wired.
//   Gate::Ask(Gate::Request::certificate);
struct Gate {
  using Request = Session::ScreenToOpen;
  static constexpr const char* kFolder = "UIScreens";
  static constexpr const char* kName = "GrownUPScreen";

  struct Action {
    std::function<void()> perform;  // With none, the gate only closes.
    bool closesGate = true;         // Before `perform`, which otherwise sees to that itself.
  };

  // Either gate has been answered rightly, and is about to act.
  static inline Event<>& OnAnswered = PerRun<Event<>>();

  static void Ask(Request request);
  static Action& ActionFor(Request request);
};

}  // namespace tovin
