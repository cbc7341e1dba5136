#include "garden/egg/garden_egg_activity.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "garden/core/garden_places.h"
#include "garden/egg/egg_names.h"
#include "garden/egg/garden_egg_control.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {
namespace {

// The egg leans in a little once she has had a friend.
constexpr float kEggScale = 0.92f;
// Where a friend stands beside her: this far out from her side, and this far below her middle, which puts
// its feet on her floor.
constexpr float kBesideEgg = 100;
constexpr float kFriendY = -125;

}  // namespace

TOVIN_COMPONENT(GardenEggActivity);

void GardenEggActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

std::span<const ChainLink> GardenEggActivity::Chain() const { return egg::kFriendSongChain; }

Ref<GardenEggControl> GardenEggActivity::Egg() const { return Self().Get<GardenEggControl>(); }

// A garden character stands on its parent's left edge: beside her left side or her right one.
void GardenEggActivity::PlaceBesideEgg(ICharacter& character) {
  Object& friendObject = *character.CharRectTransform();
  const float width = Self().Size().x;
  const float x = friendObject.anchoredPosition.x <= width * 0.5f ? -kBesideEgg : width + kBesideEgg;
  friendObject.anchoredPosition = {x, kFriendY};
}

void GardenEggActivity::Enter(ICharacter& character) {
  // The highlight that brought the friend here would otherwise ease her back to her full size.
  tween::Kill(&Self());
  // She leans in before the friend joins her, so that the friend keeps its own size under her and after.
  Self().scale = Vec2::All(kEggScale);
  CharacterObject().SetParent(&Self());
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  PlaceBesideEgg(character);

  std::string_view song = egg::kFriendHappySong.front();
  if (isEggFirstVariationPlayed) {
    song = egg::kFriendWaveSong;
    isEggFirstVariationPlayed = false;
  }
  PlayStep(song);
  if (const Ref<GardenEggControl> egg = Egg())
    egg->OnEnterEggFunActivity(GetActivityWithPrefix(_character, song));
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StopContentBackgroundMusic();
}

bool GardenEggActivity::OnCompleted(std::string_view finished) {
  // The next step of the chain follows as well.
  if (Is(finished, egg::kFriendHappySong.front())) isEggFirstVariationPlayed = true;
  if (!Is(finished, egg::kFriendWaveSong) && !Is(finished, egg::kFriendHappySong.back())) return false;
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StartBackgroundAudioClip();
  HandBack();
  ExitState();
  return true;
}

void GardenEggActivity::OnCue(std::string_view event) {
  if (event != egg::kRabbitLaughEvent || IsLion()) return;
  if (const Ref<GardenEggControl> egg = Egg()) egg->playClip(egg->Px_Hehe_Laugh4);
}

void GardenEggActivity::Interrupted() {
  SetAlternateParent(true, _character.Get());
  if (const Ref<GardenEggControl> egg = Egg()) egg->TriggerInterruption();
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StartBackgroundAudioClip();
  // The finger that took the friend has already raised it above the garden; leaving the egg must not put it
  // back among the toys while it is held.
  const int carried = _character ? GardenSortingOrder(CharacterObject()) : 0;
  ExitState();
  if (_character) SetCharacterOrder(carried);
}

void GardenEggActivity::OnExit() { SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1); }

}  // namespace tovin
