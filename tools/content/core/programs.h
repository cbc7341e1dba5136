// Running other programs, and a place for their files.
#pragma once

#include <atomic>

#include "content/core/source.h"

namespace tovin::tool {

using Arguments = std::vector<std::string>;

// Runs a program from the PATH, with no shell, and returns all it printed. A failure is blamed on `cause`.
std::string RunProgram(const Arguments& command, const Place& cause);

// A temporary folder that lasts as long as this does.
class Scratch {
 public:
  Scratch();
  ~Scratch();

  const Path& Folder() const { return folder_; }
  // A path that nothing else will be given.
  Path NewPath(std::string_view ending);
  Path NewFile(std::string_view ending, std::string_view bytes);

 private:
  Path folder_;
  std::atomic<int> count_ = 0;
};

}  // namespace tovin::tool
