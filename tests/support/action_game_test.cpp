#include "support/action_game_test.h"

#include <cstdint>

#include "engine/ui/button.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr float kHouseShare = 0.05f;  // Of the window's width, from the left.
// A game that asks for a choice before it begins, and the button that takes the first.
constexpr const char* kChooser = "SubmarineSelectionPanel";
constexpr const char* kChooserGo = "btnOk";
constexpr float kChooserDelay = 0.5f;
// Free room on the device: too little for packs to be fetched unasked at the start, and enough.
constexpr std::int64_t kTooLittleRoom = 100'000'000, kRoomEnough = 9'000'000'000;
constexpr float kPopupSettles = 0.5f;

}  // namespace

void ActionGameTest::OpenFunMode(const std::string& button, const std::string& screen,
                                 const std::string& language) {
  if (!Running()) StartIn(*this, language);
  for (const char* tapped : {"FunModesButton", button.c_str()}) TapWhenReady(tapped);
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

void ActionGameTest::ShowFunModeTile(const std::string& button) {
  TapWhenReady("FunModesButton");
  Until("FunModesScreen");
  Wait(kPopupSettles);
  // A tile of the last row lies below the popup's fold until a finger pushes the list up.
  if (!IsVisible("FunModesScreen/Panel/List/Contain/" + button)) {
    const Rect list = RectOf(Get("FunModesScreen/Panel/List"));
    Drag(list.Centre(), list.Centre() - Vec2(0, list.size.y / 2), kPopupSettles);
    Wait(kPopupSettles);
  }
}

void ActionGameTest::StartShortOfRoomForPacks() {
  options.returning = true;
  options.beforeStart = [] {
    Settings().installedPacksDelivered = false;
    Device::Current().pretendedFreeBytes = kTooLittleRoom;
  };
  Start();
}

void ActionGameTest::MakeRoomForPacks() { Device::Current().pretendedFreeBytes = kRoomEnough; }

void ActionGameTest::OpenAfterFetchingItsPack(const std::string& button, const std::string& progressIcon,
                                              const std::string& screen) {
  StartShortOfRoomForPacks();
  ShowFunModeTile(button);
  MakeRoomForPacks();
  UntilTappable(button);
  Get(button).Get<Button>()->OnSubmit();
  // On the tile.
  EXPECT_TRUE(Get(progressIcon).IsActive());
  Until([&] { return IsVisible(button + "/badge_animation"); });
  EXPECT_FALSE(Get(progressIcon).IsActive());
  TapWhenReady(button);
  Until(screen);
}

void ActionGameTest::InEveryLanguage(const std::function<void(const std::string& language)>& body) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    body(language);
  }
}

}  // namespace tovin
