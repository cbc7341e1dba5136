// The friends room's toys and its photo frame. A toy answers only while the room is open to it and no dance
// is under way; it plays its frame animation and its sound and moves the next dance further off.
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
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

bool FriendsRoom::ToysMayPlay() const {
  return InputLock::canInput() && !dancing_ && ISFriendsRoomItemsClickable;
}

void FriendsRoom::PlayToy(Ref<Object> toy, float lockSeconds, const std::string& state, const AudioClip& clip,
                          float idleAfter) {
  SetDelayForInput(lockSeconds);
  RestartIdleAfter(idleAfter);
  if (const Ref<Animator> animator = toy ? toy->Get<Animator>() : nullptr) {
    animator->SetEnabled(true);
    animator->Play(state);
  }
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

// Plays the state unless it is playing already, as a state asked for by name alone does.
void FriendsRoom::PlayIfNotPlaying(Ref<Animator> animator, const std::string& state) {
  if (!animator) return;
  animator->SetEnabled(true);
  if (animator->StateName() != state) animator->Play(state);
}

void FriendsRoom::OnToyChairButtonClick(Ref<Object> toy) {
  if (!ToysMayPlay() || TeddySouds.empty()) return;
  const AudioClip clip = Random::Pick(TeddySouds);
  PlayToy(toy, 1, "Toy chair", clip, LengthOf(clip) + kAfterTheSound);
}

void FriendsRoom::OnTeddyElephantButtonClick(Ref<Object> toy) {
  if (!ToysMayPlay() || ElephentSounds.empty()) return;
  const AudioClip clip = Random::Pick(ElephentSounds);
  PlayToy(toy, 1, "Elephant_teddy", clip, LengthOf(clip) + kAfterTheSound);
}

void FriendsRoom::OnSmallCarButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1.5f, "Car", SmallCarSound, LengthOf(SmallCarSound) + kAfterTheSound);
}

void FriendsRoom::OnBigCarButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1.5f, "CarBig", BigCarSound, LengthOf(BigCarSound) + kAfterTheSound);
}

void FriendsRoom::OnBirdButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1, "Bird", BirdSound, LengthOf(BirdSound) + kAfterTheSound);
}

void FriendsRoom::OnCupBOardCarButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1, "Cupboard_car", CupBoardCar, LengthOf(CupBoardCar) + kAfterTheSound);
}

void FriendsRoom::OnCupBOardCommonButtonClick(Ref<Object> toy) {
  if (!ToysMayPlay()) return;
  PlayToy(toy, 1, "Cupboard_Common", CupBOardCommonSound, LengthOf(CupBOardCommonSound) + kAfterTheSound);
}

void FriendsRoom::OnAuqariumButtonClick(Ref<Object> toy) {
  if (ToysMayPlay()) PlayToy(toy, 1.2f, "Fish_jump", FishjumpSound, 4);
}

void FriendsRoom::OnTrainButtonClick(Ref<Object> train) {
  if (!ToysMayPlay() || !train) return;
  trainButton_ = train->Get<Button>();
  if (trainButton_) trainButton_->SetEnabled(false);
  PlayToy(train, 2, "Train", TrainSound, LengthOf(TrainSound));
  // The train takes no second tap until it is home again.
  Start(&FriendsRoom::EnableTrainOnceItStops, train->Get<Animator>());
}

Routine FriendsRoom::EnableTrainOnceItStops(Ref<Animator> animator) {
  if (animator) co_await animator->Finished();
  if (trainButton_) trainButton_->SetEnabled(true);
}

void FriendsRoom::OnBallsButtonClick(Ref<Object> balls) {
  if (!ToysMayPlay() || !balls) return;
  if (!_ballsAnimator) _ballsAnimator = balls->Get<Animator>();
  SetDelayForInput(1);
  RestartIdleAfter(1);
  PlayIfNotPlaying(_ballsAnimator, _ballsSwingAnimName);
  if (_ballsTouch && audioSource) audioSource->PlayOneShot(_ballsTouch);
}

void FriendsRoom::OnSnowObjButtonClick(Ref<Object> globe) {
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

void FriendsRoom::OnSnowGlobeClick(Ref<Object> globe) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(1);
  ClickSound::Play();
  GameUIController::Object_Scale_Animation(globe, 0, 1);
}

void FriendsRoom::OnShoesButtonClick(Ref<Object> shoes) {
  if (!InputLock::canInput() || !shoes) return;
  InputLock::DisableInputForDelay(0.5f);
  ClickSound::Play();
  PlayIfNotPlaying(shoes->Get<Animator>(), _shoesScaleAnimName);
}

// Only the Easter decoration has objects of its own here; the room offers it only in that season.
void FriendsRoom::OnThemeObjectClick(Ref<Object> object) {
  if (Session::ActiveTheme != Themes::Easter || !object) return;
  if (object->name == "Toy Chair Theme") {
    if (!ToysMayPlay() || TeddySouds.empty()) return;
    const AudioClip clip = Random::Pick(TeddySouds);
    PlayToy(object, 1, "Easter_Toy Chair", clip, LengthOf(clip) + kAfterTheSound);
  } else if (object->name == "Easter_Pot") {
    if (!InputLock::canInput()) return;
    SetDelayForInput(1);
    ClickSound::PlayForced();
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
void FriendsRoom::OnClickonPhotoFrame(Ref<Object> frame) {
  if (!characterIsClickable || !InputLock::canInput() || dancing_ || !ISFriendsRoomItemsClickable || !frame)
    return;
  SetDelayForInput(1);
  const Ref<Object> photo = frame->Find("Photo_Frame/Photo1");
  if (const Ref<Animator> animator = frame->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("ChangeSprite");
  }
  if (ISFriendIntroCoroutineRunning) {
    characterIsClickable = true;
    return;
  }
  const Ref<Image> picture = photo ? photo->Get<Image>() : nullptr;
  if (picture && LeafName(picture->sprite.Name()) == kBeachPhoto) {
    StopIdleAndFrindsCorutine();
    characterIsClickable = false;
    PlaySpecificAnimation("Room_Game/Friends/Tv_N_That was a fun day at the beach", nullptr, false);
    Say(FriendsBeachSound);
    CallAfter(GetAnimationDuartion(nullptr), &FriendsRoom::ActivateButton);
    CallAfter(LengthOf(FriendsBeachSound.Clip()), &FriendsRoom::CallDleAnimation);
  } else {
    characterIsClickable = true;
    StopIdleAndFrindsCorutine();
    CallAfter(2, &FriendsRoom::CallDleAnimation);
  }
}

// A tap on a friend or the lion, even in a dance: everyone stops, and the one tapped says who they are.
void FriendsRoom::OnCharacterButtonClick(Ref<Object> character) {
  const auto* lion = RoomLion::Instance.Get();
  if (!characterIsClickable || !lion || !lion->ButtonsClickable ||
      TovinRoomAnimations::LionsRoom() != PresentRoom::FriendsRoom || !character)
    return;
  // A dance gives way to the friend she reached for.
  StopDance();
  StopIdleAndFrindsCorutine();
  characterIsClickable = false;
  Ref<Skeleton> selected;
  const std::string& name = character->name;
  if (name == "Pella" || name == "Sorra" || name == "Quindle") {
    const Friend pal = FriendNamed(name);
    *pal.state = CharacterState::SelfIntro;
    selected = pal.skeleton;
  } else if (name == "Tovin") {
    selected = lion->lionSkeleton;
  }
  CharacterButtonClick(character);
  if (selected) CallAfter(GetAnimationDuartion(selected), &FriendsRoom::ActivateButton);
  CancelCall(&FriendsRoom::CallDleAnimation);
  CallAfter(3, &FriendsRoom::CallDleAnimation);
}

}  // namespace tovin
