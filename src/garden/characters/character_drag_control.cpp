#include "garden/characters/character_drag_control.h"

#include <algorithm>
#include <cmath>

#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/drag_activity.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/core/garden_walks.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/screen/back_ground_moving.h"
#include "garden/screen/orientation_watch.h"
#include "garden/sound/audio_control_new_cc.h"
#include "platform/preferences.h"

namespace tovin {

namespace rules = character_rules;

namespace {

constexpr std::string_view kHandHintKey = "IsIntroHandhelp";
constexpr std::string_view kFaceZone = "Face_Midle";
constexpr float kSideMargin = 1, kTopMargin = 3.8f;  // World units inside the view while carried.
constexpr float kScrollRightEdge = 1.2f, kScrollLeftEdge = 1.5f;
constexpr float kStillStep = 2;  // Local units between drag steps.
constexpr float kThrowGravity = 1.5f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kRampFloorEdge = 320;  // Left of it a gentle release falls.
constexpr float kBoardFrom = 5000, kBoardTo = 5600;
constexpr float kPulseSeconds = 0.3f, kRestSeconds = 0.2f;
constexpr float kArrowRise = 100, kArrowNudge = 20, kArrowNudgeSeconds = 0.5f;
constexpr float kOneSideNotchDelay = 3, kCornersDelay = 0.5f;
constexpr float kDustSeconds = 1.5f;
constexpr int kWalkTurnMargin = 200;

bool IsPickUpZone(const Ref<Object>& hit) {
  return hit && (hit->name == "Tummy" || hit->name == kFaceZone || hit->name == "Image1");
}

bool IsFloor(std::string_view name) {
  return name == "BGLayer" || name == "Layer4" || name == "Layer3" || name == "Layer2" || name == "Layer1";
}

bool IsRide(std::string_view toy) { return toy == "Car" || toy == "Scooter"; }

// Whether the collider's shape holds the world point.
bool Covers(const Collider& collider, Vec2 world) {
  const Vec2 local = collider.Self().ToLocal(world);
  const ColliderShape shape = collider.LocalShape();
  if (shape.radius > 0) return !shape.points.empty() && Distance(local, shape.points[0]) <= shape.radius;
  bool inside = false;
  for (size_t i = 0, j = shape.points.size() - 1; i < shape.points.size(); j = i++) {
    const Vec2 a = shape.points[i], b = shape.points[j];
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

float Now() { return static_cast<float>(Clock::Now()); }

}  // namespace

CharacterDragControl::CharacterDragControl(const CharacterTraits& traits)
    : isHappyWalking(traits.firstWalkHappy), traits_(traits) {}

void CharacterDragControl::Describe(Schema& schema) {
  using C = CharacterDragControl;
  schema.Field("Tummy", &C::Tummy)
      .Field("Face", &C::Face)
      .Field("_layer1RectTransform", &C::_layer1RectTransform)
      .Field("_layer2RectTransform", &C::_layer2RectTransform)
      .Field("_layer4RectTransform", &C::_layer4RectTransform)
      .Field("_bglayerRectTransform", &C::_bglayerRectTransform)
      .Field("RightEnd", &C::RightEnd)
      .Field("LeftEnd", &C::LeftEnd)
      .Field("Up", &C::Up)
      .Field("_Viewport", &C::_Viewport)
      .Field("_Content", &C::_Content)
      .Field("viewportTransform", &C::viewportTransform)
      .Field("ArrowRight", &C::ArrowRight)
      .Field("ArrowLeft", &C::ArrowLeft)
      .Field("Whitetransition", &C::Whitetransition)
      .Field("ScrollSpeed", &C::ScrollSpeed)
      .Handler("ArrowButtonClicked", &C::ArrowButtonClicked);
}

// ---- Life ----

void CharacterDragControl::OnCreate() {
  characterSkeleton_ = Self().GetInChildren<Skeleton>();
  for (auto [layer, collider] :
       {std::pair{&_layer1RectTransform, &Layer1Collider}, std::pair{&_layer2RectTransform, &Layer2Collider},
        std::pair{&_layer4RectTransform, &Layer4Collider}}) {
    if (*layer) *collider = (*layer)->Get<BoxCollider>();
  }
  dragActivity_ = &Self().GetOrAdd<DragActivity>();
  happyIdleWalkingleftActivity = &Self().GetOrAdd<HappyIdleWalkingLeftActivity>();
  happyIdleWalkingRightActivity = &Self().GetOrAdd<HappyIdleWalkingRightActivity>();
  idleWalkingLeftActivity = &Self().GetOrAdd<IdleWalkingLeftActivity>();
  idleWalkingRightActivity = &Self().GetOrAdd<IdleWalkingRightActivity>();
  idleWalkingLeftActivity->thresold = kWalkTurnMargin;
  // Only the pick-up zones take presses; the rest of the character lets them through to the garden.
  SetTakesPresses(Self(), false);
  // The arrows and the white cover come in the character's template but stand over the view.
  for (const Ref<Object>& arrow : {ArrowLeft, ArrowRight}) StandOver(arrow, _Viewport);
  StandOver(Whitetransition, _Viewport ? _Viewport->Parent() : nullptr);
  // A visit that ended during a toy's routine must not pin this one's character to the view.
  PerformingFlag() = false;
  InScreenFlag() = true;
}

void CharacterDragControl::StandOver(const Ref<Object>& thing, const Ref<Object>& place) {
  if (thing && place && thing->IsInside(Self())) thing->SetParent(place, Keep::Local);
}

void CharacterDragControl::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(
      this, &CharacterDragControl::ResolutionDetector_OnResolutionChangedEvent);
  NewCCOrientationControl::OnOrientationChange.Add(
      this, &CharacterDragControl::SetArrowPositionOnOrientationChange);
  if (!characterSkeleton_) return;
  characterSkeleton_->completed.Add(this, &CharacterDragControl::OnCompleted);
  characterSkeleton_->cued.Add(this, &CharacterDragControl::OnCued);
}

void CharacterDragControl::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  NewCCOrientationControl::OnOrientationChange.Remove(this);
  if (!characterSkeleton_) return;
  characterSkeleton_->completed.Remove(this);
  characterSkeleton_->cued.Remove(this);
}

void CharacterDragControl::OnFirstFrame() {
  TovinrectTransform = &Self();
  _ContentRectTransform = _Content;
  rb = Self().Get<Body>();
  SetRayCastStatus(false);
  ArrowLeftRecTrasnfrom = ArrowLeft;
  ArrowRightRectTranform = ArrowRight;
  UpdateArrowPosition();
  StoreViewportCorners();
  if (Whitetransition) {
    tween::Fade(Whitetransition, 0, 1.5f).Delay(0.2f).Ease(LineareaseType);
    tween::Scale(Whitetransition, 90.f, 0.5f).Ease(LineareaseType);
  }
  BeginIntro();
  if (Ref<AudioSource> voice = VoiceSource()) originalVolume = voice->volume;
}

void CharacterDragControl::OnFrame() {
  HandleBackGroundScroll();
  HandleCharacterIdleMovement();
  HandleArrowUI();
  CheckingInput();
}

// ---- Shared operations ----

void CharacterDragControl::SetCharacterWithinBounds(Vec2 viewpos, ICharacter& character) {
  const Ref<Object> rect = character.CharRectTransform();
  if (!rect) return;
  rect->SetWorldPosition(viewpos);
  const Ref<Object> parent = rect->Parent();
  const float height =
      parent ? rect->LocalPosition().y - parent->LocalRect().Centre().y : rect->anchoredPosition.y;
  rect->scale = Vec2::All(rules::DepthScale(height));
}

void CharacterDragControl::UpdateCanvasOfCharacter(std::string_view Name, ICharacter& character) {
  if (const Ref<Object> rect = character.CharacterTransform())
    SetGardenSortingOrder(*rect, rules::LayerOrder(Name));
}

Ref<BoxCollider> CharacterDragControl::CharcterCollider() const { return Self().Get<BoxCollider>(); }

std::string CharacterDragControl::Prefixed(std::string_view name) const {
  return rules::Prefixed(name, traits_.name);
}

void CharacterDragControl::PlaySound(std::string_view clip) const {
  // Every request names the lion: the board picks the voice by the clip's name.
  if (AudioControlNewCC::Instance)
    AudioControlNewCC::Instance->SetSpicificAudio(std::string(clip), 0, CharacterName::Tovin);
}

void CharacterDragControl::ClearAndPlay(std::string_view animation) {
  if (characterSkeleton_) characterSkeleton_->ClearAndPlay(animation);
}

bool CharacterDragControl::InputAllowed() const { return gameInputController::canInput(); }

void CharacterDragControl::SetGardenScrolling(bool on) const {
  BackGroundMoving::EnableDisbaleScrollHandle(on);
}

void CharacterDragControl::SetCanvasOrder(int order) { SetGardenSortingOrder(Self(), order); }

int CharacterDragControl::CanvasOrder() const { return GardenSortingOrder(Self()); }

void CharacterDragControl::SetRayCastStatus(bool on) {
  for (const Ref<Object>& zone : {Tummy, Face}) {
    if (zone) SetTakesPresses(*zone, on);
  }
}

void CharacterDragControl::SetAltrnateParent(bool IsContent) {
  const Ref<Object> parent = IsContent ? _Content : _Viewport;
  if (parent && Self().Parent() != parent) Self().SetParent(parent, Keep::World);
}

void CharacterDragControl::UpdateChacterTimeStatus() { lastActivityTime_ = walkingStartTime_ = Now(); }

bool CharacterDragControl::IsCharcterIdleOrIdleWalking() const {
  switch (characterStatus_) {
    case Status::Idle:
    case Status::IdleWalkingLeft:
    case Status::IdleWalkingRight:
    case Status::HappyIdleWalkingLeft:
    case Status::HappyIdleWalkingRight: return true;
    default: return false;
  }
}

IGardenActivities* CharacterDragControl::WalkFor(Status status) const {
  switch (status) {
    case Status::IdleWalkingLeft: return idleWalkingLeftActivity.Get();
    case Status::IdleWalkingRight: return idleWalkingRightActivity.Get();
    case Status::HappyIdleWalkingRight: return happyIdleWalkingRightActivity.Get();
    case Status::HappyIdleWalkingLeft: return happyIdleWalkingleftActivity.Get();
    default: return nullptr;
  }
}

void CharacterDragControl::CheckCharacterCurrentStatus(Status status) {
  if (IGardenActivities* walk = WalkFor(status)) walk->EnterState(*this);
}

bool CharacterDragControl::HandHintDone() { return Preferences::GetInt(kHandHintKey) != 0; }

void CharacterDragControl::EndHandHintForGood() {
  if (TovinDragControl::Instance) {
    TovinDragControl::Instance->KIllIntroHandHelp();
  } else {
    Preferences::SetInt(kHandHintKey, 1);
  }
}

void CharacterDragControl::SetIdleState() {
  ClearAndPlay("Idle");
  characterStatus_ = Status::Idle;
}

// ---- Layers, walls and the content ----

void CharacterDragControl::SetLayerTriggers(bool triggers) const {
  for (const Ref<BoxCollider>& layer : {Layer1Collider, Layer2Collider, Layer4Collider}) {
    if (layer) layer->isTrigger = triggers;
  }
}

void CharacterDragControl::SetWallsEnabled(bool on) const {
  for (const Ref<Object>& wall : {RightEnd, LeftEnd, Up}) {
    if (Ref<BoxCollider> collider = wall ? wall->Get<BoxCollider>() : nullptr) collider->SetEnabled(on);
  }
}

void CharacterDragControl::SetContentTakesPresses(bool on) const {
  if (_Content) SetTakesPresses(*_Content, on);
}

float CharacterDragControl::AnchoredYOf(const Ref<Object>& layer) const {
  return layer ? layer->WorldPosition().y : -1e9f;
}

// ---- Pick-up, carry and release ----

void CharacterDragControl::OnPointerDown(const PointerEvent& data) {
  if (IsCarCopyRiding() || !IsPickUpZone(data.hit)) return;
  if (dragFinger_ != PointerEvent::kHover && dragFinger_ != data.fingerId) return;
  SetLayerTriggers(true);
  if (rb) rb->gravityScale = 0;
  TummyorFace = data.hit;
  SetContentTakesPresses(false);
  Startpos = Self().WorldPosition();
  offset = Self().WorldPosition() - data.world;
  Self().SetWorldPosition(data.world + offset);
  pointerposition = data.world;
  pressAccepted_ = true;
}

void CharacterDragControl::OnBeginDrag(const PointerEvent& data) {
  if (!canDrag_ || IsCarCopyRiding() || !pressAccepted_ || _isDragging) return;
  dragFinger_ = data.fingerId;
  settle_.Kill();
  _isDragging = true;
  charcterTriggerStatus_(CharacterEventArgs{this, 1});
  setCharacterBeginDragStatus_(&Self());
  if (characterStatus_ == Status::BallonActivity && SpawnPartilcleControl::Instance) {
    SpawnPartilcleControl::Instance->PopBallonsInBetween();
  }
  if (!HandHintDone()) EndHandHintForGood();
  SetGardenScrolling(false);
  SetWallsEnabled(false);
  _isthrown = false;
  _startTime = Now();
  if (AudioControlNewCC::Instance) {
    AudioControlNewCC::Instance->SetSpicificAudio(std::string(traits_.pickUpClip), 0, CharacterName::Tovin);
    AudioControlNewCC::Instance->SetRandomAudioFromList(std::string(traits_.pickUpList), 0,
                                                        CharacterName::Tovin);
  }
  SetRayCastStatus(false);
  SetCanvasOrder(rules::LayerOrder("Drag"));
  const Status hold =
      TummyorFace && TummyorFace->name == kFaceZone ? Status::FaceDragActivity : Status::TummyDragActivity;
  characterStatus_ = hold;
  dragActivity_->_currentrayCastObjName = TummyorFace ? TummyorFace->name : std::string();
  dragActivity_->EnterState(*this);
  // The toy that let the character go may have given it a status of its own.
  characterStatus_ = hold;
  MovePosition = Self().LocalPosition();
  SetAltrnateParent(false);
  SetLayerTriggers(true);
}

void CharacterDragControl::OnDrag(const PointerEvent& data) {
  if (!canDrag_ || IsCarCopyRiding() || !_isDragging || data.fingerId != dragFinger_) return;
  if (traits_.honoursInputLock && !InputAllowed()) return;
  if (rb) rb->gravityScale = 0;
  pointerposition = data.world;
  const Vec2 local = Self().LocalPosition();
  if (Distance(local, MovePosition) < kStillStep) Startpos = Self().WorldPosition();
  MovePosition = local;
  const Vec2 bottomLeft = _viewportworldCorners[0], topRight = _viewportworldCorners[2];
  Vec2 target = data.world + offset;
  target.x = std::clamp(target.x, bottomLeft.x + kSideMargin,
                        std::max(bottomLeft.x + kSideMargin, topRight.x - kSideMargin));
  target.y = std::max(bottomLeft.y, std::min(target.y, topRight.y - kTopMargin));
  SetCharacterWithinBounds(target, *this);
}

void CharacterDragControl::HandleBackGroundScroll() {
  if (!_isDragging || !_Content) return;
  const float x = Self().WorldPosition().x;
  float direction = 0;
  if (x >= _viewportworldCorners[2].x - kScrollRightEdge) {
    direction = 1;
  } else if (x < _viewportworldCorners[0].x + kScrollLeftEdge) {
    direction = -1;
  }
  if (direction == 0) return;
  const Vec2 content = _Content->WorldPosition();
  _Content->SetWorldPosition({content.x - direction * ScrollSpeed * Clock::kStep, content.y});
}

void CharacterDragControl::OnPointerUp(const PointerEvent& data) {
  // A plain tap gives the garden its touches back too, not only the end of a drag.
  SetContentTakesPresses(true);
  if (data.fingerId == dragFinger_ || !_isDragging) pressAccepted_ = false;
  if (!canDrag_ || IsCarCopyRiding() || !_isDragging || data.fingerId != dragFinger_) return;
  charcterTriggerStatus_(CharacterEventArgs{this, 0});
  SetGardenScrolling(true);
  pointerposition = data.world;
  SetWallsEnabled(true);
  if (!PerformingFlag()) SetAltrnateParent(true);
  if (const Ref<Object> toy = HighlightedGameobject) {
    const Ref<Collider> collider = toy->Get<Collider>();
    if (!collider) return;
    if (Covers(*collider, pointerposition)) {
      TovinisThrown = false;
      SetSpecificAnimationOfTovin(toy);
      isHighlight = false;
      SetRayCastStatus(true);
      return;
    }
    HighLightingtheObject(toy, true);
  }
  TovinisThrown = true;
}

void CharacterDragControl::OnEndDrag(const PointerEvent& data) {
  if (!_isDragging || data.fingerId != dragFinger_) return;
  // The drag is over whatever follows, also for a drop that has just put the character in the car.
  _isDragging = false;
  dragFinger_ = PointerEvent::kHover;
  SetContentTakesPresses(true);
  if (rb) rb->velocity = {};
  if (!canDrag_ || IsCarCopyRiding()) return;
  if (TovinisThrown) charcterTriggerStatus_(CharacterEventArgs{this, 0});
  const float seconds = std::max(Now() - _startTime, Clock::kStep);
  const Vec2 moved = Self().WorldPosition() - Startpos;
  const Vec2 velocity = moved / seconds;
  _anglerRad = std::atan2(moved.y, moved.x);
  const float speed =
      rules::ThrowSpeed(velocity.Length(), Self().WorldPosition().y > AnchoredYOf(_layer4RectTransform));
  _newVelocity = Vec2(std::cos(_anglerRad), std::sin(_anglerRad)) * speed;
  if (!TovinisThrown) return;
  TovinisThrown = false;
  _isthrown = true;
  const bool ignoreFloors = CheckItsIgnoreBoard(data.hit);
  if (moved.Length() > rules::kFlingDistance) {
    if (rb) {
      rb->gravityScale = kThrowGravity;
      rb->velocity = _newVelocity;
    }
    SetColliders(ignoreFloors);
  } else {
    if (rb) rb->gravityScale = 0;
    SetTovinAccrodingTolayer(ignoreFloors);
  }
}

bool CharacterDragControl::CheckItsIgnoreBoard(const Ref<Object>& Raycastobjet) const {
  if (Raycastobjet) return Raycastobjet->name == "_texturePainter" || Raycastobjet->name == "DrawingBoard";
  const float x = Self().anchoredPosition.x;
  return x >= kBoardFrom && x <= kBoardTo;
}

void CharacterDragControl::FallToGround() {
  SetCanvasOrder(rules::LayerOrder("BGLayer"));
  Self().scale = Vec2::All(rules::LayerScale("BGLayer"));
}

void CharacterDragControl::SetColliders(bool IsignoreTovinPosition) {
  const float y = Self().WorldPosition().y;
  const auto solid = [](const Ref<BoxCollider>& layer) {
    if (layer) layer->isTrigger = false;
  };
  if (!IsignoreTovinPosition && y > AnchoredYOf(_layer4RectTransform)) {
    solid(Layer1Collider), solid(Layer2Collider), solid(Layer4Collider);
    Self().scale = Vec2::All(rules::LayerScale("Layer4"));
  } else if (!IsignoreTovinPosition && y > AnchoredYOf(_layer2RectTransform)) {
    solid(Layer1Collider), solid(Layer2Collider);
    Self().scale = Vec2::All(rules::LayerScale("Layer2"));
  } else if (!IsignoreTovinPosition && y > AnchoredYOf(_layer1RectTransform)) {
    solid(Layer1Collider);
    Self().scale = Vec2::All(rules::LayerScale("Layer1"));
  } else {
    FallToGround();
  }
}

void CharacterDragControl::SetTovinAccrodingTolayer(bool IsignoreTovinPosition) {
  const auto fall = [this] {
    if (rb) rb->gravityScale = kThrowGravity;
  };
  if (Self().anchoredPosition.x < kRampFloorEdge) return fall();
  const float y = Self().WorldPosition().y;
  if (IsignoreTovinPosition) return fall();
  if (y > AnchoredYOf(_layer4RectTransform)) return SettleOn(_layer4RectTransform, "Layer4", 0);
  if (y > AnchoredYOf(_layer2RectTransform)) return SettleOn(_layer2RectTransform, "Layer2", 0);
  if (y > AnchoredYOf(_layer1RectTransform))
    return SettleOn(_layer1RectTransform, "Layer1", traits_.layer1Drop);
  fall();
}

void CharacterDragControl::SettleOn(Ref<Object> layer, std::string_view layerName, float drop) {
  SetCanvasOrder(rules::LayerOrder(layerName));
  const Ref<Object> parent = Self().Parent();
  const Vec2 floor = parent ? parent->ToLocal(layer->WorldPosition()) : layer->WorldPosition();
  const float targetY = Self().anchoredPosition.y + (floor.y - drop - Self().LocalPosition().y);
  const float scale = rules::LayerScale(layerName);
  settle_ = tween::Move(Self(), {Self().anchoredPosition.x, targetY}, kSettleSeconds)
                .Ease(LineareaseType)
                .Then(this, [this, scale] {
                  _isthrown = false;
                  dragActivity_->SetRealeaseAnimation();
                  charcterTriggerStatus_(CharacterEventArgs{this, 1});
                  setCharacterEndDragStatus_();
                  Self().scale = Vec2::All(scale);
                });
}

void CharacterDragControl::OnCollisionEnter(const Contact& contact) {
  const Ref<Collider> other = contact.other;
  if (!_isthrown || !other || !IsFloor(other->Self().name) || settle_.IsAlive()) return;
  if (rb) {
    rb->gravityScale = 0;
    rb->velocity = {};
  }
  const std::string& floor = other->Self().name;
  if (floor == "BGLayer") {
    FallToGround();
  } else if (floor != "Layer3") {
    SetCanvasOrder(rules::LayerOrder(floor));
  }
  Landed();
}

void CharacterDragControl::Landed() {
  dragActivity_->SetRealeaseAnimation();
  charcterTriggerStatus_(CharacterEventArgs{this, 1});
  setCharacterEndDragStatus_();
  _isthrown = false;
  SetLayerTriggers(true);
}

// ---- The toy under the finger ----

bool CharacterDragControl::IsToy(const Ref<Collider>& collider) const {
  return collider && collider->isTrigger && collider->Self().Pointer<IGardenActivities>() &&
         !collider->Self().Pointer<ICharacter>();
}

bool CharacterDragControl::IsFreeToyUnderFinger(const Ref<Collider>& collider) const {
  return IsToy(collider) && _isDragging && Covers(*collider, pointerposition) &&
         collider->Self().Pointer<IGardenActivities>()->IsactivityFree() &&
         (!HighlightedGameobject || HighlightedGameobject == &collider->Self());
}

void CharacterDragControl::OnTriggerEnter(const Contact& contact) {
  if (!IsFreeToyUnderFinger(contact.other)) return;
  HighLightingtheObject(&contact.other->Self(), false);
  HighlightedGameobject = &contact.other->Self();
  isHighlight = true;
}

void CharacterDragControl::OnTriggerStay(const Contact& contact) {
  const Ref<Collider> other = contact.other;
  if (!other) return;
  SortAgainst(other, false);
  if (IsToy(other) && HighlightedCollider && !Covers(*HighlightedCollider, pointerposition)) {
    HighLightingtheObject(HighlightedGameobject, true);
    HighlightedCollider = nullptr;
    HighlightedGameobject = nullptr;
    isHighlight = false;
  }
  if (IsFreeToyUnderFinger(other)) {
    HighLightingtheObject(&other->Self(), false);
    HighlightedGameobject = &other->Self();
    HighlightedCollider = other;
    isHighlight = true;
  }
}

void CharacterDragControl::OnTriggerExit(const Contact& contact) {
  const Ref<Collider> other = contact.other;
  if (!other) return;
  SortAgainst(other, true);
  if (IsToy(other) && isHighlight && HighlightedGameobject == &other->Self()) {
    HighLightingtheObject(&other->Self(), true);
    isHighlight = false;
    HighlightedGameobject = nullptr;
    HighlightedCollider = nullptr;
  }
}

void CharacterDragControl::SortAgainst(const Ref<Collider>& collider, bool leaving) {
  const std::string& toy = collider->Self().name;
  const auto order = leaving ? rules::OrderLeaving(toy, CanvasOrder(), traits_)
                             : rules::OrderOverlapping(toy, CanvasOrder(), PerformingFlag(), traits_);
  if (order) SetCanvasOrder(*order);
}

void CharacterDragControl::HighLightingtheObject(Ref<Object> thisGameobject, bool ISKILL) {
  if (!thisGameobject) return;
  if (!ISKILL) {
    if (HighlightedGameobject) return;
    const float rest = thisGameobject->scale.x;
    if (!MyTween.IsAlive()) {
      MyTween = tween::Scale(thisGameobject, rest + rules::PulseAmount(thisGameobject->name), kPulseSeconds)
                    .Ease(LineareaseType)
                    .Yoyo();
    }
    HighlightedGameobject = thisGameobject;
    return;
  }
  if (!MyTween.IsAlive() || !HighlightedGameobject) return;
  MyTween.Kill();
  MyTween = {};
  HighlightedGameobject = nullptr;
  tween::Scale(thisGameobject, rules::RestScale(thisGameobject->name), kRestSeconds).Ease(LineareaseType);
}

// ---- The drop ----

void CharacterDragControl::SetSpecificAnimationOfTovin(Ref<Object> toy) {
  HighLightingtheObject(toy, true);
  if (const Ref<Object> view = _Content ? _Content->Parent() : nullptr) WidthofViewport = view->Size().x;
  if (IsRide(toy->name) && _Content) {
    _Content->anchoredPosition = {WidthofViewport * 0.5f - toy->anchoredPosition.x, 0};
  }
  SetSpeciFicAnimation(toy);
}

void CharacterDragControl::SetSpeciFicAnimation(Ref<Object> OnDropItem) {
  Log("On Drop Item {}", OnDropItem->name);
  dragActivity_->ExitState();
  charcterTriggerStatus_(CharacterEventArgs{this, 1});
  IGardenActivities* activity = OnDropItem->Pointer<IGardenActivities>();
  if (activity && activity->IsactivityFree()) {
    activity->EnterState(*this);
    activity->GetUIElementSize(OnDropItem);
    if (!IsRide(OnDropItem->name) && BackGroundMoving::Instance) {
      const float screenX = MainCamera().WorldToScreen(OnDropItem->WorldPosition()).x;
      BackGroundMoving::Instance->SnapObjectToScreenEdge(
          OnDropItem, screenX < MainCamera().DisplaySize().x / 2, traits_.name);
    }
  } else {
    dragActivity_->SetRealeaseAnimation();
  }
  setCharacterEndDragStatus_();
}

// ---- Standing and walking ----

void CharacterDragControl::OnCompleted(const std::string& animation) {
  if (animation == "Idle" && traits_.introEndsAtFirstIdle) iSintroAnimation = false;
  if (characterStatus_ == Status::Intro && OnIntroCompleted(animation)) return;
  if (characterStatus_ != Status::Idle && characterStatus_ != Status::Intro) return;
  const rules::IdleStep step = rules::NextIdle(animation, AnimCounter, traits_);
  if (step.next.empty()) return;
  if (step.walkStopped) switchingAnimation_ = true;
  AnimCounter = step.counter;
  ClearAndPlay(step.next);
  if (step.sayHello && InScreenFlag()) PlaySound(traits_.helloClip);
}

void CharacterDragControl::OnCued(const std::string& event, const std::string& animation) {
  if (!InScreenFlag()) {
    Log("{} event {} while out of view", Self().name, event);
    return;
  }
  if (characterStatus_ == Status::Intro) {
    for (const IntroCue& cue : traits_.introCues) {
      if (event != cue.event) continue;
      PlaySound(cue.clip);
      if (cue.dust) PuffSkidDust();
    }
  }
  if (animation == traits_.braveAnimation && (event == "Hummmm" || event == "Mouth_Swoosh")) PlaySound(event);
  if (animation == "Toy_Garden/Happy_Jumping" && event == "Tovin_Jump") PlaySound(traits_.jumpClip);
}

void CharacterDragControl::PuffSkidDust() {
  if (const Ref<Object> dust = Instantiate("Particles/dust_skidIntro", &Self()))
    dust->DestroyAfter(kDustSeconds);
}

void CharacterDragControl::CheckingInput() {
  if (!IsCharcterIdleOrIdleWalking()) return;
  const float now = Now();
  if (!ISWalking && now - lastActivityTime_ >= IdleTime) {
    walkingStartTime_ = now;
    setIdle_ = false;
    lastActivityTime_ = now;
    SetWalkingAccodingTopos(_ContentRectTransform ? _ContentRectTransform->Size().x : 0);
    ISWalking = true;
    Log("Setting Walking");
  } else if (ISWalking && now - walkingStartTime_ >= IdleTime) {
    ISWalking = false;
    UpdateChacterTimeStatus();
    setIdle_ = true;
    Log("Setting IdleCondition");
  }
}

// Touches do not move the phases, whichever device they come from.
void CharacterDragControl::CheckingInputMouse() { CheckingInput(); }

void CharacterDragControl::SetWalkingAccodingTopos(float Size) {
  if (iSintroAnimation) return;
  if (Self().anchoredPosition.x >= Size / 2) {
    OnWalkingRight();
  } else {
    OnWalkingLeft();
  }
}

void CharacterDragControl::OnWalkingRight() { StartWalk(true); }

void CharacterDragControl::OnWalkingLeft() {
  if (traits_.leftWalkWaitsForHint && !HandHintDone()) return;
  StartWalk(false);
}

void CharacterDragControl::StartWalk(bool towardSmallerX) {
  const rules::WalkStart walk = rules::ChooseWalk(towardSmallerX, isHappyWalking, traits_);
  CheckCharacterCurrentStatus(walk.status);
  speed_ = walk.speed;
  ClearAndPlay(walk.animation);
  isHappyWalking = !isHappyWalking;
  characterStatus_ = walk.status;
}

void CharacterDragControl::HandleCharacterIdleMovement() {
  if (switchingAnimation_) return;
  float direction = 0;
  if (characterStatus_ == Status::IdleWalkingRight || characterStatus_ == Status::HappyIdleWalkingRight) {
    direction = -1;
  } else if (characterStatus_ == Status::IdleWalkingLeft ||
             characterStatus_ == Status::HappyIdleWalkingLeft) {
    direction = 1;
  }
  if (direction == 0) return;
  SetAltrnateParent(true);
  const Vec2 at = Self().WorldPosition();
  Self().SetWorldPosition({at.x + direction * speed_ * Clock::kStep, at.y});
}

// ---- The arrows and the voice ----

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
      HideArrow(ArrowRight, RightArrowTween, RightArrowAnchospos);
    }
  }
  FadeVoice();
}

void CharacterDragControl::ShowArrow(Ref<Object> arrow, Tween& pulse, float nudge) {
  if (arrow->IsActiveSelf()) return;
  if (Constants::isNotchDevice && !GameUIController::BothSideNotch) SetAnchorPosForOneSideNotch();
  arrow->anchoredPosition = {arrow->anchoredPosition.x, Self().anchoredPosition.y + kArrowRise};
  arrow->SetActive(true);
  pulse =
      tween::MoveX(arrow, arrow->anchoredPosition.x + nudge, kArrowNudgeSeconds).Ease(LineareaseType).Yoyo();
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
  if (IsCharcterIdleOrIdleWalking()) {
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
  if (Constants::isNotchDevice && GameUIController::BothSideNotch) {
    const float half = GameUIController::NotchDifference * 0.5f;
    ArrowRight->anchoredPosition.x += half;
    ArrowLeft->anchoredPosition = {ArrowLeft->anchoredPosition.x - half, ArrowRight->anchoredPosition.y};
  } else if (Constants::isNotchDevice) {
    CallAfter(kOneSideNotchDelay, &CharacterDragControl::SetAnchorPosForOneSideNotch);
  }
  leftArrowAnchorpos = ArrowLeft->anchoredPosition.x;
  RightArrowAnchospos = ArrowRight->anchoredPosition.x;
}

void CharacterDragControl::ResolutionDetector_OnResolutionChangedEvent(Vec2 /*Pos*/) {
  UpdateArrowPosition();
  CallAfter(kCornersDelay, &CharacterDragControl::UpdateViewPortCornesrWithDelay);
}

void CharacterDragControl::UpdateViewPortCornesrWithDelay() { StoreViewportCorners(); }

void CharacterDragControl::SetAnchorPosForOneSideNotch() {
  if (!ArrowLeft || !ArrowRight) return;
  const float notch = GameUIController::NotchDifference;
  const float height = Self().anchoredPosition.y + kArrowRise;
  switch (NewCCOrientationControl::deviceOrientation()) {
    case DeviceOrientation::LandscapeLeft:
      ArrowRight->anchoredPosition = {RightArrowAnchospos + notch, height};
      ArrowLeft->anchoredPosition = {leftArrowAnchorpos, ArrowRight->anchoredPosition.y};
      break;
    case DeviceOrientation::LandscapeRight:
      ArrowRight->anchoredPosition = {RightArrowAnchospos, ArrowRight->anchoredPosition.y};
      ArrowLeft->anchoredPosition = {leftArrowAnchorpos - notch, height};
      break;
    default: break;
  }
}

void CharacterDragControl::SetArrowPositionOnOrientationChange() {
  if (!Constants::isNotchDevice || GameUIController::BothSideNotch || !ArrowLeft || !ArrowRight) return;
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
    renudge(ArrowRight, RightArrowTween, RightArrowAnchospos, -kArrowNudge);
  } else if (ArrowLeft->IsActiveSelf() && LeftArrowTween.IsAlive()) {
    renudge(ArrowLeft, LeftArrowTween, leftArrowAnchorpos, kArrowNudge);
  } else {
    SetAnchorPosForOneSideNotch();
  }
}

// ---- The balloon ride's end ----

void CharacterDragControl::JumpOffBalloons() {
  if (characterStatus_ != Status::BallonActivity) return;
  if (SpawnPartilcleControl::Instance)
    SpawnPartilcleControl::Instance->Start(SpawnPartilcleControl::Instance->SpawnBallonsAgain());
  ClearAndPlay("Toy_Garden/Happy_Jumping");
  const Vec2 at = Self().anchoredPosition;
  tween::MoveY(Self(), -197, 0.3f).Delay(0.3f).Ease(LineareaseType);
  tween::MoveX(Self(), at.x + traits_.balloonJumpOff, 0.2f).Delay(0.3f).Ease(LineareaseType);
}

}  // namespace tovin
