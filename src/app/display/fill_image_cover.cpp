/*
 * Sizes a picture to cover its canvas without distortion, on creation, on the first frame and
 * whenever Refresh is called.
 */
#include "app/display/fill_image_cover.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(FillImageCover);

void FillImageCover::Describe(Schema& schema) {
  schema.Field("BottomAnchored", &FillImageCover::BottomAnchored);
}

void FillImageCover::OnCreate() {
  // Pivot and anchors share one point, so a position of zero pins the middle, or the bottom edge,
  // and any excess spills over the other sides.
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
  // The larger growth covers both sides. A 1136 by 640 picture on a canvas of 1136 by 852 grows
  // 1.33 times, to about 1512 by 852.
  Self().sizeDelta = image->sprite.Size() * std::max(growth.x, growth.y);
  Self().anchoredPosition = {};
}

}  // namespace tovin
