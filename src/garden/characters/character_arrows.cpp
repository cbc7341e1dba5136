// A garden character out of view: the arrow at that edge, its voice fading, and the tap that brings it back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/display/resolution_detector.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "garden/characters/character_drag_control.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/screen/back_ground_moving.h"
#include "garden/screen/orientation_watch.h"

namespace tovin {

namespace rules = character_rules;

namespace {

constexpr float kArrowRise = 100, kArrowNudge = 20, kArrowNudgeSeconds = 0.5f;
constexpr float kOneSideNotchDelay = 3, kCornersDelay = 0.5f;
// How far apart the heights are that an arrow tries, and the room it keeps from the view's top and bottom.
constexpr float kArrowStep = 100, kArrowEdgeRoom = 10;
constexpr int kArrowTries = 6;
// An arrow is as wide as its disc and the character's face beside it.
constexpr float kArrowWithFace = 1.6f;

// Whether a touch anywhere on the arrow's disc, were the arrow not there, would reach anything but the
// garden itself: a character, the board, a piece of decor, the back button, the other's arrow, or a toy that
// a character is let go on. The arrow is placed by its anchor in the view and centred on its place.
bool CoversSomethingToTap(const Object& arrow, const Object& view, const Object& garden,
                          const std::vector<Rect>& toys) {
  const Rect rect = view.LocalRect();
  const Vec2 centre = rect.min + Vec2{rect.size.x * arrow.anchorMin.x, rect.size.y * arrow.anchorMin.y} +
                      arrow.anchoredPosition;
  const Vec2 reach = arrow.Size() * 0.35f;  // Within the disc, short of its corners.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    const Vec2 world = view.ToWorld(centre + Vec2{corner.x * reach.x, corner.y * reach.y});
    const Ref<Object> target = TapTargetAt(MainCamera().WorldToScreen(world));
    if (target && target.Get() != &garden) return true;
    if (std::ranges::any_of(toys, [&](const Rect& toy) { return toy.Contains(world); })) return true;
  }
  return false;
}

// Where the toys take a character that is let go on them.
std::vector<Rect> ToyZones(const Object& content) {
  std::vector<Rect> zones;
  for (const Ref<Collider>& collider : content.GetAllInChildren<Collider>()) {
    if (collider->Self().Pointer<IGardenActivities>()) zones.push_back(collider->Bounds());
  }
  return zones;
}

}  // namespace

void CharacterDragControl::HandleArrowUI() {
  if (!_isDragging && characterStatus_ != Status::Intro && _Content && ArrowLeft && ArrowRight) {
    const Ref<Object> view = _Content->Parent();
    const float where = _Content->ToLocal(Self().WorldPosition()).x - _Content->LocalRect().min.x;
    const rules::ArrowSide side =
        rules::ArrowFor(where, std::abs(_Content->anchoredPosition.x), view ? view->Size().x : 0);
    if (side == rules::ArrowSide::Left) {
      ShowArrow(ArrowLeft, LeftArrowTween, kArrowNudge);
    } else if (side == rules::ArrowSide::Right) {
      ShowArrow(ArrowRight, RightArrowTween, -kArrowNudge);
    } else if (ArrowLeft->IsActiveSelf()) {
      HideArrow(ArrowLeft, LeftArrowTween, leftArrowAnchorpos);
    } else if (ArrowRight->IsActiveSelf()) {
      HideArrow(ArrowRight, RightArrowTween, RightArrowAnchorPos);
    }
    ReplaceArrowOnceScrolled();
  }
  FadeVoice();
}

void CharacterDragControl::ShowArrow(Ref<Object> arrow, Tween& pulse, float nudge) {
  if (arrow->IsActiveSelf()) return;
  if (ResolutionDetector::HasNotch() && !ResolutionDetector::NotchOnBothSides())
    SetAnchorPosForOneSideNotch();
  float height = Self().anchoredPosition.y + kArrowRise;
  if (const Ref<Object> beside = ShowingArrowBeside(arrow))
    height = rules::ArrowApart(height, beside->anchoredPosition.y);
  PlaceClearOfTaps(*arrow, height, nudge > 0 ? -1.f : 1.f);  // It nudges toward its edge.
  if (_Content) arrowPlacedAt_ = _Content->anchoredPosition.x;
  arrow->SetActive(true);
  pulse =
      tween::MoveX(arrow, arrow->anchoredPosition.x + nudge, kArrowNudgeSeconds).Ease(LineareaseType).Yoyo();
}

// An arrow at the screen's edge over the duster or a toy would take the touch meant for it and scroll away:
// it stands at the character's height, or the nearest height to it where it covers nothing else to tap, clear
// of the other's arrow; where the edge has no such place, one arrow's width further in. It is placed while
// hidden, so that it does not find itself.
void CharacterDragControl::PlaceClearOfTaps(Object& arrow, float wanted, float inward) const {
  const Ref<Object> view = arrow.Parent();
  const Ref<BackGroundMoving> garden = BackGroundMoving::Instance;
  const float edgeX = arrow.anchoredPosition.x;
  arrow.anchoredPosition.y = wanted;
  if (!view || !garden) return;
  const Ref<Object> beside = ShowingArrowBeside(Ref<Object>(&arrow));
  const std::vector<Rect> toys = _Content ? ToyZones(*_Content) : std::vector<Rect>();
  const float height = view->LocalRect().size.y;
  const float lowest = -height * arrow.anchorMin.y + arrow.Size().y / 2 + kArrowEdgeRoom;
  const float highest = height * (1 - arrow.anchorMin.y) - arrow.Size().y / 2 - kArrowEdgeRoom;
  for (const float column : {0.f, 1.f}) {
    arrow.anchoredPosition.x = edgeX + column * inward * (arrow.Size().x * kArrowWithFace + kArrowEdgeRoom);
    for (int step = 0; step <= kArrowTries; ++step) {
      for (const float side : {1.f, -1.f}) {
        if (step == 0 && side < 0) continue;
        float tried = std::clamp(wanted + side * step * kArrowStep, lowest, highest);
        if (beside && column == 0) tried = rules::ArrowApart(tried, beside->anchoredPosition.y);
        arrow.anchoredPosition.y = tried;
        if (!CoversSomethingToTap(arrow, *view, garden->Self(), toys)) return;
      }
    }
  }
  arrow.anchoredPosition = {edgeX, wanted};
}

// The garden scrolled under a shown arrow, and has come to rest: the arrow is placed again.
void CharacterDragControl::ReplaceArrowOnceScrolled() {
  if (!_Content) return;
  const float scrolled = _Content->anchoredPosition.x;
  const bool atRest = scrolled == lastScroll_;
  lastScroll_ = scrolled;
  if (!atRest || scrolled == arrowPlacedAt_) return;
  if (ArrowLeft && ArrowLeft->IsActiveSelf()) {
    HideArrow(ArrowLeft, LeftArrowTween, leftArrowAnchorpos);
    ShowArrow(ArrowLeft, LeftArrowTween, kArrowNudge);
  } else if (ArrowRight && ArrowRight->IsActiveSelf()) {
    HideArrow(ArrowRight, RightArrowTween, RightArrowAnchorPos);
    ShowArrow(ArrowRight, RightArrowTween, -kArrowNudge);
  }
}

Ref<Object> CharacterDragControl::ShowingArrowBeside(const Ref<Object>& arrow) const {
  const CharacterDragControl* other = nullptr;
  if (TovinDragControl::Instance.Get() == this) {
    other = PellaDragControl::Instance.Get();
  } else {
    other = TovinDragControl::Instance.Get();
  }
  if (!other) return nullptr;
  const Ref<Object> beside = arrow == ArrowLeft ? other->ArrowLeft : other->ArrowRight;
  return beside && beside->IsActiveSelf() ? beside : nullptr;
}

void CharacterDragControl::HideArrow(Ref<Object> arrow, Tween& pulse, float restX) {
  pulse.Kill();
  arrow->anchoredPosition = {restX, 0};
  arrow->SetActive(false);
}

void CharacterDragControl::FadeVoice() {
  const bool away = (ArrowLeft && ArrowLeft->IsActiveSelf()) || (ArrowRight && ArrowRight->IsActiveSelf());
  InScreenFlag() = !away;
  const Ref<AudioSource> voice = VoiceSource();
  if (!voice) return;
  if (away) {
    // One fade at a time reaches the same silence as a fade begun every frame.
    if (!fadingOut_.IsAlive() && voice->volume > 0) fadingOut_ = tween::Volume(voice, 0, fadeDuration);
  } else if (voice->volume == 0) {
    fadingOut_.Kill();
    tween::Volume(voice, originalVolume, fadeDuration);
  }
}

void CharacterDragControl::ArrowButtonClicked() {
  if (traits_.honoursInputLock && !InputAllowed()) return;
  if (!_Content) return;
  float target = 0;
  if (IsCharacterIdleOrIdleWalking()) {
    // The walk stops listening first, so that a later walk is not driven twice.
    if (IGardenActivities* walk = WalkFor(characterStatus_)) walk->ExitState();
    SetIdleState();
    target = Self().anchoredPosition.x;
  } else {
    target = _Content->ToLocal(Self().WorldPosition()).x - _Content->LocalRect().min.x;
  }
  const Ref<Object> view = _Content->Parent();
  const rules::ArrowScroll scroll =
      rules::ScrollToCharacter(_Content->anchoredPosition.x, target, view ? view->Size().x : 0);
  SetGardenScrolling(false);
  tween::MoveX(_Content, scroll.goal, scroll.seconds).Ease(LineareaseType).Then(this, [this] {
    SetGardenScrolling(true);
  });
}

void CharacterDragControl::StoreViewportCorners() {
  const Ref<Object> view = viewportTransform ? viewportTransform : _Viewport;
  if (!view) return;
  const Rect rect = view->LocalRect();
  _viewportworldCorners = {view->ToWorld(rect.min), view->ToWorld({rect.min.x, rect.Max().y}),
                           view->ToWorld(rect.Max()), view->ToWorld({rect.Max().x, rect.min.y})};
}

void CharacterDragControl::UpdateArrowPosition() {
  if (!ArrowLeft || !ArrowRight) return;
  if (ResolutionDetector::HasNotch() && ResolutionDetector::NotchOnBothSides()) {
    const float half = ResolutionDetector::NotchWidth() * 0.5f;
    ArrowRight->anchoredPosition.x += half;
    ArrowLeft->anchoredPosition = {ArrowLeft->anchoredPosition.x - half, ArrowRight->anchoredPosition.y};
  } else if (ResolutionDetector::HasNotch()) {
    CallAfter(kOneSideNotchDelay, &CharacterDragControl::SetAnchorPosForOneSideNotch);
  }
  leftArrowAnchorpos = ArrowLeft->anchoredPosition.x;
  RightArrowAnchorPos = ArrowRight->anchoredPosition.x;
}

void CharacterDragControl::ResolutionDetector_OnResolutionChangedEvent(Vec2 /*Pos*/) {
  UpdateArrowPosition();
  CallAfter(kCornersDelay, &CharacterDragControl::UpdateViewPortCornersWithDelay);
}

void CharacterDragControl::UpdateViewPortCornersWithDelay() { StoreViewportCorners(); }

void CharacterDragControl::SetAnchorPosForOneSideNotch() {
  if (!ArrowLeft || !ArrowRight) return;
  const float notch = ResolutionDetector::NotchWidth();
  const float height = Self().anchoredPosition.y + kArrowRise;
  switch (OrientationWatch::deviceOrientation()) {
    case DeviceOrientation::LandscapeLeft:
      ArrowRight->anchoredPosition = {RightArrowAnchorPos + notch, height};
      ArrowLeft->anchoredPosition = {leftArrowAnchorpos, ArrowRight->anchoredPosition.y};
      break;
    case DeviceOrientation::LandscapeRight:
      ArrowRight->anchoredPosition = {RightArrowAnchorPos, ArrowRight->anchoredPosition.y};
      ArrowLeft->anchoredPosition = {leftArrowAnchorpos - notch, height};
      break;
    default: break;
  }
}

void CharacterDragControl::SetArrowPositionOnOrientationChange() {
  if (!ResolutionDetector::HasNotch() || ResolutionDetector::NotchOnBothSides() || !ArrowLeft || !ArrowRight)
    return;
  const float height = Self().anchoredPosition.y + kArrowRise;
  const auto renudge = [&](Ref<Object> arrow, Tween& pulse, float restX, float nudge) {
    pulse.Kill();
    arrow->anchoredPosition = {restX, height};
    SetAnchorPosForOneSideNotch();
    pulse = tween::MoveX(arrow, arrow->anchoredPosition.x + nudge, kArrowNudgeSeconds)
                .Ease(LineareaseType)
                .Yoyo();
  };
  if (ArrowRight->IsActiveSelf() && RightArrowTween.IsAlive()) {
    renudge(ArrowRight, RightArrowTween, RightArrowAnchorPos, -kArrowNudge);
  } else if (ArrowLeft->IsActiveSelf() && LeftArrowTween.IsAlive()) {
    renudge(ArrowLeft, LeftArrowTween, leftArrowAnchorpos, kArrowNudge);
  } else {
    SetAnchorPosForOneSideNotch();
  }
}

}  // namespace tovin
