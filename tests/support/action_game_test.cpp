#include "support/action_game_test.h"

#include "support/language_test.h"

namespace tovin {

void ActionGameTest::OpenFunMode(const std::string& button, const std::string& screen,
                                 const std::string& language) {
  OpenFromHome({"Box9", button}, screen, language);
}

void ActionGameTest::LeaveByHandle(const std::string& screen) {
  DragHandle();
  Step();
  ExpectHome(screen);
}

void ActionGameTest::InEveryLanguage(const std::function<void(const std::string& language)>& body) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    body(language);
  }
}

}  // namespace tovin
