#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// Announces the languages of the games, the tracing screens and the certificates. Write the code into
// Session first, then call its trigger; listeners read it from there.
class GameplayLanguage : public Component {
 public:
  static inline Event<>& gameplayLocalization = PerRun<Event<>>();
  static inline Event<>& tracingLocalization = PerRun<Event<>>();
  static inline Event<>& certificateLocalization = PerRun<Event<>>();

  // The stored one. The code of a language that borrows the English letters, which an older folder may
  // hold, reads as English.
  static std::string SavedLanguage();

  // Also refills the games' pool of letters.
  static void gameplayLocalizationtrigger();
  static void tracingLocalizationtrigger() { tracingLocalization(); }
  static void certificateLocalizationtrigger() { certificateLocalization(); }

 private:
  void OnActivate() override;
};

}  // namespace tovin
