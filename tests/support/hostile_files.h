// What a careless world may leave where the game reads a file, each made at the path given.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace tovin {

inline constexpr off_t kHugeSparseBytes = off_t{6} << 30;

inline std::string NestedDeeperThanAnyOfOurs() {
  constexpr int kDepth = 100000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  return text;
}

using HostileFile = std::pair<const char*, std::function<void(const std::string& path)>>;

// Pipes and devices hold the reader for ever or feed it without end; the sparse file costs no disk.
inline std::vector<HostileFile> HostileFiles() {
  return {
      {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
      {"a link to /dev/zero", [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
      {"a link to /dev/urandom", [](const std::string& path) { symlink("/dev/urandom", path.c_str()); }},
      {"a folder", [](const std::string& path) { MakeFolder(JoinPath(path, "inside")); }},
      {"a sparse file of 6 GB",
       [](const std::string& path) {
         WriteFile(path, "");
         truncate(path.c_str(), kHugeSparseBytes);
       }},
      {"elements nested 100000 deep",
       [](const std::string& path) { WriteFile(path, NestedDeeperThanAnyOfOurs()); }},
  };
}

}  // namespace tovin
