#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"

namespace tovin {

// Steers the submarine while a finger holds the water: it rises and sinks with the finger and points at it,
// and the sea scrolls under it towards the finger's side. Poles stop it, and shake the scene.
class SubmarineController : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr float kPanelWidth = 9088;

  static inline Ref<SubmarineController> Instance;

  Ref<Object> currentBGPanel;
  Ref<Object> BGPanel_1;
  Ref<Object> BGPanel_2;
  Ref<Object> BGPanelParent;
  float smoothTime = 5;  // Of the scroll, in world units a second.
  float smoothRefTime = 5;
  float rotateTime = 0.5f;
  float smoothTimePlayer = 5;
  Tween tweenerPlayerRotate;
  Ref<Object> _Player;
  float PlayerScale = 1;
  float TovinScale = 0.085f;
  Vec2 currentPos;
  int moveDirection = 1;
  int triggerDirection = 0;
  bool isAllowMove = true;
  double lastVibractionTime = 0;

  // Fields: BGPanelParent, smoothRefTime, rotateTime, smoothTimePlayer.
  static void Describe(Schema& schema);

  // A finger holds the water and steers.
  bool IsHeld() const { return isPointerDown; }
  // The scene's sides in world units, from the aspect ratio.
  float LeftEnd() const { return playerEndLeft; }
  float RightEnd() const { return playerEndRight; }

  void ShakeOnTrigger();
  void SubmarineRotationAndFlip(Vec2 currentPosition);
  // The side of a leapfrog, or of the finger: +1 right, -1 left.
  static int SideOf(float worldX) { return worldX > 0 ? 1 : -1; }
  // The panel beyond `entered` in the direction of travel.
  void Leapfrog(const Object& entered);

 private:
  void OnCreate() override { Instance = this; }
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  void screenSizeAfterDelay();
  void resolutionChangeActions(Vec2 size);
  void ApplyAspect(float aspect);
  void FlipToHeading();
  Vec2 PointerWorld() const;
  bool CanSteer() const;

  int finger_ = PointerEvent::kHover;
  bool isPointerDown = false;
  float playerEndLeft = -16;
  float playerEndRight = 16;
};

}  // namespace tovin
