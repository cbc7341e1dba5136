// The friends room's toys and its photo frame. A toy answers only while the room is open to it and no dance
// is under way; it plays its frame animation and its sound and moves the next dance further off.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friends_room.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

constexpr float kAfterTheSound = 2;  // The usual quiet after a toy's sound before the dance is called.
constexpr std::string_view kBeachPhoto = "Frame 2-1";

float LengthOf(const AudioClip& clip) { return clip ? clip.Length() : 0; }

// The picture's own name, without the folders it was drawn in.
std::string_view LeafName(std::string_view name) {
  const size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

bool FreindsRoomAnimations::ToysMayPlay() const {
  return InputLock::canInput() && !FriendsIDleCoroutineRunning && ISFriendsRoomItemsClickble;
}

void FreindsRoomAnimations::PlayToy(Ref<Object> toy, float lockSeconds, const std::string& state,
                                    const AudioClip& clip, float idleAfter) {
  SetDelayForInput(lockSeconds);
  RestartIdleAfter(idleAfter);
  if (const Ref<Animator> animator = toy ? toy->Get<Animator>() : nullptr) {
    animator->SetEnabled(true);
    animator->Play(state);
  }
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

// Plays the state unless it is playing already, as a state asked for by name alone does.
void FreindsRoomAnimations::PlayIfNotPlaying(Ref<Animator> animator, const std::string& state) {
  if (!animator) return;
  animator->SetEnabled(true);
  if (animator->StateName() != state) animator->Play(state);
}

void FreindsRoomAnimations::OnToyChairButonClick(Ref<Object> toy) {
  if (!ToysMayPlay() || TeddySouds.empty()) return;
  const AudioClip clip = Random::Pick(TeddySouds);
  PlayToy(toy, 1, "Toy chair", clip, LengthOf(clip) + kAfterTheSound);
}

void FreindsRoomAnimations::OnTeddyElePhentButonClick(Ref<Object> toy) {
  if (!ToysMayPlay() || ElephentSounds.empty()) return;
  const AudioClip clip = Random::Pick(ElephentSounds);
  PlayToy(toy, 1, "Elephant_teddy", clip, LengthOf(clip) + kAfterTheSound);
}

void FreindsRoomAnimations::OnSmallCarButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1.5f, "Car", SmallCarSound, LengthOf(SmallCarSound) + kAfterTheSound);
}

void FreindsRoomAnimations::OnBigCarButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1.5f, "CarBig", BigCarSound, LengthOf(BigCarSound) + kAfterTheSound);
}

void FreindsRoomAnimations::OnBirdButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1, "Bird", BirdSound, LengthOf(BirdSound) + kAfterTheSound);
}

void FreindsRoomAnimations::OnCupBOardCarButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1, "Cupboard_car", CupBoardCar, LengthOf(CupBoardCar) + kAfterTheSound);
}

void FreindsRoomAnimations::OnCupBOardCommonButtonClick(Ref<Object> toy) {
  if (!ToysMayPlay()) return;
  PlayToy(toy, 1, "Cupboard_Common", CupBOardCommonSound, LengthOf(CupBOardCommonSound) + kAfterTheSound);
}

void FreindsRoomAnimations::OnAuqariumButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1.2f, "Fish_jump", FishjumpSound, 4);
}

void FreindsRoomAnimations::OnTrainButtonClick(Ref<Object> train) {
  if (!ToysMayPlay() || !train) return;
  trainButton_ = train->Get<Button>();
  if (trainButton_) trainButton_->SetEnabled(false);
  PlayToy(train, 2, "Train", TrainSound, LengthOf(TrainSound));
  // The train takes no second tap until it is home again.
  Start(&FreindsRoomAnimations::EnableTrainOnceItStops, train->Get<Animator>());
}

Routine FreindsRoomAnimations::EnableTrainOnceItStops(Ref<Animator> animator) {
  if (animator) co_await animator->Finished();
  if (trainButton_) trainButton_->SetEnabled(true);
}

void FreindsRoomAnimations::OnBallsButtonClick(Ref<Object> balls) {
  if (!ToysMayPlay() || !balls) return;
  if (!_ballsAnimator) _ballsAnimator = balls->Get<Animator>();
  SetDelayForInput(1);
  RestartIdleAfter(1);
  PlayIfNotPlaying(_ballsAnimator, _ballsSwingAnimName);
  if (_ballsTouch && audioSource) audioSource->PlayOneShot(_ballsTouch);
}

void FreindsRoomAnimations::OnSnowObjButtonClick(Ref<Object> globe) {
  if (!ToysMayPlay() || !globe) return;
  if (!_snowObjAnimator) _snowObjAnimator = globe->Get<Animator>();
  if (!_snowParticle) _snowParticle = globe->Find("Snow");
  SetDelayForInput(1.1f);
  RestartIdleAfter(1.5f);
  PlayIfNotPlaying(_snowObjAnimator, _snowObjAnimName);
  if (_snowParticle) {
    _snowParticle->SetActive(true);
    if (const Ref<Particles> snow = _snowParticle->Get<Particles>()) snow->Play();
  }
  if (_snowGlobe && audioSource) audioSource->PlayOneShot(_snowGlobe);
}

void FreindsRoomAnimations::OnSnowGlobeClick(Ref<Object> globe) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(1);
  StackManager::PlayAudio();
  GameUIController::Object_Scale_Animation(globe, 0, 1);
}

void FreindsRoomAnimations::OnShoesButtonClick(Ref<Object> shoes) {
  if (!InputLock::canInput() || !shoes) return;
  InputLock::DisableInputForDelay(0.5f);
  StackManager::PlayAudio();
  PlayIfNotPlaying(shoes->Get<Animator>(), _shoesScaleAnimName);
}

// Only the Easter decoration has objects of its own here; the room offers it only in that season.
void FreindsRoomAnimations::OnThemeObjectClick(Ref<Object> object) {
  if (Constants::ActiveTheme != Themes::Easter || !object) return;
  if (object->name == "Toy Chair Theme") {
    if (!ToysMayPlay() || TeddySouds.empty()) return;
    const AudioClip clip = Random::Pick(TeddySouds);
    PlayToy(object, 1, "Easter_Toy Chair", clip, LengthOf(clip) + kAfterTheSound);
  } else if (object->name == "Easter_Pot") {
    if (!InputLock::canInput()) return;
    SetDelayForInput(1);
    StackManager::PlayAudioForced();
    GameUIController::Object_Scale_Animation(object, 0, 1);
  } else if (object->name == "Pot Rabbit") {
    if (!InputLock::canInput()) return;
    SetDelayForInput(2);
    if (Pot_Rabbit_Tap && audioSource) audioSource->PlayOneShot(Pot_Rabbit_Tap);
    if (const Ref<Animator> animator = object->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("Easter_Pot_Rabbit");
    }
  }
}

// The photo frame turns to its next photo; the beach photo reminds the lion of a day out.
void FreindsRoomAnimations::OnClickonPhotoFrame(Ref<Object> frame) {
  if (!_Characterisclickable || !InputLock::canInput() || FriendsIDleCoroutineRunning ||
      !ISFriendsRoomItemsClickble || !frame)
    return;
  SetDelayForInput(1);
  const Ref<Object> photo = frame->Find("Photo_Frame/Photo1");
  if (const Ref<Animator> animator = frame->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("ChangeSprite");
  }
  if (ISFriendIntroCoroutineRunning) {
    _Characterisclickable = true;
    return;
  }
  const Ref<Image> picture = photo ? photo->Get<Image>() : nullptr;
  if (picture && LeafName(picture->sprite.Name()) == kBeachPhoto) {
    StopIdleAndFrindsCorutine();
    _Characterisclickable = false;
    PlaySpecificAnimation("Room_Game/Friends/Tv_N_That was a fun day at the beach", nullptr, false);
    Say(FriendsBeachSound);
    CallAfter(GetAnimationDuartion(nullptr), &FreindsRoomAnimations::ActivateButton);
    CallAfter(LengthOf(FriendsBeachSound.Clip()), &FreindsRoomAnimations::CallDleAnimation);
  } else {
    _Characterisclickable = true;
    StopIdleAndFrindsCorutine();
    CallAfter(2, &FreindsRoomAnimations::CallDleAnimation);
  }
}

// A tap on a friend or the lion, even in a dance: everyone stops, and the one tapped says who they are.
void FreindsRoomAnimations::OnChacterButtonClick(Ref<Object> character) {
  const auto* lion = TovinRoomCharacterAnimations::Instance.Get();
  if (!_Characterisclickable || !lion || !lion->ButtonsClickble ||
      TovinRoomAnimations::TovinState != PresentRoom::FriendsRoom || !character)
    return;
  // A dance gives way to the friend she reached for.
  StopDance();
  StopIdleAndFrindsCorutine();
  _Characterisclickable = false;
  Ref<Skeleton> selected;
  const std::string& name = character->name;
  if (name == "Pella" || name == "Sorra" || name == "Quindle") {
    const Friend pal = FriendNamed(name);
    *pal.state = CharcterState::SelfIntro;
    selected = pal.skeleton;
  } else if (name == "Tovin") {
    selected = lion->TovinCCSkelton;
  }
  ChacterButtonClick(character);
  if (selected) CallAfter(GetAnimationDuartion(selected), &FreindsRoomAnimations::ActivateButton);
  CancelCall(&FreindsRoomAnimations::CallDleAnimation);
  CallAfter(3, &FreindsRoomAnimations::CallDleAnimation);
}

}  // namespace tovin
