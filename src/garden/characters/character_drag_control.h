#pragma once

#include <array>
#include <string>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "garden/characters/character_traits.h"
#include "garden/characters/toy_pulse.h"
#include "garden/core/garden_types.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class AudioSource;
class Body;
class DragActivity;
class HappyIdleWalkingLeftActivity;
class HappyIdleWalkingRightActivity;
class IdleWalkingLeftActivity;
class IdleWalkingRightActivity;

inline constexpr DeviceValue<int> kHandHintDone{
    "IsIntroHandhelp", 0, "1 once the first garden visit's hand hint has ended for good."};

// A garden character that the child picks up by its tummy or face, carries about the garden (which scrolls
// under it at the screen's edges), drops onto a toy, or flings onto one of the floors. Left alone it plays
// its idle chain, walks toward the middle of the garden every other 15 s, and, once it has wandered out of
// view, an arrow points to it. The lion and the rabbit are this same character with a table of their
// differences (character_traits.h); each adds its own entrance.
//
// Each frame, in this order: HandleBackGroundScroll, HandleCharacterIdleMovement, HandleArrowUI and
// CheckingInput. The work is in files named for it: character_carry (pick-up, carry, release),
// character_landing (floors and falls), character_toys (the toy under the finger and the drop),
// character_standing (idle chain and walks) and character_arrows (the arrow to a character out of view).
class CharacterDragControl : public Component,
                             public ICharacter,
                             public PressHandler,
                             public DragHandler,
                             public ContactHandler {
 public:
  static constexpr float IdleTime = 15;
  static constexpr Ease LineareaseType = Ease::Linear;

  explicit CharacterDragControl(const CharacterTraits& traits);
  static void Describe(Schema& schema);

  // Puts the character at that world point with the scale of its depth.
  static void SetCharacterWithinBounds(Vec2 viewpos, ICharacter& character);
  // The canvas order of the floor, "Drag" or "Intro" of that name.
  static void UpdateCanvasOfCharacter(std::string_view Name, ICharacter& character);

  void OnPointerDown(const PointerEvent& data) override;
  void OnPointerUp(const PointerEvent& data) override;
  void OnBeginDrag(const PointerEvent& data) override;
  void OnDrag(const PointerEvent& data) override;
  void OnEndDrag(const PointerEvent& data) override;
  bool DragsAtOnce() const override { return true; }

  // The character was let go over a highlighted toy.
  void SetSpecificAnimationOfTovin(Ref<Object> toy);
  virtual void SetSpecificAnimation(Ref<Object> OnDropItem);

  virtual void HandleBackGroundScroll();
  virtual void HandleCharacterIdleMovement();
  virtual void HandleArrowUI();
  virtual void CheckingInput();
  // The same timers, for the held mouse; the frame does not call it.
  virtual void CheckingInputMouse();

  void OnCollisionEnter(const Contact& contact) override;
  void OnCollisionStay(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerStay(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  // Bound to both arrows: scrolls the garden to the character, and stops a walk.
  void ArrowButtonClicked();
  void OnWalkingRight();
  void OnWalkingLeft();
  void SetWalkingAccordingToPos(float Size);
  bool IsCharacterIdleOrIdleWalking() const;
  // The character puts its parent under the content (true) or the fixed viewport (false).
  void SetAlternateParent(bool IsContent);

  // ICharacter.
  Ref<Skeleton> CharacterSkeleton() const override { return characterSkeleton_; }
  Ref<Object> CharRectTransform() const override { return &Self(); }
  Ref<Object> CharacterTransform() const override { return &Self(); }
  Ref<BoxCollider> CharacterCollider() const override;
  Status CurrentStatus() const override { return characterStatus_; }
  void SetCurrentStatus(Status status) override { characterStatus_ = status; }
  float LastActivityTime() const override { return lastActivityTime_; }
  float WalkingStartTime() const override { return walkingStartTime_; }
  // The pace of the walk under way, which its kind sets.
  float Speed() const { return speed_; }
  void CheckCharacterCurrentStatus(Status status) override;
  void UpdateCharacterTimeStatus() override;
  void SetRayCastStatus(bool on) override;
  bool SwitchAnimationBool() const override { return switchingAnimation_; }
  void SetSwitchAnimationBool(bool on) override { switchingAnimation_ = on; }
  bool CharacterIdleAnimBool() const override { return setIdle_; }
  void SetCharacterIdleAnimBool(bool on) override { setIdle_ = on; }
  Event<const CharacterEventArgs&>& CharacterTriggerStatus() override { return characterTriggerStatus_; }
  Event<Ref<Object>>& SetCharacterBeginDragStatus() override { return setCharacterBeginDragStatus_; }
  Event<>& SetCharacterEndDragStatus() override { return setCharacterEndDragStatus_; }
  bool IsCharacterCanDrag() const override { return canDrag_; }
  void SetIsCharacterCanDrag(bool can) override { canDrag_ = can; }
  bool IsCharacterDragging() const override { return _isDragging; }
  CharacterName characterName() const override { return traits_.name; }
  const Life& CharacterLife() const override { return GetLife(); }

  const CharacterTraits& Traits() const { return traits_; }
  Ref<DragActivity> CarryActivity() const { return dragActivity_; }

  // Set in the template.
  Ref<Object> Tummy, Face;
  Ref<Object> _layer1RectTransform, _layer2RectTransform, _layer4RectTransform, _bglayerRectTransform;
  Ref<Object> RightEnd, LeftEnd, Up;
  Ref<Object> _Viewport, _Content;
  Ref<Object> viewportTransform;
  Ref<Object> ArrowRight, ArrowLeft;
  Ref<Object> Whitetransition;

  // Taken when the character is made or first shown.
  Ref<Object> TovinrectTransform, _ContentRectTransform;
  Ref<Object> ArrowLeftRectTransform, ArrowRightRectTransform;
  Ref<Body> rb;
  Ref<BoxCollider> Layer1Collider, Layer2Collider, Layer4Collider;
  // World corners of the viewport: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> _viewportworldCorners;

  // The four walks, on the character's own object for its whole life.
  Ref<HappyIdleWalkingLeftActivity> happyIdleWalkingleftActivity;
  Ref<HappyIdleWalkingRightActivity> happyIdleWalkingRightActivity;
  Ref<IdleWalkingLeftActivity> idleWalkingLeftActivity;
  Ref<IdleWalkingRightActivity> idleWalkingRightActivity;

  // The carry and the throw.
  bool _isthrown = false;
  bool TovinisThrown = false;
  bool _isDragging = false;
  float _anglerRad = 0;
  Vec2 _newVelocity;
  float _startTime = 0;
  Vec2 Startpos;
  Vec2 MovePosition;
  Vec2 offset;
  Vec2 pointerposition;
  Ref<Object> TummyorFace;
  float ScrollSpeed = 8;
  float WidthofViewport = 0;

  // Standing and walking.
  int AnimCounter = 0;
  bool isHappyWalking = true;
  bool iSintroAnimation = true;
  bool ISWalking = false;

  // The arrows and the voice.
  Tween LeftArrowTween, RightArrowTween;
  float RightArrowAnchorPos = 0, leftArrowAnchorpos = 0;
  float fadeDuration = 0.25f;
  float originalVolume = 1;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnFrame() override;

  // The character's own flags, read by the toys and the sound board.
  virtual bool& PerformingFlag() const = 0;
  virtual bool& InScreenFlag() const = 0;
  // The source that speaks for the character, which fades while it is out of view.
  virtual Ref<AudioSource> VoiceSource() const = 0;
  // Whether the first-visit hand hint has ended for good.
  static bool HandHintDone();
  static void EndHandHintForGood();
  // The entrance, begun at the first frame.
  virtual void BeginIntro() = 0;
  // A completion while the status is Intro; the base goes on with the idle chain for names it leaves.
  virtual bool OnIntroCompleted(const std::string& completed) = 0;
  // The end of the balloon ride: the set comes back and the character jumps off the stand.
  void JumpOffBalloons();

  void PlaySound(std::string_view clip) const;
  void ClearAndPlay(std::string_view animation);
  // The name for this character of a name written for the lion.
  std::string Prefixed(std::string_view name) const;
  bool InputAllowed() const;
  void SetGardenScrolling(bool on) const;
  void SetCanvasOrder(int order);
  int CanvasOrder() const;
  void StoreViewportCorners();
  void UpdateArrowPosition();
  void ResolutionDetector_OnResolutionChangedEvent(Vec2 Pos);
  void SetArrowPositionOnOrientationChange();
  void SetAnchorPosForOneSideNotch();
  void UpdateViewPortCornersWithDelay();
  void SetIdleState();

  Status characterStatus_ = Status::Intro;
  Ref<Skeleton> characterSkeleton_;
  float lastActivityTime_ = 0, walkingStartTime_ = 0;
  float speed_ = 1;
  bool setIdle_ = false, switchingAnimation_ = false, canDrag_ = true;

 private:
  void OnCompleted(const std::string& animation);
  void OnCued(const std::string& event, const std::string& animation);
  void StartWalk(bool towardSmallerX);
  void StandOverTheView();
  void TakeGardenPlaces();
  // The walk activity of a walk status; none for any other.
  IGardenActivities* WalkFor(Status status) const;
  void PuffSkidDust();
  void FallToGround();
  void SetColliders(bool IsignoreTovinPosition);
  void SetTovinAccordingToLayer(bool IsignoreTovinPosition);
  void SettleOn(Ref<Object> layer, std::string_view layerName, float drop);
  void LandOn(const Ref<Collider>& floor);
  void SetDownIfStuck();
  void Landed();
  bool CheckItsIgnoreBoard(const Ref<Object>& RaycastObject) const;
  void SetLayerTriggers(bool triggers) const;
  void SetWallsEnabled(bool on) const;
  void SetContentTakesPresses(bool on) const;
  // A floor's height in the world, to set against the character's own.
  float HeightOf(const Ref<Object>& layer) const;
  bool IsToy(const Ref<Collider>& collider) const;
  bool IsFreeToyUnderFinger(const Ref<Collider>& collider);
  void SortAgainst(const Ref<Collider>& collider, bool leaving);
  void ShowArrow(Ref<Object> arrow, Tween& pulse, float nudge);
  // `inward` is 1 for the arrow at the left edge and -1 for the one at the right.
  void PlaceClearOfTaps(Object& arrow, float wanted, float inward) const;
  void ReplaceArrowOnceScrolled();
  // The other character's arrow at the same edge as `arrow`, while it shows.
  Ref<Object> ShowingArrowBeside(const Ref<Object>& arrow) const;
  void HideArrow(Ref<Object> arrow, Tween& pulse, float restX);
  void FadeVoice();
  // A character in the car is neither taken out nor carried: the ride brings it back.
  bool RidesTheCar() const { return characterStatus_ == Status::CarActivity; }

  static constexpr float kThrowGravity = 1.5f;

  const CharacterTraits& traits_;
  ToyPulse toyPulse_;
  Ref<DragActivity> dragActivity_;
  Event<const CharacterEventArgs&> characterTriggerStatus_;
  Event<Ref<Object>> setCharacterBeginDragStatus_;
  Event<> setCharacterEndDragStatus_;
  // The drag that the pointer handlers are following; a second finger on the character is ignored.
  int dragFinger_ = PointerEvent::kHover;
  // The finger came down on a pick-up zone: only such a press begins a carry.
  bool pressAccepted_ = false;
  // A gentle release sliding onto its floor; a pick-up ends it.
  Tween settle_;
  Tween fadingOut_;
  // The content's scroll when the shown arrow was placed, and in the frame before.
  float arrowPlacedAt_ = 0, lastScroll_ = 0;
  int restingFrames_ = 0;
};

}  // namespace tovin
