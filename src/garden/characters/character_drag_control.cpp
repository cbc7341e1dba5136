/*
 * Prepares a garden character for its garden and holds the small operations that its carry,
 * landing, walk and arrow code share. Creation finds the skeleton, fills the empty references from
 * the open garden and adds the carry and walk activities; the first frame repeats the lookup,
 * measures the view and begins the entrance. Activation and deactivation join and leave the screen
 * and skeleton events as a pair. After that the character is driven once a frame, while its
 * status, timers and parent are changed through the helpers here.
 */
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

namespace tovin {

namespace rules = character_rules;

namespace {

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

// Narrowed to the float of the two stored times that UpdateCharacterTimeStatus fills.
float Now() { return static_cast<float>(Clock::Now()); }

}  // namespace

// The traits are held by reference, so the table must outlive the character. The first walk's mood
// comes from that table and overrides the member's default.
CharacterDragControl::CharacterDragControl(const CharacterTraits& traits)
    : isHappyWalking(traits.firstWalkHappy), traits_(traits) {}

void CharacterDragControl::Describe(Schema& schema) {
  using C = CharacterDragControl;
  // The quoted names are separate from the members: after renaming a member, keep its string, or a
  // template that uses the old name no longer matches.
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
  const GardenPlaces& places = GardenPlaces::Current();
  // Fills a field only while it is empty. A reference set in the template therefore wins, and the
  // second pass, from OnFirstFrame, adds only what the first could not find.
  const auto take = [](Ref<Object>& field, const Ref<Object>& found) {
    if (!field) field = found;
  };
  take(_Viewport, places.viewport);
  // Falls back on _Viewport, so it has to come after the line that fills that field.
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
  // The background layer has no collider kept here, so SetLayerTriggers never switches it. A floor
  // that yields no collider stays null, which the landing code skips, and is tried again on the
  // next pass.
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
  // Once moved, a thing is no longer inside the character, so the second call from OnFirstFrame
  // leaves it alone. With no place to go to, it stays where it is.
  const auto standOver = [this](const Ref<Object>& thing, const Ref<Object>& place) {
    if (thing && place && thing->IsInside(Self())) thing->SetParent(place, Keep::Local);
  };
  for (const Ref<Object>& arrow : {ArrowLeft, ArrowRight}) standOver(arrow, _Viewport);
  // The cover goes one level higher than the arrows, beside the viewport and not within it.
  standOver(Whitetransition, _Viewport ? _Viewport->Parent() : nullptr);
}

void CharacterDragControl::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(
      this, &CharacterDragControl::ResolutionDetector_OnResolutionChangedEvent);
  OrientationWatch::OrientationChanged().Add(this,
                                             &CharacterDragControl::SetArrowPositionOnOrientationChange);
  // The skeleton is optional: without one the character still follows the resolution and
  // orientation events, and OnDeactivate makes the same check.
  if (!characterSkeleton_) return;
  characterSkeleton_->completed.Add(this, &CharacterDragControl::OnCompleted);
  characterSkeleton_->cued.Add(this, &CharacterDragControl::OnCued);
}

// Must undo each Add of OnActivate. The resolution and orientation events do not belong to the
// character, so a listener left there could be called after it is gone.
void CharacterDragControl::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  OrientationWatch::OrientationChanged().Remove(this);
  if (!characterSkeleton_) return;
  characterSkeleton_->completed.Remove(this);
  characterSkeleton_->cued.Remove(this);
}

// The order matters: the garden's places are taken and the arrows moved before the copies of them
// are made and before the arrows and viewport corners are worked out.
void CharacterDragControl::OnFirstFrame() {
  TakeGardenPlaces();
  StandOverTheView();
  TovinrectTransform = &Self();
  _ContentRectTransform = _Content;
  rb = Self().Get<Body>();
  // The tummy and face take no presses from here until something calls SetRayCastStatus(true), so
  // the entrance does not start with them open to a pick-up.
  SetRayCastStatus(false);
  ArrowLeftRectTransform = ArrowLeft;
  ArrowRightRectTransform = ArrowRight;
  UpdateArrowPosition();
  StoreViewportCorners();
  if (Whitetransition) {
    // The growth below has no delay and ends at 0.5 s. The fade starts at 0.2 s, so it is then 0.3
    // of its 1.5 s along, one fifth done, and it ends at 1.7 s.
    tween::Fade(Whitetransition, 0, 1.5f).Delay(0.2f).Ease(LineareaseType);
    tween::Scale(Whitetransition, 90.f, 0.5f).Ease(LineareaseType);
  }
  BeginIntro();
  if (characterSkeleton_) {
    // The listed names are written for the lion and are converted for this character; the brave
    // animation comes from its own traits and is used as it stands.
    for (std::string_view animation : kMadeAhead) characterSkeleton_->Prepare(Prefixed(animation));
    characterSkeleton_->Prepare(traits_.braveAnimation);
  }
  // Hidden until the character leaves the view, at the size they will show.
  for (const Ref<Object>& arrow : {ArrowLeft, ArrowRight}) {
    if (!arrow) continue;
    for (const Ref<Image>& image : arrow->GetAllInChildren<Image>()) image->Prepare();
  }
  // Keeps the voice's starting level; with no voice the member stays at 1.
  if (Ref<AudioSource> voice = VoiceSource()) originalVolume = voice->volume;
}

void CharacterDragControl::OnFrame() {
  // Runs first, so a thrown character set down on this frame already counts as landed when the
  // handlers below look at it.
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
  // Has to come before the height is read, because the local position below follows from this
  // world position.
  rect->SetWorldPosition(viewpos);
  const Ref<Object> parent = rect->Parent();
  // Depth is measured from the centre of the parent's rectangle: a local y of 120 with the centre
  // at -30 gives a height of 150. Without a parent the anchored y stands in.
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
  // Keeps the world position, so the character does not jump on the screen when it passes between
  // the scrolling content and the fixed viewport. A missing parent changes nothing.
  if (parent && Self().Parent() != parent) Self().SetParent(parent, Keep::World);
}

// Both timers restart from the same instant, so neither runs ahead of the other.
void CharacterDragControl::UpdateCharacterTimeStatus() { lastActivityTime_ = walkingStartTime_ = Now(); }

// A new walk status must be added both here and in WalkFor; in only one of them it would either
// start no walk or not count as standing about.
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

// The pointers are borrowed from the activities that OnCreate adds; before that even a walk status
// gives null.
IGardenActivities* CharacterDragControl::WalkFor(Status status) const {
  switch (status) {
    case Status::IdleWalkingLeft: return idleWalkingLeftActivity.Get();
    case Status::IdleWalkingRight: return idleWalkingRightActivity.Get();
    case Status::HappyIdleWalkingRight: return happyIdleWalkingRightActivity.Get();
    case Status::HappyIdleWalkingLeft: return happyIdleWalkingleftActivity.Get();
    default: return nullptr;
  }
}

// Enters the matching walk: IdleWalkingLeft calls EnterState on idleWalkingLeftActivity, while
// Idle has no walk and does nothing. The status itself is not set here.
void CharacterDragControl::CheckCharacterCurrentStatus(Status status) {
  if (IGardenActivities* walk = WalkFor(status)) walk->EnterState(*this);
}

// The stored default is 0, so a device with nothing stored yet answers false.
bool CharacterDragControl::HandHintDone() { return kHandHintDone.Get() != 0; }

// With the lion present, the request goes through it; otherwise the stored mark is written
// directly, so HandHintDone answers true from then on.
void CharacterDragControl::EndHandHintForGood() {
  if (TovinDragControl::Instance) {
    TovinDragControl::Instance->KIllIntroHandHelp();
  } else {
    kHandHintDone.Set(1);
  }
}

// The name is passed without Prefixed, so either character's skeleton is asked for the same
// "Idle". The timers are left running; restarting them takes a separate call to
// UpdateCharacterTimeStatus.
void CharacterDragControl::SetIdleState() {
  ClearAndPlay("Idle");
  characterStatus_ = Status::Idle;
}

}  // namespace tovin
