#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace tovin {

// A log that cannot fill the disk: when it is full it becomes "<path>.old" and starts again, and it writes
// nothing while the disk is nearly full, so that the last bytes go to the children's progress.
class LogFile {
 public:
  static constexpr size_t kDefaultLimit = 512 * 1024;
  // What the log leaves free on the disk.
  static constexpr std::int64_t kReservedBytes = 4 * 1024 * 1024;

  explicit LogFile(std::string path, size_t limitBytes = kDefaultLimit);
  // Adds the time of day. A log that cannot be written is no reason to stop, so failures are ignored.
  void Append(std::string_view line);

 private:
  void Open();

  std::string path_;
  size_t limit_;
  size_t size_ = 0;
  Descriptor file_;
};

}  // namespace tovin
