// The egg in the open garden, played with as a child would: the rabbit carried onto her sings the happy song,
// is taken away in the middle of it, and carried back gets the wave song; the lion sings at the side he was
// let go on, and the egg answers a touch only once their song is over.
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/egg/egg_names.h"
#include "garden/egg/garden_egg_activity.h"
#include "garden/egg/garden_egg_control.h"
#include "garden/garden_test.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {
namespace {

class EggVisit : public GardenTest {
 protected:
  Object& Egg() const { return Get("Egg"); }
  std::string EggPlays() const { return Egg().Get<Skeleton>("EggSpine")->Current(); }
  static PellaDragControl& Rabbit() { return *PellaDragControl::Instance; }

  // Picks the character up by its tummy and carries it to the screen's right edge, where the garden scrolls
  // under it until the egg is in view; then over the egg, at `across` of her width, where it is let go.
  void CarryOntoEgg(std::string_view who, float across = 0.5f) {
    const Vec2 window = WindowSize();
    const Vec2 start = CentreOf(std::string(who) + "/Tummy");
    const Vec2 edge{window.x - 30, start.y};
    Down(start);
    for (int step = 1; step <= 12; ++step) Move(Lerp(start, edge, step / 12.f));
    Until([&] { return RectOf(Egg()).Max().x < window.x * 0.8f; }, 20);
    const Vec2 egg = RectOf(Egg()).At({across, 0.5f});
    for (int step = 1; step <= 12; ++step) Move(Lerp(edge, egg, step / 12.f));
    Wait(0.3f);
    Up();
  }
  void CarryRabbitOntoEgg() { CarryOntoEgg("Pella"); }
};

TEST_F(EggVisit, TheRabbitSingsWithTheEggIsTakenAwayMidSongAndComesBackForTheWaveSong) {
  OpenGarden();
  UntilTappable("Pella/Tummy");
  CarryRabbitOntoEgg();
  Until([&] { return EggPlays() == egg::kHappySong.front(); }, 2);
  EXPECT_EQ(Rabbit().CurrentStatus(), Status::EggFunActivity);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Egg().scale.x, 0.92f);
  UntilHeard("Px_I_am_so_happy_01", 1);
  EXPECT_FALSE(GardenSoundBoard::Instance->BgAudioSource->IsPlaying());

  // Taken away in the third line: the egg stops at once and the music comes back.
  Until([&] { return EggPlays() == egg::kHappySong[2]; }, 6);
  const Vec2 tummy = CentreOf("Pella/Tummy");
  Down(tummy);
  // Up and well away to the left, clear of her and of the swing on the terrace behind her.
  for (int step = 1; step <= 10; ++step) Move(tummy + Vec2(-40.f * step, -12.f * step));
  EXPECT_EQ(EggPlays(), egg::kIdle);
  EXPECT_EQ(Egg().Get<GardenEggControl>()->CurrentTouchAnimIndex(), 0);
  EXPECT_TRUE(Egg().Get<GardenEggActivity>()->IsactivityFree());
  Step();
  EXPECT_TRUE(GardenSoundBoard::Instance->BgAudioSource->IsPlaying());
  Up();
  Until([&] { return Rabbit().CurrentStatus() == Status::Idle; }, 5);

  CarryRabbitOntoEgg();
  Until([&] { return EggPlays() == egg::kWaveSong; }, 2);
  UntilHeard("Px_Wave_Wave_and_say_hello", 1);
  Until([&] { return Rabbit().CurrentStatus() == Status::Idle; }, 12);
  EXPECT_TRUE(Egg().Get<GardenEggActivity>()->IsactivityFree());
  EXPECT_TRUE(GardenSoundBoard::Instance->BgAudioSource->IsPlaying());
}

TEST_F(EggVisit, TheLionLetGoOverHerLeftSideSingsAtHerLeftAndATouchWaitsForTheSong) {
  OpenGarden();
  UntilTappable("Tovin/Tummy");
  CarryOntoEgg("Tovin", 0.2f);
  Until([&] { return EggPlays() == egg::kHappySong.front(); }, 2);
  UntilHeard("Egg_N_I_am_so_happy_01", 1);
  EXPECT_LT(RectOf(Get("Tovin")).Max().x, RectOf(Egg()).Centre().x) << "not at her left";

  Tap(RectOf(Egg()).Centre());
  Step();
  EXPECT_EQ(EggPlays(), egg::kHappySong.front()) << "a touch broke into the song";
  Until([&] { return TovinDragControl::Instance->CurrentStatus() == Status::Idle; }, 16);
  Until([&] { return EggPlays() == egg::kIdle; }, 2);
  TapWhenReady("Egg");
  EXPECT_EQ(EggPlays(), egg::kDance.opening);
}

}  // namespace
}  // namespace tovin
