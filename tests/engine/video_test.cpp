#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "story_video/video_writer.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 36;
constexpr int kRate = 24;
constexpr double kLength = 3;
constexpr double kChange = 1;  // The picture turns from coral to blue, and a tone begins.
const Rgba kBefore = Rgba::Of(palette::kCoral);
const Rgba kAfter = Rgba::Of(palette::kBlue);

bool Near(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; }

// Three seconds: coral and silent for the first, then blue with a tone.
std::string MakeVideo(const std::string& path) {
  VideoWriter writer(path, kWidth, kHeight, kRate);
  for (int frame = 0; frame < kLength * kRate; ++frame) {
    writer.AddPicture(Bitmap(kWidth, kHeight, frame < kChange * kRate ? kBefore : kAfter));
  }
  std::vector<float> sound(static_cast<size_t>(kLength * kSampleRate) * kChannels);
  for (size_t i = static_cast<size_t>(kChange * kSampleRate); i < sound.size() / kChannels; ++i) {
    const float sample = 0.5f * std::sin(2 * 3.14159f * 440 * static_cast<float>(i) / kSampleRate);
    sound[i * kChannels] = sound[i * kChannels + 1] = sample;
  }
  writer.Finish(sound);
  return *ReadFile(path);
}

class Video : public SceneTest {
 protected:
  Video() : bytes_(MakeVideo(folder_.Path("story.mp4"))) {
    Object& screen = Build("<object size='64,36'><Image colour='clear' mode='fit'/><VideoPlayer/></object>");
    player = screen.Get<VideoPlayer>();
    image = screen.Get<Image>();
    player->url = folder_.Path("story.mp4");
    player->prepareCompleted.Add(this, [this] { ++prepared; });
    player->loopPointReached.Add(this, [this] { ++ended; });
    player->errorReceived.Add(this, [this](const std::string& why) { errors.push_back(why); });
  }

  void PlayFor(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
  Rgba Shown() const {
    const Texture texture = image->sprite.Pixels();
    return texture ? texture.Pixels().At(kWidth / 2, kHeight / 2) : Rgba{};
  }
  std::string Write(const std::string& name, const std::string& contents) {
    WriteFile(folder_.Path(name), contents);
    return folder_.Path(name);
  }

  TemporaryFolder folder_;
  std::string bytes_;
  Ref<VideoPlayer> player;
  Ref<Image> image;
  int prepared = 0;
  int ended = 0;
  std::vector<std::string> errors;
};

TEST_F(Video, PlaysItsPicturesByTheClockToTheEndAndAgain) {
  player->Play();  // Asked before it is prepared, it plays once it is.
  player->Prepare();
  player->Play();
  PlayFor(0.1);
  ASSERT_EQ(prepared, 1);
  EXPECT_NEAR(player->length(), kLength, 0.05);
  EXPECT_TRUE(player->isPlaying());
  PlayFor(0.4);
  EXPECT_TRUE(Near(Shown(), kBefore));
  PlayFor(1);
  EXPECT_NEAR(player->clock(), 1.5 - 1.0 / 60, 0.05);
  EXPECT_TRUE(Near(Shown(), kAfter));

  player->Pause();
  PlayFor(1);
  EXPECT_TRUE(player->isPaused());
  EXPECT_NEAR(player->clock(), 1.5 - 1.0 / 60, 0.05);
  player->Play();
  PlayFor(2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(player->clock(), kLength, 0.05);
  EXPECT_LT(player->MostDrift(), 1.0 / kRate);

  player->Prepare();
  player->Play();
  PlayFor(0.5);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(Near(Shown(), kBefore));
  EXPECT_TRUE(errors.empty());
}

// The mixer hears the tone begin when the picture turns.
TEST_F(Video, ItsSoundReachesTheMixerInStepWithThePicture) {
  VideoDecoder decoder(folder_.Path("story.mp4"));
  decoder.AwaitPicture(0, 5);
  ASSERT_EQ(decoder.Current(), VideoDecoder::State::Ready);
  ASSERT_TRUE(decoder.HasSound());
  double turned = -1;
  for (double clock = 0; clock < 2 && turned < 0; clock += 1.0 / 60) {
    decoder.AwaitPicture(clock, 5);
    if (const auto frame = decoder.TakeFrameDue(clock); frame && Near(frame->picture.At(1, 1), kAfter)) {
      turned = frame->time;
    }
  }
  EXPECT_NEAR(turned, kChange, 0.5 / kRate);

  VideoDecoder again(folder_.Path("story.mp4"));
  Mixer mixer;
  mixer.Add(std::make_shared<Voice>(again.Sound()));
  std::vector<float> heard(static_cast<size_t>(2 * kSampleRate) * kChannels);
  for (size_t from = 0; from < heard.size(); from += kBlockFrames * kChannels) {
    // Pictures and sound lie woven in the file, so sound is read as far as the pictures are.
    const double clock = static_cast<double>(from / kChannels) / kSampleRate;
    again.AwaitPicture(clock + 0.3, 5);
    again.TakeFrameDue(clock);
    mixer.Render(std::span(heard).subspan(from, kBlockFrames * kChannels));
  }
  size_t first = 0;
  while (first < heard.size() && std::abs(heard[first]) < 0.05f) ++first;
  const double toneBegins = static_cast<double>(first / kChannels) / kSampleRate;
  // The mixer runs one block behind what it reads.
  EXPECT_NEAR(toneBegins, kChange + static_cast<double>(kBlockFrames) / kSampleRate, 0.02);
}

TEST_F(Video, AFileThatCannotBePlayedIsSaidSoAndNeverWaitedFor) {
  std::string garbage(100000, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) >> 3);
  const struct {
    const char* what;
    std::string path;
  } files[] = {
      {"missing", folder_.Path("none.mp4")},
      {"empty", Write("empty.mp4", "")},
      {"garbage", Write("garbage.mp4", garbage)},
      {"cut short", Write("short.mp4", bytes_.substr(0, bytes_.size() / 2))},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    errors.clear();
    player->url = file.path;
    player->Prepare();
    player->Play();
    for (int frame = 0; frame < 60 && errors.empty(); ++frame) Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
  }
  EXPECT_EQ(prepared, 0);
}

// The places of every box of this type in an MP4 file: the offset of its four letters.
std::vector<size_t> BoxesOf(const std::string& bytes, std::string_view type) {
  std::vector<size_t> found;
  for (size_t at = bytes.find(type); at != std::string::npos; at = bytes.find(type, at + 1)) {
    found.push_back(at);
  }
  return found;
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
}

// Fields are counted from a box's four letters, which its version and flags follow.
void PutField(std::string& bytes, size_t box, size_t field, uint32_t value) {
  PutBigEndian(bytes, box + field, value, 4);
}

std::string WithField(std::string bytes, std::string_view type, size_t field, uint32_t value) {
  for (const size_t at : BoxesOf(bytes, type)) PutField(bytes, at, field, value);
  return bytes;
}

// Every entry of each table of this type, whose count is the field at `count`, set to `value`.
std::string WithEntries(std::string bytes, std::string_view type, size_t count, uint32_t value) {
  for (const size_t at : BoxesOf(bytes, type)) {
    uint32_t entries = 0;
    for (int i = 0; i < 4; ++i) entries = entries << 8 | static_cast<uint8_t>(bytes[at + count + i]);
    for (size_t entry = 0; entry < entries; ++entry) PutField(bytes, at, count + 4 + 4 * entry, value);
  }
  return bytes;
}

// Wider than any screen the game is shown on, though small in bytes.
std::string MakeWideVideo(const std::string& path) {
  constexpr int kWide = 3856;
  constexpr int kLow = 16;
  VideoWriter writer(path, kWide, kLow, kRate);
  for (int frame = 0; frame < kRate; ++frame) writer.AddPicture(Bitmap(kWide, kLow, kBefore));
  writer.Finish(std::vector<float>(static_cast<size_t>(kSampleRate) * kChannels));
  return *ReadFile(path);
}

std::string Renamed(std::string bytes, std::string_view type, std::string_view to) {
  for (const size_t at : BoxesOf(bytes, type)) bytes.replace(at, to.size(), to);
  return bytes;
}

// Where the fields of the sample tables lie.
constexpr size_t kCommonSize = 8;   // stsz: one size for every sample, or 0 for a table of sizes.
constexpr size_t kSizeCount = 12;   // stsz: the number of sizes that follow.
constexpr size_t kOffsetCount = 8;  // stco: the number of offsets that follow.

// Damaged and hostile files, made from a whole one: the game plays none of them, and goes on.
TEST_F(Video, AFileThatLiesAboutItselfIsSaidSoAndTheGameGoesOn) {
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"an empty media box", Renamed(bytes_, "minf", "free")},
      {"pictures of another codec", Renamed(bytes_, "avc1", "mp4v")},
      {"pictures of no known codec", Renamed(bytes_, "avc1", "zzzz")},
      {"huge samples", WithEntries(bytes_, "stsz", kSizeCount, 0x7FFFFFF0)},
      {"one huge size for all", WithField(bytes_, "stsz", kCommonSize, 0x7FFFFFF0)},
      {"offsets past the end", WithEntries(bytes_, "stco", kOffsetCount, 0xFFFFFF00)},
      {"offsets into the header", WithEntries(bytes_, "stco", kOffsetCount, 0)},
      {"an oversized picture", MakeWideVideo(folder_.Path("wide.mp4"))},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    errors.clear();
    player->url = Write("hostile.mp4", file.bytes);
    player->Prepare();
    player->Play();
    for (int frame = 0; frame < 10 * 60 && errors.empty(); ++frame) Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(player->isPlaying());
  }
  player->url = Write("whole.mp4", bytes_);
  player->Prepare();
  player->Play();
  PlayFor(0.5);
  EXPECT_TRUE(player->isPlaying()) << "the decoder is whole after them";
}

}  // namespace
}  // namespace tovin
