// The makers' story playing: a new picture in two frames of five, its upload, and the screen around it.
#include "content/packs/story_video.h"

#include <fmt/core.h>

#include "bench/bench.h"
#include "engine/scene/object.h"
#include "engine/video/video_player.h"

namespace tovin {
namespace {

TOVIN_BENCH(story_video) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  OurStoryDownloadController::DownloadVideoFromServer();
  bench.Until([] { return OurStoryDownloadController::isVideoDownloadAtPath(); }, 60);
  bench.Open("UIPrefab/OurStory_Video");
  const Ref<VideoPlayer> player = bench.Get("Video").Get<VideoPlayer>();
  bench.Until([&] { return player->isPlaying(); });
  bench.Measure([&] { bench.Wait(20); });
  fmt::print("{:<18}picture and clock at most {:.0f} ms apart\n", "story_video", player->MostDrift() * 1000);
}

}  // namespace
}  // namespace tovin
