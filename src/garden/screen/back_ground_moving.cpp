/*
 * Runs the garden's scroll view while it is open and settles the decor pieces dragged over it.
 * Activation takes over the canvas's height and hooks the scroll events; deactivation undoes both
 * and opens the rooms again. A drag runs from pointer down, which records the grip, to its end,
 * where SetpositionAndLayer picks a floor, casts a ray and starts a slide. The ray's result waits
 * in HitObject, DistanceX and DistanceY for the settling method that runs after the slide, so the
 * cast must come first.
 */
#include "garden/screen/back_ground_moving.h"

#include <algorithm>
#include <array>

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/scrolling/scroll_handler.h"
#include "content/packs/room_pack_loader.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "garden/core/garden_places.h"

namespace tovin {
namespace {

constexpr const char* kRoomScreen = "DovazEvadOrared";
constexpr float kGardenHeight = 640;

// Snapping.
constexpr float kSnapSeconds = 0.5f;
constexpr float kPlaneWidth = 348;
// The gap left beside a toy that the screen cuts off; the wide toys and the slide add their extra
// to it.
constexpr float kEdgeMargin = 100;
constexpr float kWideToyExtra = 250;
constexpr float kSlideExtra = 350;
// A fully visible toy that stands this near the left edge is brought further in, by its own margin. The
// balloons fan out past the stand's left side: it comes in far enough that none lies under the back button.
struct NearLeftEdge {
  const char* toy;
  float within;
  float margin;
};
// The numbers serve toys in full view; the names also mark those that get kWideToyExtra when they
// are cut off.
constexpr NearLeftEdge kNearLeftEdge[] = {
    {"BallonStand", 220, 220}, {"FootBall", 150, 150}, {"WoobleToy", 150, 100}};

bool IsWideToy(std::string_view name) {
  return std::ranges::any_of(kNearLeftEdge, [name](const NearLeftEdge& toy) { return name == toy.toy; });
}

// Decor pieces.
constexpr const char* kDecorPieces[] = {"MushRoom", "Flower"};
constexpr int kDraggedDecorOrder = 26;
// A piece let go further left is set to 300 at once. From there up to kDecorLeftEdgeX it settles
// on the two back floors without a further step down.
constexpr float kLeftmostDecorX = 300;
constexpr float kDecorLeftEdgeX = 330;
constexpr float kDecorSeconds = 0.3f;
constexpr float kStepDown = 70;
// This and the next two are compared with world distances, while the steps and drops are in
// anchored units.
constexpr float kNearFloor = 2;
constexpr float kBesideStand = 1;
constexpr float kTubeFarSide = -1.1f;
constexpr float kTubeDrop = 60;
constexpr float kTubeNearDrop = 40;
constexpr float kDecorMarginLeft = 1;
constexpr float kDecorMarginRight = 0.8f;
constexpr float kDecorMarginTop = 1.5f;
constexpr float kRayLength = 1e4f;
constexpr Vec2 kStandingPivot{0.5f, 0};
constexpr Vec2 kFlowerFrontPivot{0.5f, -0.3f};
constexpr Vec2 kDecorFrontPivot{0.5f, -0.2f};
constexpr float kDecorFrontDrop = 20;
constexpr int kFarOrder = 6;
constexpr int kMiddleOrder = 16;
constexpr int kTubeOrder = 17;
constexpr int kNearOrder = 18;
constexpr int kFrontOrder = 24;

bool IsDecorPiece(const Ref<Object>& object) {
  return object && std::ranges::any_of(kDecorPieces, [&](const char* name) { return object->name == name; });
}

}  // namespace

TOVIN_COMPONENT(BackGroundMoving);

void BackGroundMoving::Describe(Schema& schema) {
  // The fields and handlers are named as the published pack's templates name them, misspelt or not.
  using B = BackGroundMoving;
  schema.Field("_ScrollRect", &B::_ScrollRect)
      .Field("_Layer4RectTransform", &B::_Layer4RectTransform)
      .Field("_Layer2RectTransform", &B::_Layer2RectTransform)
      .Field("_Layer1RectTransform", &B::_Layer1RectTransform)
      .Field("bgLayer", &B::bgLayer)
      .Field("BackButton", &B::BackButton)
      .Handler("OnBackButtonPressed", &B::OnBackButtonPressed)
      .Handler("OnValueChanged", &B::OnValueChanged)
      .Handler("OnPointerDown", &B::OnPointerDown)
      .Handler("ObjectBeginDragging", &B::ObjectBeginDragging)
      .Handler("ObjectDrgging", &B::ObjectDragging)
      .Handler("ObjectEndDrag", &B::ObjectEndDrag);
}

void BackGroundMoving::OnCreate() {
  if (!Instance) Instance = this;
}

void BackGroundMoving::OnActivate() {
  if (BgMusicController::_instance) BgMusicController::StopBackgroundMusicinOurStory();
  if (showHome_) showHome_(false);
  if (const Ref<Object> parent = Self().Parent()) {
    if (const Ref<CanvasScaler> scaler = parent->Get<CanvasScaler>()) {
      // Saved before the change, since the back button and OnDeactivate both put it back. Only the
      // height is replaced: 1136 by 768 becomes 1136 by 640.
      CanvasreferenceResolution = scaler->ReferenceSize();
      scaler->SetReferenceSize({CanvasreferenceResolution.x, kGardenHeight});
    }
  }
  if (_ScrollRect) {
    _ScrollRect->onChange.Add(this, &BackGroundMoving::OnValueChanged);
    _ScrollRect->vertical = false;
    _ScrollRect->horizontal = true;
  }
  scrollHandler = Self().Get<ScrollHandler>();
  BackButtonTemp = BackButton;
  PublishPlaces();
}

void BackGroundMoving::OnFirstFrame() {
  _CameraMain = &MainCamera();
  // ObjectDragging negates this corner to get the lower left one, which fits a camera centred on
  // the world's origin.
  ContentBounds = MainCamera().ScreenToWorld(MainCamera().DisplaySize());
}

void BackGroundMoving::PublishPlaces() const {
  GardenPlaces::Publish({.viewport = _ScrollRect ? Ref<Object>(_ScrollRect->View()) : nullptr,
                         .content = _ScrollRect ? _ScrollRect->content : nullptr,
                         .layer1 = _Layer1RectTransform,
                         .layer2 = _Layer2RectTransform,
                         .layer4 = _Layer4RectTransform,
                         .bglayer = bgLayer});
}

void BackGroundMoving::SetParentReferenceResolution(Vec2 resolution) const {
  if (const Ref<Object> parent = Self().Parent()) {
    if (const Ref<CanvasScaler> scaler = parent->Get<CanvasScaler>()) scaler->SetReferenceSize(resolution);
  }
}

void BackGroundMoving::EnableDisableScrollHandle(bool IsEnable) {
  if (scrollHandler) scrollHandler->horizontal = IsEnable;
}

// Pins the scroll at its ends: a position of 1.04 is set back to 1 and -0.02 to 0, while one in
// between is left alone.
void BackGroundMoving::OnValueChanged(Vec2 position) {
  if (!_ScrollRect) return;
  if (position.x >= 1) {
    _ScrollRect->SetHorizontalPosition(1);
  } else if (position.x <= 0) {
    _ScrollRect->SetHorizontalPosition(0);
  }
}

// A press while input is locked is ignored. The rooms are opened in OnDeactivate, not here.
void BackGroundMoving::OnBackButtonPressed() {
  if (!InputLock::canInput()) return;
  SetParentReferenceResolution(CanvasreferenceResolution);
  StackManager::close();
}

// However the garden closes, the way leads back to the rooms; but not while the game itself is closing.
void BackGroundMoving::OnDeactivate() {
  // Set here too, as a close by another way does not pass through OnBackButtonPressed.
  SetParentReferenceResolution(CanvasreferenceResolution);
  if (_ScrollRect) _ScrollRect->onChange.Remove(this);
  if (showHome_) showHome_(true);
  if (!quitting_) {
    LoadTovinRoom();
    // The garden's pictures would otherwise stay in a large window's cache beside the rooms'.
    ForgetUnshownPictures();
  }
  InputLock::EnableInput();
}

void BackGroundMoving::LoadTovinRoom() const {
  if (BgMusicController::_instance) BgMusicController::PlayBGMusic();
  const auto& packs = RoomPackLoader::dictDownloadedBundles;
  // A pack that is absent or null gives an empty template, and then nothing is pushed.
  const auto found = packs.find(RoomPackLoader::kRoomsPackName);
  const Template room =
      found != packs.end() && found->second ? Template(kRoomScreen, *found->second) : Template();
  if (!room) return LogError("the rooms' screen is missing");
  StackManager::Push(room.InstantiateAs(kRoomScreen, StackManager::Instance()->CanvasUI));
}

// Works out how far the content must be scrolled from its left end, then glides there as a
// fraction of the scroll range. A toy in full view matters only for alignLeft, and only if it is
// listed in kNearLeftEdge.
void BackGroundMoving::SnapObjectToScreenEdge(Ref<Object> objectRect, bool alignLeft,
                                              CharacterName /*characterName*/) {
  if (!objectRect || !_ScrollRect || !_ScrollRect->content) {
    return LogWarning("[SnapObjectToScreenEdge] Required components are null!");
  }
  const Object& toy = *objectRect;
  const float viewWidth = _ScrollRect->View().Size().x;
  const float scrollRange = _ScrollRect->content->Size().x - viewWidth;
  const float toyWidth = toy.name == "Plane" ? kPlaneWidth : toy.Size().x;

  const Camera& camera = MainCamera();
  const Vec2 screen = camera.DisplaySize();
  const Rect local = toy.LocalRect();
  const std::array<Vec2, 4> corners = {local.min, Vec2(local.min.x, local.Max().y), local.Max(),
                                       Vec2(local.Max().x, local.min.y)};
  bool fullyVisible = true;
  std::array<Vec2, 4> onScreen;
  for (size_t i = 0; i < corners.size(); ++i) {
    onScreen[i] = camera.WorldToScreen(toy.ToWorld(corners[i]));
    fullyVisible = fullyVisible && onScreen[i].x >= 0 && onScreen[i].x <= screen.x && onScreen[i].y >= 0 &&
                   onScreen[i].y <= screen.y;
  }

  const float x = toy.anchoredPosition.x;
  float target = 0;
  if (fullyVisible) {
    if (!alignLeft) return;
    // The margins are the garden's units, which the screen's pixels are scaled from.
    const float unitsPerPixel = screen.y > 0 ? kGardenHeight / screen.y : 1;
    // On a screen 1280 pixels high a pixel is half a unit. A balloon stand whose lower left corner
    // is at pixel 400 stands at 200, within its 220, and is brought in; at pixel 460 it stands at
    // 230 and stays.
    const auto near = std::ranges::find_if(kNearLeftEdge, [&](const NearLeftEdge& edge) {
      return toy.name == edge.toy && onScreen[0].x * unitsPerPixel < edge.within;
    });
    if (near == std::end(kNearLeftEdge)) return;
    target = x - toyWidth / 2 - near->margin;
  } else if (alignLeft) {
    // Puts the view's left edge a margin before the toy's, taking x as the toy's middle: a plane
    // at 1000 gives 1000 - 174 - 100 = 726.
    target = x - toyWidth / 2 - kEdgeMargin - (IsWideToy(toy.name) ? kWideToyExtra : 0);
  } else {
    // The same for the right edge: in a view 1136 wide the plane at 1000 gives 138, so the view
    // ends at 1274, 100 past the toy's 1174.
    target = x - viewWidth + toyWidth / 2 + kEdgeMargin + (toy.name == "Slide" ? kSlideExtra : 0);
  }
  // A garden no wider than its view has nowhere to scroll.
  if (scrollRange <= 0) return;
  // Clamped first, so that a toy near an end scrolls no further than the garden goes: in a range
  // of 2000, 726 becomes 0.363 and -50 becomes 0.
  const float to = std::clamp(target, 0.f, scrollRange) / scrollRange;
  const Ref<ScrollView> view = _ScrollRect;
  tween::Value(view, view->Position().x, to, kSnapSeconds, [view](float position) {
    view->SetHorizontalPosition(position);
  }).Ease(LinearEaseType);
}

// Decor pieces. The handlers act only on the two pieces; anything else leaves them without effect.

void BackGroundMoving::OnPointerDown(const PointerEvent& data) {
  if (!IsDecorPiece(data.pressed)) return;
  DraggedObject = data.pressed;
  StartPos = DraggedObject->WorldPosition();
  // Keeps the grip, so that a piece taken by its side does not jump to centre itself on the
  // pointer.
  offset = StartPos - data.world;
}

void BackGroundMoving::ObjectBeginDragging(const PointerEvent& data) {
  if (!IsDecorPiece(data.pressed)) return;
  DraggedObject = data.pressed;
  DraggedObjectRecTransform = data.pressed;
  if (DraggedObject->Get<Canvas>()) SetGardenSortingOrder(*DraggedObject, kDraggedDecorOrder);
}

void BackGroundMoving::ObjectDragging(const PointerEvent& data) {
  if (!IsDecorPiece(data.pressed) || !data.dragged) return;
  const Vec2 target = data.world + offset;
  // With the corner at (8.875, 5), x stays within -7.875 to 8.075 and y within -5 to 3.5.
  const float x =
      std::clamp(target.x, kDecorMarginLeft - ContentBounds.x, ContentBounds.x - kDecorMarginRight);
  const float y = std::clamp(target.y, -ContentBounds.y, ContentBounds.y - kDecorMarginTop);
  data.pressed->SetWorldPosition({x, y});
}

void BackGroundMoving::ObjectEndDrag(const PointerEvent& data) {
  if (!IsDecorPiece(data.pressed) || !DraggedObject) return;
  Object& piece = *DraggedObject;
  piece.anchoredPosition.x = std::max(piece.anchoredPosition.x, kLeftmostDecorX);
  SetpositionAndLayer();
}

std::string BackGroundMoving::HitName() const {
  return HitObject && HitObject->collider ? HitObject->collider->Self().name : std::string();
}

// Measures from where the piece is now, so it must run before MoveDecor. The distances are taken
// to the hit object's own position, not to the point where the ray met it.
void BackGroundMoving::CastDown() {
  Object& piece = *DraggedObject;
  HitObject = Physics::RayCast(piece.WorldPosition(), {0, -1}, kRayLength);
  if (!HitObject || !HitObject->collider) return;
  const Vec2 hit = HitObject->collider->Self().WorldPosition();
  DistanceY = piece.WorldPosition().y - hit.y;
  DistanceX = piece.WorldPosition().x - hit.x;
}

void BackGroundMoving::MoveDecor(Vec2 to, void (BackGroundMoving::*then)()) {
  Tween move = tween::Move(DraggedObject, to, kDecorSeconds).Ease(LinearEaseType);
  if (then) move.Then(this, then);
}

// The toy whose own place the piece was let go in, standing on that floor or a nearer one. A ray cast down
// from inside a toy does not find it, and the piece would settle over the toy's picture.
bool BackGroundMoving::LetGoWithinAToy(const Object& piece, const Ref<Object>& floor) const {
  const Ref<Object> content = _ScrollRect ? _ScrollRect->content : nullptr;
  if (!content || !floor) return false;
  const Vec2 at = piece.WorldPosition();
  for (const Ref<Collider>& collider : content->GetAllInChildren<Collider>()) {
    const Object& toy = collider->Self();
    if (!toy.Pointer<IGardenActivities>() || !collider->Bounds().Contains(at)) continue;
    // Nearer floors lie lower, so a toy standing further back than the chosen floor does not
    // count.
    if (toy.anchoredPosition.y <= floor->anchoredPosition.y) return true;
  }
  return false;
}

// Takes the first floor below the piece, tried from layer 4 down to layer 1; that is the highest
// one as long as their heights fall in that order. With floors at 300, 200 and 100, a piece at 250
// goes to layer 2, while one at 100 is above none and is placed in front.
void BackGroundMoving::SetpositionAndLayer() {
  if (!DraggedObject) return;
  Object& piece = *DraggedObject;
  // PlaceInFront may have left a pivot below the picture from an earlier drag.
  piece.pivot = kStandingPivot;
  const float y = piece.anchoredPosition.y;
  const auto above = [y](const Ref<Object>& floor) { return floor && y > floor->anchoredPosition.y; };
  const Ref<Object> floor = above(_Layer4RectTransform)   ? _Layer4RectTransform
                            : above(_Layer2RectTransform) ? _Layer2RectTransform
                                                          : _Layer1RectTransform;
  // Layer 1 is also the fallback for a piece above no floor, hence the second test of the height.
  if (above(floor) && LetGoWithinAToy(piece, floor)) {
    PlaceInFront();
  } else if (above(_Layer4RectTransform)) {
    CastDown();
    MoveDecor({piece.anchoredPosition.x, _Layer4RectTransform->anchoredPosition.y},
              &BackGroundMoving::SettleOnLayer4);
  } else if (above(_Layer2RectTransform)) {
    CastDown();
    MoveDecor({piece.anchoredPosition.x, _Layer2RectTransform->anchoredPosition.y},
              &BackGroundMoving::SettleOnLayer2);
  } else if (above(_Layer1RectTransform)) {
    CastDown();
    // A ray that hits nothing counts as clear floor; anything else under the piece sends it to the
    // front. No settling method follows on this floor.
    if (!HitObject || HitName() == "Layer1") {
      SetGardenSortingOrder(piece, kNearOrder);
      MoveDecor({piece.anchoredPosition.x, _Layer1RectTransform->anchoredPosition.y});
    } else {
      PlaceInFront();
    }
  } else {
    PlaceInFront();
  }
}

void BackGroundMoving::PlaceInFront() {
  Object& piece = *DraggedObject;
  SetGardenSortingOrder(piece, kFrontOrder);
  const float ground = bgLayer ? bgLayer->anchoredPosition.y : piece.anchoredPosition.y;
  const bool flower = piece.name == "Flower";
  // Both pivots lie below the picture and so lift it. For an unscaled piece 100 high, the flower's
  // foot ends 30 above the ground; the other piece's lift of 20 is taken back by kDecorFrontDrop.
  piece.pivot = flower ? kFlowerFrontPivot : kDecorFrontPivot;
  MoveDecor({piece.anchoredPosition.x, flower ? ground : ground - kDecorFrontDrop});
}

// Runs once the piece stands on layer 4, but judges by the distances measured where it was let go.
void BackGroundMoving::SettleOnLayer4() {
  if (!DraggedObject || !HitObject) return;
  Object& piece = *DraggedObject;
  const std::string hit = HitName();
  if (piece.anchoredPosition.x < kDecorLeftEdgeX) {
    SetGardenSortingOrder(piece, kFarOrder);
  } else if (hit != "Layer4" && hit != "Bench" && DistanceY < kNearFloor) {
    // The piece was let go less than 2 world units above the position of something other than the
    // floor or a bench, so it comes forward, to 70 below layer 2's height.
    SetGardenSortingOrder(piece, kMiddleOrder);
    if (_Layer2RectTransform)
      MoveDecor({piece.anchoredPosition.x, _Layer2RectTransform->anchoredPosition.y - kStepDown});
  } else if (hit == "Tube") {
    // Only a tube 2 or more below gets here, as a nearer one is caught above; the piece stays at
    // the floor's height.
    SetGardenSortingOrder(piece, kFarOrder);
  } else {
    SetGardenSortingOrder(piece, kFarOrder);
    MoveDecor({piece.anchoredPosition.x, piece.anchoredPosition.y - kStepDown});
  }
}

void BackGroundMoving::SettleOnLayer2() {
  if (!DraggedObject || !HitObject) return;
  Object& piece = *DraggedObject;
  const std::string hit = HitName();
  // An exception to the case for near toys: a piece more than 1 world unit to the right of the
  // stand stays at the floor's height.
  const bool besideStand = hit == "BallonStand" && DistanceY < kNearFloor && DistanceX > kBesideStand;
  if (piece.anchoredPosition.x < kDecorLeftEdgeX) {
    SetGardenSortingOrder(piece, kFarOrder);
  } else if (hit != "Layer2" && hit != "Tube" && DistanceY < kNearFloor && !besideStand) {
    SetGardenSortingOrder(piece, kMiddleOrder);
    if (_Layer2RectTransform)
      MoveDecor({piece.anchoredPosition.x, _Layer2RectTransform->anchoredPosition.y - kStepDown});
  } else if (besideStand) {
    SetGardenSortingOrder(piece, kMiddleOrder);
  } else if (hit == "Tube") {
    SetGardenSortingOrder(piece, kTubeOrder);
    // A piece 1.5 to the left of the tube's position drops 60; one only 1 to the left, or on the
    // right, drops 40.
    const float drop = DistanceX < kTubeFarSide ? kTubeDrop : kTubeNearDrop;
    MoveDecor({piece.anchoredPosition.x, piece.anchoredPosition.y - drop});
  } else {
    SetGardenSortingOrder(piece, kMiddleOrder);
  }
}

}  // namespace tovin
