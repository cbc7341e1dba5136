#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "garden/core/garden_types.h"

namespace tovin {

class Camera;
class ScrollHandler;
class ScrollView;

// The garden's scroll view: the wide garden under a fixed viewport, scrolled sideways by the child, by the
// characters and by the toys. It owns the scroll switch that characters and toys throw, brings a toy that a
// character was dropped on clear of the screen's edge, drags and settles the two decor pieces ("MushRoom"
// and "Flower") on the floors, and leads back to the lion's rooms however the garden closes.
class BackGroundMoving : public Component {
 public:
  static inline Ref<BackGroundMoving> Instance;
  static inline Ref<ScrollHandler> scrollHandler;
  static inline Ref<Object> BackButtonTemp;
  // Lent by the home screen, which the garden covers.
  static void WireHome(std::function<void(bool shown)> showHome) { showHome_ = std::move(showHome); }

  Ref<ScrollView> _ScrollRect;
  // The floors, back to front; each one's anchored y is its height.
  Ref<Object> _Layer4RectTransform, _Layer2RectTransform, _Layer1RectTransform, bgLayer;
  Camera* _CameraMain = nullptr;
  // The world point of the screen's top-right corner.
  Vec2 ContentBounds;
  Vec2 StartPos, offset;
  Ease LinearEaseType = Ease::Linear;
  Ref<Object> DraggedObject, DraggedObjectRecTransform;
  std::optional<RayHit> HitObject;
  float DistanceY = 0, DistanceX = 0;
  Ref<Object> BackButton;
  Vec2 CanvasreferenceResolution = {1136, 640};

  static void Describe(Schema& schema);

  // Switches the child's sideways scrolling; a drag across a switched-off scroll goes to what lies below.
  static void EnableDisableScrollHandle(bool IsEnable);
  static Ref<Object> BackButtonGameObject() { return BackButtonTemp; }

  // Scrolls the view in 0.5 s so that the toy stands clear of the left edge (alignLeft) or the right one.
  void SnapObjectToScreenEdge(Ref<Object> objectRect, bool alignLeft, CharacterName characterName);
  void OnBackButtonPressed();
  void OnValueChanged(Vec2 position);

  // The decor pieces' pointer events.
  void OnPointerDown(const PointerEvent& data);
  void ObjectBeginDragging(const PointerEvent& data);
  void ObjectDragging(const PointerEvent& data);
  void ObjectEndDrag(const PointerEvent& data);

 private:
  static inline std::function<void(bool shown)>& showHome_ = PerRun<std::function<void(bool)>>();

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnQuit() override { quitting_ = true; }

  void SetParentReferenceResolution(Vec2 resolution) const;
  void PublishPlaces() const;
  void LoadTovinRoom() const;
  void SetpositionAndLayer();
  bool LetGoWithinAToy(const Object& piece, const Ref<Object>& floor) const;
  void CastDown();
  void MoveDecor(Vec2 to, void (BackGroundMoving::*then)() = nullptr);
  void PlaceInFront();
  void SettleOnLayer4();
  void SettleOnLayer2();
  std::string HitName() const;

  bool quitting_ = false;
};

}  // namespace tovin
