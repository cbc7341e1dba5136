/*
 * Chooses a reference height for the canvas from the display's aspect, on creation and whenever
 * the camera is resized. Refit decides the height and the side to match, and Apply hands the
 * height to the scaler and then refreshes the covers. Others can refit all canvases at once
 * through RefitAll.
 */
#include "app/display/canvas_fit.h"

#include <algorithm>

#include "app/display/car_display.h"
#include "app/display/fill_image_cover.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kSquarestAspect = 1.2f;
constexpr float kTallestInCar = 850;

}  // namespace

TOVIN_COMPONENT(CanvasFit);

void CanvasFit::Describe(Schema& schema) {
  schema.Handler("Refit", &CanvasFit::Refit)
      .Handler("ResetToDefaultPosition", &CanvasFit::ResetToDefaultPosition);
}

void CanvasFit::OnCreate() {
  MainCamera().resized.Add(this, &CanvasFit::Refit);
  Refit();
}

void CanvasFit::RefitAll() {
  for (const auto& canvas : Scene::World().GetAllInChildren<CanvasFit>()) canvas->Refit();
}

Vec2 CanvasFit::GetLastReference() const { return Self().Get<CanvasScaler>()->ReferenceSize(); }

void CanvasFit::Refit() {
  const Camera& camera = MainCamera();
  const float aspect = camera.DisplaySize().x / camera.DisplaySize().y;
  const bool hasBars = camera.Viewport().size != Vec2(1, 1);
  // At 4:3 this gives 1136 / 1.333 = 852, at 16:9 it stays 640, and from 1.2 down it stops at
  // about 947.
  float height = std::max(kReferenceSize.y, kReferenceSize.x / std::max(aspect, kSquarestAspect));
  if (hasBars && CarDisplay::IsInCar()) height = std::min(height, kTallestInCar);
  // Up to 1.2 the width is matched: a square screen matched by a height of 947 would be only 947
  // wide, short of 1136.
  Self().Get<CanvasScaler>()->SetMatch(aspect <= kSquarestAspect && !hasBars ? 0 : 1);
  Apply(height);
}

void CanvasFit::ResetToDefaultPosition() {
  Log("ResetToDefaultPosition");
  // Resets the height only; the side to match stays as the last Refit set it.
  Apply(kReferenceSize.y);
}

void CanvasFit::Apply(float height) {
  Self().Get<CanvasScaler>()->SetReferenceSize({kReferenceSize.x, height});
  // Covers measure the canvas, so they come after its new size.
  for (const auto& cover : Self().GetAllInChildren<FillImageCover>()) cover->Refresh();
}

}  // namespace tovin
