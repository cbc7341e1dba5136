// The family room's furniture: the plant, clock, sofa and flowers, the lamp with the curtains, the winter
// presents and the Easter decorations.
#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "playroom/family/family_room.h"

namespace tovin {
namespace {

// Most pieces let the family idle again this long after their sound has ended, or after the tap.
constexpr float kAfterSound = 2;
constexpr float kLampLock = 1;
constexpr float kBellLock = 1.2f;
constexpr float kEasterLock = 0.5f;

}  // namespace

struct FamilyRoom::PropTap {
  float lock;
  const char* state;
  const AudioClip* clip;  // None for a silent piece.
  bool idleAfterClip;     // The idle comes back after the clip and the pause, else after the pause alone.
};

void FamilyRoom::DescribeProps(Schema& schema) {
  using Room = FamilyRoom;
  schema.Field("ClockSound", &Room::ClockSound)
      .Field("PlantSound", &Room::PlantSound)
      .Field("CurtainCloseSound", &Room::CurtainCloseSound)
      .Field("CurtainopenSound", &Room::CurtainopenSound)
      .Field("LampSound", &Room::LampSound)
      .Field("ToyChairsound", &Room::ToyChairsound)
      .Field("RightCurtainAnimator", &Room::RightCurtainAnimator)
      .Field("LeftCurtainAnimtaor", &Room::LeftCurtainAnimtaor)
      .Field("LampAnimator", &Room::LampAnimator)
      .Field("_giftBoxClickSound", &Room::_giftBoxClickSound)
      .Field("hanging_Bell_Touch", &Room::hanging_Bell_Touch)
      .Handler("OnPalntButtonClick", &Room::OnPalntButtonClick)
      .Handler("OnClockButtonClick", &Room::OnClockButtonClick)
      .Handler("OnSofaButtonClick", &Room::OnSofaButtonClick)
      .Handler("OnPotButtonClick", &Room::OnPotButtonClick)
      .Handler("OnLampAndWidowButtonClick", &Room::OnLampAndWidowButtonClick)
      .Handler("OnGiftBoxClicked", &Room::OnGiftBoxClicked)
      .Handler("OnSurpriseBagClicked", &Room::OnSurpriseBagClicked)
      .Handler("OnThemeObjectClick", &Room::OnThemeObjectClick);
}

bool FamilyRoom::ItemsFree() const { return InputLock::canInput() && ISFamilyRoomItemsClickable; }

void FamilyRoom::PlayFromStart(Ref<Object> object, const std::string& state) {
  const Ref<Animator> animator = object ? object->Get<Animator>() : nullptr;
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(state);
}

void FamilyRoom::Answer(Ref<Object> tapped, const PropTap& tap) {
  if (!ItemsFree()) return;
  SetDelayForInput(tap.lock);
  RestartIdleAfter((tap.idleAfterClip && tap.clip ? tap.clip->Length() : 0) + kAfterSound);
  PlayFromStart(tapped, tap.state);
  if (tap.clip) Start(PlayClip(*tap.clip, 0, true));
}

void FamilyRoom::OnPalntButtonClick(Ref<Object> plant) { Answer(plant, {1, "Plant_Tap", &PlantSound, true}); }

void FamilyRoom::OnClockButtonClick(Ref<Object> clock) {
  Answer(clock, {1.2f, "Clock_Tap", &ClockSound, true});
}

void FamilyRoom::OnSofaButtonClick(Ref<Object> sofa) {
  Answer(sofa, {1, "Sofa_Tap 1", &ToyChairsound, true});
}

void FamilyRoom::OnPotButtonClick(Ref<Object> pot) { Answer(pot, {0.5f, "ChangeFlower", nullptr, false}); }

// The present and the bag play on their animators as they stand, which the template leaves enabled.
void FamilyRoom::OnGiftBoxClicked(Ref<Object> box) {
  if (!ItemsFree() || !box) return;
  if (!_giftBoxAnimator) _giftBoxAnimator = box->Get<Animator>();
  SetDelayForInput(1.1f);
  RestartIdleAfter(kAfterSound);
  if (_giftBoxAnimator) _giftBoxAnimator->Play(_giftBoxAnimName);
  Start(PlayClip(_giftBoxClickSound, 0, true));
}

void FamilyRoom::OnSurpriseBagClicked(Ref<Object> bag) {
  if (!ItemsFree() || !bag) return;
  if (!_bagAnimator) _bagAnimator = bag->Get<Animator>();
  SetDelayForInput(1.2f);
  RestartIdleAfter(kAfterSound);
  if (_bagAnimator) _bagAnimator->Play(_bagAnimName);
  Start(PlayClip(_giftBoxClickSound, 0, true));
}

void FamilyRoom::OnLampAndWidowButtonClick(Ref<Object> /*tapped*/) {
  if (!ItemsFree()) return;
  SetDelayForInput(kLampLock);
  SetLampAndWindow();
}

// The lamp starts off, so the first tap lights it and draws the curtains; the next opens them again.
void FamilyRoom::SetLampAndWindow() {
  const bool turningOff = IsLampon;
  const AudioClip& curtainSound = turningOff ? CurtainopenSound : CurtainCloseSound;
  RestartIdleAfter(curtainSound.Length() + kAfterSound);
  IsLampon = !turningOff;
  const auto play = [](const Ref<Animator>& animator, const char* state) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(state);
  };
  play(LampAnimator, turningOff ? "Lamp_Off" : "Lamp_On");
  play(RightCurtainAnimator, turningOff ? "Curtain_Right_Close" : "Curtain_Right");
  play(LeftCurtainAnimtaor, turningOff ? "Curtain_Left_Close" : "Curtain_Left");
  Start(PlayClip(LampSound, 0, true));
  Start(PlayClip(curtainSound, 0, true));
}

void FamilyRoom::OnThemeObjectClick(Ref<Object> obj) {
  if (Session::ActiveTheme != Themes::Easter || !obj) return;
  if (obj->name == "Jhumer_2") {
    if (!InputLock::canInput()) return;
    SetDelayForInput(kBellLock);
    Start(PlayClip(hanging_Bell_Touch, 0, true));
    if (const Ref<Animator> animator = obj->Get<Animator>()) animator->SetTrigger("Tap");
  } else if (obj->name == "BucketRight" || obj->name == "EggLeft") {
    if (!ItemsFree()) return;
    SetDelayForInput(kEasterLock);
    ClickSound::PlayForced();
    PlayFromStart(obj, "Giftbox");
  }
}

}  // namespace tovin
