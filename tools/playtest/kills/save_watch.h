// Sees a picture's save begin anywhere in a data folder: the game writes every file to a temporary one
// beside it first, and renames that when it is whole.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace tovin::kills {

class SaveWatch {
 public:
  explicit SaveWatch(const std::string& folder);
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  // The temporary file of the latest picture whose save has begun since the last call, or "" if none begins
  // in time. With no time, only what has happened already.
  std::string NextPictureSave(std::chrono::milliseconds longest);

 private:
  void Watch(const std::string& folder);
  void WatchTree(const std::string& folder);

  int inotify_;
  std::map<int, std::string> folders_;
};

}  // namespace tovin::kills
