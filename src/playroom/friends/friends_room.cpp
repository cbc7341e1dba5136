/*
 * Keeps the friends room running between activation and deactivation: it listens to the three
 * friends' skeletons and to the hub's signals for the lion's walks. Arriving raises the panel and
 * starts the introduction, whose end schedules the call that leads to a dance. Each finished
 * animation passes through a small state machine per friend, and animation events become short
 * sounds. The routines and the stopping methods share the flags for the introduction, the quiet
 * spell and the dance, so stopping a routine has to go with clearing its flag.
 */
#include "playroom/friends/friends_room.h"

#include <algorithm>

#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friend_lines.h"
#include "playroom/friends/friends_layout.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

// SlidePanel compares its target with this value to tell a rise from a fall, so a caller raising
// the panel must pass the constant itself.
constexpr float kPanelShown = 0;
constexpr float kPanelHidden = -150;
constexpr float kPanelSeconds = 1;
constexpr float kQuindleSlideSeconds = 0.3f;
constexpr int kIdlesBeforeABlink = 2;

// Null for a name that is not registered. The room then goes on without that friend, since the
// methods using the skeleton here test it or pass it on.
Ref<Skeleton> Registered(const CharacterManager& room, std::string_view name) {
  const auto found = room.characterInfoDictionary.find(name);
  return found == room.characterInfoDictionary.end() ? nullptr : found->second->skeletonGraphic;
}

// Where the lion stands among the room's things, which a squarer window draws in about the room's centre.
float FittedLionX(float lionX) {
  // Scales the distance from the centre, not the position itself. With the centre at 200 and a
  // scale of 0.5, a place of 954 becomes 200 + 754 * 0.5 = 577. A scale of 1 changes nothing, and
  // without a hub or a centre the place is used as it is.
  const Ref<TovinRoomAnimations>& hub = TovinRoomAnimations::Instance;
  const Ref<Object> centre = hub ? hub->CenterOfFriends : nullptr;
  if (!centre) return lionX;
  const float centreX = centre->anchoredPosition.x;
  return centreX + (lionX - centreX) * centre->scale.x;
}

}  // namespace

TOVIN_COMPONENT(FriendsRoom);
// The name in the rooms' pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(FriendsRoom, FreindsRoomAnimations);

// The strings are lookup keys and some differ from the members they name, such as
// "FrinedsRoomBottompanel" and "OnChacterButtonClick". Correcting the spelling of a key alone
// would part it from data stored under the old one.
void FriendsRoom::Describe(Schema& schema) {
  CharacterManager::Describe(schema);
  schema.Field("FriendsRoomIntro1", &FriendsRoom::FriendsRoomIntro1)
      .Field("TheyareMyBestFriends", &FriendsRoom::TheyareMyBestFriends)
      .Field("PellaIntro", &FriendsRoom::PellaIntro)
      .Field("SorraIntro", &FriendsRoom::SorraIntro)
      .Field("QuindleIntro1", &FriendsRoom::QuindleIntro1)
      .Field("QuindleIntro2", &FriendsRoom::QuindleIntro2)
      .Field("FriendsBeachSound", &FriendsRoom::FriendsBeachSound)
      .Field("FishjumpSound", &FriendsRoom::FishjumpSound)
      .Field("HeyLetsDance", &FriendsRoom::HeyLetsDance)
      .Field("LetsDanceTogether", &FriendsRoom::LetsDanceTogether)
      .Field("DanceLoopSound", &FriendsRoom::DanceLoopSound)
      .Field("LetsHaveSomeFun", &FriendsRoom::LetsHaveSomeFun)
      .Field("MyNameisTovin", &FriendsRoom::MyNameisTovin)
      .Field("PellatheRabbit", &FriendsRoom::PellatheRabbit)
      .Field("SorratheCat", &FriendsRoom::SorratheCat)
      .Field("QuindletheBear", &FriendsRoom::QuindletheBear)
      .Field("CupBoardCar", &FriendsRoom::CupBoardCar)
      .Field("CupBOardCommonSound", &FriendsRoom::CupBOardCommonSound)
      .Field("BirdSound", &FriendsRoom::BirdSound)
      .Field("SmallCarSound", &FriendsRoom::SmallCarSound)
      .Field("BigCarSound", &FriendsRoom::BigCarSound)
      .Field("TrainSound", &FriendsRoom::TrainSound)
      .Field("TeddySouds", &FriendsRoom::TeddySouds)
      .Field("ElephentSounds", &FriendsRoom::ElephentSounds)
      .Field("ToyChair", &FriendsRoom::ToyChair)
      .Field("FrinedsRoomBottompanel", &FriendsRoom::FriendsRoomBottompanel)
      .Field("Q1_Tease", &FriendsRoom::Q1_Tease)
      .Field("Q1_Tease_01", &FriendsRoom::Q1_Tease_01)
      .Field("Sq_Tease01", &FriendsRoom::Sq_Tease01)
      .Field("Px_N_Tease01", &FriendsRoom::Px_N_Tease01)
      .Field("Px_N_Expression_02", &FriendsRoom::Px_N_Expression_02)
      .Field("Quindle_Yehhh", &FriendsRoom::Quindle_Yehhh)
      .Field("Quindle_Hello", &FriendsRoom::Quindle_Hello)
      .Field("Quindle_Blink", &FriendsRoom::Quindle_Blink)
      .Field("Quindle_Whoohhh", &FriendsRoom::Quindle_Whoohhh)
      .Field("Quindle_Laugh", &FriendsRoom::Quindle_Laugh)
      .Field("Quindle_Laugh_1", &FriendsRoom::Quindle_Laugh_1)
      .Field("Quindle_Laugh_2", &FriendsRoom::Quindle_Laugh_2)
      .Field("Hey", &FriendsRoom::Hey)
      .Field("Sorra_Yeahhh", &FriendsRoom::Sorra_Yeahhh)
      .Field("Hi_Sorra", &FriendsRoom::Hi_Sorra)
      .Field("Sorra_laugh", &FriendsRoom::Sorra_laugh)
      .Field("Sorra_Blink", &FriendsRoom::Sorra_Blink)
      .Field("Sorra_Ohh", &FriendsRoom::Sorra_Ohh)
      .Field("Sorra_laugh1", &FriendsRoom::Sorra_laugh1)
      .Field("Pella_Yaaaa", &FriendsRoom::Pella_Yaaaa)
      .Field("Pella_Blink", &FriendsRoom::Pella_Blink)
      .Field("Pella_hi", &FriendsRoom::Pella_hi)
      .Field("Pella_Laugh", &FriendsRoom::Pella_Laugh)
      .Field("Pella_Ummmmm", &FriendsRoom::Pella_Ummmmm)
      .Field("Pella_Ohh_1", &FriendsRoom::Pella_Ohh_1)
      .Field("Pella_Laugh_1", &FriendsRoom::Pella_Laugh_1)
      .Field("_ballsSwingAnimName", &FriendsRoom::_ballsSwingAnimName)
      .Field("_snowObjAnimName", &FriendsRoom::_snowObjAnimName)
      .Field("_ballsTouch", &FriendsRoom::_ballsTouch)
      .Field("_snowGlobe", &FriendsRoom::_snowGlobe)
      .Field("_shoesScaleAnimName", &FriendsRoom::_shoesScaleAnimName)
      .Field("Pot_Rabbit_Tap", &FriendsRoom::Pot_Rabbit_Tap)
      .Handler("OnChacterButtonClick", &FriendsRoom::OnCharacterButtonClick)
      .Handler("OnToyChairButonClick", &FriendsRoom::OnToyChairButtonClick)
      .Handler("OnTeddyElePhentButonClick", &FriendsRoom::OnTeddyElephantButtonClick)
      .Handler("OnSmallCarButtonClick", &FriendsRoom::OnSmallCarButtonClick)
      .Handler("OnBigCarButtonClick", &FriendsRoom::OnBigCarButtonClick)
      .Handler("OnBirdButtonClick", &FriendsRoom::OnBirdButtonClick)
      .Handler("OnCupBOardCarButtonClick", &FriendsRoom::OnCupBOardCarButtonClick)
      .Handler("OnCupBOardCommonButtonClick", &FriendsRoom::OnCupBOardCommonButtonClick)
      .Handler("OnAuqariumButtonClick", &FriendsRoom::OnAuqariumButtonClick)
      .Handler("OnClickonPhotoFrame", &FriendsRoom::OnClickonPhotoFrame)
      .Handler("OnTrainButtonClick", &FriendsRoom::OnTrainButtonClick)
      .Handler("OnBallsButtonClick", &FriendsRoom::OnBallsButtonClick)
      .Handler("OnSnowObjButtonClick", &FriendsRoom::OnSnowObjButtonClick)
      .Handler("OnSnowGlobeClick", &FriendsRoom::OnSnowGlobeClick)
      .Handler("OnThemeObjectClick", &FriendsRoom::OnThemeObjectClick)
      .Handler("OnShoesButtonClick", &FriendsRoom::OnShoesButtonClick)
      .Handler("CheckAllTheCharacters", &FriendsRoom::CheckAllTheCharacters);
}

// Activation and leaving

void FriendsRoom::OnActivate() {
  // A dance cut short by the screen closing under it must not keep the new room's buttons refused.
  dancing_ = false;
  // Looked up before the loop below, because FriendNamed hands out these members.
  PellaSkeleton = Registered(*this, "Pella");
  SorraSkeleton = Registered(*this, "Sorra");
  QuindleSkeleton = Registered(*this, "Quindle");
  for (const char* name : {"Pella", "Sorra", "Quindle"}) {
    const Ref<Skeleton> skeleton = FriendNamed(name).skeleton;
    if (!skeleton) continue;
    // Each callback keeps its own copy of the name, because it runs long after this loop has
    // ended.
    const std::string friendName = name;
    skeleton->completed.Add(
        this, [this, friendName](const std::string& animation) { OnFriendCompleted(friendName, animation); });
    skeleton->cued.Add(this, [this, friendName](const std::string& event, const std::string&) {
      OnFriendCue(friendName, event);
    });
  }
  // These signals are reached without a room instance, so they can outlast this room. Each Add
  // here needs its Remove in OnDeactivate.
  TovinRoomAnimations::SetsOffToFriends().Add(this, &FriendsRoom::ClickOnFrindsButton);
  TovinRoomAnimations::SetsOffToFamily().Add(this, &FriendsRoom::ClickOnFamilyButton);
  TovinRoomAnimations::SetsOffHome().Add(this, &FriendsRoom::CloseButtonPressed);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FriendsRoom::OnResolutionChanged);
  // Needs the skeletons found above, since it scales and places them.
  SetScalePosAccordingToResolution();
  if (FriendsRoomBottompanel) FriendsRoomBottompanel->anchoredPosition.y = kPanelHidden;
  // The routine that would enable the button again after a run ends with the room, so a room
  // closed while the train was moving starts afresh here.
  if (trainButton_) trainButton_->SetEnabled(true);
}

// Undoes the subscriptions of OnActivate. The callbacks hold a bare pointer to this room, so one
// left behind could call into it after it has gone.
void FriendsRoom::OnDeactivate() {
  for (const Ref<Skeleton>& skeleton : {PellaSkeleton, SorraSkeleton, QuindleSkeleton}) {
    if (!skeleton) continue;
    skeleton->completed.Remove(this);
    skeleton->cued.Remove(this);
  }
  TovinRoomAnimations::SetsOffToFriends().Remove(this);
  TovinRoomAnimations::SetsOffToFamily().Remove(this);
  TovinRoomAnimations::SetsOffHome().Remove(this);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // The routines end with the room, and a dance with them.
  EndDance();
}

// Acts only when the lion comes from one of the two neighbouring rooms, so a press while he is
// already here does not restart the introduction. With a Delay of 1 the introduction's own wait is
// 0.5 seconds, and the panel starts at 1.3 and is up at 2.3.
void FriendsRoom::ClickOnFrindsButton(float Delay) {
  const PresentRoom from = TovinRoomAnimations::LionsRoom();
  if (from != PresentRoom::TovinRoom && from != PresentRoom::FamilyRoom) return;
  SlidePanel(kPanelShown, Delay + 0.3f);
  Stop(&FriendsRoom::PlayFriendsAnimationsInSequence);
  Start(&FriendsRoom::PlayFriendsAnimationsInSequence, Delay - 0.5f);
}

// Runs when the rising panel has arrived, so the toys do not answer while it is still moving.
void FriendsRoom::OnPanelUp() {
  ISFriendsRoomItemsClickable = true;
  if (RoomLion::Instance) RoomLion::Instance->ButtonsClickable = true;
}

void FriendsRoom::ClickOnFamilyButton(float) {
  if (TovinRoomAnimations::LionsRoom() != PresentRoom::FriendsRoom) return;
  SlidePanel(kPanelHidden, 0);
  ISFriendsRoomItemsClickable = false;
  // A call left pending would begin a new quiet spell, and then a dance, after the lion has left.
  CancelCall(&FriendsRoom::CallDleAnimation);
  if (audioSource) audioSource->Stop();
  Stop(&FriendsRoom::SetIDleAnimation);
  Stop(&FriendsRoom::PlayFriendsAnimationsInSequence);
  ISFriendIntroCoroutineRunning = false;
  EndDance();
  // Quindle too: left in his introduction, his idle would never be taken up again.
  SetFriendsIdle();
}

void FriendsRoom::CloseButtonPressed() {
  if (audioSource) audioSource->Stop();
  SlidePanel(kPanelHidden, 0);
  // The sound and the panel are dealt with wherever the lion is. What follows touches the friends
  // and the routines, and is only for when he is in this room.
  if (TovinRoomAnimations::LionsRoom() != PresentRoom::FriendsRoom) return;
  ISFriendsRoomItemsClickable = false;
  // Comes first because StopIdleAndFrindsCorutine leaves the routine alone while a dance is marked
  // as under way.
  StopDance();
  StopIdleAndFrindsCorutine();
  Stop(&FriendsRoom::SetIDleAnimation);
  EndDance();
}

// Only a rise calls OnPanelUp. Without a panel nothing slides and the toys are not made clickable
// from here.
void FriendsRoom::SlidePanel(float y, float delay) {
  if (!FriendsRoomBottompanel) return;
  Tween slide = tween::MoveY(FriendsRoomBottompanel, y, kPanelSeconds).Ease(Ease::Linear).Delay(delay);
  if (y == kPanelShown) slide.Then(this, &FriendsRoom::OnPanelUp);
}

// Stopping and idling

void FriendsRoom::StopIdleAndFrindsCorutine() {
  // Ends only the quiet spell before a dance. A dance already under way is StopDance's business,
  // because its music has to stop as well.
  if (IsIDleCoroutineIsWaiting && !dancing_) {
    IsIDleCoroutineIsWaiting = false;
    Stop(&FriendsRoom::SetIDleAnimation);
  }
  if (ISFriendIntroCoroutineRunning) {
    // Still outside means that his own entry has not started, and the routine that would order it
    // is about to be stopped. He is slid in here so that the room is not left without him.
    if (quindleWaitsOutside_) PlaceQuindleInTheRoom(kQuindleSlideSeconds);
    Stop(&FriendsRoom::PlayFriendsAnimationsInSequence);
    ISFriendIntroCoroutineRunning = false;
  }
  SetAllCharactersIdle();
  // Nothing is scheduled in its place, so a caller that wants the friends to dance again must call
  // CallAfter itself, as RestartIdleAfter does.
  CancelCall(&FriendsRoom::CallDleAnimation);
}

void FriendsRoom::SetAllCharactersIdle() {
  if (audioSource && audioSource->IsPlaying()) {
    audioSource->clip = {};
    audioSource->Stop();
  }
  if (RoomAudio::Instance) RoomAudio::Instance->StopLoopAudio();
  SetFriendsIdle();
  PlaySpecificAnimation("Room_Game/Tv_N_Idle", nullptr, false);
}

// The state matters as much as the animation: OnFriendCompleted keeps Idle going only for a friend
// whose state is Idle. One left in Intro would stop after a single Idle.
void FriendsRoom::SetFriendsIdle() {
  for (const char* name : {"Quindle", "Sorra", "Pella"}) {
    const Friend pal = FriendNamed(name);
    PlaySpecificAnimation("Idle", pal.skeleton, false);
    *pal.state = CharacterState::Idle;
  }
}

// Left to the introduction while it runs, since that schedules the next dance at its own end.
// Otherwise the count starts over: with 3 seconds here, the dance begins after 3 + 10 = 13.
void FriendsRoom::RestartIdleAfter(float seconds) {
  if (ISFriendIntroCoroutineRunning) return;
  StopIdleAndFrindsCorutine();
  CallAfter(seconds, &FriendsRoom::CallDleAnimation);
}

// The friends' own animations

FriendsRoom::Friend FriendsRoom::FriendNamed(std::string_view name) {
  // The state and the counter are pointers into this room, so a change made through the returned
  // Friend changes the room itself.
  if (name == "Pella") return {PellaSkeleton, &PellaCharacterState, &PellaIdleCounter};
  if (name == "Sorra") return {SorraSkeleton, &SorraCharacterState, &SorraIdleCounter};
  return {QuindleSkeleton, &QuindleCharacterState, &QuindleIdleCounter};
}

CharacterState FriendsRoom::StateOf(std::string_view friendName) const {
  if (friendName == "Pella") return PellaCharacterState;
  if (friendName == "Sorra") return SorraCharacterState;
  return QuindleCharacterState;
}

// What follows a finished animation depends on the friend's state. A name that the state does not
// expect is ignored, so an animation left over from an earlier turn cannot end the present one.
void FriendsRoom::OnFriendCompleted(const std::string& friendName, const std::string& animation) {
  const Friend pal = FriendNamed(friendName);
  // Not null here, because OnActivate subscribes only with the three names that the table holds.
  const FriendLines& lines = *LinesOf(friendName);
  switch (*pal.state) {
    case CharacterState::Idle:
      // From a counter of 0, two finished Idles raise it to 2 and play Idle again; the third finds
      // it full, plays Idle_EB and resets it. A finished Idle_EB counts as well, so after the
      // first round two Idles lie between one Idle_EB and the next.
      if ((animation == "Idle" || animation == "Idle_EB") && *pal.idleCounter < kIdlesBeforeABlink) {
        ++*pal.idleCounter;
        PlaySpecificAnimation("Idle", pal.skeleton, false);
      } else if (animation == "Idle" && *pal.idleCounter >= kIdlesBeforeABlink) {
        PlaySpecificAnimation("Idle_EB", pal.skeleton, false);
        *pal.idleCounter = 0;
      }
      break;
    case CharacterState::SelfIntro:
      if (animation == lines.selfIntro) ReturnToIdle(pal, true);
      break;
    case CharacterState::Intro:
      // The state stays Intro, so the line started here is in turn found among introEnds when it
      // finishes, and that returns the friend to Idle.
      if (animation == lines.wondering) {
        PlaySpecificAnimation(std::string(lines.afterWondering), pal.skeleton, false);
      } else if (std::ranges::count(lines.introEnds, animation) > 0) {
        ReturnToIdle(pal, false);
      }
      break;
    case CharacterState::None: break;
  }
}

void FriendsRoom::ReturnToIdle(const Friend& pal, bool fromSelfIntro) {
  PlaySpecificAnimation("Idle", pal.skeleton, false);
  *pal.state = CharacterState::Idle;
  // In the introduction the routine schedules the dance itself. After a friend's own line nothing
  // else here would, so the dance is set for 1 + 10 = 11 seconds later, replacing any call still
  // pending.
  if (!fromSelfIntro) return;
  CancelCall(&FriendsRoom::CallDleAnimation);
  CallAfter(1, &FriendsRoom::CallDleAnimation);
}

void FriendsRoom::OnFriendCue(const std::string& friendName, const std::string& event) {
  const Ref<Skeleton> skeleton = FriendNamed(friendName).skeleton;
  // The same event may sound in one animation and stay silent in another, so the animation playing
  // now is asked for along with the event.
  if (!skeleton || !VoicesCue(friendName, skeleton->Current(), event)) return;
  if (const AudioClip& clip = ClipNamed(ClipOfCue(event)); clip && audioSource)
    audioSource->PlayOneShot(clip);
}

// An unknown name gives an empty clip, which OnFriendCue passes over in silence. A new sound
// therefore needs a row here as well as one in the cue table. The reference points to this room's
// own member and lasts no longer than the room.
const AudioClip& FriendsRoom::ClipNamed(std::string_view field) const {
  static const AudioClip kNone;
  // Made anew on each call, because the addresses belong to this instance. A static table would
  // keep pointing at the first room's clips.
  const std::pair<std::string_view, const AudioClip*> clips[] = {
      {"Q1_Tease", &Q1_Tease},
      {"Q1_Tease_01", &Q1_Tease_01},
      {"Sq_Tease01", &Sq_Tease01},
      {"Px_N_Tease01", &Px_N_Tease01},
      {"Px_N_Expression_02", &Px_N_Expression_02},
      {"Quindle_Yehhh", &Quindle_Yehhh},
      {"Quindle_Hello", &Quindle_Hello},
      {"Quindle_Blink", &Quindle_Blink},
      {"Quindle_Whoohhh", &Quindle_Whoohhh},
      {"Quindle_Laugh", &Quindle_Laugh},
      {"Quindle_Laugh_1", &Quindle_Laugh_1},
      {"Quindle_Laugh_2", &Quindle_Laugh_2},
      {"Hey", &Hey},
      {"Sorra_Yeahhh", &Sorra_Yeahhh},
      {"Hi_Sorra", &Hi_Sorra},
      {"Sorra_laugh", &Sorra_laugh},
      {"Sorra_Blink", &Sorra_Blink},
      {"Sorra_Ohh", &Sorra_Ohh},
      {"Sorra_laugh1", &Sorra_laugh1},
      {"Pella_Yaaaa", &Pella_Yaaaa},
      {"Pella_Blink", &Pella_Blink},
      {"Pella_hi", &Pella_hi},
      {"Pella_Laugh", &Pella_Laugh},
      {"Pella_Ummmmm", &Pella_Ummmmm},
      {"Pella_Ohh_1", &Pella_Ohh_1},
      {"Pella_Laugh_1", &Pella_Laugh_1},
  };
  for (const auto& [name, clip] : clips)
    if (name == field) return *clip;
  return kNone;
}

// Started as a routine of its own, so the caller is not held until the line is over. The
// introduction and the dance time themselves by animations instead.
void FriendsRoom::Say(const RoomLine& line) { Start(&FriendsRoom::PlayClip, line.Clip(), 0.f, false); }

// Layout

void FriendsRoom::OnResolutionChanged(Vec2) { SetScalePosAccordingToResolution(); }

void FriendsRoom::SetScalePosAccordingToResolution() {
  const FriendsLayout layout = FriendsLayoutFor(ResolutionDetector::screenType);
  // Stored even when he is not moved below, so that his late entry and PlaceQuindleInTheRoom head
  // for the place that suits the present screen.
  quindleX_ = layout.quindleX;
  for (const Ref<Skeleton>& skeleton : {QuindleSkeleton, PellaSkeleton, SorraSkeleton})
    if (skeleton) skeleton->Self().scale = {layout.scale, layout.scale};
  if (ToyChair) ToyChair->scale = {layout.scale, layout.scale};
  // The lion's body, which walks; his skeleton inside it keeps its own size.
  Object* lion = RoomLion::Instance ? &RoomLion::Instance->Self() : nullptr;
  if (lion) lion->scale = {layout.scale, layout.scale};
  const bool lionIsHere = TovinRoomAnimations::LionsRoom() == PresentRoom::FriendsRoom;
  // Sizes apply wherever the lion is, but his x and Pella's are set only while he is here.
  // Otherwise a resize would pull him out of the room he is in.
  if (lionIsHere) {
    if (lion) lion->anchoredPosition.x = FittedLionX(layout.lionX);
    if (PellaSkeleton) PellaSkeleton->Self().anchoredPosition.x = layout.pellaX;
  }
  if (layout.placesQuindleOnlyWhenHere && !lionIsHere) return;
  // While he waits for his late entry he must stay off screen, so a resize then changes only the
  // place he will slide to.
  if (!quindleWaitsOutside_ && QuindleSkeleton) QuindleSkeleton->Self().anchoredPosition.x = quindleX_;
}

// Moves him from wherever he stands, with no entry animation, and leaves the waiting flag as it
// is.
void FriendsRoom::PlaceQuindleInTheRoom(float seconds) {
  if (QuindleSkeleton) tween::MoveX(QuindleSkeleton->Self(), quindleX_, seconds).Ease(Ease::Linear);
}

}  // namespace tovin
