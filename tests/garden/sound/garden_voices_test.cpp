// The sound board in the garden as a child plays it: the garden's music, and a voice that goes quiet while
// its character is out of view.
#include "engine/audio/audio_source.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/garden_test.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/sound/garden_sounds.h"

namespace tovin {
namespace {

using GardenVoices = GardenTest;

TEST_F(GardenVoices, TheMusicPlaysAndTheLionIsSilentWhileOutOfViewAndHeardAgainWhenBack) {
  OpenGarden();
  Until([] {
    return TovinDragControl::Instance && TovinDragControl::Instance->IsCharacterIdleOrIdleWalking();
  });
  GardenSoundBoard& board = *GardenSoundBoard::Instance;
  EXPECT_EQ(board.BgAudioSource->clip.Name(), kGardenMusic);
  EXPECT_TRUE(board.BgAudioSource->IsPlaying());
  const Ref<AudioSource> lion = board.tovinAudioSource;
  ASSERT_TRUE(lion);
  EXPECT_EQ(lion->volume, 1);

  const Vec2 size = WindowSize();
  for (int sweep = 0; sweep < 3; ++sweep) {
    Drag({size.x * 0.9f, size.y * 0.3f}, {size.x * 0.1f, size.y * 0.3f}, 0.3f);
    Wait(0.5f);
  }
  UntilTappable("TovinArrowRight", 3);
  Wait(0.3f);
  EXPECT_EQ(lion->volume, 0) << "his voice and his toys' sounds fade with him";
  board.SetSpecificAudio("Ball_Kick", 0, CharacterName::Tovin);
  Wait(0.1f);
  EXPECT_FALSE(lion->IsPlaying()) << "a toy's sound for whoever is in view leaves him out";

  Tap("TovinArrowRight");
  Until([&] { return lion->volume == 1; }, 6);
  EXPECT_TRUE(board.BgAudioSource->IsPlaying()) << "the music went on all along";
}

}  // namespace
}  // namespace tovin
