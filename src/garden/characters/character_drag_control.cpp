#include "garden/characters/character_drag_control.h"

#include <algorithm>
#include <cmath>

#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/drag_activity.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/core/garden_walks.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/screen/back_ground_moving.h"
#include "garden/screen/orientation_watch.h"
#include "garden/sound/garden_sound_board.h"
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
constexpr float kWakingSpeed = 0.01f;
constexpr float kStillRising = 0.05f;  // World units a second.
constexpr int kStuckFrames = 20;
constexpr float kSettleSeconds = 0.3f;
constexpr float kNoFloorLeftOf = 320;  // Left of it a gentle release falls.
constexpr float kBoardFrom = 5000, kBoardTo = 5600;
constexpr float kPulseSeconds = 0.3f, kRestSeconds = 0.2f;
constexpr int kWalkTurnMargin = 200;
// What a character may show at any moment once it can be taken, made ahead so that no pick-up, greeting or
// walk rasterises its parts on the frame that shows them.
constexpr std::string_view kMadeAhead[] = {"Toy_Garden/Tv_Hanging_P",
                                           "Toy_Garden/Tv_Hanging",
                                           "Toy_Garden/Tv_Hanging_2",
                                           "Toy_Garden/Tv_Hanging_R",
                                           "Idle_EB",
                                           "Front_Hi",
                                           "Idle_New",
                                           "Common/Walk/Tv_Walk_Left",
                                           "Common/Happy_Walk/Tv_Happy_Walk_Left",
                                           "Toy_Garden/Happy_Jumping"};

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

// What the template has not named is the open garden's own: its view, content, floors and walls.
void CharacterDragControl::TakeGardenPlaces() {
  const GardenPlaces& places = GardenPlaces::Current;
  const auto take = [](Ref<Object>& field, const Ref<Object>& found) {
    if (!field) field = found;
  };
  take(_Viewport, places.viewport);
  take(viewportTransform, _Viewport);
  take(_Content, places.content);
  take(_layer1RectTransform, places.layer1);
  take(_layer2RectTransform, places.layer2);
  take(_layer4RectTransform, places.layer4);
  take(_bglayerRectTransform, places.bglayer);
  if (_Content) {
    take(RightEnd, _Content->FindBelow("RightEnd"));
    take(LeftEnd, _Content->FindBelow("LeftEnd"));
    take(Up, _Content->FindBelow("Up"));
  }
  for (auto [layer, collider] :
       {std::pair{&_layer1RectTransform, &Layer1Collider}, std::pair{&_layer2RectTransform, &Layer2Collider},
        std::pair{&_layer4RectTransform, &Layer4Collider}}) {
    if (*layer && !*collider) *collider = (*layer)->Get<BoxCollider>();
  }
}

void CharacterDragControl::OnCreate() {
  characterSkeleton_ = Self().GetInChildren<Skeleton>();
  TakeGardenPlaces();
  dragActivity_ = &Self().GetOrAdd<DragActivity>();
  happyIdleWalkingleftActivity = &Self().GetOrAdd<HappyIdleWalkingLeftActivity>();
  happyIdleWalkingRightActivity = &Self().GetOrAdd<HappyIdleWalkingRightActivity>();
  idleWalkingLeftActivity = &Self().GetOrAdd<IdleWalkingLeftActivity>();
  idleWalkingRightActivity = &Self().GetOrAdd<IdleWalkingRightActivity>();
  idleWalkingLeftActivity->threshold = kWalkTurnMargin;
  // Only the pick-up zones take presses; the rest of the character lets them through to the garden.
  SetTakesPresses(Self(), false);
  StandOverTheView();
  // A visit that ended during a toy's routine must not pin this one's character to the view.
  PerformingFlag() = false;
  InScreenFlag() = true;
}

// The arrows and the white cover come in the character's template but stand over the view.
void CharacterDragControl::StandOverTheView() {
  const auto standOver = [this](const Ref<Object>& thing, const Ref<Object>& place) {
    if (thing && place && thing->IsInside(Self())) thing->SetParent(place, Keep::Local);
  };
  for (const Ref<Object>& arrow : {ArrowLeft, ArrowRight}) standOver(arrow, _Viewport);
  standOver(Whitetransition, _Viewport ? _Viewport->Parent() : nullptr);
}

void CharacterDragControl::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(
      this, &CharacterDragControl::ResolutionDetector_OnResolutionChangedEvent);
  OrientationWatch::OnOrientationChange.Add(this, &CharacterDragControl::SetArrowPositionOnOrientationChange);
  if (!characterSkeleton_) return;
  characterSkeleton_->completed.Add(this, &CharacterDragControl::OnCompleted);
  characterSkeleton_->cued.Add(this, &CharacterDragControl::OnCued);
}

void CharacterDragControl::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  OrientationWatch::OnOrientationChange.Remove(this);
  if (!characterSkeleton_) return;
  characterSkeleton_->completed.Remove(this);
  characterSkeleton_->cued.Remove(this);
}

void CharacterDragControl::OnFirstFrame() {
  TakeGardenPlaces();
  StandOverTheView();
  TovinrectTransform = &Self();
  _ContentRectTransform = _Content;
  rb = Self().Get<Body>();
  SetRayCastStatus(false);
  ArrowLeftRectTransform = ArrowLeft;
  ArrowRightRectTransform = ArrowRight;
  UpdateArrowPosition();
  StoreViewportCorners();
  if (Whitetransition) {
    tween::Fade(Whitetransition, 0, 1.5f).Delay(0.2f).Ease(LineareaseType);
    tween::Scale(Whitetransition, 90.f, 0.5f).Ease(LineareaseType);
  }
  BeginIntro();
  if (characterSkeleton_) {
    for (std::string_view animation : kMadeAhead) characterSkeleton_->Prepare(Prefixed(animation));
    characterSkeleton_->Prepare(traits_.braveAnimation);
  }
  // Hidden until the character leaves the view, at the size they will show.
  for (const Ref<Object>& arrow : {ArrowLeft, ArrowRight}) {
    if (!arrow) continue;
    for (const Ref<Image>& image : arrow->GetAllInChildren<Image>()) image->Prepare();
  }
  if (Ref<AudioSource> voice = VoiceSource()) originalVolume = voice->volume;
}

void CharacterDragControl::OnFrame() {
  SetDownIfStuck();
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

Ref<BoxCollider> CharacterDragControl::CharacterCollider() const { return Self().Get<BoxCollider>(); }

std::string CharacterDragControl::Prefixed(std::string_view name) const {
  return rules::Prefixed(name, traits_.name);
}

void CharacterDragControl::PlaySound(std::string_view clip) const {
  // Every request names the lion: the board picks the voice by the clip's name.
  if (GardenSoundBoard::Instance)
    GardenSoundBoard::Instance->SetSpecificAudio(std::string(clip), 0, CharacterName::Tovin);
}

void CharacterDragControl::ClearAndPlay(std::string_view animation) {
  if (characterSkeleton_) characterSkeleton_->ClearAndPlay(animation);
}

bool CharacterDragControl::InputAllowed() const { return InputLock::canInput(); }

void CharacterDragControl::SetGardenScrolling(bool on) const {
  BackGroundMoving::EnableDisableScrollHandle(on);
}

void CharacterDragControl::SetCanvasOrder(int order) { SetGardenSortingOrder(Self(), order); }

int CharacterDragControl::CanvasOrder() const { return GardenSortingOrder(Self()); }

void CharacterDragControl::SetRayCastStatus(bool on) {
  for (const Ref<Object>& zone : {Tummy, Face}) {
    if (zone) SetTakesPresses(*zone, on);
  }
}

void CharacterDragControl::SetAlternateParent(bool IsContent) {
  const Ref<Object> parent = IsContent ? _Content : _Viewport;
  if (parent && Self().Parent() != parent) Self().SetParent(parent, Keep::World);
}

void CharacterDragControl::UpdateCharacterTimeStatus() { lastActivityTime_ = walkingStartTime_ = Now(); }

bool CharacterDragControl::IsCharacterIdleOrIdleWalking() const {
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

float CharacterDragControl::HeightOf(const Ref<Object>& layer) const {
  return layer ? layer->WorldPosition().y : -1e9f;
}

// ---- Pick-up, carry and release ----

void CharacterDragControl::OnPointerDown(const PointerEvent& data) {
  if (RidesTheCar() || !IsPickUpZone(data.hit)) return;
  if (dragFinger_ != PointerEvent::kHover && dragFinger_ != data.fingerId) return;
  // A touch leaves a character in flight to fly on and land: only a drag takes it out of the air.
  if (!_isthrown) {
    SetLayerTriggers(true);
    if (rb) rb->gravityScale = 0;
  }
  TummyorFace = data.hit;
  SetContentTakesPresses(false);
  Startpos = Self().WorldPosition();
  offset = Self().WorldPosition() - data.world;
  Self().SetWorldPosition(data.world + offset);
  pointerposition = data.world;
  pressAccepted_ = true;
}

void CharacterDragControl::OnBeginDrag(const PointerEvent& data) {
  if (!canDrag_ || RidesTheCar() || !pressAccepted_ || _isDragging) return;
  dragFinger_ = data.fingerId;
  settle_.Kill();
  // Caught in the air, it is held: what is left of its flight would carry it off while the finger rests.
  if (rb) {
    rb->gravityScale = 0;
    rb->velocity = {};
  }
  _isDragging = true;
  characterTriggerStatus_(CharacterEventArgs{this, 1});
  setCharacterBeginDragStatus_(&Self());
  if (characterStatus_ == Status::BalloonActivity && SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->PopBalloonsInBetween();
  }
  if (!HandHintDone()) EndHandHintForGood();
  SetGardenScrolling(false);
  SetWallsEnabled(false);
  _isthrown = false;
  _startTime = Now();
  if (GardenSoundBoard::Instance) {
    GardenSoundBoard::Instance->SetSpecificAudio(std::string(traits_.pickUpClip), 0, CharacterName::Tovin);
    GardenSoundBoard::Instance->SetRandomAudioFromList(std::string(traits_.pickUpList), 0,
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
  SetAlternateParent(false);
  SetLayerTriggers(true);
}

void CharacterDragControl::OnDrag(const PointerEvent& data) {
  if (!canDrag_ || RidesTheCar() || !_isDragging || data.fingerId != dragFinger_) return;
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
  if (!canDrag_ || RidesTheCar() || !_isDragging || data.fingerId != dragFinger_) return;
  characterTriggerStatus_(CharacterEventArgs{this, 0});
  SetGardenScrolling(true);
  pointerposition = data.world;
  SetWallsEnabled(true);
  if (!PerformingFlag()) SetAlternateParent(true);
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
  if (!canDrag_ || RidesTheCar()) return;
  if (TovinisThrown) characterTriggerStatus_(CharacterEventArgs{this, 0});
  const float seconds = std::max(Now() - _startTime, Clock::kStep);
  const Vec2 moved = Self().WorldPosition() - Startpos;
  const Vec2 velocity = moved / seconds;
  _anglerRad = std::atan2(moved.y, moved.x);
  const float speed =
      rules::ThrowSpeed(velocity.Length(), Self().WorldPosition().y > HeightOf(_layer4RectTransform));
  _newVelocity = Vec2(std::cos(_anglerRad), std::sin(_anglerRad)) * speed;
  if (!TovinisThrown) return;
  TovinisThrown = false;
  _isthrown = true;
  // What lies under the finger where it was lifted: the board lets the character fall to the lawn.
  const bool ignoreFloors = CheckItsIgnoreBoard(data.hit ? data.hit : HitObjectAt(data.position));
  if (moved.Length() > rules::kFlingDistance) {
    if (rb) {
      rb->gravityScale = kThrowGravity;
      rb->velocity = _newVelocity;
    }
    SetColliders(ignoreFloors);
  } else {
    if (rb) rb->gravityScale = 0;
    SetTovinAccordingToLayer(ignoreFloors);
  }
}

bool CharacterDragControl::CheckItsIgnoreBoard(const Ref<Object>& RaycastObject) const {
  if (RaycastObject) return RaycastObject->name == "_texturePainter" || RaycastObject->name == "DrawingBoard";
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
  if (!IsignoreTovinPosition && y > HeightOf(_layer4RectTransform)) {
    solid(Layer1Collider), solid(Layer2Collider), solid(Layer4Collider);
    Self().scale = Vec2::All(rules::LayerScale("Layer4"));
  } else if (!IsignoreTovinPosition && y > HeightOf(_layer2RectTransform)) {
    solid(Layer1Collider), solid(Layer2Collider);
    Self().scale = Vec2::All(rules::LayerScale("Layer2"));
  } else if (!IsignoreTovinPosition && y > HeightOf(_layer1RectTransform)) {
    solid(Layer1Collider);
    Self().scale = Vec2::All(rules::LayerScale("Layer1"));
  } else {
    FallToGround();
  }
}

void CharacterDragControl::SetTovinAccordingToLayer(bool IsignoreTovinPosition) {
  const auto fall = [this] {
    if (!rb) return;
    rb->gravityScale = kThrowGravity;
    // A body at rest sleeps, and gravity alone does not wake it: the least push does.
    rb->velocity = {0, -kWakingSpeed};
  };
  if (Self().anchoredPosition.x < kNoFloorLeftOf) return fall();
  const float y = Self().WorldPosition().y;
  if (IsignoreTovinPosition) return fall();
  if (y > HeightOf(_layer4RectTransform)) return SettleOn(_layer4RectTransform, "Layer4", 0);
  if (y > HeightOf(_layer2RectTransform)) return SettleOn(_layer2RectTransform, "Layer2", 0);
  if (y > HeightOf(_layer1RectTransform)) return SettleOn(_layer1RectTransform, "Layer1", traits_.layer1Drop);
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
                  dragActivity_->SetReleaseAnimation();
                  characterTriggerStatus_(CharacterEventArgs{this, 1});
                  setCharacterEndDragStatus_();
                  Self().scale = Vec2::All(scale);
                });
}

void CharacterDragControl::OnCollisionEnter(const Contact& contact) { LandOn(contact.other); }

// A character let go already on a floor, or flung along it, never begins a touch with it: it has landed once
// it no longer rises.
void CharacterDragControl::OnCollisionStay(const Contact& contact) {
  if (rb && rb->velocity.y <= kStillRising) LandOn(contact.other);
}

void CharacterDragControl::LandOn(const Ref<Collider>& other) {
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

// A thrown character that has come to rest on something that is not a floor (the other character, a wall's
// corner) is set down where it is, so that neither stays out of the child's reach.
void CharacterDragControl::SetDownIfStuck() {
  const bool resting =
      _isthrown && !settle_.IsAlive() && rb && rb->gravityScale > 0 && rb->velocity.Length() < kStillRising;
  restingFrames_ = resting ? restingFrames_ + 1 : 0;
  if (restingFrames_ < kStuckFrames) return;
  restingFrames_ = 0;
  rb->gravityScale = 0;
  Landed();
}

void CharacterDragControl::Landed() {
  dragActivity_->SetReleaseAnimation();
  characterTriggerStatus_(CharacterEventArgs{this, 1});
  setCharacterEndDragStatus_();
  _isthrown = false;
  SetLayerTriggers(true);
}

// ---- The toy under the finger ----

bool CharacterDragControl::IsToy(const Ref<Collider>& collider) const {
  return collider && collider->isTrigger && collider->Self().Pointer<IGardenActivities>() &&
         !collider->Self().Pointer<ICharacter>();
}

// One toy pulses at a time. Where two lie under the finger, the one whose middle is nearer to it is taken,
// and the other rests again.
bool CharacterDragControl::IsFreeToyUnderFinger(const Ref<Collider>& collider) {
  if (!IsToy(collider) || !_isDragging || !Covers(*collider, pointerposition) ||
      !collider->Self().Pointer<IGardenActivities>()->IsactivityFree()) {
    return false;
  }
  const Ref<Object> toy = &collider->Self();
  if (!HighlightedGameobject || HighlightedGameobject == toy) return true;
  const auto distance = [this](const Object& each) {
    return Distance(each.WorldBounds().Centre(), pointerposition);
  };
  if (distance(*toy) >= distance(*HighlightedGameobject)) return false;
  HighLightingtheObject(HighlightedGameobject, true);
  HighlightedGameobject = nullptr;
  HighlightedCollider = nullptr;
  return true;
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
  SetSpecificAnimation(toy);
}

void CharacterDragControl::SetSpecificAnimation(Ref<Object> OnDropItem) {
  Log("On Drop Item {}", OnDropItem->name);
  dragActivity_->ExitState();
  characterTriggerStatus_(CharacterEventArgs{this, 1});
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
    dragActivity_->SetReleaseAnimation();
  }
  setCharacterEndDragStatus_();
}

// ---- The balloon ride's end ----

void CharacterDragControl::JumpOffBalloons() {
  if (characterStatus_ != Status::BalloonActivity) return;
  if (SpawnParticleControl::Instance)
    SpawnParticleControl::Instance->Start(SpawnParticleControl::Instance->SpawnBalloonsAgain());
  ClearAndPlay("Toy_Garden/Happy_Jumping");
  const Vec2 at = Self().anchoredPosition;
  tween::MoveY(Self(), -197, 0.3f).Delay(0.3f).Ease(LineareaseType);
  tween::MoveX(Self(), at.x + traits_.balloonJumpOff, 0.2f).Delay(0.3f).Ease(LineareaseType);
}

}  // namespace tovin
