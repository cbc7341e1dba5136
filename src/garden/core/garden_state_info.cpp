/*
 * Holds what the garden's activities share: names per character, drawing order by height, changes
 * of parent and the return of hidden toys. OnFirstFrame copies the published places, and
 * SetAlternateParent relies on that copy. The naming and ordering helpers are static and need no
 * such set-up.
 */
#include "garden/core/garden_state_info.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "garden/core/garden_places.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {
namespace {

constexpr std::string_view kLionPrefix = "Tv_";
constexpr std::string_view kRabbitPrefix = "Px_";

// From the ground up: the upper bound of each height band and the order drawn there.
struct Band {
  float below;
  int order;
};
constexpr float kGroundFloor = -323;
// Must rise from kGroundFloor, since each band's upper bound serves as the next one's lower bound.
constexpr Band kBands[] = {{-235, 24}, {-100, 15}, {10, 13}};
constexpr int kFarOrder = 5;
constexpr float kRespawnSeconds = 0.15f;

}  // namespace

void GardenStateInfo::Describe(Schema& schema) {
  schema.Field("AnimCounter", &GardenStateInfo::AnimCounter)
      .Field("characterActivityOffSet", &GardenStateInfo::characterActivityOffSet);
}

void GardenStateInfo::OnFirstFrame() {
  // Copied once, so places published later do not reach this component.
  const GardenPlaces& places = GardenPlaces::Current();
  _Viewport = places.viewport;
  _Content = places.content;
  layer1 = places.layer1;
  layer2 = places.layer2;
  layer4 = places.layer4;
  bglayer = places.bglayer;
}

std::string GardenStateInfo::GetActivityWithPrefix(const ICharacter* character,
                                                   std::string_view activityName) {
  if (!character) return {};
  switch (character->characterName()) {
    case CharacterName::Tovin: return std::string(activityName);
    // "Common/Walk/Tv_Walk_Left" becomes "Common/Walk/Px_Walk_Left"; the folder stays.
    case CharacterName::Pella: return Replace(activityName, kLionPrefix, kRabbitPrefix);
    case CharacterName::None: break;
  }
  return {};
}

int GardenStateInfo::ActivityLayerOrder(float anchoredY, int unchanged) {
  float floor = kGroundFloor;
  for (const Band& band : kBands) {
    // Both bounds are exclusive: -300 gives 24 and -50 gives 13, but -235 fits neither neighbour
    // and falls through to `unchanged`. Above 10 the result is 5.
    if (anchoredY > floor && anchoredY < band.below) return band.order;
    floor = band.below;
  }
  return anchoredY > floor ? kFarOrder : unchanged;
}

void GardenStateInfo::SetActivityLayer(Object& toy) {
  const int order = GardenSortingOrder(toy);
  const int layered = ActivityLayerOrder(toy.anchoredPosition.y, order);
  // Writing just on a change also avoids adding a canvas to a toy whose height fits no band.
  if (layered != order) SetGardenSortingOrder(toy, layered);
}

void GardenStateInfo::SetAlternateParent(bool IsContent, ICharacter* character) const {
  if (!character) return;
  const Ref<Object> parent = IsContent ? _Content : _Viewport;
  // Without a character object or the wanted parent, he stays where he is.
  if (const Ref<Object> self = character->CharacterTransform(); self && parent) self->SetParent(parent);
}

void GardenStateInfo::ReSpawnObjects(Status status, Ref<Object> toy, float scale) {
  if (!toy) return;
  if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->OnActivityStart(status, toy, false);
  if (GardenSoundBoard::Instance)
    GardenSoundBoard::Instance->SetSpecificAudio("Ball_Appear_1", 0, CharacterName::Tovin);
  // Shrunk before it is activated, so the toy is not seen at its old size first.
  toy->scale = {0, 0};
  toy->SetActive(true);
  tween::Scale(toy, scale, kRespawnSeconds).Ease(LineareaseType);
}

Vec2 GardenStateInfo::GetUIElementSize(Ref<Object> uiElement) const {
  if (!uiElement) {
    LogWarning("UI Element is null!");
    return {};
  }
  const Vec2 size = uiElement->Size();
  Log("UI Element '{}' Size => Width: {}, Height: {}", uiElement->name, size.x, size.y);
  return size;
}

}  // namespace tovin
