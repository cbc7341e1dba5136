/*
 * Stages a dance beside a table: Enter puts the character under the table, hides the radio and
 * swaps the garden's music for a tune, and OnCompleted undoes this when the dance clip ends.
 * ReSetRadioActivity is the other way out, reached through ResetToy. Both have to bring back the
 * picture and the music, since Enter turns them off.
 */
#include "garden/toys/radio_activity.h"

#include "engine/scene/schema.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/lively_toy_routines.h"

namespace tovin {
namespace {

namespace names = routines::radio;

// The dancer stands at the table's nearer end, on the ground.
constexpr float kDancerY = -65;

GardenSoundBoard* Board() { return GardenSoundBoard::Instance.Get(); }

}  // namespace

TOVIN_COMPONENT(RadioActivity);

void RadioActivity::Describe(Schema& schema) { ToyActivity::Describe(schema); }

void RadioActivity::OnCreate() {
  ToyActivity::OnCreate();
  Radio = Self().Find("Radio");
}

void RadioActivity::Enter(ICharacter& character) {
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 2);
  Object& dancer = *character.CharacterTransform();
  dancer.SetParent(&Self());
  dancer.scale = Vec2::All(_tovinActivityScale);
  const float width = Self().Size().x;
  // The middle counts as the left half: with a width of 400, x 200 goes to 0 and x 201 goes to
  // 400.
  dancer.anchoredPosition = {dancer.anchoredPosition.x <= width / 2 ? 0 : width, kDancerY};
  if (Radio) Radio->SetActive(false);
  PlayStep(names::kDance);
  if (Board()) Board()->StopContentBackgroundMusic();
  Say("Radio_Dance", {}, 0, true);
  if (SpawnParticleControl::Instance) {
    SpawnParticleControl::Instance->OnActivityStart(Status::TableActivity, &Self(), false);
  }
}

bool RadioActivity::OnCompleted(std::string_view finished) {
  if (!Is(finished, names::kDance)) return false;
  ExitState();
  if (Board()) Board()->StartBackgroundAudioClip();
  if (Radio) Radio->SetActive(true);
  if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->Pool().HideLastAndRadio();
  SetCharacterOrder(thisActivitiesCanvasSortingOrder + 1);
  HandBack();
  return true;
}

// The dance may still be running here, so the looping tune is stopped as well.
void RadioActivity::ReSetRadioActivity() {
  if (Board()) {
    Board()->StartBackgroundAudioClip();
    Board()->StopAudioloop();
  }
  if (Radio) Radio->SetActive(true);
  if (SpawnParticleControl::Instance) SpawnParticleControl::Instance->Pool().Hide("Radio");
}

}  // namespace tovin
