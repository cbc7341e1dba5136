/*
 * Checks sound at two levels: AudioSource components driven by the game clock, and a Mixer
 * rendered straight into memory. The source tests advance frames with Step and read from
 * TakeHeardClips which clips were started. The mixer tests add looping voices and call Listen,
 * which appends each stretch to one buffer, so that peaks and sample jumps can be measured across
 * render calls.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/scene_test.h"
#include "support/tone.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

class Audio : public SceneTest {
 protected:
  Audio() { library.files = {{"sounds/words/tone.opus", ToneFile()}, {"sounds/shot.opus", ToneFile()}}; }

  AudioSource& Source(const std::string& fields = "") {
    return *Build("<object><AudioSource clip='words/tone' " + fields + "/></object>").Get<AudioSource>();
  }
  AudioClip Shot() { return AudioClip::Find(library, "shot"); }

  std::shared_ptr<Voice> AddLoop() {
    auto voice = std::make_shared<Voice>(Shot(), 0);
    voice->loop = true;
    mixer.Add(voice);
    return voice;
  }
  // Renders more sound and returns its peak.
  float Listen(float seconds) {
    // Only the new part is rendered and searched; the older samples stay for LargestJump. The
    // length is cut to whole frames before it is multiplied by the channels, which keeps them
    // aligned.
    const size_t from = output.size();
    output.resize(from + static_cast<size_t>(seconds * kSampleRate) * kChannels);
    mixer.Render(std::span(output).subspan(from));
    return *std::max_element(output.begin() + from, output.end());
  }
  float LargestJump() const {
    float jump = 0;
    // Channels are interleaved, so a sample is compared with the one kChannels before it, its
    // predecessor in the same channel.
    for (size_t i = kChannels; i < output.size(); ++i)
      jump = std::max(jump, std::abs(output[i] - output[i - kChannels]));
    return jump;
  }

  Mixer mixer;
  std::vector<float> output;
};

TEST_F(Audio, AClipHasANameAndALengthWithoutADevice) {
  const AudioClip clip = AudioClip::Find(library, "words/tone");
  EXPECT_EQ(clip.Name(), "tone");
  EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
  EXPECT_TRUE(clip == AudioClip::Find(library, "Words/Tone"));
  EXPECT_FALSE(AudioClip::Find(library, "absent"));
}

TEST_F(Audio, AMalformedClipIsANamedFault) {
  for (const std::string& bytes : {std::string(), std::string("not a sound"), ToneFile().substr(0, 60)}) {
    EXPECT_FALSE(AudioClip::FromOpus("words/broken", bytes));
    EXPECT_NE(Faults().find("words/broken"), std::string::npos);
  }
}

TEST_F(Audio, PlaysByTheGameClockThroughDelaysAndPauses) {
  AudioSource& source = Source();
  // Sixty steps make a second: the delay takes 60 and the next 12 play 0.2 s. Neither kind of
  // pause moves the position, so 17 more steps reach 29 of the clip's 30, and one more ends it.
  source.PlayDelayed(1);
  Step(60);
  EXPECT_EQ(TakeHeardClips(), Names{});
  Step(12);
  EXPECT_EQ(TakeHeardClips(), Names{"tone"});

  source.Pause();
  Step(60);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  SetAudioPaused(true);
  Step(60);
  SetAudioPaused(false);
  EXPECT_NEAR(source.Position(), 0.2f, 0.001f);

  Step(17);
  EXPECT_TRUE(source.IsPlaying());
  Step();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(TakeHeardClips(), Names{});
}

TEST_F(Audio, ALoopIsCutByDisablingAndRestartsOnActivation) {
  AudioSource& source = Source("loop='true' playOnActivate='true'");
  Step(36);
  EXPECT_NEAR(source.Position(), 0.1f, 0.001f);
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(Shot());
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  Step();
  EXPECT_EQ(TakeHeardClips(), (Names{"tone", "tone"}));
  source.clip = Shot();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, OneShotsLayerOverTheClipUntilStopped) {
  AudioSource& source = Source();
  // Six steps play the last 0.1 s, so by step 10 the clip is over and its position is back at 0;
  // the shots alone keep IsPlaying true.
  source.SetPosition(0.4f);
  source.Play();
  source.PlayOneShot(Shot());
  source.PlayOneShot({});
  source.PlayOneShot(Shot());
  Step(10);
  EXPECT_EQ(TakeHeardClips(), (Names{"tone", "shot", "shot"}));
  EXPECT_EQ(source.Position(), 0);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  source.Play({});
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, TheMixerLoopsPausesAndStopsWithoutAClick) {
  const auto voice = AddLoop();
  Listen(0.02f);
  for (int cycle = 0; cycle < 250; ++cycle) ASSERT_NEAR(Listen(0.005f), 0.5f, 0.1f) << cycle;
  // After a flag is set, the first Listen leaves room for a fade and the second must be exactly
  // silent. The stopped flag comes last because the mixer then lets go of the voice, leaving the
  // test as its sole owner.
  for (std::atomic<bool>* hold : {&voice->paused, &mixer.paused, &voice->stopped}) {
    EXPECT_GT(Listen(0.0312f), 0.4f);
    *hold = true;
    Listen(0.02f);
    EXPECT_EQ(Listen(0.02f), 0);
    *hold = false;
  }
  EXPECT_EQ(voice.use_count(), 1);
  EXPECT_LT(LargestJump(), 0.05f);
}

TEST_F(Audio, TheMixerTurnsALoudSumDownInsteadOfClipping) {
  for (int i = 0; i < 6; ++i) AddLoop();
  EXPECT_NEAR(Listen(0.2f), 0.95f, 0.05f);
  const auto nearPeak = std::ranges::count_if(output, [](float sample) { return sample > 0.95f; });
  EXPECT_LT(nearPeak, output.size() / 10) << "the peaks are flattened";
}

}  // namespace
}  // namespace tovin
