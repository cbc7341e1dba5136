#include "platform/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace tovin {
namespace {

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local;
  char text[32];
  return {text, std::strftime(text, sizeof text, "%F %T ", localtime_r(&now, &local))};
}

}  // namespace

LogFile::LogFile(std::string path, size_t limitBytes) : path_(std::move(path)), limit_(limitBytes) { Open(); }

void LogFile::Append(std::string_view line) {
  const std::string entry = TimeStamp().append(line.substr(0, limit_ / 2)) + '\n';
  if (size_ + entry.size() > limit_) {
    std::rename(path_.c_str(), (path_ + ".old").c_str());
    Open();
  }
  if (file_.WriteAll(entry)) size_ += entry.size();
}

void LogFile::Open() {
  file_ = Descriptor(path_, O_WRONLY | O_CREAT | O_APPEND);
  size_ = file_ ? lseek(file_.Number(), 0, SEEK_END) : 0;
}

}  // namespace tovin
