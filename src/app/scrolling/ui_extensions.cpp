/*
 * Scrolls lists so that an item comes into view. Rectangles are first brought into the view's own
 * space through TransformBoundsTo, because item, content and view can each have their own
 * transform. Centring and revealing then turn a distance into a share of the hidden length and
 * shift the view's 0 to 1 position, while ScrollToRect animates the content's y directly, without
 * clamping it.
 */
#include "app/scrolling/ui_extensions.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr Vec2 kRevealMargin{24, 24};

// Brings what lies `distance` away, right and up, into view.
void ScrollBy(ScrollView& view, Vec2 distance) {
  const Vec2 share = UIExtensions::NormalizeScrollDistance(view, distance);
  const Vec2 position = view.Position() + share;
  if (view.horizontal && share.x != 0) view.SetHorizontalPosition(Clamp01(position.x));
  if (view.vertical && share.y != 0) view.SetVerticalPosition(Clamp01(position.y));
}

}  // namespace

Rect UIExtensions::TransformBoundsTo(const Object& source, const Object& target) {
  return (target.WorldMatrix().Inverse() * source.WorldMatrix()).Bounds(source.LocalRect());
}

Vec2 UIExtensions::NormalizeScrollDistance(const ScrollView& view, Vec2 distance) {
  if (!view.content) return {};
  // Only what does not fit can be scrolled: content 1000 high in a view of 400 hides 600, so a
  // distance of 150 becomes 0.25.
  const Vec2 hidden = TransformBoundsTo(*view.content, view.View()).size - view.View().Size();
  return {hidden.x > 0 ? distance.x / hidden.x : 0, hidden.y > 0 ? distance.y / hidden.y : 0};
}

void UIExtensions::ScrollToCentre(ScrollView& view, const Object& target) {
  const Vec2 offCentre = TransformBoundsTo(target, view.View()).Centre() - view.View().LocalRect().Centre();
  ScrollBy(view, {0, offCentre.y});
}

float UIExtensions::ScrollToRectCalc(const ScrollView& view, const Object& target, const Object& content) {
  const float top = TransformBoundsTo(target, view.Self()).Centre().y + target.sizeDelta.y / 2;
  return content.anchoredPosition.y + view.Self().LocalRect().Max().y - top;
}

Tween UIExtensions::ScrollToRect(ScrollView& view, const Object& target, Object& content) {
  return tween::MoveY(content, ScrollToRectCalc(view, target, content), kGlideSeconds).Ease(Ease::Linear);
}

void UIExtensions::Reveal(const Object& target) {
  // Inner lists come first, so an outer list is measured after they have been set.
  for (const Object* above = target.ParentPointer(); above; above = above->ParentPointer()) {
    const Ref<ScrollView> view = above->Get<ScrollView>();
    if (!view || !view->content || !target.IsInside(*view->content)) continue;
    const Rect item = TransformBoundsTo(target, view->View()).Grown(kRevealMargin);
    const Vec2 before = item.min - view->View().LocalRect().min;
    const Vec2 beyond = item.Max() - view->View().LocalRect().Max();
    // Negative terms mean the item sticks out left or below, positive ones right or above. A grown
    // item from 356 to 464 in a view from 0 to 400 gives 0 + 64, so the view scrolls 64 up; an
    // item wholly inside gives 0.
    ScrollBy(*view, {std::min(before.x, 0.f) + std::max(beyond.x, 0.f),
                     std::min(before.y, 0.f) + std::max(beyond.y, 0.f)});
  }
}

}  // namespace tovin
