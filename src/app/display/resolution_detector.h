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
  static inline ScreenType& screenType = PerRun<ScreenType>();
  static inline ScreenType& screenTypeSettingScreen = PerRun<ScreenType>();
  static inline float& AspectRatio = PerRun(1.5f);
  static inline float& AspectRatioCanvas = PerRun(1.775f);
  static inline float& AspectSubmarine = PerRun(1.77f);
  static inline bool& isLetterBoxOn = PerRun(false);
  // How much narrower the notch makes the screen, in canvas units.
  static inline float& NotchDifference = PerRun(0.f);
  static inline bool& BothSideNotch = PerRun(false);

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

  Vec2 currentResolution;
  float targetAspectRatioHeight = 1.4f;
  float targetAspectRatioWidth = 2.6f;
  Ref<Object> mainCanvas;
  Ref<Object> GamePause;
};

}  // namespace tovin
