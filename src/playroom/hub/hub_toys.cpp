// The toys of the lion's room. The instruments, the balls, the radio and the monkey set the lion acting and
// hold the room buttons until he is done; the other toys answer a tap by themselves and only lock input a
// while.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

using Hub = TovinRoomAnimations;

// What the lion plays on each instrument, and how long the instrument stays away meanwhile.
struct Instrument {
  std::string_view name;
  std::vector<std::string> animations;
  float awaySeconds;
};

const std::array<Instrument, 5>& Instruments() {
  static const std::array<Instrument, 5> instruments = {{
      {"Flute", {"Music_Game/Tv_Flute"}, 7},
      {"Whistle", {"Blowing_Whistle"}, 2.5f},
      {"Bugal", {"Music_Game/Tv_Front_Bugal"}, 3},
      {"Trumpet", {"Music_Game/Tv_Trumpet_P", "Music_Game/Tv_Trumpet", "Music_Game/Tv_Trumpet_R"}, 4},
      {"Sexophone", {"Music_Game/Tv_Sexophone_P", "Music_Game/Tv_Sexophone", "Music_Game/Tv_Sexophone_R"}, 4},
  }};
  return instruments;
}

constexpr float kWhistleSoundDelay = 0.5f;
constexpr float kBallsAwaySeconds = 3.5f;
constexpr const char* kJuggling = "Tv_Juggling";
constexpr const char* kRespawnEffect = "TransitionParticle";

constexpr std::array<const char*, 5> kDances = {
    "Intro/Dance/Tv_Dance_HipMove", "Intro/Dance/Tv_Dance_Kick", "Intro/Dance/Tv_Dance_Legs_Up_Penguin",
    "Intro/Dance/Tv_Dance_Roll_Over", "Intro/Dance/Tv_Jump_Dance"};

// The monkey's jump ends before the lion starts laughing.
constexpr float kLaughDelay = 1;

// The monkey's four laughs, in turn; the first is played mirrored.
struct Laugh {
  const char* animation;
  AudioClip Hub::*clip;
  bool mirrored;
};
constexpr std::array<Laugh, 4> kLaughs = {{
    {"N2/Tv_N_ROLF", &Hub::Tv_N_ROLF, true},
    {"N2/Tv_Laugh_03_Tummy_Hand", &Hub::Tummy_Hand_1, false},
    {"N2/Tv_N_Left_Point_Laugh", &Hub::Point_Laugh, false},
    {"N2/Tv_N_Left_Point_Laugh_2", &Hub::Point_Laugh_Flip, false},
}};

// How long each toy keeps input locked after a tap.
constexpr float kDrawerLock = 0.3f;
constexpr float kTeddyLock = 2;
constexpr float kDuckLock = 0.8f;
constexpr float kPenStandLock = 0.5f;
constexpr float kLampLock = 1;
constexpr float kPotLock = 1;
constexpr float kBookLock = 0.5f;
constexpr float kPumpkinLock = 0.5f;
constexpr float kChristmasTreeLock = 1.5f;
constexpr float kHangingLightLock = 3;
constexpr float kThemeObjectLock = 0.5f;

constexpr const char* kLampLight = "Lamp_main/Lamp_Image/Light";

RoomLion& Lion() { return *RoomLion::Instance; }

void ShowBlock(bool shown) {
  if (Lion().BlockImage) Lion().BlockImage->SetActive(shown);
}

// The frame animator of a toy, switched on; none is a fault of the template and leaves the toy still.
Ref<Animator> WakeAnimator(const Ref<Object>& toy) {
  const Ref<Animator> animator = toy->Get<Animator>();
  if (animator) animator->SetEnabled(true);
  return animator;
}

void PlayState(const Ref<Object>& toy, const std::string& state) {
  if (const Ref<Animator> animator = WakeAnimator(toy)) animator->Play(state);
}

}  // namespace

void TovinRoomAnimations::DescribeToys(Schema& schema) {
  schema.Field("MonkeyAnimator", &Hub::MonkeyAnimator)
      .Field("DuckImage", &Hub::DuckImage)
      .Field("_christmasTree", &Hub::_christmasTree)
      .Field("_hangingLight", &Hub::_hangingLight)
      .Field("_treeParticle", &Hub::_treeParticle)
      .Field("Blowing_Whistle", &Hub::Blowing_Whistle)
      .Field("DuckSound", &Hub::DuckSound)
      .Field("PenStandSound", &Hub::PenStandSound)
      .Field("LampTapSound", &Hub::LampTapSound)
      .Field("DrawerOpenSound", &Hub::DrawerOpenSound)
      .Field("DrawerCloseSound", &Hub::DrawerCloseSound)
      .Field("TeddySound", &Hub::TeddySound)
      .Field("DanceSound", &Hub::DanceSound)
      .Field("BookSound", &Hub::BookSound)
      .Field("AppearSound", &Hub::AppearSound)
      .Field("juggleSound", &Hub::juggleSound)
      .Field("MonkeyjumpSound", &Hub::MonkeyjumpSound)
      .Field("Tv_N_ROLF", &Hub::Tv_N_ROLF)
      .Field("Tummy_Hand_1", &Hub::Tummy_Hand_1)
      .Field("Point_Laugh", &Hub::Point_Laugh)
      .Field("Point_Laugh_Flip", &Hub::Point_Laugh_Flip)
      .Field("_christamsTreeSound", &Hub::_christamsTreeSound)
      .Field("_hangingBellSound", &Hub::_hangingBellSound)
      .Field("Desi_Egg_Jump_happy_Roation", &Hub::Desi_Egg_Jump_happy_Rotation)
      .Field("Egg_Rabbit_Top_open", &Hub::Egg_Rabbit_Top_open)
      .Field("PotSounds", &Hub::PotSounds)
      .Handler("OnMusicInstruMentCalled", &Hub::OnMusicInstrumentCalled)
      .Handler("OnBallsButtonClick", &Hub::OnBallsButtonClick)
      .Handler("OnClickOfDanceButton", &Hub::OnClickOfDanceButton)
      .Handler("_OnPointerDown", &Hub::_OnPointerDown)
      .Handler("ClickonDrawerButton", &Hub::ClickonDrawerButton)
      .Handler("OnTeddyButonClick", &Hub::OnTeddyButtonClick)
      .Handler("OnDuckButtonClick", &Hub::OnDuckButtonClick)
      .Handler("OnPenStandButonClick", &Hub::OnPenStandButtonClick)
      .Handler("OnLampButonClick", &Hub::OnLampButtonClick)
      .Handler("OnpotButtonClick", &Hub::OnpotButtonClick)
      .Handler("OnBookButonClick", &Hub::OnBookButtonClick)
      .Handler("OnPumpkinButtonClick", &Hub::OnPumpkinButtonClick)
      .Handler("OnChristmasTreebuttonClick", &Hub::OnChristmasTreebuttonClick)
      .Handler("OnhangingLightbuttonClick", &Hub::OnhangingLightbuttonClick)
      .Handler("OnThemeObjectClick", &Hub::OnThemeObjectClick);
}

// --- What the lion plays with ---

bool TovinRoomAnimations::LionToysFree() const {
  return Lion().ButtonsClickable && IsSpawningDone && TovinRoomItemsClickable;
}

void TovinRoomAnimations::HoldLionFor(Ref<Object> toy, std::function<void()> continuation) {
  Lion().CheckCoruotineIsRunning();
  ShowBlock(true);
  Lion().ButtonsClickable = false;
  Press(toy, std::move(continuation));
}

void TovinRoomAnimations::PutAway(Ref<Object> toy) {
  ReSpawnObject = toy;
  toy->SetActive(false);
  IsSpawningDone = false;
}

void TovinRoomAnimations::BringBackAfter(float seconds) {
  CancelCall(&Hub::SetActiveGameObject);
  CallAfter(seconds, &Hub::SetActiveGameObject);
}

void TovinRoomAnimations::OnMusicInstrumentCalled(Ref<Object> button) {
  if (!LionToysFree()) return;
  HoldLionFor(button, [this, button] {
    Log("Music instrument name|{}", Self().name);
    PutAway(button);
    const auto& instruments = Instruments();
    const auto played = std::ranges::find(instruments, button->name, &Instrument::name);
    if (played == instruments.end()) {
      Log("<color=yellow> Check the Item Compare With Switch case name<color>");
      return;
    }
    PlayAndAddAnimation(played->animations, nullptr, false);
    if (played->name == "Whistle") Start(PlayClip(Blowing_Whistle, kWhistleSoundDelay, false));
    BringBackAfter(played->awaySeconds);
  });
}

void TovinRoomAnimations::OnBallsButtonClick(Ref<Object> button) {
  if (!LionToysFree()) return;
  HoldLionFor(button, [this, button] {
    PutAway(button);
    PlaySpecificAnimation(kJuggling, nullptr, false);
    if (audioSource) audioSource->Play(juggleSound);
    BringBackAfter(kBallsAwaySeconds);
  });
}

void TovinRoomAnimations::SetActiveGameObject() {
  if (ReSpawnObject) {
    IsSpawningDone = true;
    ReSpawnObject->SetActive(true);
    ShowBlock(false);
    if (const Ref<Object> effect = ReSpawnObject->Find(kRespawnEffect)) {
      effect->SetActive(true);
      if (audioSource) audioSource->PlayOneShot(AppearSound);
    }
  }
  Lion().ButtonsClickable = true;
}

void TovinRoomAnimations::OnClickOfDanceButton(Ref<Object> button) {
  if (!Lion().ButtonsClickable || !TovinRoomItemsClickable) return;
  ShowBlock(true);
  Lion().ButtonsClickable = false;
  Press(button, [this] {
    const char* dance = kDances[Random::Index(kDances.size())];
    if (audioSource) audioSource->Play(DanceSound);
    if (Lion().Radio) Lion().Radio->SetActive(true);
    PlaySpecificAnimation(dance, nullptr, false);
  });
}

void TovinRoomAnimations::_OnPointerDown(const PointerEvent& /*eventData*/) {
  if (!Lion().ButtonsClickable || !TovinRoomItemsClickable) return;
  if (Lion().BigBlockImage) Lion().BigBlockImage->SetActive(true);
  Lion().ButtonsClickable = false;
  if (MonkeyAnimator)
    MonkeyAnimator->Play(Random::Range(0, 2) == 1 ? "Monkey BTN Touch Extreme" : "Monkey BTN Touch");
  if (audioSource) audioSource->PlayOneShot(MonkeyjumpSound);
  CancelCall(&Hub::OnClickOfNewAnimationButton);
  CallAfter(kLaughDelay, &Hub::OnClickOfNewAnimationButton);
}

void TovinRoomAnimations::OnClickOfNewAnimationButton() {
  const bool inTurn = NewAnimNumber >= 1 && NewAnimNumber < static_cast<int>(kLaughs.size());
  const Laugh& laugh = kLaughs[inTurn ? NewAnimNumber - 1 : kLaughs.size() - 1];
  NewAnimNumber = inTurn ? NewAnimNumber + 1 : 1;
  if (laugh.mirrored) Lion().Self().scale = {-1, 1};
  PlaySpecificAnimation(laugh.animation, nullptr, false);
  if (audioSource) audioSource->Play(this->*laugh.clip);
}

// --- What answers a tap by itself ---

bool TovinRoomAnimations::TakeToyTap(float lockSeconds, const AudioClip& sound) {
  if (!InputLock::canInput() || !TovinRoomItemsClickable) return false;
  SetDelayForInput(lockSeconds);
  if (audioSource && sound) audioSource->PlayOneShot(sound);
  return true;
}

void TovinRoomAnimations::ClickonDrawerButton(Ref<Object> button) {
  if (!InputLock::canInput() || !TovinRoomItemsClickable || button->ChildCount() == 0) return;
  SetDelayForInput(kDrawerLock);
  Object& front = button->Child(0);
  const bool opening = front.IsActiveSelf();
  if (audioSource) audioSource->PlayOneShot(opening ? DrawerOpenSound : DrawerCloseSound);
  front.SetActive(!opening);
}

void TovinRoomAnimations::OnTeddyButtonClick(Ref<Object> button) {
  if (TakeToyTap(kTeddyLock, TeddySound)) PlayState(button, "Teddy");
}

void TovinRoomAnimations::OnDuckButtonClick(Ref<Object> button) {
  if (!TakeToyTap(kDuckLock, DuckSound)) return;
  const bool facingRight = DuckImage && DuckImage->scale.x == 1;
  PlayState(button, facingRight ? "Duck_Tap1" : "Duck_Tap2");
}

void TovinRoomAnimations::OnPenStandButtonClick(Ref<Object> button) {
  if (TakeToyTap(kPenStandLock, PenStandSound)) PlayState(button, "Pen_Stand");
}

void TovinRoomAnimations::OnLampButtonClick(Ref<Object> button) {
  if (!TakeToyTap(kLampLock, LampTapSound)) return;
  const Ref<Animator> animator = WakeAnimator(button);
  const Ref<Object> light = button->Find(kLampLight);
  if (animator && light) animator->Play(light->IsActiveSelf() ? "Lamp_OFF" : "Lamp_On");
}

void TovinRoomAnimations::OnpotButtonClick(Ref<Object> button) {
  if (!TakeToyTap(kPotLock, {})) return;
  if (button->ChildCount() == 0 || PotSounds.empty()) return;
  const std::vector<Ref<Object>> plants = button->Child(0).Children();
  const auto shown =
      std::ranges::find_if(plants, [](const Ref<Object>& plant) { return plant->IsActiveSelf(); });
  if (shown == plants.end()) return;
  potSoundCounter = (potSoundCounter + 1) % static_cast<int>(PotSounds.size());
  if (audioSource) audioSource->PlayOneShot(PotSounds[potSoundCounter]);
  PlayState(button, (*shown)->name);
}

void TovinRoomAnimations::OnBookButtonClick(Ref<Object> button) {
  const bool hasSound = potSoundCounter >= 0 && potSoundCounter < static_cast<int>(PotSounds.size());
  if (!TakeToyTap(kBookLock, hasSound ? PotSounds[potSoundCounter] : AudioClip())) return;
  const Ref<Object> shut = button->Find("Book_1");
  PlayState(button, shut && shut->IsActiveSelf() ? "Book_1" : "Book_2");
}

void TovinRoomAnimations::OnPumpkinButtonClick(Ref<Object> button) {
  if (!TakeToyTap(kPumpkinLock, BookSound)) return;
  const Ref<Animator> animator = button->Get<Animator>();
  if (!animator) return;
  if (!animator->IsEnabled()) return animator->SetEnabled(true);
  animator->SetTrigger(isLidOpen ? "TapReverse" : "Tap");
  isLidOpen = !isLidOpen;
}

void TovinRoomAnimations::OnChristmasTreebuttonClick(Ref<Object> button) {
  if (!TakeToyTap(kChristmasTreeLock, _christamsTreeSound)) return;
  Log("==>OnChristmasTreebuttonClick 1");
  if (!_christmasTreeAnimator) _christmasTreeAnimator = button->Get<Animator>();
  if (_treeParticle) {
    _treeParticle->Self().SetActive(true);
    _treeParticle->Play();
  }
  if (_christmasTreeAnimator) _christmasTreeAnimator->Play(_christmasTree);
}

void TovinRoomAnimations::OnhangingLightbuttonClick(Ref<Object> button) {
  if (!TakeToyTap(kHangingLightLock, _hangingBellSound)) return;
  Log("==>OnhangingLightbuttonClick 1");
  if (!_hangingLightAnimator) _hangingLightAnimator = button->Get<Animator>();
  if (_hangingLightAnimator) _hangingLightAnimator->Play(_hangingLight);
}

void TovinRoomAnimations::OnThemeObjectClick(Ref<Object> button) {
  if (!TakeToyTap(kThemeObjectLock, {}) || Session::ActiveTheme != Themes::Easter) return;
  const std::string& name = button->name;
  if (name == "Egg_Desi" || name == "Easter With Rabbit Egg") {
    if (const Ref<Animator> animator = button->Get<Animator>()) animator->SetTrigger("Tap");
    if (audioSource)
      audioSource->PlayOneShot(name == "Egg_Desi" ? Desi_Egg_Jump_happy_Rotation : Egg_Rabbit_Top_open);
  } else if (name == "BucketRight") {
    ClickSound::PlayForced();
    PlayState(button, "Giftbox");
  }
}

}  // namespace tovin
