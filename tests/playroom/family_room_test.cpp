/*
 * Plays through the family room in game time: the lion walks in, introduces the family, and then
 * the members take turns at idling until a tap or a departure breaks in. The fixture listens to
 * five skeletons and notes each animation with its start time, so tests can compare order and
 * distance after the fact instead of catching each moment. Sounds are collected beside this, and
 * taking them empties the collection before a step that must be heard afresh. Taps wait until
 * input is allowed, as the room shuts it at times.
 */
#include "playroom/family/family_room.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"
#include "playroom/screen/rooms_screen.h"
#include "rooms_test.h"

namespace tovin {
namespace {

// Animations are compared by their whole names, so these keep the spelling of the rigs, cut-off
// endings included.
constexpr char kDadIntro[] = "Room_Game/Dad_N1_This is my dad He is";
constexpr char kMomIntro[] = "Room_Game/Mom_N_Meet my lovely mom";
constexpr char kBabyIntro[] = "Room_Game/BG_N1_Here is the baby Always";
constexpr char kBabyGiggle[] = "Room_Game/BG_N1_Giggle";
constexpr char kDadExploring[] = "Room_Game/Dad_N1_I am the dad I love exploring";
constexpr char kMomLove[] = "Room_Game/Mom_N_I am the mom and I love";

// Plays the family room from the home screen, by taps as a child would, and notes when each of the family
// begins an animation.
class FamilyRoomTest : public RoomsTest {
 protected:
  struct Start {
    double time;
    std::string who, animation;
  };

  // Returns as the lion sets off, not when he arrives. Listening has to begin before the tap, or
  // the start of the walk would go unnoted.
  void WalkIn() {
    Open();
    Listen();
    TapWhenReady("TovinRoomBottompanel/btnFamily");
    Until([this] { return Began("Tovin", "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Right") >= 0; });
  }
  void Listen() {
    for (const char* who : {"Father", "Mother", "Baby", "Cat", "Tovin"}) {
      Skeleton& skeleton = SkeletonOf(who);
      // The handler keeps the pointer to the name, which is a literal and so outlives the
      // skeletons.
      skeleton.started.Add(&skeleton, [this, who](const std::string& name) {
        starts.push_back({Time(), who, name});
      });
    }
  }
  // When `who` last began `animation`, or -1.
  double Began(std::string_view who, std::string_view animation) const {
    // The search runs from the newest start back, so an animation played twice gives its later
    // time. The -1 for none lies before every real time, so a check for "earlier than" also holds
    // for what never began.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
      if (it->who == who && it->animation == animation) return it->time;
    }
    return -1;
  }
  Skeleton& SkeletonOf(std::string_view who) const {
    // The lion is not one of the panel's children, as he walks between the rooms.
    return *Get(who == "Tovin" ? "TovinRoomLion/Tovin" : "FamilyPanel/" + std::string(who)).Get<Skeleton>();
  }
  FamilyRoom& Room() const { return *Get("FamilyRoom").Get<FamilyRoom>(); }
  void UntilIntroOver() {
    // The flag alone is not enough, since it is also false before the intro starts. The baby's
    // line is the last of the intro, so the wait is for that first and then for the flag to fall.
    Until([this] { return Began("Baby", kBabyIntro) >= 0 && !Room().ISFamilyIntroCoroutineRunning; });
  }

  std::vector<Start> starts;
};

TEST_F(FamilyRoomTest, TheLionIntroducesDadMomAndBabyThenTheyIdleInTurnBabyFatherMother) {
  WalkIn();
  const double setOff = Began("Tovin", "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Right");
  UntilIn(PresentRoom::FamilyRoom);
  // The intro begins half a second before the 3.8 s walk ends; the panel is up a second after it.
  EXPECT_NEAR(Began("Tovin", "Common/Happy_Walk/Tv_Happy_Walk_Right_R") - setOff, 3.3, 0.05);
  EXPECT_NEAR(Time() - setOff, 4.8, 0.1);
  // Zero is the panel's place when it is up; it stands at -150 once the room is left.
  EXPECT_FLOAT_EQ(Room().FamilyRoomBottompanel->anchoredPosition.y, 0);

  UntilIntroOver();
  const double dad = Began("Father", kDadIntro), mom = Began("Mother", kMomIntro),
               baby = Began("Baby", kBabyIntro);
  EXPECT_LT(dad, mom);
  EXPECT_LT(mom, baby);
  EXPECT_LT(Began("Tovin", "Room_Game/Family/Tv_N_Let me introduce you"), dad);
  // The lion speaks of the father half a second after the father has begun his own animation.
  EXPECT_NEAR(Began("Tovin", "Room_Game/Family/Tv_N_This is my dad He is") - dad, 0.5, 0.05);
  for (const char* line : {"room_family_intro", "room_family_dad", "room_family_mom", "room_family_baby"}) {
    EXPECT_TRUE(Heard(line)) << line;
  }
  // The idle turns are timed from the end of the intro, and the first comes ten seconds later.
  const double over = Time();

  Until([this] { return Began("Mother", kMomLove) >= 0; }, 60);
  // Both times are read once the mother's turn has begun, so the order of all three can be checked
  // from the notes.
  const double babyTurn = Began("Baby", kBabyGiggle), fatherTurn = Began("Father", kDadExploring);
  EXPECT_NEAR(babyTurn - over, 10, 0.1);
  EXPECT_LT(babyTurn, fatherTurn);
  EXPECT_LT(fatherTurn, Began("Mother", kMomLove));
  // A turn hands the member back to the idle, rather than leaving them standing still.
  Until([this] { return SkeletonOf("Baby").Current() == "Idle"; }, 10);
  EXPECT_EQ(Room().BabyCharacterState, CharacterState::Idle);
  // An idle that repeats never counts as finished, so this tells it from a single run that has
  // stopped.
  EXPECT_FALSE(SkeletonOf("Baby").IsFinished());
}

TEST_F(FamilyRoomTest, ATapOnAMemberEndsTheIntroAndACatTapDoesNot) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  // The taps must fall inside the intro, so the test waits until the father is being introduced.
  Until([this] { return Room().FatherCharacterState == CharacterState::Intro; });

  Tap("FamilyPanel/Cat");
  Step();
  EXPECT_TRUE(Room().ISFamilyIntroCoroutineRunning);
  // Which of the cat's animations answers is left open; any of hers will do.
  EXPECT_NE(SkeletonOf("Cat").Current().find("Room_Game/Cat_"), std::string::npos);

  UntilInputAllowed();
  Tap("FamilyPanel/Mother");
  Step();
  EXPECT_FALSE(Room().ISFamilyIntroCoroutineRunning);
  // The tap does three things at once: it starts the mother's own line, sends the father back from
  // his introduction to the idle, and quiets the lion.
  EXPECT_EQ(Room().MotherCharacterState, CharacterState::SelfIntro);
  EXPECT_EQ(Room().FatherCharacterState, CharacterState::Idle);
  EXPECT_EQ(SkeletonOf("Tovin").Current(), "Room_Game/Tv_N_Idle");
  EXPECT_TRUE(Heard("room_mom_love"));

  Wait(8);
  // Below zero means that it never began.
  EXPECT_LT(Began("Mother", kMomIntro), 0) << "nothing of the intro comes back";
  EXPECT_FALSE(Heard("room_family_baby"));
  EXPECT_EQ(Room().MotherCharacterState, CharacterState::Idle);
}

TEST_F(FamilyRoomTest, LeavingDuringTheIntroForEitherRoomAndComingBackPlaysItAgainFromTheStart) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  // Leaving in the middle of the father's line means that the mother and baby have not had theirs,
  // so the later wait for the baby's line can only be met by the second intro.
  UntilHeard("room_family_dad");
  TapWhenReady("FamilyRoomBottompanel/btnFriends");
  UntilIn(PresentRoom::FriendsRoom);
  // Leaving has to undo all that the intro had set: the flag, the taps on furniture, the panel and
  // the father's state. Otherwise the next visit would start from half an intro.
  EXPECT_FALSE(Room().ISFamilyIntroCoroutineRunning);
  EXPECT_FALSE(Room().ISFamilyRoomItemsClickable);
  EXPECT_EQ(Room().FamilyRoomBottompanel->anchoredPosition.y, -150);
  EXPECT_EQ(Room().FatherCharacterState, CharacterState::Idle);

  // Forgets the first intro's sounds, so the four lines below must come from the second.
  TakeHeard();
  TapWhenReady("FrinedsRoomBottompanel/btnFamily");
  UntilIn(PresentRoom::FamilyRoom);
  UntilIntroOver();
  const std::vector<std::string> heard = TakeHeard();
  for (const char* line : {"room_family_intro", "room_family_dad", "room_family_mom", "room_family_baby"}) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), line), heard.end()) << line;
  }

  // And home by the back button, mid-way through the idle turns: the room falls quiet.
  Until([this] { return Began("Baby", kBabyGiggle) >= 0; }, 20);
  TapWhenReady("btnBack");
  // The father's turn follows the baby's, so it is the next one due. Its last start is compared
  // with this moment, and if he never had a turn the -1 passes as well.
  const double left = Time();
  UntilIn(PresentRoom::TovinRoom);
  Wait(15);
  EXPECT_LT(Began("Father", kDadExploring), left) << "no turns while the lion is away";
}

TEST_F(FamilyRoomTest, AResizeAndAPauseDuringTheIntroLetItFinishAndTheTurnsFollow) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  UntilHeard("room_family_dad");
  Resize(1024, 768);
  // The new scale comes some frames after the resize, so the test waits for the change before it
  // checks the value.
  Until([this] { return SkeletonOf("Father").Self().scale.x < 1; }, 2);
  EXPECT_FLOAT_EQ(SkeletonOf("Father").Self().scale.x, 0.8f)
      << "the family stands smaller on a squarer screen";
  // The window shrinks with the family, so the room keeps its proportions.
  EXPECT_FLOAT_EQ(Room().Window->scale.x, 0.8f);
  Pause();
  Wait(3);
  Resume();
  Resize(2340, 1080);
  // A wide screen brings the family back to full size, in the same intro that was paused.
  Until([this] { return SkeletonOf("Mother").Self().scale.x == 1; }, 2);
  UntilIntroOver();
  Until([this] { return Began("Baby", kBabyGiggle) >= 0; }, 15);
  // The lion must take taps again once the intro is over, in spite of the interruptions.
  EXPECT_TRUE(RoomLion::Instance->ButtonsClickable);
}

TEST_F(FamilyRoomTest, TheCatGoesOnIdlingWhenHerFirstIdleEndsDuringTheWalk) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  Wait(6);
  const Skeleton& cat = SkeletonOf("Cat");
  EXPECT_FALSE(cat.IsFinished()) << "she stands still on " << cat.Current();
  // Only the beginning of the name is compared, so any of her idles counts.
  EXPECT_NE(cat.Current().find("Room_Game/Cat_N_Idle"), std::string::npos);
}

TEST_F(FamilyRoomTest, EveryPieceOfFurnitureAnswersATapWithItsStateAndSound) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  struct Piece {
    const char* path;
    const char* animator;  // Where its state plays.
    const char* state;
    const char* sound;  // Empty for none.
  };
  // The tapped object and the one that moves are not always the same: the lamp moves the right
  // curtain and the window moves the left one.
  const std::vector<Piece> pieces{
      {"FamilyPanel/Plant", "FamilyPanel/Plant", "Plant_Tap", "Plant"},
      {"FamilyPanel/Clock", "FamilyPanel/Clock", "Clock_Tap", "Clock"},
      {"FamilyPanel/Sofa", "FamilyPanel/Sofa", "Sofa_Tap 1", "Sofa"},
      {"FamilyPanel/Window/FlowerPot", "FamilyPanel/Window/FlowerPot", "ChangeFlower", ""},
      {"FamilyPanel/GiftBox", "FamilyPanel/GiftBox", "Giftbox", "GiftBox"},
      {"FamilyPanel/SurpriseBag", "FamilyPanel/SurpriseBag", "BagAnimation", "GiftBox"},
      {"FamilyPanel/Lamp", "FamilyPanel/Window/CurtainRight", "Curtain_Right", "CurtainClose"},
      {"FamilyPanel/Window", "FamilyPanel/Window/CurtainLeft", "Curtain_Left_Close", "CurtainOpen"},
  };
  for (const Piece& piece : pieces) {
    UntilInputAllowed();
    // The gift box and the surprise bag share a sound, so without this the bag could pass on what
    // the box had played.
    TakeHeard();
    Tap(piece.path);
    Step();
    const Ref<Animator> animator = Get(piece.animator).Get<Animator>();
    EXPECT_TRUE(animator->IsEnabled()) << piece.path;
    EXPECT_EQ(animator->StateName(), piece.state) << piece.path;
    // Looks at the first character, which is zero for an empty name; the flower pot has no sound
    // to check.
    if (*piece.sound) {
      EXPECT_TRUE(Heard(piece.sound)) << piece.path;
    }
  }
  // The lamp is tapped once and was lit before, so besides moving the curtain the tap has put it
  // out.
  EXPECT_FALSE(Room().IsLampon);
  EXPECT_EQ(Get("FamilyPanel/Lamp").Get<Animator>()->StateName(), "Lamp_Off");
}

TEST_F(FamilyRoomTest, EachOfTheFamilyAndTheLionAnswersTapsWithTheirNextLineInTurn) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  UntilIntroOver();
  struct Tapped {
    const char* who;
    const char* animation;
    const char* heard;
  };
  // The order counts: the second tap on the father or mother must bring the next line of their
  // list, not the first again.
  const std::vector<Tapped> taps{
      {"Father", kDadExploring, "room_dad_exploring"},
      {"Father", "Room_Game/N/Dad_N1_Im the dad and I love playing", "room_dad_playing"},
      {"Mother", kMomLove, "room_mom_love"},
      {"Mother", "Room_Game/N/Mom_N_Im the mom and I make delicious cookies1", "room_mom_cookies"},
      {"Baby", kBabyGiggle, "Baby_Babble"},
      {"Tovin", "Intro/Tovin_Room_Touch/Touch_Face_Fun", "giggle_tovin"},
  };
  for (const Tapped& tap : taps) {
    // A line still being spoken holds back the next tap, so each round waits for the one before it
    // to end.
    Until([this] { return Room().characterIsClickable; }, 10);
    UntilInputAllowed();
    TakeHeard();
    // The lion is tapped through a button of his own. The name is made a string because comparing
    // two literals would compare their addresses.
    Tap(tap.who == std::string("Tovin") ? "TovinButton" : "FamilyPanel/" + std::string(tap.who));
    Step();
    EXPECT_EQ(SkeletonOf(tap.who).Current(), tap.animation);
    EXPECT_TRUE(Heard(tap.heard)) << tap.heard;
  }
  // Each member's own line hands them back to the idle, and the turns come back.
  Until([this] { return Room().BabyCharacterState == CharacterState::Idle; }, 10);
  EXPECT_EQ(SkeletonOf("Baby").Current(), "Idle");
}

TEST_F(FamilyRoomTest, TheHolidayPhotoMakesTheLionTalkAndHoldsTheFamilyTillHeHasDone) {
  WalkIn();
  UntilIn(PresentRoom::FamilyRoom);
  UntilIntroOver();
  UntilInputAllowed();
  Tap("FamilyPanel/FamilyPhoto");
  Step();
  EXPECT_EQ(SkeletonOf("Tovin").Current(), "Room_Game/Family/Tv_N_That is my family on vacation");
  EXPECT_TRUE(Heard("room_family_vacation"));
  // While this is false the members do not answer, so that nobody talks over the lion.
  EXPECT_FALSE(Room().characterIsClickable);

  UntilInputAllowed();
  Tap("FamilyPanel/Father");
  Step();
  // The tap is dropped and not kept for later: the father has not begun his own line.
  EXPECT_NE(Room().FatherCharacterState, CharacterState::SelfIntro) << "the family waits for the lion";
  Until([this] { return Room().characterIsClickable; }, 10);

  // The frame still shows another photo, and a tap now only turns it on.
  UntilInputAllowed();
  TakeHeard();
  // The first tap moved the frame on to another photo, so this one only turns it, and neither the
  // lion's line nor the hold on the family comes with it.
  Tap("FamilyPanel/FamilyPhoto");
  Step();
  EXPECT_FALSE(Heard("room_family_vacation"));
  EXPECT_TRUE(Room().characterIsClickable);
}

TEST_F(FamilyRoomTest, InEveryLanguageTheFamilysLinesAreSpokenAndTheLionsEndWithinHisAnimations) {
  // Each language starts the game afresh. The references to the room and the lion are taken after
  // that, as those of the last round belonged to a game that has been stopped.
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    StartIn(*this, language);
    TapWhenReady("TovinRoomBtn");
    Until(RoomsScreen::kScreenName);
    const FamilyRoom& room = Room();
    const Skeleton& lion = SkeletonOf("Tovin");
    // Pairs each line of the lion with the animation he speaks it in, since a clip that outlasts
    // its animation would leave him talking with a still mouth.
    const std::pair<const RoomLine*, const char*> lines[] = {
        {&room.FamilyIntro, "Room_Game/Family/Tv_N_Let me introduce you"},
        {&room.FatherIntro, "Room_Game/Family/Tv_N_This is my dad He is"},
        {&room.MotherIntro, "Room_Game/Family/Tv_N_Meet my lovely mom"},
        {&room.BabyIntro, "Room_Game/Family/Tv_N_Here is the baby Alway"},
        {&room.FamilyonVacationSound, "Room_Game/Family/Tv_N_That is my family on vacation"},
    };
    for (const auto& [line, animation] : lines) {
      const AudioClip clip = line->Clip();
      ASSERT_TRUE(clip) << line->Id();
      // English clips carry no suffix, while those of any other language must end in an underscore
      // and its code, which shows that the line did not fall back to English.
      EXPECT_TRUE(language == "EN" || clip.Name().ends_with("_" + language)) << clip.Name();
      EXPECT_LE(clip.Length(), lion.Duration(animation)) << line->Id();
    }
    // The father's and mother's own lines, which their taps play, are in the language too.
    for (const char* member : {"Father", "Mother"}) {
      // The member's whole list is checked, not only the clip that the next tap would play.
      for (const AudioClip& clip : room.characterInfoDictionary.at(member)->audioClip) {
        EXPECT_TRUE(language == "EN" || clip.Name().ends_with("_" + language)) << clip.Name();
      }
    }
  }
}

}  // namespace
}  // namespace tovin
