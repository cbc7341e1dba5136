#include "support/action_game_test.h"

#include "support/language_test.h"

namespace tovin {
namespace {

constexpr float kHouseShare = 0.05f;  // Of the window's width, from the left.

}  // namespace

void ActionGameTest::OpenFunMode(const std::string& button, const std::string& screen,
                                 const std::string& language) {
  OpenFromHome({"Box9", button}, screen, language);
}

void ActionGameTest::LeaveByHandle(const std::string& screen) {
  // All the way to the house, whatever the window's size.
  Until([this] { return IsTappable("Close_Right"); });
  const Vec2 knob = CentreOf("Close_Right");
  Drag(knob, {WindowSize().x * kHouseShare, knob.y});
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
