/*
 * Keeps objects in line with the direction of the interface language. The components listen for
 * language changes while they are active and also check once on activation, since a change may
 * have gone by while they were hidden. Each remembers whether it is mirrored at present, so that
 * repeated calls do not flip it back and a return to a left-to-right language undoes what was
 * done.
 */
#include "localisation/right_to_left/mirroring.h"

#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/right_to_left/arabic_language_controller.h"

namespace tovin {
namespace {

constexpr float kMiddle = 0.5f;
constexpr int kAlignColumns = 3;

bool IsEdgeOrMiddle(float anchor) { return anchor == 0 || anchor == kMiddle || anchor == 1; }

}  // namespace

// One of the three mirroring components, which act in the same languages.
TOVIN_COMPONENT(MirrorPlacement);
TOVIN_COMPONENT_FORMERLY(MirrorPlacement, LTR_RTL_Arabic);
// One of the three mirroring components, which act in the same languages.
TOVIN_COMPONENT(MirrorChildren);
// One of the three mirroring components, which act in the same languages.
TOVIN_COMPONENT(MirrorWholeObject);
TOVIN_COMPONENT_FORMERLY(MirrorWholeObject, MirrorDirectionForSingleObject);

void MirrorPlacement::Describe(Schema& schema) {
  schema.Field("IsTextDirectionChange", &MirrorPlacement::IsTextDirectionChange)
      .Field("IsDirectionChange", &MirrorPlacement::IsDirectionChange)
      .Field("isChangeinText", &MirrorPlacement::isChangeinText);
}

void MirrorPlacement::OnActivate() {
  ArabicLanguageController::LanguageChange.Add(this, &MirrorPlacement::ChangeAnchor);
  if (isChangeinText) {
    CallAfter(0, &MirrorPlacement::ChangeAnchor);
  } else if (started_) {
    ChangeAnchor();  // The language may have changed while it was hidden.
  }
}

// The first activation leaves the work to this method; later ones find `started_` set and act at
// once.
void MirrorPlacement::OnFirstFrame() {
  started_ = true;
  if (!isChangeinText) ChangeAnchor();
}

void MirrorPlacement::OnDeactivate() { ArabicLanguageController::LanguageChange.Remove(this); }

// A copy of a mirrored object has mirrored anchors already. Without the flag and the saved values
// it would be mirrored a second time and could not find its way back.
void MirrorPlacement::OnCopiedFrom(const Component& original) {
  const auto& source = static_cast<const MirrorPlacement&>(original);
  IsConvertedToArabic = source.IsConvertedToArabic;
  unmirroredPivot_ = source.unmirroredPivot_;
  unmirroredAlign_ = source.unmirroredAlign_;
}

void MirrorPlacement::ChangeAnchor() {
  const Vec2 anchor = Self().anchorMin;
  if (IsConvertedToArabic == LanguageTraits::IsArabicScript()) return;
  if (anchor != Self().anchorMax || !IsEdgeOrMiddle(anchor.x) || !IsEdgeOrMiddle(anchor.y)) return;
  // Switched before the two calls below, which read it as the state to be reached. The returns
  // above leave it alone, so a stretched object is looked at afresh on the next call.
  IsConvertedToArabic = !IsConvertedToArabic;
  if (anchor.x != kMiddle) CrossOver();
  if (const Ref<Text> text = Self().Get<Text>(); text && IsTextDirectionChange)
    Realign(text->align, anchor.x != 1);
}

// An object at the left edge with position 30 and pivot 0 goes to anchor 1, position -30 and pivot
// 1. The second crossing negates the position again and takes the pivot from `unmirroredPivot_`.
void MirrorPlacement::CrossOver() {
  Object& object = Self();
  const float side = 1 - object.anchorMin.x;
  const bool isCentred = object.pivot.x == kMiddle;
  object.SetAnchors({side, object.anchorMin.y});
  object.anchoredPosition.x *= -1;
  if (IsConvertedToArabic) unmirroredPivot_ = object.pivot.x;
  if (!isCentred) object.pivot.x = IsConvertedToArabic ? side : unmirroredPivot_;
  if (!IsDirectionChange) return;

  object.scale.x *= -1;
  // Flipping about a pivot on its edge would throw it off the screen.
  const bool beganOnLeft = (side == 1) == IsConvertedToArabic;
  // With a width of 100 the example goes on from -30 to -130, so that the flipped box fills -130
  // to -30. On the way back `beganOnLeft` is true again, and 130 - 100 gives 30.
  if (!isCentred) object.anchoredPosition.x += beganOnLeft ? -object.sizeDelta.x : object.sizeDelta.x;
}

void MirrorPlacement::Realign(TextAlign& align, bool leftToRight) {
  if (!IsConvertedToArabic) {
    align = unmirroredAlign_;
    return;
  }
  // Alignments are numbered in rows of three columns. For an object from the left or the middle, 3
  // becomes 5; for one from the right, 5 becomes 3. Others stay, and the saved value brings back
  // the old one in each case.
  unmirroredAlign_ = align;
  const int place = static_cast<int>(align);
  const int last = kAlignColumns - 1;
  if (place % kAlignColumns == (leftToRight ? 0 : last))
    align = static_cast<TextAlign>(leftToRight ? place + last : place - last);
}

void MirrorDirection::Describe(Schema& schema) {
  schema.Field("Delay", &MirrorDirection::Delay)
      .Field("IsDirectionChange", &MirrorDirection::IsDirectionChange);
}

void MirrorDirection::OnActivate() {
  ArabicLanguageController::LanguageChange.Add(this, &MirrorDirection::ChangeDirection);
  CallAfter(Delay, &MirrorDirection::ChangeDirection);
}

void MirrorDirection::OnDeactivate() { ArabicLanguageController::LanguageChange.Remove(this); }

void MirrorChildren::ChangeDirection() {
  // An inactive object keeps its flag as it was, so its next activation still makes the change.
  if (!Self().IsActiveSelf() || IsDirectionChange == LanguageTraits::IsArabicScript()) return;
  IsDirectionChange = !IsDirectionChange;
  Self().scale.x *= -1;
  // The parent's flip and the child's own cancel out, -1 times -1, which leaves just the places
  // swapped.
  for (const auto& child : Self().ChildList()) child->scale.x *= -1;
}

void MirrorWholeObject::Describe(Schema& schema) {
  MirrorDirection::Describe(schema);
  schema.Field("PositionUpdate", &MirrorWholeObject::PositionUpdate);
}

void MirrorWholeObject::ChangeDirection() {
  float& scale = Self().scale.x;
  if (LanguageTraits::IsArabicScript()) {
    IsDirectionChange = true;
    // Sets the sign outright, so that a second call in the same language changes nothing.
    scale = -std::abs(scale);
    if (PositionUpdate != Vec2()) Self().anchoredPosition = PositionUpdate;
  } else if (std::exchange(IsDirectionChange, false)) {
    // Reached only if this component did the flipping; a negative scale that the object had from
    // the start is left alone.
    scale = std::abs(scale);
  }
}

}  // namespace tovin
