#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// The screen's class by its width over its height. The numbers are stored in tables and masks.
enum class ScreenType {
  Unclassified,  // Before the screen has been measured.
  NearSquare,
  ExtraTall,
  Tall,
  Wide,
  ExtraWide,
  Normal,
  NormalTall
};

ScreenType ClassifyScreen(Vec2 pixels);
// The coarser class that the settings screens and the lion's place go by.
ScreenType ClassifySettingsScreen(Vec2 pixels);
// Narrows the view to one of these shapes if the screen is too square or too long; true if it did.
bool Letterbox(float aspectWhenSquare, float aspectWhenLong);

// Decides how the screen is shaped: its class, its notch, and bars where it is too square or too long.
class ResolutionDetector : public Component {
 public:
  static inline Ref<ResolutionDetector> Instance;
  // Raised with the new size in pixels, after the values below have been brought up to date.
  static inline Event<Vec2>& OnResolutionChangedEvent = PerRun<Event<Vec2>>();
  static inline float& AspectSubmarine = PerRun(1.77f);

  static ScreenType ScreenClass() { return screenClass; }
  static ScreenType SettingsScreenClass() { return settingsScreenClass; }
  // The screen's width over its height; 1.5 until it has been measured.
  static float Aspect() { return aspect; }
  // The same of the screens' canvas, shortly after each measure.
  static float CanvasAspect() { return canvasAspect; }
  // How much narrower the notch makes the screen, in canvas units.
  static float NotchWidth() { return notchWidth; }
  // The notch is wide enough for the layouts to step aside from it.
  static bool HasNotch() { return hasNotch; }
  static bool NotchOnBothSides() { return notchOnBothSides; }
  // Between its bars a square screen has the shape of the next class. The scale by screen class says so when
  // it first meets a barred screen, for every later reader too.
  static void CountBarredSquareAsExtraTall();

  static void Describe(Schema& schema);

  void CheckResolution();
  void CheckResolutionManually();
  void CheckForPauseGame();
  void ResumeGame();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void CalculateAspectRatio();
  void UpdateLetterboxing();
  void GetAspectAfterDelay();
  void GetNotchInfo();

  static inline ScreenType& screenClass = PerRun<ScreenType>();
  static inline ScreenType& settingsScreenClass = PerRun<ScreenType>();
  static inline float& aspect = PerRun(1.5f);
  static inline float& canvasAspect = PerRun(1.775f);
  static inline bool& barred = PerRun(false);
  static inline float& notchWidth = PerRun(0.f);
  static inline bool& hasNotch = PerRun(false);
  static inline bool& notchOnBothSides = PerRun(false);

  Vec2 currentResolution;
  float targetAspectRatioHeight = 1.4f;
  float targetAspectRatioWidth = 2.6f;
  Ref<Object> mainCanvas;
  Ref<Object> GamePause;
};

}  // namespace tovin
