/*
 * Fits canvases, background pictures and notch-dodging objects to the camera's view. For a canvas,
 * reCalculateData works out a reference height and Apply hands it to the CanvasScaler, then
 * refreshes the covers beneath, which take their size from that canvas. Canvases listen to the
 * camera's resize, while FollowsResolution objects listen to the ResolutionDetector. The stored
 * height and reference are shared by all canvases and hold whatever was applied last.
 */
#include "app/display/screen_fit.h"

#include <algorithm>

#include "app/display/car_display.h"
#include "app/display/resolution_detector.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kSquarestAspect = 1.2f;
constexpr float kTallestInCar = 850;

}  // namespace

TOVIN_COMPONENT(CanvasAutoScalar);
TOVIN_COMPONENT(FillImageCover);
TOVIN_COMPONENT(SafeArea);

void FollowsResolution::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FollowsResolution::UpdateResolution);
  // The event tells only of later changes, so the present shape is applied at once.
  UpdateResolution();
}

void FollowsResolution::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this, &FollowsResolution::UpdateResolution);
}

void CanvasAutoScalar::Describe(Schema& schema) {
  schema.Handler("reCalculateData", &CanvasAutoScalar::reCalculateData)
      .Handler("ResetToDefaultPosition", &CanvasAutoScalar::ResetToDefaultPosition);
}

void CanvasAutoScalar::OnCreate() {
  MainCamera().resized.Add(this, &CanvasAutoScalar::reCalculateData);
  reCalculateData();
}

void CanvasAutoScalar::RefitAll() {
  for (const auto& canvas : Scene::World().GetAllInChildren<CanvasAutoScalar>()) canvas->reCalculateData();
}

// Reads this canvas's own scaler, not the shared lastReferenceResolution, which another canvas may
// have set.
Vec2 CanvasAutoScalar::GetLastReference() const { return Self().Get<CanvasScaler>()->ReferenceSize(); }

void CanvasAutoScalar::reCalculateData() {
  const Camera& camera = MainCamera();
  const float aspect = camera.DisplaySize().x / camera.DisplaySize().y;
  const bool hasBars = camera.Viewport().size != Vec2(1, 1);
  // At 4:3 this gives 1136 / 1.333 = 852; at 2:1 it would give 568, so 640 stands. Squarer than
  // 1.2, the height stops growing at about 947.
  float height = std::max(kReferenceSize.y, kReferenceSize.x / std::max(aspect, kSquarestAspect));
  if (hasBars && AndroidAutoDetection::IsInCar()) height = std::min(height, kTallestInCar);
  // With the height capped, fitting by height would leave a square screen only about 947 units
  // across, so such a screen without bars is matched the other way.
  Self().Get<CanvasScaler>()->SetMatch(aspect <= kSquarestAspect && !hasBars ? 0 : 1);
  Apply(height);
}

void CanvasAutoScalar::ResetToDefaultPosition() {
  Log("ResetToDefaultPosition");
  Apply(kReferenceSize.y);
}

void CanvasAutoScalar::Apply(float height) {
  currentCanvasScalerHeight = height;
  lastReferenceResolution = {kReferenceSize.x, height};
  Self().Get<CanvasScaler>()->SetReferenceSize(lastReferenceResolution);
  for (const auto& cover : Self().GetAllInChildren<FillImageCover>()) cover->Refresh();
}

void FillImageCover::Describe(Schema& schema) {
  schema.Field("BottomAnchored", &FillImageCover::BottomAnchored);
}

void FillImageCover::OnCreate() {
  // Anchors and pivot share one point, so the zero position set in Refresh puts the picture at the
  // canvas's bottom middle or centre.
  Self().pivot = {0.5f, BottomAnchored ? 0 : 0.5f};
  Self().SetAnchors(Self().pivot);
  Refresh();
}

void FillImageCover::RefreshAllFillImageCovers() {
  for (const auto& cover : Scene::World().GetAllInChildren<FillImageCover>()) cover->Refresh();
}

void FillImageCover::Refresh() {
  const Ref<Image> image = Self().Get<Image>();
  const Ref<CanvasScaler> canvas = Self().GetInParents<CanvasScaler>();
  if (!image || !image->sprite || !canvas) return;
  const Vec2 growth = canvas->Self().Size() / image->sprite.Size();
  // The larger growth leaves no gap and lets the other side overflow: a 1136 by 640 picture on a
  // 1136 by 852 canvas grows by 1.33, to about 1512 by 852.
  Self().sizeDelta = image->sprite.Size() * std::max(growth.x, growth.y);
  Self().anchoredPosition = {};
}

void SafeArea::UpdateResolution() {
  // Where there are bars at the sides, the notch lies in them.
  const Rect view = MainCamera().PixelRect();
  // A notch of 100 pixels behind a bar of 40, in a view 2000 wide, hides 60 / 2000 = 0.03. A bar
  // wider than the notch gives 0. The left bar's width serves for both sides.
  const auto hiddenShare = [&](int notch) { return std::max(0.f, notch - view.min.x) / view.size.x; };
  Self().anchorMin = {hiddenShare(Settings().notchLeft), 0};
  Self().anchorMax = {1 - hiddenShare(Settings().notchRight), 1};
}

}  // namespace tovin
