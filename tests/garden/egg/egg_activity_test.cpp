// A friend dropped on the egg stands beside her and the two sing together, the happy song and the wave song
// in turn from visit to visit; picking the friend up in the middle puts the egg back to her idle at once and
// frees her for the next friend.
#include <fmt/core.h>

#include <algorithm>

#include "egg_test.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/egg/egg_names.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/sound/garden_sounds.h"
#include "garden/stand_in_character.h"

namespace tovin {
namespace {

class EggActivity : public EggTest {
 protected:
  // The garden's sound board, with its music and nothing else.
  EggActivity() {
    pack.files[fmt::format("sounds/{}.opus", ToLower(kGardenMusic))] =
        std::string(AudioClip::Load("Home/Lion_Hi").OpusBytes());
    Object& root = Build(
        "<object name='Board' size='0' active='false'><AudioSource/>"
        "<object name='Music' size='0'><AudioSource/></object><GardenSoundBoard "
        "BgAudioSource='Music'/></object>");
    root.Get<GardenSoundBoard>()->modeBundle = &pack;
    root.SetActive(true);
    music = root.Get<AudioSource>("Music");
    GardenSoundBoard::Instance->StartBackgroundAudioClip();
  }

  // A friend standing `x` from the egg's middle, on the left edge of her parent as garden characters stand.
  ICharacter& Friend(CharacterName who, float x = -300) {
    const bool rabbit = who == CharacterName::Pella;
    Object& object = Object::Create(rabbit ? "Pella" : "Tovin", egg->Parent());
    object.SetAnchors({0, 0.5f});
    object.anchoredPosition = {egg->Parent()->Size().x / 2 + x, 0};
    object.Add<Canvas>();
    Object::Create("Rig", &object).Add<Skeleton>().SetRig(rabbit ? "pella" : "tovin");
    StandInCharacter& character = object.Add<StandInCharacter>();
    character.name = who;
    return character;
  }
  static std::string Playing(ICharacter& character) { return character.CharacterSkeleton()->Current(); }
  bool SongEnds() {
    return WaitFor([&] { return activity->IsactivityFree(); }, 40);
  }
  // As a finger does: the friend is drawn above the garden, and the carried state takes over its skeleton
  // without clearing it first.
  static void PickUp(ICharacter& character) {
    SetGardenSortingOrder(*character.CharacterTransform(), kCarriedOrder);
    character.CharacterSkeleton()->Play("Idle");
  }
  static constexpr int kCarriedOrder = 25;

  MemoryLibrary pack;
  Ref<AudioSource> music;
};

TEST_F(EggActivity, TheSongsTakeTurnsFromVisitToVisit) {
  ICharacter& lion = Friend(CharacterName::Tovin);
  activity->EnterState(lion);
  EXPECT_EQ(Playing(lion), egg::kFriendHappySong.front());
  EXPECT_EQ(EggPlays(), egg::kHappySong.front());
  EXPECT_EQ(lion.CurrentStatus(), Status::EggFunActivity);
  EXPECT_TRUE(TovinDragControl::PlaysOnAToy());
  EXPECT_FALSE(activity->IsactivityFree());
  EXPECT_FALSE(control->TakesTouches());
  Step();
  EXPECT_FALSE(music->IsPlaying());
  ASSERT_TRUE(SongEnds());
  EXPECT_EQ(Playing(lion), "Idle");
  EXPECT_EQ(lion.CurrentStatus(), Status::Idle);
  EXPECT_FALSE(TovinDragControl::PlaysOnAToy());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(&*lion.CharacterTransform()->Parent(), &*egg->Parent()) << "not back in the garden";
  ASSERT_TRUE(BackInIdle());
  EXPECT_TRUE(control->TakesTouches());

  ICharacter& rabbit = Friend(CharacterName::Pella);
  activity->EnterState(rabbit);
  EXPECT_EQ(Playing(rabbit), "Wave_Jingle/Px_N_Wave Wave and say hello");
  EXPECT_EQ(EggPlays(), egg::kWaveSong);
  EXPECT_TRUE(PellaDragControl::PlaysOnAToy());
  ASSERT_TRUE(SongEnds());
  EXPECT_FALSE(PellaDragControl::PlaysOnAToy());

  activity->EnterState(lion);
  EXPECT_EQ(Playing(lion), egg::kFriendHappySong.front());
}

TEST_F(EggActivity, AFriendStandsBesideHerOnTheSideItCameFrom) {
  for (const auto& [from, placed] : {std::pair(-300.f, -100.f), std::pair(300.f, 300.f)}) {
    ICharacter& lion = Friend(CharacterName::Tovin, from);
    activity->EnterState(lion);
    EXPECT_FLOAT_EQ(lion.CharacterTransform()->anchoredPosition.x, placed) << "from " << from;
    PickUp(lion);
  }
}

// Whatever size the egg had when the friend came (at rest, in the highlight's pulse, leaning in from an
// earlier visit), the friend sings at its own size and comes back at it.
TEST_F(EggActivity, AFriendSingsAndComesBackAtItsOwnSize) {
  constexpr float kOwn = 0.92f;
  for (const float eggAtDrop : {1.f, 1.05f, 0.92f}) {
    egg->scale = Vec2::All(eggAtDrop);
    ICharacter& lion = Friend(CharacterName::Tovin);
    Object& friendObject = *lion.CharacterTransform();
    friendObject.scale = Vec2::All(kOwn);
    activity->EnterState(lion);
    EXPECT_NEAR(friendObject.WorldMatrix().xAxis.Length(), kOwn * egg->Parent()->WorldMatrix().xAxis.Length(),
                1e-4f)
        << "singing, the egg at " << eggAtDrop;
    ASSERT_TRUE(SongEnds());
    EXPECT_NEAR(friendObject.scale.x, kOwn, 1e-4f) << "back, the egg at " << eggAtDrop;
    EXPECT_NEAR(friendObject.scale.y, kOwn, 1e-4f) << "back, the egg at " << eggAtDrop;
    ASSERT_TRUE(BackInIdle());
  }
}

TEST_F(EggActivity, PickingTheFriendUpMidSongPutsTheEggBackAtOnce) {
  Tap(*egg);
  ASSERT_TRUE(BackInIdle());
  ASSERT_EQ(control->CurrentTouchAnimIndex(), 1);
  ICharacter& lion = Friend(CharacterName::Tovin);
  activity->EnterState(lion);
  ASSERT_TRUE(WaitFor([&] { return Playing(lion) == egg::kFriendHappySong[1]; }, 10));
  ASSERT_TRUE(WaitFor([&] { return egg->Get<AudioSource>()->IsPlaying(); }, 0.2f));
  ASSERT_FALSE(music->IsPlaying());

  PickUp(lion);
  EXPECT_EQ(EggPlays(), egg::kIdle);
  EXPECT_FALSE(egg->Get<AudioSource>()->IsPlaying());
  EXPECT_EQ(control->CurrentTouchAnimIndex(), 0);
  EXPECT_TRUE(control->TakesTouches());
  EXPECT_TRUE(activity->IsactivityFree());
  EXPECT_FALSE(TovinDragControl::PlaysOnAToy());
  Step();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(GardenSortingOrder(*lion.CharacterTransform()), kCarriedOrder) << "a held friend among the toys";
  // The first line had been sung: the next visit gets the wave song.
  activity->EnterState(lion);
  EXPECT_EQ(Playing(lion), egg::kFriendWaveSong);
}

TEST_F(EggActivity, HerVoiceFollowsTheLastFriendWhoSangWithHer) {
  const auto heardOf = [](const std::vector<std::string>& heard, std::string_view clip) {
    return std::ranges::count(heard, clip);
  };
  ICharacter& rabbit = Friend(CharacterName::Pella);
  activity->EnterState(rabbit);
  ASSERT_TRUE(SongEnds());
  std::vector<std::string> heard = Heard();
  EXPECT_EQ(heardOf(heard, "px_i_am_so_happy_01"), 1);
  EXPECT_EQ(heardOf(heard, "px_i_am_so_happy_06"), 1);
  EXPECT_EQ(heardOf(heard, "egg_n_i_am_so_happy_01"), 0);

  // The rabbit's table has no greeting: the jump says only its own sound.
  eggSkeleton->ClearAndPlay(egg::kJumpHappy);
  ASSERT_TRUE(BackInIdle());
  heard = Heard();
  EXPECT_EQ(heardOf(heard, "jump_happy"), 1);
  EXPECT_EQ(heardOf(heard, "hi_1_hand"), 0);

  ICharacter& lion = Friend(CharacterName::Tovin);
  activity->EnterState(lion);
  ASSERT_TRUE(SongEnds());
  EXPECT_EQ(heardOf(Heard(), "wave_wave_and_say_hello"), 1);
  eggSkeleton->ClearAndPlay(egg::kJumpHappy);
  ASSERT_TRUE(BackInIdle());
  EXPECT_EQ(heardOf(Heard(), "hi_1_hand"), 1);
}

}  // namespace
}  // namespace tovin
