/*
 * Runs the family's scene around the lion's visit. The hub's set-off events bring in the bottom
 * panel and start the intro coroutine, whose end hands over to SetIDleAnimation; that one renews
 * itself through CallDleAnimation. When an animation ends, the skeleton's completed event asks the
 * rules in tovin::family for the next one, judged by the member's state. A tap on a member stops
 * the running sequence, and the end of the line it plays schedules the idle turns again.
 * ISFamilyIntroCoroutineRunning and characterIsClickable decide what a tap may interrupt.
 */
#include "playroom/family/family_room.h"

#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

using family::Member;

constexpr float kPanelShownY = 0;
constexpr float kPanelHiddenY = -150;
constexpr float kPanelSeconds = 1;
// The intro begins this long before the walk ends.
constexpr float kIntroLead = 0.5f;
// A member starts acting this long before the lion's line about them.
constexpr float kMemberLead = 0.5f;
// Waited before every idle turn, not just the first, so two turns lie 10 + 3 seconds plus the
// acted line apart.
constexpr float kFirstIdleWait = 10;
constexpr float kNextIdlePause = 3;
// Added to the wait inside SetIDleAnimation: after a tapped member's own line the next turn comes
// 1 + 10 = 11 seconds later.
constexpr float kAfterSelfIntro = 1;
constexpr float kCatLock = 1.5f;
constexpr float kAfterCat = 5;
constexpr float kPhotoLock = 1;
constexpr float kAfterPhoto = 2;
// The vacation line's clip leaves this long before the family idles again.
constexpr float kAfterLine = 2;

constexpr char kLionStop[] = "Common/Happy_Walk/Tv_Happy_Walk_Right_R";
constexpr char kLionIdle[] = "Room_Game/Tv_N_Idle";
constexpr char kLionIntroduces[] = "Room_Game/Family/Tv_N_Let me introduce you";
constexpr char kLionDad[] = "Room_Game/Family/Tv_N_This is my dad He is";
constexpr char kLionMom[] = "Room_Game/Family/Tv_N_Meet my lovely mom";
constexpr char kLionBaby[] = "Room_Game/Family/Tv_N_Here is the baby Alway";
constexpr char kLionVacation[] = "Room_Game/Family/Tv_N_That is my family on vacation";
constexpr char kPhotoChild[] = "Photo_Frame/Photo1";
// Compared with the name of the sprite in the frame; this picture alone makes the lion speak.
constexpr char kHolidayPhoto[] = "Photo 1";

// Can be null, so the tap, panel and scale code tests it before use.
RoomLion* TheRoomLion() { return RoomLion::Instance.Get(); }

bool InFamilyRoom() { return TovinRoomAnimations::LionsRoom() == PresentRoom::FamilyRoom; }

}  // namespace

TOVIN_COMPONENT(FamilyRoom);
// The name in the rooms' pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(FamilyRoom, FamilyRoomAnimations);

void FamilyRoom::Describe(Schema& schema) {
  CharacterManager::Describe(schema);
  using Room = FamilyRoom;
  // The strings are the keys and need not match the members: "BG_N1_Rasberry_Laugh" fills
  // BG_N1_Raspberry_Laugh and "OnChacterButtonClick" calls OnCharacterButtonClick. Renaming a
  // member must leave its string as it is.
  schema.Field("Cat", &Room::Cat)
      .Field("FamilyIntro", &Room::FamilyIntro)
      .Field("FatherIntro", &Room::FatherIntro)
      .Field("MotherIntro", &Room::MotherIntro)
      .Field("BabyIntro", &Room::BabyIntro)
      .Field("FamilyonVacationSound", &Room::FamilyonVacationSound)
      .Field("Window", &Room::Window)
      .Field("FamilyRoomBottompanel", &Room::FamilyRoomBottompanel)
      .Field("Cat_Laugh", &Room::Cat_Laugh)
      .Field("Cat_Meaw", &Room::Cat_Meaw)
      .Field("Cat_Meaw_Laugh_R", &Room::Cat_Meaw_Laugh_R)
      .Field("Cat_N_Laugh", &Room::Cat_N_Laugh)
      .Field("Cat_N_Meaw_small", &Room::Cat_N_Meaw_small)
      .Field("Cat_N_Scared_jump", &Room::Cat_N_Scared_jump)
      .Field("BG_N1_Rasberry_Laugh", &Room::BG_N1_Raspberry_Laugh)
      .Field("BG_N1_Rasberry_Laugh2", &Room::BG_N1_Raspberry_Laugh2)
      .Field("BG_N1_Rasberry_Laugh3", &Room::BG_N1_Raspberry_Laugh3)
      .Handler("OnChacterButtonClick", &Room::OnCharacterButtonClick)
      .Handler("OnCatButtonClick", &Room::OnCatButtonClick)
      .Handler("OnClickonPhotoFrame", &Room::OnClickonPhotoFrame);
  DescribeProps(schema);
}

void FamilyRoom::OnActivate() {
  // Gives null for a name the registry lacks. The handlers are attached right below, so all three
  // members must be registered before the room becomes active.
  const auto skeletonOf = [this](std::string_view name) -> Ref<Skeleton> {
    const auto found = characterInfoDictionary.find(name);
    return found != characterInfoDictionary.end() ? found->second->skeletonGraphic : nullptr;
  };
  FatherSkeleton = skeletonOf("Father");
  MotherSkeleton = skeletonOf("Mother");
  BabySkeleton = skeletonOf("Baby");
  FatherSkeleton->completed.Add(this, &FamilyRoom::OnFatherCompleted);
  MotherSkeleton->completed.Add(this, &FamilyRoom::OnMotherCompleted);
  BabySkeleton->completed.Add(this, &FamilyRoom::OnBabyCompleted);
  Cat->completed.Add(this, &FamilyRoom::OnCatCompleted);
  // Only the baby and the cat have sounds cued from within their animations; both share one
  // handler.
  BabySkeleton->cued.Add(this, &FamilyRoom::OnSoundEvent);
  Cat->cued.Add(this, &FamilyRoom::OnSoundEvent);
  TovinRoomAnimations::SetsOffToFamily().Add(this, &FamilyRoom::ClickOnFamilButton);
  TovinRoomAnimations::SetsOffToFriends().Add(this, &FamilyRoom::ClickOnFrindsButton);
  TovinRoomAnimations::SetsOffHome().Add(this, &FamilyRoom::CloseButtonPressed);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FamilyRoom::SetScalePosAccordingToResolution);
  // Has to come after the skeletons are looked up, because SetScale skips a member whose reference
  // is still null.
  SetScalePosAccordingToResolution();
  FamilyRoomBottompanel->anchoredPosition.y = kPanelHiddenY;
}

void FamilyRoom::OnDeactivate() {
  for (const Ref<Skeleton>& skeleton : {FatherSkeleton, MotherSkeleton, BabySkeleton, Cat}) {
    if (skeleton) {
      skeleton->completed.Remove(this);
      skeleton->cued.Remove(this);
    }
  }
  TovinRoomAnimations::SetsOffToFamily().Remove(this);
  TovinRoomAnimations::SetsOffToFriends().Remove(this);
  TovinRoomAnimations::SetsOffHome().Remove(this);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
}

// --- Coming and going ---

void FamilyRoom::ClickOnFamilButton(float Delay) {
  // The event must arrive while LionsRoom still names the room he is leaving. If it already named
  // this one, neither the panel nor the intro would start.
  if (InFamilyRoom()) return;
  PlaySpecificAnimation(family::kCatIdle, Cat, false);
  FamilyRoomBottompanel->anchoredPosition.y = kPanelHiddenY;
  // With a Delay of 3 the panel starts to rise at 3 seconds and is up at 4, when PanelIn opens the
  // furniture to taps; the intro routine has by then been going since 2.5.
  tween::MoveY(FamilyRoomBottompanel, kPanelShownY, kPanelSeconds)
      .Ease(Ease::Linear)
      .Delay(Delay)
      .Then(this, &FamilyRoom::PanelIn);
  Start(&FamilyRoom::PlayFamilyAnimationsInSequence, Delay - kIntroLead);
}

void FamilyRoom::PanelIn() {
  ISFamilyRoomItemsClickable = true;
  if (TheRoomLion()) TheRoomLion()->ButtonsClickable = true;
  // The cat's first idle ends before the walk does, when her cycle does not yet go on: start it again.
  if (Cat->IsFinished()) PlaySpecificAnimation(family::kCatIdle, Cat, false);
}

void FamilyRoom::ClickOnFrindsButton(float /*Delay*/) {
  if (!InFamilyRoom()) return;
  tween::MoveY(FamilyRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
  Leave();
}

// The panel and the sound are dealt with wherever the lion is; the rest is undone only when he was
// in this room.
void FamilyRoom::CloseButtonPressed() {
  audioSource->Stop();
  tween::MoveY(FamilyRoomBottompanel, kPanelHiddenY, kPanelSeconds).Ease(Ease::Linear);
  if (InFamilyRoom()) Leave();
}

// Cancels the pending idle call as well as both routines, since that call would start
// SetIDleAnimation again in an empty room. A pending ActivateButton is left to run, so a tap's
// lock still ends.
void FamilyRoom::Leave() {
  ISFamilyRoomItemsClickable = false;
  CancelCall(&FamilyRoom::CallDleAnimation);
  audioSource->Stop();
  Stop(&FamilyRoom::SetIDleAnimation);
  Stop(&FamilyRoom::PlayFamilyAnimationsInSequence);
  // A stopped intro is over, so that nothing waits for its end while the lion is away.
  ISFamilyIntroCoroutineRunning = false;
  for (const Ref<Skeleton>& member : {FatherSkeleton, MotherSkeleton, BabySkeleton}) {
    PlaySpecificAnimation(family::kIdle, member, false);
  }
  FatherCharacterState = MotherCharacterState = BabyCharacterState = CharacterState::Idle;
}

// --- The intro and the idle turns ---

Routine FamilyRoom::PlayFamilyAnimationsInSequence(float Delay) {
  // Raised before the first wait, so the intro already counts as running while the lion is still
  // walking.
  ISFamilyIntroCoroutineRunning = true;
  co_await Seconds(Delay);
  PlaySpecificAnimation(kLionStop, nullptr, false);
  // The length is asked for after the animation is set. Lion animations are played with a null
  // skeleton, and the call without an argument goes with them.
  co_await Seconds(GetAnimationDuartion());
  RoomAudio::Instance->StopLoopAudio();
  LionSays(kLionIntroduces, FamilyIntro);
  co_await Seconds(GetAnimationDuartion());

  PlaySpecificAnimation(std::string(family::LinesOf(Member::Father).intro), FatherSkeleton, false);
  co_await Seconds(kMemberLead);
  LionSays(kLionDad, FatherIntro);
  // From here the end of the father's animation is judged as Intro: when his intro line ends he
  // returns to kIdle and to CharacterState::Idle. The mother and the baby follow the same steps.
  FatherCharacterState = CharacterState::Intro;
  // Waits out the lion's line, not the member's, so the next member begins as soon as the lion has
  // finished.
  co_await Seconds(GetAnimationDuartion());

  PlaySpecificAnimation(std::string(family::LinesOf(Member::Mother).intro), MotherSkeleton, false);
  co_await Seconds(kMemberLead);
  LionSays(kLionMom, MotherIntro);
  MotherCharacterState = CharacterState::Intro;
  co_await Seconds(GetAnimationDuartion());

  PlaySpecificAnimation(std::string(family::LinesOf(Member::Baby).intro), BabySkeleton, false);
  co_await Seconds(kMemberLead);
  LionSays(kLionBaby, BabyIntro);
  BabyCharacterState = CharacterState::Intro;
  co_await Seconds(GetAnimationDuartion());

  // Lowered before the idle turns begin, because RestartIdleAfter does nothing while it is up.
  ISFamilyIntroCoroutineRunning = false;
  Start(&FamilyRoom::SetIDleAnimation);
}

// Callers that time themselves by GetAnimationDuartion() must ask after this call, once the line's
// animation is set.
void FamilyRoom::LionSays(const std::string& animation, const RoomLine& line) {
  PlaySpecificAnimation(animation, nullptr, false);
  Start(PlayClip(line.Clip(), 0, false));
}

// One idle turn: wait, let one member act, then book the next turn. Stopping the routine is not
// enough to end the cycle during the pause between turns; the booked CallDleAnimation has to be
// cancelled too.
Routine FamilyRoom::SetIDleAnimation() {
  co_await Seconds(kFirstIdleWait);
  Ref<Skeleton> member;
  switch (randint) {
    case 0: member = BabySkeleton; break;
    case 1: member = FatherSkeleton; break;
    default: member = MotherSkeleton; break;
  }
  // Despite the name nothing is drawn: 0, 1, 2 and back to 0 gives baby, father, mother, baby.
  randint = (randint + 1) % 3;
  // Skips OnCharacterButtonClick and so its lock and its SelfIntro state. The member stays Idle,
  // and AfterMemberAnimation sends them back to kIdle when the line ends.
  CharacterButtonClick(&member->Self());
  co_await Seconds(GetAnimationDuartion(member));
  // Cancelling first keeps a single call pending, so two idle cycles never run side by side from
  // here.
  CancelCall(&FamilyRoom::CallDleAnimation);
  CallAfter(kNextIdlePause, &FamilyRoom::CallDleAnimation);
}

void FamilyRoom::CallDleAnimation() { Start(&FamilyRoom::SetIDleAnimation); }

void FamilyRoom::ActivateButton() { characterIsClickable = true; }

// Also resets every member's state to Idle, so a caller that wants another state must set it
// afterwards.
void FamilyRoom::StopFamilySequenceCoroutine() {
  if (ISFamilyIntroCoroutineRunning) {
    Stop(&FamilyRoom::PlayFamilyAnimationsInSequence);
    ISFamilyIntroCoroutineRunning = false;
  }
  SetAllCharactersIdle();
  Stop(&FamilyRoom::SetIDleAnimation);
  CancelCall(&FamilyRoom::CallDleAnimation);
}

void FamilyRoom::SetAllCharactersIdle() {
  if (audioSource->IsPlaying()) {
    audioSource->clip = {};
    audioSource->Stop();
  }
  RoomAudio::Instance->StopLoopAudio();
  // The cat is left out on purpose of the loop: OnCatButtonClick queues her reaction before it
  // comes here through RestartIdleAfter, and she must keep it.
  for (const Ref<Skeleton>& member : {FatherSkeleton, MotherSkeleton, BabySkeleton}) {
    PlaySpecificAnimation(family::kIdle, member, false);
  }
  FatherCharacterState = MotherCharacterState = BabyCharacterState = CharacterState::Idle;
  PlaySpecificAnimation(kLionIdle, nullptr, false);
}

void FamilyRoom::RestartIdleAfter(float seconds) {
  // The intro starts the idle turns itself when it ends, so a tap on the cat during it plays her
  // reaction without cutting the lion short.
  if (ISFamilyIntroCoroutineRunning) return;
  StopFamilySequenceCoroutine();
  // The delay comes on top of the routine's own wait: after a cat tap the next member acts 5 + 10
  // = 15 seconds later.
  CallAfter(seconds, &FamilyRoom::CallDleAnimation);
}

// --- What follows the end of an animation ---

void FamilyRoom::OnFatherCompleted(const std::string& name) { OnMemberCompleted(Member::Father, name); }
void FamilyRoom::OnMotherCompleted(const std::string& name) { OnMemberCompleted(Member::Mother, name); }
void FamilyRoom::OnBabyCompleted(const std::string& name) { OnMemberCompleted(Member::Baby, name); }

void FamilyRoom::OnMemberCompleted(Member member, const std::string& name) {
  // State and counter are references, so what the rules change is kept in the room's fields for
  // the next completion.
  struct Parts {
    Ref<Skeleton> skeleton;
    CharacterState& state;
    int& counter;
  };
  const Parts parts =
      member == Member::Father   ? Parts{FatherSkeleton, FatherCharacterState, FatherIdleCounter}
      : member == Member::Mother ? Parts{MotherSkeleton, MotherCharacterState, MotherIdleCounter}
                                 : Parts{BabySkeleton, BabyCharacterState, BabyIdleCounter};
  const family::MemberTurn turn =
      family::AfterMemberAnimation(member, parts.state, parts.counter, greeting, name);
  if (turn.state) parts.state = *turn.state;
  if (!turn.play.empty()) PlaySpecificAnimation(turn.play, parts.skeleton, false);
  if (turn.scheduleIdle) {
    CancelCall(&FamilyRoom::CallDleAnimation);
    CallAfter(kAfterSelfIntro, &FamilyRoom::CallDleAnimation);
  }
}

void FamilyRoom::OnCatCompleted(const std::string& name) {
  // With the lion elsewhere her cycle ends with the current animation; PanelIn starts it again
  // when he is back.
  if (!InFamilyRoom()) return;
  // A tap reaction's name gives an empty result here, which leaves her queue, ending in kCatIdle,
  // to play on.
  const std::string next = family::NextCatIdle(CatIdleCounter, name);
  if (!next.empty()) PlaySpecificAnimation(next, Cat, false);
}

void FamilyRoom::OnSoundEvent(const std::string& event, const std::string& /*animation*/) {
  // The names are matched exactly as the animations spell them, "N2/" prefix included; an event
  // not listed makes no sound.
  const std::pair<const char*, const AudioClip*> sounds[] = {
      {"Cat_Laugh", &Cat_Laugh},
      {"Cat_Meaw", &Cat_Meaw},
      {"Cat_Meaw_Laugh_R", &Cat_Meaw_Laugh_R},
      {"Cat_N_Laugh", &Cat_N_Laugh},
      {"Cat_N_Scared_jump", &Cat_N_Scared_jump},
      {"Cat_N_Meaw_small", &Cat_N_Meaw_small},
      {"N2/BG_N1_Rasberry_Laugh", &BG_N1_Raspberry_Laugh},
      {"N2/BG_N1_Rasberry_Laugh2", &BG_N1_Raspberry_Laugh2},
      {"N2/BG_N1_Rasberry_Laugh3", &BG_N1_Raspberry_Laugh3},
  };
  for (const auto& [name, clip] : sounds) {
    if (event == name) audioSource->PlayOneShot(*clip);
  }
}

// --- Taps on the family ---

void FamilyRoom::OnCharacterButtonClick(Ref<Object> character) {
  if (!characterIsClickable || !TheRoomLion() || !TheRoomLion()->ButtonsClickable || !InFamilyRoom() ||
      !character) {
    return;
  }
  // Must precede the states set below, since it puts all three back to Idle. Without SelfIntro the
  // end of the member's line would not schedule the next idle turn.
  StopFamilySequenceCoroutine();
  characterIsClickable = false;
  Ref<Skeleton> selected;
  const std::string& name = character->name;
  if (name == "Father") {
    FatherCharacterState = CharacterState::SelfIntro;
    selected = FatherSkeleton;
  } else if (name == "Mother") {
    MotherCharacterState = CharacterState::SelfIntro;
    selected = MotherSkeleton;
  } else if (name == "Baby") {
    BabyCharacterState = CharacterState::SelfIntro;
    selected = BabySkeleton;
  } else if (name == "Tovin") {
    selected = TheRoomLion()->lionSkeleton;
  }
  CharacterButtonClick(character);
  if (selected) {
    CancelCall(&FamilyRoom::ActivateButton);
    // Taps on the family stay locked for as long as the chosen skeleton's animation lasts.
    CallAfter(GetAnimationDuartion(selected), &FamilyRoom::ActivateButton);
  }
}

void FamilyRoom::OnCatButtonClick() {
  if (!InputLock::canInput()) return;
  SetDelayForInput(kCatLock);
  PlayAndAddAnimation(family::CatTapReaction(Random::Range(0, family::kCatReactions)), Cat, false);
  RestartIdleAfter(kAfterCat);
}

void FamilyRoom::OnClickonPhotoFrame(Ref<Object> frame) {
  if (!characterIsClickable || !InputLock::canInput() || !frame) return;
  SetDelayForInput(kPhotoLock);
  const Ref<Image> photo = frame->Get<Image>(kPhotoChild);
  PlayFromStart(frame, "ChangeSprite");
  // During the intro only the picture changes; the lion's lines go on.
  if (ISFamilyIntroCoroutineRunning) {
    characterIsClickable = true;
    return;
  }
  if (photo && photo->sprite.Name() == kHolidayPhoto) {
    // Comes before LionSays, because it stops the sound and sets the lion to his idle, which would
    // replace the line.
    StopFamilySequenceCoroutine();
    characterIsClickable = false;
    ClearTrack(TheRoomLion()->lionSkeleton);
    LionSays(kLionVacation, FamilyonVacationSound);
    CancelCall(&FamilyRoom::ActivateButton);
    CallAfter(GetAnimationDuartion(), &FamilyRoom::ActivateButton);
    CancelCall(&FamilyRoom::CallDleAnimation);
    // Timed by the sound, while the tap lock above is timed by the animation. A clip of 6 seconds
    // starts the idle routine at 8, and its own wait puts the next member's turn at 18.
    CallAfter(FamilyonVacationSound.Clip().Length() + kAfterLine, &FamilyRoom::CallDleAnimation);
    return;
  }
  characterIsClickable = true;
  RestartIdleAfter(kAfterPhoto);
}

// --- Layout ---

void FamilyRoom::SetScalePosAccordingToResolution() {
  SetScale(TovinScaleFor(ResolutionDetector::screenType));
}

// Sets the same factor on both axes and skips whatever is not there, so it can run before the lion
// exists.
void FamilyRoom::SetScale(float scale) {
  for (const Ref<Skeleton>& member : {FatherSkeleton, MotherSkeleton, BabySkeleton}) {
    if (member) member->Self().scale = Vec2::All(scale);
  }
  if (Window) Window->scale = Vec2::All(scale);
  if (TheRoomLion()) TheRoomLion()->Self().scale = Vec2::All(scale);
}

}  // namespace tovin
