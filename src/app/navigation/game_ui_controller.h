#pragma once

#include <functional>
#include <string>

#include "app/common/singleton.h"
#include "engine/core/event.h"

namespace tovin {

// The two games that the fun-modes button opens, numbered as the device keeps the last one chosen.
enum class FunMode { Cannon = 1, Submarine = 2 };

// What every screen shares: press feedback, the action that follows a tap, and curtain transitions. A button
// that leads on uses the two together through PressThen (app/navigation/press_then.h).
class GameUIController : public Singleton<GameUIController> {
 public:
  // How much narrower the notch makes the screen, in canvas units.
  static inline float& NotchDifference = PerRun(0.f);
  static inline bool& BothSideNotch = PerRun(false);
  // The curtain tells the coloring screen that it may begin.
  static inline Event<>& StartGameplay = PerRun<Event<>>();
  static void StartGameplayEvent() { StartGameplay(); }

  // How most handlers begin. False while input is locked; otherwise clicks, bounces the button if there is
  // one, and locks input for `lockSeconds` if that is given.
  static bool AcceptPress(Ref<Object> button = nullptr, float lockSeconds = 0);
  static void Object_Scale_Animation(Ref<Object> thisTransform, float SetDelay = 0, float scale = 1);
  static void GameplayObject_Scale_Animation(Ref<Object> thisTransform, float SetDelay = 0);
  // Locks input for 1 s and acts SetDelay + 0.35 s from now, unless the object has been destroyed by then.
  static void Popup_Open_Delay(Ref<Object> thisTransform, float SetDelay, std::function<void()> callback);

  // Start these on Instance(), so that they outlive the screen they close.
  // Opens that game behind the curtain, in place of the top screen.
  Routine ChangeFunMode(FunMode game);
  Routine CloseScreen();
  Routine CloseScreenLetterWritingMode();

  void OpenShop(std::string URL);
  Routine OpenCutsomURL(std::string URL);

  static bool IsRTLlangugaes();
  static bool isArabicLang(std::string_view languageLocale);
  static float NewLionMainScreenScale();
};

}  // namespace tovin
