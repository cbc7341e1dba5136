#include "content/core/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "content/core/hash.h"

namespace tovin::tool {

// Turns only save work, so a folder that cannot be locked is used without them.
Cache::Turn::Turn(const Cache& cache) {
  create_directories(cache.folder_);
  descriptor_ = open(cache.folder_.c_str(), O_RDONLY | O_CLOEXEC);
  flock(descriptor_, LOCK_EX);
}

Cache::Turn::~Turn() { close(descriptor_); }

std::optional<std::string> Cache::Find(std::string_view description) const {
  const Path file = FileFor(description);
  if (!exists(file) || is_empty(file)) return std::nullopt;
  return ReadFile(file);
}

void Cache::Store(std::string_view description, std::string_view bytes) const {
  WriteFile(FileFor(description), bytes);
}

Path Cache::FileFor(std::string_view description) const { return folder_ / Sha256(description); }

}  // namespace tovin::tool
