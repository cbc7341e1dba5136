/*
 * Measures the display, classifies its shape and keeps the results for the components that adapt
 * to it. A change of size recalculates everything first and only then raises the event, so
 * listeners read fresh values. Creation calculates without raising it. The aspect of the canvas
 * and the first delayed notch reading arrive a little later, by timer.
 */
#include "app/display/resolution_detector.h"

#include "app/display/canvas_fit.h"
#include "app/navigation/stack_manager.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kSquarestAspect = 1.05f;
constexpr float kLongestAspect = 2.85f;
constexpr float kNarrowestNotch = 10;
constexpr float kNotchDelay = 0.5f;
constexpr float kCanvasAspectDelay = 0.1f;

float AspectOf(Vec2 size) { return size.x / size.y; }

}  // namespace

// Upper limits count as inside up to 1.65, but 2.0 and 2.2 belong to the longer class: 4:3 is
// ExtraTall, 16:9 is Normal and exactly 2:1 is Wide.
ScreenType ClassifyScreen(Vec2 pixels) {
  const float aspect = AspectOf(pixels);
  if (aspect <= 1.2f) return ScreenType::NearSquare;
  if (aspect <= 1.35f) return ScreenType::ExtraTall;
  if (aspect <= 1.5f) return ScreenType::Tall;
  if (aspect <= 1.65f) return ScreenType::NormalTall;
  if (aspect < 2.0f) return ScreenType::Normal;
  return aspect < 2.2f ? ScreenType::Wide : ScreenType::ExtraWide;
}

ScreenType ClassifySettingsScreen(Vec2 pixels) {
  // Height over width, the other way round from above, so larger means squarer. 4:3 gives 0.75 and
  // Tall, 16:10 gives 0.625 and NormalTall.
  const float tallness = pixels.y / pixels.x;
  if (tallness < 0.52f) return ScreenType::Wide;
  if (tallness > 0.7f) return ScreenType::Tall;
  return tallness > 0.57f ? ScreenType::NormalTall : ScreenType::Normal;
}

// The renderer paints the bars: they are whatever the viewport leaves over.
bool Letterbox(float aspectWhenSquare, float aspectWhenLong) {
  const float aspect = AspectOf(MainCamera().DisplaySize());
  Vec2 view(1, 1);
  // A square screen with a target of 1.25 shows 0.8 of its height, with a bar of 0.1 above and
  // below. Between the two limits the view stays full.
  if (aspect <= kSquarestAspect) view.y = aspect / aspectWhenSquare;
  if (aspect > kLongestAspect) view.x = aspectWhenLong / aspect;
  MainCamera().SetViewport({(Vec2(1, 1) - view) / 2, view});
  return view != Vec2(1, 1);
}

TOVIN_COMPONENT(ResolutionDetector);

void ResolutionDetector::Describe(Schema& schema) {
  schema.Field("targetAspectRatioHeight", &ResolutionDetector::targetAspectRatioHeight)
      .Field("targetAspectRatioWidth", &ResolutionDetector::targetAspectRatioWidth)
      .Field("mainCanvas", &ResolutionDetector::mainCanvas);
}

void ResolutionDetector::OnCreate() {
  if (!Instance) Instance = this;
  currentResolution = MainCamera().DisplaySize();
  CalculateAspectRatio();
  MainCamera().resized.Add(this, &ResolutionDetector::CheckResolution);
}

void ResolutionDetector::OnFirstFrame() { CallAfter(kNotchDelay, &ResolutionDetector::GetNotchInfo); }

void ResolutionDetector::CheckResolution() {
  if (MainCamera().DisplaySize() != currentResolution) CheckResolutionManually();
}

// Recalculates and announces even if the size is the same; CheckResolution is the one that
// filters.
void ResolutionDetector::CheckResolutionManually() {
  currentResolution = MainCamera().DisplaySize();
  CalculateAspectRatio();
  OnResolutionChangedEvent(currentResolution);
}

void ResolutionDetector::CalculateAspectRatio() {
  aspect = AspectOf(currentResolution);
  screenClass = ClassifyScreen(currentResolution);
  settingsScreenClass = ClassifySettingsScreen(currentResolution);
  UpdateLetterboxing();
  // The bars must be set by now, since refitting reads the viewport. The notch comes after,
  // because it divides by the canvas's scale.
  CanvasFit::RefitAll();  // Now, so that those who hear of the change find the new sizes.
  GetNotchInfo();
}

void ResolutionDetector::UpdateLetterboxing() {
  barred = Letterbox(targetAspectRatioHeight, targetAspectRatioWidth);
  CallAfter(kCanvasAspectDelay, &ResolutionDetector::GetAspectAfterDelay);
}

void ResolutionDetector::GetAspectAfterDelay() {
  const Ref<StackManager> stack = StackManager::Instance();
  // Without a stack or its canvas the previous aspect stands.
  if (stack && stack->UICanvas) canvasAspect = AspectOf(stack->UICanvas->Size());
}

void ResolutionDetector::GetNotchInfo() {
  const DeviceSettings& device = Settings();
  const float hiddenPixels = static_cast<float>(device.notchLeft + device.notchRight);
  // Turns pixels into canvas units: 90 hidden pixels at a scale of 1.5 make 60. The least width
  // that counts as a notch is in these units too.
  notchWidth = hiddenPixels / mainCanvas->Get<CanvasScaler>()->ScaleFactor();
  notchOnBothSides = device.notchLeft > 0 && device.notchRight > 0;
  hasNotch = notchWidth >= kNarrowestNotch;
}

void ResolutionDetector::CountBarredSquareAsExtraTall() {
  // Lasts until the next calculation classifies the screen afresh, so those who rely on it call
  // this on each update. The settings class is not touched.
  if (barred && screenClass == ScreenType::NearSquare) screenClass = ScreenType::ExtraTall;
}

void ResolutionDetector::CheckForPauseGame() {
  // Repeated calls keep the one pause screen.
  if (!GamePause) GamePause = StackManager::SpawnScreen(Template("UIPrefab/GamePause"), *mainCanvas);
}

void ResolutionDetector::ResumeGame() {
  // With no pause screen open, the time scale is left alone as well.
  if (!GamePause) return;
  GamePause->Destroy();
  Device::Current().timeScale = 1;
}

}  // namespace tovin
