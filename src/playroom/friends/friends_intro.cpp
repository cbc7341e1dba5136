// The lion's two ways of showing his friends, and Quindle's late entry when he was not there.
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "playroom/cast/room_audio.h"
#include "playroom/friends/friends_room.h"

namespace tovin {
namespace {

// Counted from the lion's question, the others react after 2 seconds and Quindle is in his place
// after about 2 + 1 + 0.3 = 3.3 seconds.
constexpr float kQuindleLooksAboutSeconds = 2;
constexpr float kQuindleEntryDelay = 1;
constexpr float kQuindleEntrySeconds = 0.3f;

}  // namespace

// The running flag is cleared on the last line, which a stopped routine does not reach, so whoever
// stops it must clear the flag too, as StopIdleAndFrindsCorutine and ClickOnFamilyButton do. A
// null skeleton stands for the lion, and his animations' lengths pace nearly all the steps.
Routine FriendsRoom::PlayFriendsAnimationsInSequence(float Delay) {
  ISFriendIntroCoroutineRunning = true;
  co_await Seconds(Delay);
  PlaySpecificAnimation("Common/Happy_Walk/Tv_Happy_Walk_Left_R", nullptr, false);
  co_await Seconds(GetAnimationDuartion(nullptr));

  if (RoomAudio::Instance) RoomAudio::Instance->StopLoopAudio();
  // The one-by-one way has no entry for Quindle, so it is taken only when he is already in the
  // room. While he waits outside, the other way runs whatever the draw gives.
  const bool oneByOne = Random::Range(0, 2) == 1 && !quindleWaitsOutside_;
  if (oneByOne) {
    PlaySpecificAnimation("Room_Game/N/Tv_N_This is Pella the Rabbit", nullptr, false);
    for (const Ref<Skeleton>& pal : {PellaSkeleton, QuindleSkeleton, SorraSkeleton})
      PlaySpecificAnimation("Idle", pal, false);
    // This wait goes by Pella's Idle, not by the lion's line, so her answer begins once that Idle
    // has had its length.
    co_await Seconds(GetAnimationDuartion(PellaSkeleton));

    PlaySpecificAnimation("Room_Game/N/Px_N_This is Pella the Rabbit", PellaSkeleton, false);
    // Her own line here is not among her introEnds, so she stays in Intro when it finishes, until
    // the shared closing line sends her back to Idle. The same holds for Sorra and Quindle below.
    PellaCharacterState = CharacterState::Intro;
    Say(PellatheRabbit);
    co_await Seconds(GetAnimationDuartion(nullptr));

    PlaySpecificAnimation("Room_Game/N/Tv_N_This is Sorra the Cat", nullptr, false);
    PlaySpecificAnimation("Room_Game/N/Sq_This is Sorra the Cat", SorraSkeleton, false);
    SorraCharacterState = CharacterState::Intro;
    Say(SorratheCat);
    co_await Seconds(GetAnimationDuartion(nullptr));

    PlaySpecificAnimation("Room_Game/N/Tv_N_This is Quindle the Bear", nullptr, false);
    PlaySpecificAnimation("Room_Game/N/Q1_N_This is Quindle the Bear", QuindleSkeleton, false);
    QuindleCharacterState = CharacterState::Intro;
    Say(QuindletheBear);
    co_await Seconds(GetAnimationDuartion(nullptr));

    PlaySpecificAnimation("Room_Game/N/Tv_N_My name is Tovin and we are", nullptr, false);
    PlaySpecificAnimation("Room_Game/N/Px_N_My name is Tovin and we are", PellaSkeleton, false);
    PlaySpecificAnimation("Room_Game/N/Sq_My name is Tovin and we are", SorraSkeleton, false);
    PlaySpecificAnimation("Room_Game/N/Q1_N_My name is Tovin and we are", QuindleSkeleton, false);
    Say(MyNameisTovin);
    co_await Seconds(GetAnimationDuartion(nullptr));
  } else {
    PlaySpecificAnimation("Room_Game/Friends/Tv_N_Lets meet my amazing friends", nullptr, false);
    Say(FriendsRoomIntro1);
    co_await Seconds(GetAnimationDuartion(nullptr));

    PlaySpecificAnimation("Room_Game/Friends/Tv_N_Heres Sorra She always", nullptr, false);
    Say(SorraIntro);
    PlaySpecificAnimation("Room_Game/Sq_Heres Sorra She always", SorraSkeleton, false);
    SorraCharacterState = CharacterState::Intro;
    co_await Seconds(GetAnimationDuartion(nullptr));

    PlaySpecificAnimation("Room_Game/Friends/Tv_N_This is my Friend Pella She", nullptr, false);
    Say(PellaIntro);
    PlaySpecificAnimation("Room_Game/Px_N_This is my Friend Pella She", PellaSkeleton, false);
    PellaCharacterState = CharacterState::Intro;
    co_await Seconds(GetAnimationDuartion(nullptr));

    if (quindleWaitsOutside_) {
      PlaySpecificAnimation("Room_Game/Friends/Tv_N_This is.. wait where did Quindle go", nullptr, false);
      Say(QuindleIntro1);
      co_await Seconds(kQuindleLooksAboutSeconds);
      PlaySpecificAnimation("Room_Game/Sq_This is.. wait where did Quindle go", SorraSkeleton, false);
      PlaySpecificAnimation("Room_Game/Px_N_This is.. wait where did Quindle go", PellaSkeleton, false);
      // Both may have gone back to Idle when their own lines finished. Without Intro set again,
      // OnFriendCompleted would not lead them from the wondering line on to the next.
      SorraCharacterState = CharacterState::Intro;
      PellaCharacterState = CharacterState::Intro;
      QuindleBurstsIn();
      // Set before he has begun to move, so that the wondering line at the end of his tease is
      // answered in OnFriendCompleted.
      QuindleCharacterState = CharacterState::Intro;
      co_await Seconds(GetAnimationDuartion(nullptr));
    } else {
      PlaySpecificAnimation("Room_Game/Q1_N_This is Quindle Hes always", QuindleSkeleton, false);
    }

    PlaySpecificAnimation("Room_Game/Friends/Tv_N_This is Quindle Hes always", nullptr, false);
    Say(QuindleIntro2);
    co_await Seconds(GetAnimationDuartion(nullptr));

    PlaySpecificAnimation("Room_Game/Friends/Tv_N_They are my best friends, just_L", nullptr, false);
    Say(TheyareMyBestFriends);
    co_await Seconds(GetAnimationDuartion(nullptr));
  }

  // Cancelling first leaves a single call pending. The dance then comes about 11 seconds after the
  // introduction: 1 second here and the 10 quiet ones in SetIDleAnimation.
  CancelCall(&FriendsRoom::CallDleAnimation);
  CallAfter(1, &FriendsRoom::CallDleAnimation);
  ISFriendIntroCoroutineRunning = false;
}

// Quindle slides in from the right a second later, then teases his friends and joins the line. The tween is
// not the intro's, so a tap that ends the intro lets it finish.
void FriendsRoom::QuindleBurstsIn() {
  if (!QuindleSkeleton) return;
  const Ref<Skeleton> quindle = QuindleSkeleton;
  tween::MoveX(quindle->Self(), quindleX_, kQuindleEntrySeconds)
      .Ease(Ease::Linear)
      .Delay(kQuindleEntryDelay)
      .OnStart(this,
               [this, quindle] {
                 PlaySpecificAnimation("Room_Game/Q1_N_Entry_Left", quindle, false);
                 // Cleared when the slide starts rather than when it is ordered. Until then a
                 // stopped introduction still finds him outside and slides him in itself, and a
                 // change of layout leaves him where he is.
                 quindleWaitsOutside_ = false;
               })
      .Then(this, [this, quindle] {
        // Once a tap has ended the introduction he is idle like the others, and joins their idling after his
        // tease rather than starting a line that nobody answers.
        const char* last =
            ISFriendIntroCoroutineRunning ? "Room_Game/Q1_N_This is.. wait where did Quindle go" : "Idle";
        // None of the tease names means anything to OnFriendCompleted, so the last one alone
        // decides how he goes on. Only the three "N2/Q1_Tease" entries have a sound in the cue
        // table.
        PlayAndAddAnimation(
            {"N2/Q1_Tease_P", "N2/Q1_Tease", "N2/Q1_Tease", "N2/Q1_Tease", "N2/Q1_Tease_R", last}, quindle,
            false);
      });
}

}  // namespace tovin
