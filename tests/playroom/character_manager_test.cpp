/*
 * Builds a small room from markup and taps its characters, checking which animation and which clip
 * each tap brings. A tap plays the front of the character's two lists and then turns both, so the
 * next tap finds the next pair. The animation starts with the tap, but the clip starts a frame
 * later, so the helper steps one frame before it looks.
 */
#include "playroom/cast/character_manager.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "playroom/cast/room_audio.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// These stand in the order of the Lion's list in the markup.
constexpr const char* kA = "Intro/Idle";
constexpr const char* kB = "Intro/Tovin_Room_Touch/Tv_Hi";
constexpr const char* kC = "Intro/Tovin_Room_Touch/Tv_Wondering";

// A room of two lions, the second twice in the list under one name, and the room's source.
class RoomCharacters : public SceneTest {
 protected:
  // The second entry for Other and the one without a skeleton are there to be left out. The
  // semicolon after Tv_Hi is not part of the animation's name.
  RoomCharacters() {
    Object& room = Build(R"(
      <object name="Room">
        <CharacterManager>
          <character skeletonGraphic="Lion" AnimatioName="Intro/Idle, Intro/Tovin_Room_Touch/Tv_Hi, Intro/Tovin_Room_Touch/Tv_Wondering"
                     audioClip="sfx/pop, sfx/tap"/>
          <character skeletonGraphic="Other" AnimatioName="Intro/Tovin_Room_Touch/Tv_Hi;" audioClip="sfx/pop"/>
          <character skeletonGraphic="Other" AnimatioName="Intro/Idle" audioClip="sfx/tap"/>
          <character AnimatioName="Intro/Idle"/>
        </CharacterManager>
        <object name="Lion"><Skeleton rig="tovin"/></object>
        <object name="Other"><Skeleton rig="tovin"/></object>
        <object name="Audio"><AudioSource/><RoomAudio audioSource="."/></object>
      </object>)");
    room_ = room.Get<CharacterManager>();
  }

  // Taps the character, and gives its clip the frame it waits.
  std::pair<std::string, std::string> Tap(const char* name) {
    room_->CharacterButtonClick(room_->Self().Find(name));
    Step();
    const Ref<AudioSource> audio = RoomAudio::Instance->audioSource;
    return {room_->Self().At(name).Get<Skeleton>()->Current(), audio->clip.Name()};
  }

  Ref<CharacterManager> room_;
};

TEST_F(RoomCharacters, EachTapPlaysTheNextPairAndTheListsTurnRoundEachAtItsOwnLength) {
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(Tap("Lion"), Pair(kA, "pop"));
  EXPECT_EQ(Tap("Lion"), Pair(kB, "tap"));
  EXPECT_EQ(Tap("Lion"), Pair(kC, "pop")) << "the shorter list of clips has come round";
  EXPECT_EQ(Tap("Lion"), Pair(kA, "tap"));
  // The registry holds the very lists of the template, so both see the turns.
  EXPECT_EQ(room_->_Characters[0].AnimationName.front(), kB);
}

TEST_F(RoomCharacters, TheFirstOfANameCountsAndAOneEntryListPlaysTheSameEveryTime) {
  // Only Lion and Other are left. The later entry for Other would play Idle with "tap", which
  // neither tap below does.
  EXPECT_EQ(room_->characterInfoDictionary.size(), 2u) << "the entry without a skeleton is left out";
  EXPECT_EQ(Tap("Other"), std::make_pair(std::string(kB), std::string("pop")));
  EXPECT_EQ(Tap("Other"), std::make_pair(std::string(kB), std::string("pop")));
}

TEST_F(RoomCharacters, TheClipWaitsForTheRoutinesFirstFrameAndAnUnknownObjectPlaysNothing) {
  room_->CharacterButtonClick(room_->Self().Find("Lion"));
  EXPECT_FALSE(RoomAudio::Instance->audioSource->IsPlaying());
  Step();
  EXPECT_TRUE(RoomAudio::Instance->audioSource->IsPlaying());

  // This object is in the room but in no entry. The Lion's list has turned once, by the tap above,
  // and must stay so.
  room_->CharacterButtonClick(room_->Self().Find("Audio"));
  EXPECT_EQ(room_->_Characters[0].AnimationName.front(), kB) << "nothing turned";
}

TEST(RoomCharacterLists, TurningMovesTheFirstToTheEndAndLeavesShortListsAlone) {
  std::vector<int> three = {1, 2, 3}, one = {7}, none;
  EXPECT_EQ(*CharacterManager::RotateArray(&three), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(*CharacterManager::RotateArray(&one), std::vector<int>{7});
  EXPECT_TRUE(CharacterManager::RotateArray(&none)->empty());
  // The type is written out because it cannot be deduced from a null pointer, which comes back as
  // it went in.
  EXPECT_EQ(CharacterManager::RotateArray<int>(nullptr), nullptr);
}

}  // namespace
}  // namespace tovin
