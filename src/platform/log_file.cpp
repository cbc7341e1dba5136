/*
 * Appends time-stamped lines to one file and swaps it for a fresh one when it is full. The length
 * is taken from the file at each opening and counted on from there, so Append can decide on the
 * swap before it writes.
 */
#include "platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "platform/device.h"

namespace tovin {
namespace {

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local;
  char text[32];
  return {text, std::strftime(text, sizeof text, "%F %T ", localtime_r(&now, &local))};
}

// Whatever is planted in its place, a pipe that nobody reads or a link to elsewhere, the log does not wait
// for it or write through it.
Descriptor OpenRegularFile(const std::string& path) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW);
  struct stat facts;
  if (file && (fstat(file.Number(), &facts) != 0 || !S_ISREG(facts.st_mode))) return {};
  return file;
}

std::int64_t FreeBytesBeside(const Descriptor& file) {
  if (const auto pretended = Device::Current().pretendedFreeBytes) return *pretended;
  struct statvfs disk;
  // Free space that cannot be found out counts as none, so nothing is written.
  return fstatvfs(file.Number(), &disk) == 0 ? disk.f_bavail * disk.f_frsize : 0;
}

}  // namespace

LogFile::LogFile(std::string path, size_t limitBytes) : path_(std::move(path)), limit_(limitBytes) { Open(); }

void LogFile::Append(std::string_view line) {
  // A line is cut to half the limit, 262144 bytes by default, so that one line cannot fill a new
  // file.
  const std::string entry = TimeStamp().append(line.substr(0, limit_ / 2)) + '\n';
  if (!file_ || FreeBytesBeside(file_) < kReservedBytes + std::ssize(entry)) return;
  if (size_ + entry.size() > limit_) {
    // The rename replaces an earlier .old file.
    std::rename(path_.c_str(), (path_ + ".old").c_str());
    Open();
  }
  if (file_.WriteAll(entry)) size_ += entry.size();
}

void LogFile::Open() {
  file_ = OpenRegularFile(path_);
  size_ = file_ ? lseek(file_.Number(), 0, SEEK_END) : 0;
}

}  // namespace tovin
