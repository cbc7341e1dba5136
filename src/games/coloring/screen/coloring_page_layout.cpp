/*
 * Works out on creation and on every late frame where the page fits, and applies that one place to
 * the easel and to the current background and letter, so that they stay aligned. Room measures the
 * free area, FitPage turns it into a centre and scale, and Fit hands the result to SvgHandler for
 * the next picture it loads.
 */
#include "games/coloring/screen/coloring_page_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "games/coloring/picture/svg_handler.h"
#include "games/coloring/screen/letter_coloring_manager.h"
#include "games/coloring/screen/right_color_panel.h"

namespace tovin {
namespace {

constexpr const char* kSafeArea = "SafeArea";
constexpr const char* kEasel = "SafeArea/Easel";
constexpr const char* kMiddleConfetti = "MiddleConfetti";
// Clear of the window's edge, and of the panel's lip.
constexpr float kEdgeMargin = 6, kPanelGap = 4;
// Closer than this is in place already: nothing is moved, so nothing is drawn again.
constexpr float kInPlace = 1e-3f;

void MoveTo(Object& object, Vec2 centre) {
  if (Distance(object.LocalPosition(), centre) > kInPlace) object.SetLocalPosition(centre);
}

void Put(Object& object, const coloring::PagePlace& place) {
  if (std::abs(object.scale.x - place.scale) > kInPlace || std::abs(object.scale.y - place.scale) > kInPlace)
    object.scale = {place.scale, place.scale};
  MoveTo(object, place.centre);
}

}  // namespace

namespace coloring {

PagePlace FitPage(Vec2 easelSize, const Rect& room) {
  // An easel without a size would make the divisions below meaningless.
  if (easelSize.x <= 0 || easelSize.y <= 0) return {room.Centre(), 1};
  // Never enlarges: an easel of 800 by 600 in a room of 600 by 540 gets the least of 1, 0.75 and
  // 0.9, which is 0.75.
  const float scale = std::min({1.f, room.size.x / easelSize.x, room.size.y / easelSize.y});
  // A room narrower than its margins has a negative size, so the scale stops at zero.
  return {room.Centre(), std::max(scale, 0.f)};
}

}  // namespace coloring

TOVIN_COMPONENT(ColoringPageLayout);

void ColoringPageLayout::Describe(Schema&) {}

void ColoringPageLayout::OnCreate() {
  safeArea_ = Self().Find(kSafeArea);
  easel_ = Self().Find(kEasel);
  svgHandler_ = Self().Get<SvgHandler>();
  manager_ = Self().Get<LetterColoringManager>();
  Fit();
}

void ColoringPageLayout::OnLateFrame() { Fit(); }

Rect ColoringPageLayout::Room() const {
  const Rect safe = safeArea_->LocalRect();
  float right = safe.Max().x;
  // The panel's position is in the safe area's coordinates only while it is a direct child of it.
  if (panel_ && panel_->Parent() == safeArea_.Get()) {
    // Where the panel's left edge stands when it has slid in, wherever it is now.
    const float left = panel_->LocalPosition().x + panel_->LocalRect().min.x * panel_->scale.x;
    // Adds the slide still to come: with the left edge at 300 and 120 left to travel leftwards,
    // the room ends at 300 - 120 - 4 = 176.
    right = left + (RightColorPanel::kInsideX - panel_->anchoredPosition.x) - kPanelGap;
  }
  const Vec2 min{safe.min.x + kEdgeMargin, safe.min.y + kEdgeMargin};
  return {min, Vec2(right, safe.Max().y - kEdgeMargin) - min};
}

void ColoringPageLayout::Fit() {
  // Room reads the safe area without a test of its own.
  if (!safeArea_ || !easel_) return;
  // Asked for again on each call until the panel is there.
  if (const Ref<RightColorPanel> panel = panel_ ? nullptr : Self().Get<RightColorPanel>())
    panel_ = panel->panel;
  place_ = coloring::FitPage(easel_->Size(), Room());
  if (svgHandler_) svgHandler_->SetPicturePlace(place_.centre, place_.scale);
  Put(*easel_, place_);
  if (const Ref<Object> confetti = safeArea_->Find(kMiddleConfetti)) MoveTo(*confetti, place_.centre);
  if (!manager_) return;
  for (const std::string& name : {manager_->CurrentBackground(), manager_->CurrentLetter()}) {
    if (const Ref<Object> picture = name.empty() ? nullptr : safeArea_->Find(name)) Put(*picture, place_);
  }
}

}  // namespace tovin
