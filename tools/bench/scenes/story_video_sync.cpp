// The story's picture against its sound as it is heard: the whole video at the pace of real time, its sound
// going to a device (SDL's silent one where there is no other). About 100 s.
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench/bench.h"
#include "content/packs/story_video.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/video/video_player.h"

namespace tovin {
namespace {

TOVIN_BENCH(story_video_sync) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  OurStoryDownloadController::DownloadVideoFromServer();
  bench.Until([] { return OurStoryDownloadController::isVideoDownloadAtPath(); }, 60);
  const SoundDevice device;
  bench.Open("UIPrefab/OurStory_Video");
  const Ref<VideoPlayer> player = bench.Get("Video").Get<VideoPlayer>();
  bench.Until([&] { return player->isPlaying(); });
  const auto begun = std::chrono::steady_clock::now();
  for (int frame = 1; player->isPlaying(); ++frame) {
    bench.Step();
    std::this_thread::sleep_until(begun + std::chrono::duration<double>(frame * Clock::kStep));
  }
  fmt::print(
      "{:<18}{} sound device; over {:.0f} s the picture and the sound heard were at most {:.0f} ms apart\n",
      "story_video_sync", device.IsOpen() ? "a" : "no", player->length(), player->MostDrift() * 1000);
}

}  // namespace
}  // namespace tovin
