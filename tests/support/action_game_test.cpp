#include "support/action_game_test.h"

#include "support/language_test.h"

namespace tovin {
namespace {

constexpr float kHouseShare = 0.05f;  // Of the window's width, from the left.
// A game that asks for a choice before it begins, and the button that takes the first.
constexpr const char* kChooser = "SubmarineSelectionPanel";
constexpr const char* kChooserGo = "btnOk";
constexpr float kChooserDelay = 0.5f;

}  // namespace

void ActionGameTest::OpenFunMode(const std::string& button, const std::string& screen,
                                 const std::string& language) {
  if (!Running()) StartIn(*this, language);
  for (const char* tapped : {"Box9", button.c_str()}) TapWhenReady(tapped);
  TakeFirstChoice(screen);
}

void ActionGameTest::TakeFirstChoice(const std::string& screen) {
  Until([&] { return Top() == screen || Top() == kChooser; });
  // The choice comes up a moment after its game.
  Wait(kChooserDelay);
  if (Top() == kChooser) TapWhenReady(kChooserGo);
  Until(screen);
}

void ActionGameTest::LeaveByHandle(const std::string& screen) {
  // All the way to the house, whatever the window's size.
  Until([this] { return IsTappable("Close_Right") && InputAllowed(); });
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
