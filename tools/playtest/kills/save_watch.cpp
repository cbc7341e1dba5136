#include "playtest/kills/save_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tovin::kills {
namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;
constexpr std::string_view kUnfinished = ".unfinished";

// The story video counts among the pictures: it is kept the same way, and must come through whole.
bool IsPictureBeingSaved(std::string_view name) {
  if (!name.ends_with(kUnfinished)) return false;
  name.remove_suffix(kUnfinished.size());
  return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".mp4");
}

}  // namespace

SaveWatch::SaveWatch(const std::string& folder) : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (inotify_ < 0) throw std::runtime_error("Cannot watch " + folder);
  WatchTree(folder);
}

SaveWatch::~SaveWatch() { close(inotify_); }

void SaveWatch::Watch(const std::string& folder) {
  const int watch = inotify_add_watch(inotify_, folder.c_str(), IN_CREATE | IN_ONLYDIR);
  if (watch >= 0) folders_[watch] = folder;
}

// A folder made while the game plays is watched from the moment it is seen, and a save begun in it before
// then is missed.
void SaveWatch::WatchTree(const std::string& folder) {
  Watch(folder);
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_directory()) Watch(entry->path());
  }
}

std::string SaveWatch::NextPictureSave(std::chrono::milliseconds longest) {
  const auto deadline = Clock::now() + longest;
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{inotify_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::max(left.count(), 0L))) <= 0) return "";
    const ssize_t size = read(inotify_, buffer, sizeof buffer);
    std::string picture;
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0) continue;
      const std::string path = folders_[event->wd] + "/" + event->name;
      if (event->mask & IN_ISDIR) {
        WatchTree(path);
      } else if (IsPictureBeingSaved(event->name)) {
        picture = path;
      }
    }
    if (!picture.empty()) return picture;
  }
}

}  // namespace tovin::kills
