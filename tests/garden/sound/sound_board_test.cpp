/*
 * Builds a garden sound board from a small scene template, gives it a pack held in memory, asks it
 * for sounds by name, and checks which sources play and which clips are heard. The fixture's
 * constructor fills the pack; a test then calls Open, makes its requests, lets frames pass and
 * reads Playing or TakeHeardClips. Open has to come first, because it sets the board that the
 * other helpers use. The log text and the in-view flags live outside the fixture, so they are set
 * back for each test.
 */
#include <set>

#include "app/settings/child_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/sound/garden_sounds.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// What the board logs while a test runs.
std::string logged;

// The board on its four sources, with a pack in which every clip the board asks for by name is there.
class SoundBoard : public SceneTest {
 protected:
  SoundBoard() {
    SetLogSink([](LogLevel, std::string_view line) { logged.append(line) += '\n'; });
    // A clip long enough to be still playing when a test looks.
    const std::string bytes(AudioClip::Load("sfx/applause").OpusBytes());
    const auto add = [&](std::string_view name) {
      // Every name gets the same bytes, so tests tell clips apart by name and never by content.
      // Keys are lower case: Car_Horn_1 is stored as sounds/car_horn_1.opus. An empty name, as for
      // a sound without a line, adds no entry.
      if (!name.empty()) pack.files[ToLower(fmt::format("sounds/{}.opus", name))] = bytes;
    };
    for (const GardenSound& sound : GardenSounds()) {
      add(sound.clip);
      add(sound.line);
    }
    for (const GardenBag& bag : GardenBags()) {
      for (std::string_view clip : GardenBagClips(bag.number, bag.rabbits)) add(clip);
    }
    add(kGardenMusic);
    // These flags are static and would carry over from a test that left a character out of view.
    TovinDragControl::SetInView(true);
    PellaDragControl::SetInView(true);
  }
  // Without this, lines logged by later tests would still be added to `logged`.
  ~SoundBoard() override { SetLogSink(nullptr); }

  // Opens the board on `library`, or on no pack at all.
  GardenSoundBoard& Open(const Library* library) {
    // Built inactive, so that the pack is in place before the board wakes. Of the decor clips only
    // some are set here, and the last test relies on the gap.
    Object& root = Build(R"(
      <object name="Board" size="0" active="false">
        <AudioSource/>
        <object name="Lion" size="0"><AudioSource/></object>
        <object name="Rabbit" size="0"><AudioSource/></object>
        <object name="Music" size="0"><AudioSource/></object>
        <GardenSoundBoard tovinAudioSource="Lion" pellaAudioSource="Rabbit" BgAudioSource="Music"
                           Yahoo_2="sfx/whoosh" Pot_Rabbit_Tap="sfx/tap" MusicToyClips="sfx/click, sfx/boing"/>
      </object>)");
    board_ = root.Get<GardenSoundBoard>();
    board_->modeBundle = library;
    root.SetActive(true);
    // Whatever waking the board played or logged is dropped here, so a test can compare against
    // exact lists.
    TakeHeardClips();
    logged.clear();
    return *board_;
  }

  AudioSource& Source(const char* name) const { return *board_->Self().At(name).Get<AudioSource>(); }
  // Which sources play a frame later: the lion's, the rabbit's, the board's own.
  std::string Playing() {
    // The check itself moves time on by a frame. The names come in a fixed order, whichever source
    // started first, and the music source is left out.
    Step();
    std::string sources;
    if (Source("Lion").IsPlaying()) sources += "lion ";
    if (Source("Rabbit").IsPlaying()) sources += "rabbit ";
    if (board_->audioSource->IsPlaying()) sources += "general ";
    return sources;
  }
  // The music keeps playing; only the three sources that Playing reports are stopped.
  void Silence() {
    for (const char* name : {"Lion", "Rabbit"}) Source(name).Stop();
    board_->audioSource->Stop();
    TakeHeardClips();
  }

  // The board is handed this pack's address, so the pack must stay in place while the board can
  // still ask for clips.
  MemoryLibrary pack;
  Ref<GardenSoundBoard> board_;
};

TEST_F(SoundBoard, EachRequestPlaysOnTheSourceThatItsNameAndTheCharactersInViewChoose) {
  struct Case {
    const char* name;
    CharacterName who;
    bool lionInView, rabbitInView;
    const char* sources;
  };
  constexpr CharacterName kTovin = CharacterName::Tovin, kPella = CharacterName::Pella,
                          kNone = CharacterName::None;
  // An empty last column means silence. Hi_i_am_Tovin sounds on the lion's source even with both
  // away, while Punch goes to the lion if he is in view, though the rabbit asks, and to the rabbit
  // when he is not.
  const Case cases[] = {
      {"Tovin_Jump", kPella, true, true, "lion "},
      {"Hi_i_am_Tovin", kNone, false, false, "lion "},
      {"Px_Jump", kTovin, true, true, "rabbit "},
      {"Punch", kPella, true, true, "lion "},
      {"Punch", kTovin, false, true, "rabbit "},
      {"Ball_Kick", kTovin, true, true, "lion rabbit "},
      {"Ball_Kick", kTovin, false, true, "rabbit "},
      {"Ball_Kick", kTovin, false, false, ""},
      {"Radio_Dance", kTovin, false, false, "lion "},
      {"Radio_Dance", kNone, true, true, "rabbit "},
      {"horse_Voice", kPella, true, true, "rabbit "},
      {"horse_Voice", kNone, true, true, ""},
      {"Px_Lets play_Pella", kTovin, true, true, "rabbit "},
      {"Bushes", kPella, true, true, "general "},
      {"Yahoo_2", kPella, true, true, "lion "},
  };
  Open(&pack);
  for (const Case& c : cases) {
    TovinDragControl::SetInView(c.lionInView);
    PellaDragControl::SetInView(c.rabbitInView);
    board_->SetSpecificAudio(c.name, 0, c.who);
    Step(6);  // A lead-in.
    EXPECT_EQ(Playing(), c.sources) << c.name << " for " << static_cast<int>(c.who) << " with the lion "
                                    << (c.lionInView ? "in view" : "away") << " and the rabbit "
                                    << (c.rabbitInView ? "in view" : "away");
    Silence();
  }
  // Shows that the silent rows are silent by choice: an unknown name would have left a line in the
  // log.
  EXPECT_EQ(logged.find("default|"), std::string::npos) << logged;
}

TEST_F(SoundBoard, OnlyTheLoopsAndTheDelayedLaughWaitTheDelayAskedForAndTheHornsLineFollowsItsHorn) {
  Open(&pack);
  board_->SetSpecificAudio("Car_Horn_1", 3, CharacterName::Tovin);
  board_->SetSpecificAudio("Tv_Slide_1", 3, CharacterName::Tovin);
  board_->SetSpecificAudio("horse_Loop", 3, CharacterName::Pella);
  board_->SetSpecificAudio("Wobble_toy_Tovin_Laugh", 2.5f, CharacterName::Tovin);
  Step(2);
  // Both were asked to wait 3 s and are heard within two frames. The laugh follows at about 2.5 s
  // and the hooves at about 3 s, as asked.
  EXPECT_EQ(TakeHeardClips(), (std::vector<std::string>{"Car_Horn_1", "Tv_Slide_1"}));
  Pass(2);
  EXPECT_EQ(TakeHeardClips(), std::vector<std::string>{"I love My Car_Ring_Done"});
  Pass(0.5f);
  EXPECT_EQ(TakeHeardClips(), std::vector<std::string>{"Wobble toy Tovin Laugh"});
  Pass(0.5f);
  EXPECT_EQ(TakeHeardClips(), std::vector<std::string>{"horse_Loop"});
  EXPECT_TRUE(Source("Rabbit").loop);
  Pass(2);
  EXPECT_TRUE(Source("Rabbit").IsPlaying()) << "the hooves go round until the loops are stopped";
  board_->StopAudioloop();
  EXPECT_FALSE(Source("Rabbit").IsPlaying());
  EXPECT_FALSE(Source("Rabbit").loop);
}

TEST_F(SoundBoard, ALoopStillWaitingOutItsDelayWhenTheLoopsAreStoppedNeverStarts) {
  Open(&pack);
  board_->SetSpecificAudio("Car_Engine_loop", 1.5f, CharacterName::Tovin);
  Pass(0.5f);
  board_->StopAudioloop();  // The rider is picked up before the engine runs.
  // The engine was due at 1.5 s; by now about 2.5 s have gone by, so a start that was not
  // cancelled would show.
  Pass(2);
  EXPECT_EQ(Playing(), "");
  board_->SetSpecificAudio("Car_Engine_loop", 1.5f, CharacterName::Tovin);
  Pass(1.6f);
  EXPECT_EQ(Playing(), "lion rabbit ") << "the next ride's engine runs as before";
}

TEST_F(SoundBoard, ABagPlaysEachOfItsClipsOnceInSomeOrderBeforeAnyComesAgain) {
  Open(&pack);
  std::set<std::string> round;
  for (int draw = 0; draw < 5; ++draw) {
    board_->SetRandomAudioFromList("BathTubActivity", 0, CharacterName::Pella);
    EXPECT_EQ(Playing(), "lion ") << "the lion's bag sounds on his source whoever asks";
    for (const std::string& clip : TakeHeardClips()) round.insert(clip);
  }
  // Five draws from five names: a single repeat would leave the set one short.
  EXPECT_EQ(round, (std::set<std::string>{"Bath_Tub_Happy1", "Bath_Tub_Happy2", "Bath_Tub_Happy3",
                                          "Bath_Tub_Happy4", "Bath_Tub_Happy5"}));
  EXPECT_TRUE(board_->BathTubSounds.empty());
  board_->SetRandomAudioFromList("BathTubActivity", 0, CharacterName::Tovin);
  Step();
  EXPECT_EQ(TakeHeardClips().size(), 1u) << "the sixth draw starts a new round";
  // The bag was empty, so the sixth draw fills it with five and takes one out.
  EXPECT_EQ(board_->BathTubSounds.size(), 4u);

  board_->Self().SetActive(false);
  board_->Self().SetActive(true);
  // Four clips were still in the bag; adding five to them would give nine.
  EXPECT_EQ(board_->BathTubSounds.size(), 5u) << "filled afresh, never with a clip twice";
  EXPECT_TRUE(board_->AlreadyPlayedSounds.empty());
}

TEST_F(SoundBoard, TheLionsAndTheRabbitsBagsOfOneKindEachKeepTheirOwnClips) {
  Open(&pack);
  for (int draw = 0; draw < 8; ++draw) {
    const bool rabbit = draw % 2 == 1;
    board_->SetRandomAudioFromList(rabbit ? "Px_pickUpSounds" : "TovinpickUpSounds", 0, CharacterName::Tovin);
    EXPECT_EQ(Playing(), rabbit ? "rabbit " : "lion ");
    const std::vector<std::string> heard = TakeHeardClips();
    Silence();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].starts_with("Px_"), rabbit) << heard[0];
    // The bag just drawn from holds four and the other is whole again. After draw 1, the rabbit's,
    // the lion's bag is back from four to five, so alternating draws never empty either bag.
    EXPECT_EQ(board_->TovinpickUpSounds.size() + (rabbit ? 0 : 1), 5u);
    EXPECT_EQ(board_->Px_pickUpSounds.size() + (rabbit ? 1 : 0), 5u);
  }
}

TEST_F(SoundBoard, ANameTheBoardDoesNotKnowIsLoggedAndPlaysNothingWhileTheSilentEventSaysNothing) {
  Open(&pack);
  board_->SetSpecificAudio("Play_Audio", 0, CharacterName::Tovin);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(logged, "");
  board_->SetSpecificAudio("Tovin_Moonwalk", 0, CharacterName::Tovin);
  // Tovin_Jump is a clip the board can play by name, but it is not the name of a bag, so here it
  // counts as unknown.
  board_->SetRandomAudioFromList("Tovin_Jump", 0, CharacterName::Tovin);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(logged, "default|Tovin_Moonwalk\ndefault|Tovin_Jump\n");
}

TEST_F(SoundBoard, WithoutTheGardensPackEveryRequestPlaysNothing) {
  Open(nullptr);
  board_->SetSpecificAudio("Tovin_Jump", 0, CharacterName::Tovin);
  board_->SetRandomAudioFromList("PianoActivity", 0, CharacterName::Pella);
  board_->StartBackgroundAudioClip();
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(Source("Music").IsPlaying());
  // Three requests leave two lines, so not every request that plays nothing is logged.
  EXPECT_EQ(logged, "Audio clip is null\nAudio clip is null\n");
}

TEST_F(SoundBoard, TheMusicLoopsPausesForAToyAndEndsWithTheBoardWhateverTheSwitches) {
  ChildSettings::sound = 1;
  ChildSettings::music = 1;
  Open(&pack);
  board_->StartBackgroundAudioClip();
  board_->SetSpecificAudio("Hello4", 0, CharacterName::Tovin);
  Step(2);
  const std::vector<std::string> heard = TakeHeardClips();
  // Compared as sets, because the order in which the two are heard does not matter.
  EXPECT_EQ(std::set<std::string>(heard.begin(), heard.end()),
            (std::set<std::string>{std::string(kGardenMusic), "Hello4"}));
  EXPECT_TRUE(Source("Music").loop);
  Pass(1);
  board_->StartBackgroundAudioClip();  // A toy that never stopped it ends.
  // Starting the tune over would put the position back near 0 instead of past the second already
  // played.
  EXPECT_GT(Source("Music").Position(), 0.9f) << "the tune goes on where it was";
  board_->StopContentBackgroundMusic();
  EXPECT_FALSE(Source("Music").IsPlaying());
  EXPECT_TRUE(Source("Music").loop) << "only stopped, for the toy to start again";
  board_->StartBackgroundAudioClip();
  board_->Self().SetActive(false);
  // Switching the board off clears the loop flag, which StopContentBackgroundMusic leaves set.
  EXPECT_FALSE(Source("Music").loop);
}

TEST_F(SoundBoard, TheMusicToysAndTheSeasonsDecorPlayTheClipsOfTheTemplate) {
  Open(&pack);
  board_->OnMusicToyButtonClick(1);
  EXPECT_EQ(Playing(), "general ");
  // Toys count from 0: of click and boing, number 1 is boing. Clips are heard under the last part
  // of their path.
  EXPECT_EQ(TakeHeardClips(), std::vector<std::string>{"boing"});
  board_->SetThemeBasedAudio("Pot_Rabbit_Tap", 3);
  board_->SetThemeBasedAudio("egg_touch_magic_Dust_Garden", 0);  // None set.
  board_->SetThemeBasedAudio("Tovin_Jump", 0);
  Step();
  // The 3 does not hold the tap back, as it is heard a frame later. Tovin_Jump stays silent
  // although the pack has it.
  EXPECT_EQ(TakeHeardClips(), std::vector<std::string>{"tap"});
}

}  // namespace
}  // namespace tovin
