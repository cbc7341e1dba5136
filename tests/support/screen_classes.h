// For a scene test that lays something out on screens of each class, the way the game's detector sees them.
#pragma once

#include "app/display/resolution_detector.h"
#include "engine/render/camera.h"

namespace tovin {

// The detector with the canvas it measures; build it once, then shape the screen.
inline constexpr const char* kScreenDetector =
    R"(<object><object name="Maincanvas"><Canvas/><CanvasScaler/></object>
         <ResolutionDetector mainCanvas="Maincanvas"/></object>)";

// Gives the screen a size of that class, which the detector classifies as it hears of the change.
inline void ShapeScreenAs(ScreenType type) {
  const auto pixels = [type]() -> Vec2 {
    switch (type) {
      case ScreenType::NearSquare: return {1200, 1000};
      case ScreenType::ExtraTall: return {1300, 1000};
      case ScreenType::Tall: return {1500, 1000};
      case ScreenType::NormalTall: return {1600, 1000};
      case ScreenType::Wide: return {2100, 1000};
      case ScreenType::ExtraWide: return {2400, 1000};
      default: return {1920, 1080};
    }
  };
  MainCamera().SetDisplaySize(pixels());
}

}  // namespace tovin
