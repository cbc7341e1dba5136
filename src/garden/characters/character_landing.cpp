// A garden character let go: it settles on the floor beneath, or flies, lands and is set down.
#include "engine/physics/body.h"
#include "garden/characters/character_drag_control.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/drag_activity.h"

namespace tovin {

namespace rules = character_rules;

namespace {

constexpr float kWakingSpeed = 0.01f;
constexpr float kStillRising = 0.05f;  // World units a second.
constexpr int kStuckFrames = 20;
constexpr float kSettleSeconds = 0.3f;
constexpr float kNoFloorLeftOf = 320;  // Left of it a gentle release falls.

bool IsFloor(std::string_view name) {
  return name == "BGLayer" || name == "Layer4" || name == "Layer3" || name == "Layer2" || name == "Layer1";
}

}  // namespace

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

}  // namespace tovin
