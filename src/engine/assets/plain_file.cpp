#include "engine/assets/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace tovin {
namespace {

constexpr size_t kBlockBytes = 1 << 16;

struct Opened {
  int number = -1;
  size_t size = 0;
  ReadState state = ReadState::Missing;
};

// What is there is looked at before opening, as opening a pipe would wait for a writer and opening a device
// may do something, and again after, as it may have changed between.
Opened Open(const std::string& path) {
  Opened opened;
  const auto isPlain = [&](bool looked, const struct stat& about) {
    if (!looked) {
      if (errno != ENOENT) {
        opened.state = ReadState::Unreadable;
        LogError("Cannot read {}: {}", path, std::strerror(errno));
      }
      return false;
    }
    if (S_ISREG(about.st_mode)) return true;
    opened.state = ReadState::Unreadable;
    LogError("Cannot read {}: it is not a plain file", path);
    return false;
  };
  struct stat about {};
  if (!isPlain(stat(path.c_str(), &about) == 0, about)) return opened;
  const int number = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (!isPlain(number >= 0 && fstat(number, &about) == 0, about)) {
    if (number >= 0) close(number);
    return opened;
  }
  return {number, static_cast<size_t>(about.st_size), ReadState::Read};
}

// Stops once more than `largest` bytes have come, as a file may grow while it is read.
ReadState ReadAll(int number, size_t largest, std::string& bytes) {
  char block[kBlockBytes];
  while (bytes.size() <= largest) {
    const ssize_t count = read(number, block, sizeof block);
    if (count == 0) return ReadState::Read;
    if (count > 0) bytes.append(block, count);
    if (count < 0 && errno != EINTR) return ReadState::Unreadable;
  }
  return ReadState::TooLarge;
}

}  // namespace

int OpenPlainFile(const std::string& path) { return Open(path).number; }

FileRead ReadPlainFile(const std::string& path, size_t largest) {
  const Opened opened = Open(path);
  FileRead read{opened.state};
  if (opened.number < 0) return read;
  read.state = opened.size > largest ? ReadState::TooLarge : ReadAll(opened.number, largest, read.bytes);
  const int problem = errno;
  close(opened.number);
  if (read.state == ReadState::TooLarge) {
    LogError("Cannot read {}: it is larger than {} KiB, so it is taken as damaged", path, largest >> 10);
  } else if (read.state == ReadState::Unreadable) {
    LogError("Cannot read {}: {}", path, std::strerror(problem));
  }
  if (read.state != ReadState::Read) read.bytes.clear();
  return read;
}

}  // namespace tovin
