/*
 * Plays a storyboard on a running game and writes it out as a video with sound. Film is called
 * after the driver's frames, so pictures are added while the storyboard's commands make the game
 * step, whereas "say" and "music" merely note clips for later. Film time is the number of pictures
 * over the frame rate; it stands still during a cut, and the cues are placed by it. Finish mixes
 * the sound once the length is known, so it must come after Run.
 */
#include "story_video/film.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/opus_stream.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "story_video/video_writer.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/stroke_engine.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {
namespace {

constexpr float kMusicGain = 0.35f;
constexpr float kVoiceGain = 1;
// A child's finger moves about a layout point a frame.
constexpr int kTracePointsAFrame = 1;
constexpr float kBetweenStrokesSeconds = 0.4f;

struct Cue {
  std::string clip;
  double at = 0;
};

// Adds a clip into the track from `at` seconds, looping it to the end if asked.
void MixIn(std::vector<float>& track, const std::string& name, double at, float gain, bool loop) {
  const AudioClip clip = AudioClip::Load(name);
  if (!clip) throw std::runtime_error("no clip " + name);
  OpusStream stream(clip.OpusBytes());
  std::vector<float> samples(4096);
  // The track interleaves its channels, so the time is cut to a whole sample before multiplying by
  // kChannels; otherwise a clip could start on the wrong channel. With two channels at 48000
  // samples a second, 0.5 s would give 24000 * 2 = 48000.
  auto into = static_cast<size_t>(at * kSampleRate) * kChannels;
  while (into < track.size()) {
    const size_t read = stream.Read(samples, loop);
    for (size_t i = 0; i < read && into < track.size(); ++i) track[into++] += samples[i] * gain;
    // A short read is taken as the end of the clip. A clip that outlasts the film is cut off by
    // the bounds on `into`.
    if (read < samples.size()) break;
  }
}

class Shoot {
 public:
  Shoot(const FilmSize& size, const std::string& mp4File)
      : size_(size), writer_(mp4File, size.width, size.height, size.framesPerSecond) {
    driver_.options.width = size.width;
    driver_.options.height = size.height;
    driver_.options.returning = true;
    driver_.options.locale = kFilmLocale;
    driver_.Start();
    driver_.OnEachFrame([this] { Film(); });
  }

  void Run(const std::string& storyboard) {
    Script script(driver_);
    std::istringstream lines(storyboard);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      try {
        RunLine(script, line);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("storyboard line {}: {}: {}", number, line, error.what()));
      }
    }
  }

  void Finish() {
    const double length = FilmSeconds();
    std::vector<float> track(static_cast<size_t>(length * kSampleRate) * kChannels);
    // The music runs from the first picture wherever its line stands in the storyboard, and a
    // later "music" line replaces an earlier one.
    if (!music_.empty()) MixIn(track, music_, 0, kMusicGain, true);
    for (size_t i = 0; i < cues_.size(); ++i) {
      MixIn(track, cues_[i].clip, cues_[i].at, kVoiceGain, false);
      const double ends = cues_[i].at + AudioClip::Load(cues_[i].clip).Length();
      const double next = i + 1 < cues_.size() ? cues_[i + 1].at : length;
      // An overlap is reported but still mixed. A clip of 3.5 s said at 2 s, with the next cue at
      // 5 s, ends at 5.5 s and is reported as 0.5 s over. The last cue is held against the end of
      // the film.
      if (ends > next)
        fmt::print("story video: {} runs {:.1f} s into what follows\n", cues_[i].clip, ends - next);
    }
    writer_.Finish(track);
    driver_.Stop();
    fmt::print("story video: {} pictures, {:.1f} s\n", pictures_, length);
  }

 private:
  void RunLine(Script& script, const std::string& line) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command == "record") {
      recording_ = true;
    } else if (command == "cut") {
      recording_ = false;
    } else if (command == "say") {
      // The cue is pinned to the pictures taken so far, so a line said during a cut starts with
      // the next picture recorded.
      cues_.push_back({argument, FilmSeconds()});
    } else if (command == "music") {
      music_ = argument;
    } else if (command == "trace") {
      TraceOpenLetter();
    } else if (const std::string answer = script.Run(line);
               !answer.empty() && !answer.starts_with(R"({"ok":true)")) {
      throw std::runtime_error(answer);
    }
  }

  double FilmSeconds() const { return static_cast<double>(pictures_) / size_.framesPerSecond; }

  // Called after every frame of the game: a picture whenever the film's clock has passed the next one.
  void Film() {
    if (!recording_) return;
    // This clock counts recorded frames only, and FilmSeconds is when the next picture is due.
    // With steps of 1/60 s and 25 pictures a second, the first frame gives a picture, the second
    // (0.033) falls short of 0.04, and the third (0.05) gives the next. A frame adds one picture
    // at most.
    filmed_ += Clock::kStep;
    if (filmed_ < FilmSeconds()) return;
    driver_.Draw();
    writer_.AddPicture(KeptFrame());
    ++pictures_;
  }

  void TraceOpenLetter() {
    const Ref<LetterBoard> board = driver_.Get("GamePlay").GetInChildren<LetterBoard>();
    const Ref<StrokeEngine> engine = driver_.Get("GamePlay").Get<StrokeEngine>();
    if (!board || !engine || !board->Letter()) throw std::runtime_error("no letter is open for tracing");
    const Object& surface = board->Surface();
    // From the board's own space through the world to window pixels, worked out anew for each
    // point, so that it holds if the board moves meanwhile.
    const auto pixel = [&](Vec2 point) { return driver_.PixelOf(surface.ToWorld(point)); };
    for (const LetterStroke& stroke : board->Letter()->layout.strokes) {
      // The finger must not go down before the engine has a stroke open.
      driver_.Until([&] { return engine->OpenStroke() != 0; }, 5);
      driver_.Down(pixel(stroke.start));
      // Skips the first point, as the finger has just gone down at the start of the stroke.
      for (size_t point = kTracePointsAFrame; point < stroke.points.size(); point += kTracePointsAFrame) {
        driver_.Move(pixel(stroke.points[point]));
      }
      // Reaches the exact end whatever the stride of the loop above.
      driver_.Move(pixel(stroke.end));
      driver_.Up();
      driver_.Wait(kBetweenStrokesSeconds);
    }
  }

  FilmSize size_;
  Driver driver_;
  VideoWriter writer_;
  std::vector<Cue> cues_;
  std::string music_;
  bool recording_ = false;
  double filmed_ = 0;
  int pictures_ = 0;
};

}  // namespace

void ShootFilm(const std::string& storyboard, const std::string& mp4File, const FilmSize& size) {
  Shoot shoot(size, mp4File);
  shoot.Run(storyboard);
  shoot.Finish();
}

}  // namespace tovin
